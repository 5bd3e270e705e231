#pragma once

#include <QString>
#include <QStringList>

namespace rostrix {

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
