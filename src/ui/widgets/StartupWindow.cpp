#include "ui/widgets/StartupWindow.h"

#include "ui/AboutBoxTexts.h"
#include "ui/widgets/StartupArtwork.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace rostrix {

StartupWindow::StartupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_picture(StartupArtwork::render(AboutBoxTexts::current().version)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(AboutBoxTexts::current().title);
    setFixedSize(m_picture.size());
    setMask(StartupArtwork::shapeOf(m_picture));
    centreOnScreen();
}

void StartupWindow::centreOnScreen() {
    if (const QScreen* place = screen())
        move(place->availableGeometry().center() - rect().center());
}

void StartupWindow::keepShowingFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void StartupWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void StartupWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragOffset = event->globalPosition().toPoint() - pos();
    m_dragging = true;
    m_systemMoveTried = false;
}

void StartupWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    relocate(event->globalPosition().toPoint());
}

void StartupWindow::relocate(const QPoint& globalPosition) {
    // The window system moves the window with the pointer where it can, as
    // it would move a window by its title bar; elsewhere it is moved here.
    if (!m_systemMoveTried) {
        m_systemMoveTried = true;
        if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
            m_dragging = false;
            return;
        }
    }
    move(globalPosition - m_dragOffset);
}

void StartupWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void StartupWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // Frameless, it has no close box: a double-click puts it away.
    if (event->button() == Qt::LeftButton)
        close();
}

void StartupWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace rostrix
