#pragma once

#include "core/MessageBoxService.h"
#include "core/PilotLists.h"
#include "generation/GenerationDriver.h"

#include <QString>

namespace rostrix::testing {

// One Generate run the way the window makes it, without the window: fixed
// counts and the same answer to every question.
class WindowlessGeneration {
public:
    struct Run {
        GenerationResult result;
        GeneratedContest contest;
        QString status; // the last status line
    };

    // The pilots of the visible list of the lists and its conflict boundary,
    // the counts, and the iteration limit as the setting's text.
    static GenerationRequest requestOf(const PilotLists& lists, int rounds, int heats,
                                       int contestants, const QString& iterationLimitText);

    static Run run(const GenerationRequest& request, MessageAnswer answer);
};

} // namespace rostrix::testing
