// Generation speed: three contests from small to large, each generated
// whole by the driver with the iteration limit 32000.
#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "core/PilotLists.h"
#include "generation/GenerationDriver.h"

#include <benchmark/benchmark.h>

using namespace rostrix;

namespace {

class FixedFields : public GenerationHost {
public:
    FixedFields(int rounds, int heats, int contestants)
        : m_rounds(QString::number(rounds)), m_heats(QString::number(heats)),
          m_contestants(QString::number(contestants)) {}
    QString roundsText() const override { return m_rounds; }
    QString heatsText() const override { return m_heats; }
    QString contestantsText() const override { return m_contestants; }
    void setHeatsText(const QString& text) override { m_heats = text; }

private:
    QString m_rounds;
    QString m_heats;
    QString m_contestants;
};

class AnswerYes : public MessageBoxService {
public:
    MessageAnswer show(const MessageRequest&) override { return MessageAnswer::Yes; }
};

// Three-character frequencies: a letter and two digits; pilots sharing one
// come in groups of the given size.
PilotLists roster(int pilots, int groupSize) {
    PilotLists lists;
    for (int i = 0; i < pilots; ++i) {
        const int frequency = i / groupSize;
        const QString text = QString(QLatin1Char(static_cast<char>('A' + frequency / 100))) +
                             QStringLiteral("%1").arg(frequency % 100, 2, 10, QLatin1Char('0'));
        lists.addToMaster(PilotEntry::build(text, QStringLiteral("None!"),
                                            QStringLiteral("Pilot%1").arg(i),
                                            QStringLiteral("Flyer")));
    }
    lists.rebuild();
    return lists;
}

void generate(benchmark::State& state, int pilots, int groupSize, int rounds, int heats,
              int contestants) {
    const PilotLists lists = roster(pilots, groupSize);
    const GenerationInput input{lists.visible(), lists.conflictBoundary(), QStringLiteral("32000"),
                                {}};
    int largest = 0;
    for (auto _ : state) {
        FixedFields fields(rounds, heats, contestants);
        AnswerYes answers;
        MessageLog log;
        GeneratedContest contest;
        const GenerationResult result = GenerationDriver(fields, answers, log).run(input, contest);
        if (result.outcome != GenerationOutcome::Completed) {
            state.SkipWithError("generation did not complete");
            return;
        }
        largest = result.largestIterations;
        benchmark::DoNotOptimize(contest.matrix);
    }
    state.counters["largestIterations"] = largest;
}

void BM_Pilots150Distinct(benchmark::State& state) {
    generate(state, 150, 1, 10, 15, 10);
}
void BM_Pilots1000Distinct(benchmark::State& state) {
    generate(state, 1000, 1, 20, 100, 10);
}
void BM_Pilots40InGroupsOf4(benchmark::State& state) {
    generate(state, 40, 4, 10, 10, 4);
}

} // namespace

BENCHMARK(BM_Pilots150Distinct)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Pilots1000Distinct)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Pilots40InGroupsOf4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
