#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace rostrix {

// The start-up window ("Form1"): a borderless window cut to the outline of
// its artwork, centred on the screen. The left mouse button drags it;
// Escape or a double-click closes it.
class StartupWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartupWindow(QWidget* parent = nullptr);

    // Puts the window in the middle of its screen.
    void centreOnScreen();
    const QImage& picture() const { return m_picture; }

    // Lets every window go on processing events for the given time.
    static void keepShowingFor(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relocate(const QPoint& globalPosition);

    QImage m_picture;
    // Where the window's corner lies from the pointer while dragging.
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_systemMoveTried = false;
};

} // namespace rostrix
