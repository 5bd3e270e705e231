#pragma once

#include "core/MessageBoxService.h"
#include "display/TextMeasurer.h"
#include "roster/Clock.h"

#include <QString>

namespace rostrix {

// The outside world as the main window's concerns see it: message boxes,
// the clock, text measuring and the program's folder. The window program
// passes Qt implementations; tests pass scripted fakes.
struct FormServices {
    MessageBoxService& messageBoxes;
    Clock& clock;
    TextMeasurer& textMeasurer;
    // Folder holding the program and the files it ships with.
    QString programFolder;
};

} // namespace rostrix
