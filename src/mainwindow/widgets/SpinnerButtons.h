#pragma once

#include <QWidget>

class QToolButton;

namespace rostrix {

// The up/down buttons beside a parameter field: each click asks for one
// step; the field itself cannot be typed into.
class SpinnerButtons : public QWidget {
    Q_OBJECT
public:
    explicit SpinnerButtons(const QString& name, QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

Q_SIGNALS:
    void stepped(int step);

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace rostrix
