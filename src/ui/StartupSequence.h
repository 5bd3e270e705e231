#pragma once

#include "ui/StartupOptions.h"

#include <functional>

namespace rostrix {

// The steps the program comes up with, in the order run() takes them: the
// start-up window, three seconds of it while events go on, the main window
// loaded (it shows itself), the start-up window gone, the main window shown
// and then the tip window, modal over it.
struct StartupSequence {
    static constexpr int StartupWindowMilliseconds = 3000;

    std::function<void()> showStartupWindow;
    // Keeps every window processing events for the given milliseconds.
    std::function<void(int)> waitProcessingEvents;
    std::function<void()> loadMainWindow;
    std::function<void()> closeStartupWindow;
    std::function<void()> showMainWindow;
    // Returns when the tip window has been closed.
    std::function<void()> showTipWindowModal;

    // Steps left empty are skipped.
    void run(const StartupOptions& options) const;
};

} // namespace rostrix
