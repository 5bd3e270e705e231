#include "mainwindow/WindowPlacement.h"

#include <algorithm>

namespace rostrix {

void WindowPlacement::sync(const QRect& normalGeometry, bool maximized) {
    m_geometry = normalGeometry;
    m_maximized = maximized;
}

void WindowPlacement::centreOn(QSize screen) {
    m_geometry.setSize(m_geometry.size().boundedTo(screen));
    m_geometry.moveTopLeft(QPoint((screen.width() - m_geometry.width()) / 2,
                                  (screen.height() - m_geometry.height()) / 2));
    m_placed = true;
}

bool WindowPlacement::restore(const QRect& stored, bool maximized, const QList<QRect>& screens) {
    m_maximized = maximized;
    if (stored.isEmpty() || screens.isEmpty())
        return false;
    const bool onAScreen = std::any_of(screens.begin(), screens.end(),
                                       [&](const QRect& screen) { return screen.contains(stored); });
    if (onAScreen) {
        m_geometry = stored;
        m_placed = true;
        m_restored = true;
        return true;
    }
    const QRect& first = screens.first();
    if (stored.width() > first.width() || stored.height() > first.height())
        return false;
    m_geometry = QRect(QPoint(), stored.size());
    m_geometry.moveCenter(first.center());
    m_placed = true;
    m_restored = true;
    return true;
}

} // namespace rostrix
