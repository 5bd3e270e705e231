#pragma once

#include "display/RoundGrid.h"
#include "paper/PageSetup.h"
#include "paper/PaperFont.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

enum class TextAlign { Left, Centre, Right };

// A text on one line, vertically centred in its box. The box is wide enough
// for the text as measured; the renderer never clips it.
struct PageText {
    QRectF box;
    QString text;
    PaperFont font;
    TextAlign align = TextAlign::Left;
};

// A rectangle, filled and/or framed.
struct PageBox {
    QRectF box;
    std::optional<RgbColour> fill;
    bool framed = true;
};

// A straight line; dashed lines are where the paper is cut.
struct PageLine {
    QPointF from;
    QPointF to;
    bool dashed = false;
};

// One laid-out page: everything in points from the paper's top left. Boxes
// are drawn first, then lines, then texts.
struct PrintedPage {
    PageOrientation orientation = PageOrientation::Portrait;
    // First header line of this page (a round's title, "Heat Cards", ...).
    QString title;
    QList<PageBox> boxes;
    QList<PageLine> lines;
    QList<PageText> texts;

    // The page's texts in the order they were laid out.
    QStringList textList() const;
};

// Pages ready for a printer, the preview or a PDF file.
struct PrintedDocument {
    QString title;
    PageSetup setup;
    QList<PrintedPage> pages;
    // Printed small at the foot of every page (the draw's fingerprint).
    QString footnote;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // Adds the other document's pages after these.
    void append(const PrintedDocument& other);
};

} // namespace rostrix
