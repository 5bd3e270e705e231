#pragma once

#include "paper/PrintedDocument.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace rostrix {

// Equal cards in a grid filling a page's body, with dashed cut lines
// around every card place in use: the heat cards' way of putting cards on
// paper, shared by the pilot sheets, start numbers and timekeeper cards.
struct CardGrid {
    QRectF body;
    int across = 1;
    int down = 1;
    QSizeF card;

    // As many cards across as fit (at most mostAcross, at least one), each
    // the body's width over that count and the given height, as many down
    // as fit (at least one).
    static CardGrid fit(const QRectF& body, double smallestWidth, double height, int mostAcross);

    int perPage() const { return across * down; }
    // The top left corner of the k-th card of a page (row by row).
    QPointF corner(int k) const;
    QRectF cardRect(int k) const { return QRectF(corner(k), card); }
    // Dashed lines around the first `used` card places of a page.
    void addCutLines(PrintedPage& page, int used) const;
};

} // namespace rostrix
