// The whole "generate" command for 1000 pilots (20 rounds of 100 heats of
// 10), printing the matrix as text and as JSON; the JSON carries the draw's
// fairness, which the text run does not measure. The target: the JSON run
// within 1.2 times the text run. Then the fairness measure alone for larger
// rosters, with the memory its meeting counts hold.
#include "cli/GenerateCommand.h"
#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/FairnessReport.h"
#include "draw/MeetingRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

using namespace rostrix;

namespace {

// A roster file of pilots on frequencies of their own, and an empty
// configuration, in a folder of their own.
class RosterFolder {
public:
    explicit RosterFolder(int pilots) {
        QByteArray bytes = "\"Bench Cup\"\r\n\"Open\"\r\n\"CD\"\r\n\"1/1/2026\"\r\n\"20\"\r\n"
                           "\"100\"\r\n\"10\"\r\n";
        for (int i = 0; i < pilots; ++i)
            bytes += QStringLiteral("\"[%1%2] - {Z%3} - First%4 Last%4\"\r\n")
                         .arg(QLatin1Char(static_cast<char>('A' + i / 100)))
                         .arg(i % 100, 2, 10, QLatin1Char('0'))
                         .arg(i % 7)
                         .arg(i)
                         .toUtf8();
        write(QStringLiteral("bench.rx2"), bytes);
        write(QStringLiteral("bench.ini"), "[PROGRAM]\r\nMAXI=32000\r\n");
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

private:
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir m_folder;
};

void generate(benchmark::State& state, bool json) {
    const RosterFolder folder(1000);
    GenerateOptions options;
    options.rosterPath = folder.path(QStringLiteral("bench.rx2"));
    options.configPath = folder.path(QStringLiteral("bench.ini"));
    options.json = json;
    for (auto _ : state) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        if (GenerateCommand(outStream, errStream, QString()).run(options) != 0) {
            state.SkipWithError("generate failed");
            return;
        }
        benchmark::DoNotOptimize(out);
    }
}

void BM_Generate1000Pilots(benchmark::State& state) {
    generate(state, false);
}
void BM_Generate1000PilotsJson(benchmark::State& state) {
    generate(state, true);
}

// A complete draw: round r puts pilot p into heat (p * (r + 1) + r) mod H,
// so partners change from round to round.
DrawLayout spreadLayout(int pilots, int rounds, int heats) {
    DrawLayout layout;
    for (int round = 0; round < rounds; ++round) {
        DrawLayout::Round heatsOfRound(static_cast<std::size_t>(heats));
        for (int pilot = 0; pilot < pilots; ++pilot)
            heatsOfRound[static_cast<std::size_t>((pilot * (round + 1) + round) % heats)].push_back(
                pilot);
        layout.rounds.push_back(heatsOfRound);
    }
    return layout;
}

void BM_FairnessMeasure(benchmark::State& state) {
    const int pilots = static_cast<int>(state.range(0));
    const DrawLayout layout = spreadLayout(pilots, 10, pilots / 10);
    QList<PilotRecord> records;
    for (int i = 0; i < pilots; ++i)
        records.append({QStringLiteral("P%1").arg(i), QStringLiteral("F%1").arg(i), QString()});
    const DrawRoster roster = DrawRoster::fromPilots(records, {}, ZoneMode::None);
    for (auto _ : state)
        benchmark::DoNotOptimize(FairnessReport::measure(layout, roster));
    state.counters["countBytes"] = static_cast<double>(MeetingRows(layout, pilots).bytesHeld());
}

} // namespace

BENCHMARK(BM_Generate1000Pilots)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Generate1000PilotsJson)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FairnessMeasure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
