#pragma once

#include <QString>

namespace rostrix {

// BrowseForFolder: lets the user choose a folder. The settings dialog uses
// it for its two folder boxes; the window program shows the platform's
// folder chooser, tests answer from a script.
class FolderPicker {
public:
    virtual ~FolderPicker() = default;
    // The chosen folder's full path, or the empty text when cancelled.
    virtual QString browseForFolder() = 0;
};

} // namespace rostrix
