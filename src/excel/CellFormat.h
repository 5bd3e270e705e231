#pragma once

#include <QString>

namespace rostrix {

// How a workbook cell looks. A default-constructed format is the
// spreadsheet's plain cell style.
struct CellFormat {
    enum class Align { General, Left, Center, Right };
    enum class Border { None, Thin, Medium };

    bool bold = false;
    bool italic = false;
    bool wrap = false;
    double fontSize = 0; // 0: the default size
    Align align = Align::General;
    Border border = Border::None;
    int fillColor = -1; // 0xRRGGBB, or -1 for no fill
    QString numberFormat;

    bool isPlain() const { return *this == CellFormat(); }
    // Font size in points, the default one when none is set.
    double effectiveFontSize() const { return fontSize > 0 ? fontSize : 11.0; }

    bool operator==(const CellFormat&) const = default;
};

} // namespace rostrix
