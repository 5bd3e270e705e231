#include "support/WindowlessGeneration.h"

#include "core/MessageLog.h"
#include "support/FixedAnswer.h"
#include "support/FixedFields.h"

namespace rostrix::testing {

GenerationInput WindowlessGeneration::inputOf(const PilotLists& lists,
                                              const QString& iterationLimitText) {
    return {lists.visible(), lists.conflictBoundary(), iterationLimitText, {}};
}

WindowlessGeneration::Run WindowlessGeneration::run(const GenerationInput& input, int rounds,
                                                    int heats, int contestants,
                                                    MessageAnswer answer) {
    FixedFields fields(rounds, heats, contestants);
    FixedAnswer answers(answer);
    MessageLog log;
    Run run;
    run.result = GenerationDriver(fields, answers, log).run(input, run.contest);
    run.status = log.status();
    return run;
}

} // namespace rostrix::testing
