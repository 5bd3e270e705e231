#include "mainwindow/widgets/PanelScrollArea.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

namespace rostrix {

PanelScrollArea::PanelScrollArea(QWidget* panels, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The area is always as wide as the panels: only their height scrolls.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the panels' controls, not to the area around them.
    setFocusPolicy(Qt::NoFocus);
    setWidget(panels);
    panels->installEventFilter(this);
}

int PanelScrollArea::verticalBarWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

QSize PanelScrollArea::sizeHint() const {
    // QScrollArea would bound the hint to a few dozen lines of text; the
    // panels' whole size is wanted here.
    if (widget() == nullptr)
        return QScrollArea::sizeHint();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
}

QSize PanelScrollArea::minimumSizeHint() const {
    if (widget() == nullptr)
        return QScrollArea::minimumSizeHint();
    // Wide enough for the panels beside a vertical scroll bar; as low as
    // the scroll bar's arrows allow.
    const int width = widget()->minimumSizeHint().width() + verticalBarWidth();
    return {width, QScrollArea::minimumSizeHint().height()};
}

bool PanelScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace rostrix
