#include "excel/Workbook.h"

#include <algorithm>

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
    return insertCopyAt(sourceName, newName, 0);
}

Worksheet& Workbook::insertCopyAt(const QString& sourceName, const QString& newName,
                                  int position) {
    const Worksheet& source = requireSheet(sourceName);
    requireFreeName(newName);
    Worksheet copy = source;
    copy.setName(newName);
    copy.setHidden(false);
    const auto index = static_cast<std::ptrdiff_t>(
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), 0, m_sheets.size()));
    return *m_sheets.insert(m_sheets.begin() + index, std::move(copy));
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
