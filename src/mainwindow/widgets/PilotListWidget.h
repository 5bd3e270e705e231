#pragma once

#include <QListWidget>

namespace rostrix {

// The visible pilot list. It tells when it starts and ends handling a key
// press, so a change of the current entry can be told apart: moved by a key
// (acts as a click) or set by anything else, such as the list taking the
// focus (does not).
class PilotListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit PilotListWidget(QWidget* parent = nullptr) : QListWidget(parent) {}

Q_SIGNALS:
    void keyPressStarted();
    void keyPressFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace rostrix
