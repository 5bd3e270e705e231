#include "ui/StartupSequence.h"

namespace rostrix {

namespace {

void runStep(const std::function<void()>& step) {
    if (step)
        step();
}

} // namespace

void StartupSequence::run(const StartupOptions& options) const {
    if (options.showStartupWindow) {
        runStep(showStartupWindow);
        if (waitProcessingEvents)
            waitProcessingEvents(StartupWindowMilliseconds);
    }
    runStep(loadMainWindow);
    if (options.showStartupWindow)
        runStep(closeStartupWindow);
    runStep(showMainWindow);
    if (options.showTipWindow)
        runStep(showTipWindowModal);
}

} // namespace rostrix
