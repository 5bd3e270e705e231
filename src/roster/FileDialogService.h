#pragma once

#include <QString>
#include <QStringList>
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

// Filter translation and name helpers shared by every file chooser.
class FileDialogFilter {
public:
    // "A (*.a)|*.a|B|*.b" -> {"A (*.a)", "B (*.b)"}: each description keeps
    // its text and gets the pattern in brackets when it does not show it.
    static QStringList toQtFilters(const QString& filter);
    // The preselected entry of toQtFilters, or the first one when the index
    // lies outside (empty when there are no filters).
    static QString selectedQtFilter(const QString& filter, int filterIndex);
    // ".rx2", "*.rx2" and "rx2" all give "rx2"; "*.*" and "" give "".
    static QString bareExtension(const QString& defaultExtension);
    // Appends the default extension when the chosen name has none.
    static QString withDefaultExtension(const QString& path, const QString& defaultExtension);
    // The name without its folder ("file title"); both separators count.
    static QString fileTitle(const QString& path);
};

} // namespace rostrix
