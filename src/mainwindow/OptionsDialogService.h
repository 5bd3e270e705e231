#pragma once

#include <QString>

namespace rostrix {

// Shows the settings dialog over the configuration file, modally, and
// returns once it has closed. The window program shows the real dialog;
// tests answer with a fake that edits the file or leaves it alone.
class OptionsDialogService {
public:
    virtual ~OptionsDialogService() = default;
    virtual void showOptions(const QString& configurationPath) = 0;
};

} // namespace rostrix
