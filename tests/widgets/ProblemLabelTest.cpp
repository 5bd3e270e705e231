#include "WidgetTestApp.h"
#include "display/PaletteTint.h"
#include "results/widgets/ProblemLabel.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

RgbColour rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

double shownContrast(const QLabel& label) {
    return PaletteTint::contrast(rgbOf(label.palette().color(QPalette::WindowText)),
                                 rgbOf(label.palette().color(QPalette::Window)));
}

// The score windows' problem lines read on a dark window as on a light one,
// and follow the window's palette when it changes.
TEST(ProblemLabelTest, AProblemStaysReadableWhenTheWindowTurnsDark) {
    widgetTestApp();
    QWidget window;
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(light);
    auto* label = new ProblemLabel(&window);
    label->setProblem(true);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xb0, 0x00, 0x20));

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(dark);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    EXPECT_GE(shownContrast(*label), PaletteTint::ReadableContrast);
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(Qt::white));

    // A plain message takes the window's own text colour.
    label->setProblem(false);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

} // namespace
} // namespace rostrix::testing
