#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// Everything a file chooser is told before it is shown.
struct FileDialogRequest {
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;
    QString title;
    // Description and pattern pairs separated by "|", e.g.
    // "Rostrix V2 files (*.rx2)|*.rx2".
    QString filter;
    int filterIndex = 1;      // 1-based index of the preselected pair
    QString defaultExtension; // ".rx2", "*.txt" or "rx2" all mean rx2
    QString proposedName;
    QString initialFolder;
    bool overwritePrompt = false;

    bool operator==(const FileDialogRequest&) const = default;
};

// Chooses a file. Returns the full path, or nothing when the user cancelled
// (callers turn that into their own failure path).
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<QString> choose(const FileDialogRequest& request) = 0;
};

} // namespace rostrix
