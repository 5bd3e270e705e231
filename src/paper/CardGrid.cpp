#include "paper/CardGrid.h"

#include <algorithm>

namespace rostrix {

CardGrid CardGrid::fit(const QRectF& body, double smallestWidth, double height, int mostAcross) {
    CardGrid grid;
    grid.body = body;
    grid.across = std::clamp(static_cast<int>(body.width() / std::max(smallestWidth, 1.0)), 1,
                             std::max(mostAcross, 1));
    grid.card = QSizeF(body.width() / grid.across, height);
    grid.down = std::max(1, static_cast<int>(body.height() / std::max(height, 1.0)));
    return grid;
}

QPointF CardGrid::corner(int k) const {
    return QPointF(body.left() + (k % across) * card.width(),
                   body.top() + (k / across) * card.height());
}

void CardGrid::addCutLines(PrintedPage& page, int used) const {
    if (used <= 0)
        return;
    const int rows = (used + across - 1) / across;
    const double width = card.width();
    const double height = card.height();
    for (int row = 0; row <= rows; ++row)
        page.lines.append({QPointF(body.left(), body.top() + row * height),
                           QPointF(body.left() + across * width, body.top() + row * height),
                           true});
    for (int column = 0; column <= across; ++column)
        page.lines.append({QPointF(body.left() + column * width, body.top()),
                           QPointF(body.left() + column * width, body.top() + rows * height),
                           true});
}

} // namespace rostrix
