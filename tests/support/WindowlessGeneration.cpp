#include "support/WindowlessGeneration.h"

#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "support/FixedAnswer.h"

namespace rostrix::testing {

GenerationRequest WindowlessGeneration::requestOf(const PilotLists& lists, int rounds, int heats,
                                                  int contestants,
                                                  const QString& iterationLimitText) {
    return {PilotEntry::records(lists.visible()), lists.conflictBoundary(),
            GenerationCounts::read(QString::number(rounds), QString::number(heats),
                                   QString::number(contestants), iterationLimitText),
            {}};
}

WindowlessGeneration::Run WindowlessGeneration::run(const GenerationRequest& request,
                                                    MessageAnswer answer) {
    FixedAnswer answers(answer);
    MessageLog log;
    Run run;
    run.result = GenerationDriver(answers, log).run(request, run.contest);
    run.status = log.status();
    return run;
}

} // namespace rostrix::testing
