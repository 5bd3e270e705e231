#pragma once

#include "excel/Worksheet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace rostrix {

// The in-memory workbook: its sheets in the order a reader shows them.
class Workbook {
public:
    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    Worksheet& sheet(int index) { return m_sheets.at(static_cast<std::size_t>(index)); }
    const Worksheet& sheet(int index) const { return m_sheets.at(static_cast<std::size_t>(index)); }

    // Index of the sheet of that name, compared without regard to case, or -1.
    int indexOf(const QString& name) const;
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    Worksheet* find(const QString& name);
    const Worksheet* find(const QString& name) const;

    // Adds a sheet at the end; throws ExportFailure when the name is taken.
    Worksheet& appendSheet(const QString& name);

    // Copies the named sheet, places the copy before the first sheet and
    // gives it the new name. The copy is shown even when its source is
    // hidden. Throws ExportFailure when the source is missing or the new
    // name is already taken.
    Worksheet& insertCopyInFront(const QString& sourceName, const QString& newName);
    // The same, the copy becoming the sheet at position (0 first; past the
    // end it goes last).
    Worksheet& insertCopyAt(const QString& sourceName, const QString& newName, int position);

    // Hides the named sheet; throws ExportFailure when there is none.
    void hideSheet(const QString& name);

    QStringList sheetNames() const;

private:
    // The named sheet; throws ExportFailure when there is none.
    Worksheet& requireSheet(const QString& name);
    void requireFreeName(const QString& name) const;

    std::vector<Worksheet> m_sheets;
};

} // namespace rostrix
