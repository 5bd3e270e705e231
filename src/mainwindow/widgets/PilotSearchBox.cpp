#include "mainwindow/widgets/PilotSearchBox.h"

#include <QKeyEvent>

namespace rostrix {

PilotSearchBox::PilotSearchBox(QWidget* parent) : QLineEdit(parent) {
    setPlaceholderText(QStringLiteral("Search: name, frequency or zone"));
    setClearButtonEnabled(true);
}

void PilotSearchBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT toListRequested();
        event->accept();
        return;
    case Qt::Key_Escape:
        if (!text().isEmpty()) {
            clear();
            // clear() raises no textEdited: the window hears it as typing.
            Q_EMIT textEdited(QString());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace rostrix
