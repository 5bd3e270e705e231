#pragma once

#include <QLabel>

namespace rostrix {

// A label for what went wrong: its text in an error red that stays
// readable on the window's background, light or dark, and follows a change
// of the palette while the program runs. setProblem(false) shows a plain
// message in the palette's own text colour.
class ProblemLabel : public QLabel {
public:
    explicit ProblemLabel(QWidget* parent = nullptr);

    void setProblem(bool problem);

protected:
    void changeEvent(QEvent* event) override;

private:
    void colour();

    bool m_problem = true;
    bool m_colouring = false;
};

} // namespace rostrix
