#include "results/widgets/ProblemLabel.h"

#include "display/PaletteTint.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace rostrix {

namespace {

const QColor ErrorRed(0xb0, 0x00, 0x20);

RgbColour rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

} // namespace

ProblemLabel::ProblemLabel(QWidget* parent) : QLabel(parent) {
    colour();
}

void ProblemLabel::setProblem(bool problem) {
    if (m_problem == problem)
        return;
    m_problem = problem;
    colour();
}

void ProblemLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ApplicationPaletteChange)
        colour();
}

void ProblemLabel::colour() {
    // Setting the palette raises a palette change of its own.
    if (m_colouring)
        return;
    m_colouring = true;
    if (!m_problem) {
        // Nothing of its own: the text colour of the window around it.
        setPalette(QPalette());
    } else {
        // Only the text colour is the label's own; the rest follows the
        // window's palette, so a change of it reaches the label.
        const QPalette around =
            parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
        const RgbColour red = PaletteTint::readableText(
            rgbOf(ErrorRed), rgbOf(around.color(QPalette::Window)),
            rgbOf(around.color(QPalette::WindowText)));
        QPalette own;
        own.setColor(QPalette::WindowText, QColor(red.red, red.green, red.blue));
        setPalette(own);
    }
    m_colouring = false;
}

} // namespace rostrix
