#pragma once

#include <QApplication>

namespace rostrix::testing {

// The one QApplication the widget tests share (GoogleTest owns main()).
inline QApplication& widgetTestApp() {
    static int argc = 1;
    static char name[] = "test_widgets";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace rostrix::testing
