#pragma once

#include "storage/SplitterPositions.h"

#include <QList>
#include <QRect>
#include <QSize>

namespace rostrix {

// The main window's place, size and maximised state as the commands want
// them. The window reports what it really is (synced) before a command that
// depends on it; the commands then change the wanted size and place, which
// the window applies. Bars shown or hidden leave the size alone: the central
// area takes or gives their room. The splitters' positions travel with the
// place, so they are kept and restored alike.
class WindowPlacement {
public:
    explicit WindowPlacement(QSize size) : m_geometry(QPoint(), size) {}

    QRect geometry() const { return m_geometry; }
    QSize size() const { return m_geometry.size(); }
    QPoint position() const { return m_geometry.topLeft(); }
    bool isMaximized() const { return m_maximized; }
    // False until a command placed the window or a stored place was restored.
    bool isPlaced() const { return m_placed; }
    // True once a stored place and size were restored.
    bool isRestored() const { return m_restored; }

    // What the window is now (its normal place and size when maximised).
    void sync(const QRect& normalGeometry, bool maximized);

    void resize(QSize size) { m_geometry.setSize(size); }
    // Centres the window on a screen of that size (the room a window's
    // client area can take there), shrunk to fit it first.
    void centreOn(QSize screen);

    const SplitterPositions& splitters() const { return m_splitters; }
    void setSplitters(const SplitterPositions& splitters) { m_splitters = splitters; }

    // Restores a stored place: kept as it is when it lies wholly on one of
    // the screens' available areas; a size that fits the first screen but
    // a place on none is centred there; anything larger is dropped. The
    // maximised state is restored in every case. Returns whether the stored
    // place and size were used (centred or not).
    bool restore(const QRect& stored, bool maximized, const QList<QRect>& screens);

private:
    QRect m_geometry;
    bool m_maximized = false;
    bool m_placed = false;
    bool m_restored = false;
    SplitterPositions m_splitters;
};

} // namespace rostrix
