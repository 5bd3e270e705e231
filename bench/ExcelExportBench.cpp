// Workbook export speed: a 150-pilot contest of 10 rounds with 15 heats of
// 10, all four kinds of sheet, once building the sheets in memory only and
// once the whole export including the .xlsx file.
#include "core/MessageLog.h"
#include "excel/ContestWorkbookBuilder.h"
#include "excel/ExcelExporter.h"
#include "excel/WorkbookTemplate.h"
#include "support/FixedAnswer.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

constexpr int Pilots = 150;
constexpr int Rounds = 10;
constexpr int Heats = 15;
constexpr int Slots = 10;

// The template of the source tree.
QString resourcesFolder() {
    return QDir(QStringLiteral(ROSTRIX_SOURCE_DIR)).filePath(QStringLiteral("resources"));
}

// Round r puts pilot p into heat ((p + r - 1) mod H) + 1, ten to a heat.
GeneratedContest contest() {
    GeneratedContest result;
    for (int i = 0; i < Pilots; ++i)
        result.pilots.append({QStringLiteral("Pilot%1 Flyer").arg(i),
                              QStringLiteral("A%1").arg(i % 100, 2, 10, QLatin1Char('0')),
                              QString()});
    result.matrix = ContestMatrix(Rounds, Heats, Slots);
    for (int round = 1; round <= Rounds; ++round) {
        QList<int> filled(Heats, 0);
        for (int pilot = 0; pilot < Pilots; ++pilot) {
            const int heat = (pilot + round - 1) % Heats + 1;
            result.matrix.set(round, heat, ++filled[heat - 1], static_cast<qint16>(pilot));
        }
    }
    return result;
}

ContestInfo info() {
    return {QStringLiteral("Spring Cup"), QStringLiteral("F3K"), QStringLiteral("Dan Director"),
            QStringLiteral("2026-05-01")};
}

void BM_BuildSheets(benchmark::State& state) {
    const GeneratedContest generated = contest();
    const ContestInfo contestInfo = info();
    const ExportChoices choices;
    const Workbook templateBook =
        WorkbookTemplate::load(WorkbookTemplate::pathIn(resourcesFolder()));
    for (auto _ : state) {
        Workbook workbook = templateBook;
        ContestWorkbookBuilder(generated, contestInfo, choices).build(workbook);
        benchmark::DoNotOptimize(workbook.sheetCount());
    }
}

void BM_ExportWorkbook(benchmark::State& state) {
    const GeneratedContest generated = contest();
    const ContestInfo contestInfo = info();
    const ExportChoices choices;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Spring Cup-F3K.xlsx"));
    FixedAnswer messages(MessageAnswer::Ok);
    for (auto _ : state) {
        MessageLog log;
        ExcelExporter exporter(messages, log);
        const ExportResult result =
            exporter.exportWorkbook(generated, contestInfo, choices, resourcesFolder(), file);
        if (result.outcome != ExportResult::Outcome::Saved) {
            state.SkipWithError(log.status().toStdString().c_str());
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_BuildSheets)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportWorkbook)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
