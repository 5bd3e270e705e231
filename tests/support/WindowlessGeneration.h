#pragma once

#include "core/MessageBoxService.h"
#include "core/PilotLists.h"
#include "generation/GenerationDriver.h"

#include <QString>

namespace rostrix::testing {

// One Generate run the way the window makes it, without the window: fixed
// parameter fields and the same answer to every question.
class WindowlessGeneration {
public:
    struct Run {
        GenerationResult result;
        GeneratedContest contest;
        QString status; // the last status line
    };

    // The visible list of the lists and its conflict boundary, with the
    // iteration limit as the setting's text.
    static GenerationInput inputOf(const PilotLists& lists, const QString& iterationLimitText);

    static Run run(const GenerationInput& input, int rounds, int heats, int contestants,
                   MessageAnswer answer);
};

} // namespace rostrix::testing
