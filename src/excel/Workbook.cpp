#include "excel/Workbook.h"

#include "excel/ExportFailure.h"

namespace rostrix {

int Workbook::indexOf(const QString& name) const {
    for (std::size_t i = 0; i < m_sheets.size(); ++i)
        if (m_sheets[i].name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

Worksheet* Workbook::find(const QString& name) {
    const int index = indexOf(name);
    return index < 0 ? nullptr : &m_sheets[static_cast<std::size_t>(index)];
}

const Worksheet* Workbook::find(const QString& name) const {
    const int index = indexOf(name);
    return index < 0 ? nullptr : &m_sheets[static_cast<std::size_t>(index)];
}

Worksheet& Workbook::requireSheet(const QString& name) {
    Worksheet* found = find(name);
    if (!found)
        throw ExportFailure(ExportFailure::FailedOperation,
                            QStringLiteral("The template has no sheet \"%1\".").arg(name));
    return *found;
}

void Workbook::requireFreeName(const QString& name) const {
    if (contains(name))
        throw ExportFailure(ExportFailure::FailedOperation,
                            QStringLiteral("A sheet named \"%1\" already exists.").arg(name));
}

Worksheet& Workbook::appendSheet(const QString& name) {
    requireFreeName(name);
    m_sheets.emplace_back(name);
    return m_sheets.back();
}

Worksheet& Workbook::insertCopyInFront(const QString& sourceName, const QString& newName) {
    const Worksheet& source = requireSheet(sourceName);
    requireFreeName(newName);
    Worksheet copy = source;
    copy.setName(newName);
    copy.setHidden(false);
    m_sheets.insert(m_sheets.begin(), std::move(copy));
    return m_sheets.front();
}

void Workbook::hideSheet(const QString& name) {
    requireSheet(name).setHidden(true);
}

QStringList Workbook::sheetNames() const {
    QStringList names;
    for (const Worksheet& each : m_sheets)
        names.append(each.name());
    return names;
}

} // namespace rostrix
