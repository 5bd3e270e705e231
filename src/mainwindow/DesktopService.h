#pragma once

#include <QString>

namespace rostrix {

// Hands a file to the desktop's default application for its type.
class DesktopService {
public:
    virtual ~DesktopService() = default;
    // False when no application could be started for the file.
    virtual bool openFile(const QString& path) = 0;
};

} // namespace rostrix
