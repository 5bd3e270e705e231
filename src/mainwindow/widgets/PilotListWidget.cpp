#include "mainwindow/widgets/PilotListWidget.h"

namespace rostrix {

void PilotListWidget::keyPressEvent(QKeyEvent* event) {
    Q_EMIT keyPressStarted();
    QListWidget::keyPressEvent(event);
    Q_EMIT keyPressFinished();
}

} // namespace rostrix
