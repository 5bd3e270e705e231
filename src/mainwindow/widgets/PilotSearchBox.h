#pragma once

#include <QLineEdit>

namespace rostrix {

// The search box above the pilot list. Down, Enter and Return hand the
// keyboard to the list (the window picks the first shown pilot); Esc
// empties a box that holds text instead of reaching the window, where it
// would press Exit.
class PilotSearchBox : public QLineEdit {
    Q_OBJECT
public:
    explicit PilotSearchBox(QWidget* parent = nullptr);

Q_SIGNALS:
    void toListRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace rostrix
