#include "mainwindow/FileDialogFilter.h"

namespace rostrix {

namespace {

// The patterns a description already names in brackets, e.g. "*.rx2".
bool descriptionShowsPattern(const QString& description, const QString& pattern) {
    return description.contains(QLatin1Char('(') + pattern + QLatin1Char(')'));
}

} // namespace

QStringList FileDialogFilter::toQtFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // Qt separates several patterns with blanks, the chooser with ";".
        const QString pattern = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        if (pattern.isEmpty() || descriptionShowsPattern(description, pattern))
            result.append(description);
        else
            result.append(description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return result;
}

QString FileDialogFilter::selectedQtFilter(const QString& filter, int filterIndex) {
    const QStringList filters = toQtFilters(filter);
    if (filters.isEmpty())
        return {};
    if (filterIndex < 1 || filterIndex > filters.size())
        return filters.first();
    return filters[filterIndex - 1];
}

QString FileDialogFilter::bareExtension(const QString& defaultExtension) {
    QString extension = defaultExtension.trimmed();
    while (extension.startsWith(QLatin1Char('*')) || extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return {};
    return extension;
}

QString FileDialogFilter::fileTitle(const QString& path) {
    const qsizetype slash =
        qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString FileDialogFilter::withDefaultExtension(const QString& path,
                                               const QString& defaultExtension) {
    const QString extension = bareExtension(defaultExtension);
    if (extension.isEmpty() || fileTitle(path).contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}

} // namespace rostrix
