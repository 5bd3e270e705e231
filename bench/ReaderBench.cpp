// Reader speed on hostile inputs: rosters of blank lines or far more pilots
// than a contest takes, settings with the most frequencies, formulas of
// thousands of signs and template cells at a sheet's far corner. Each must
// take time in proportion to its input, or stop early with a message.
#include "core/PilotLists.h"
#include "excel/ExportFailure.h"
#include "excel/FormulaEvaluator.h"
#include "excel/WorkbookTemplate.h"
#include "excel/Worksheet.h"
#include "storage/ConfigurationLoader.h"
#include "storage/IniDocument.h"
#include "storage/PilotListFile.h"

#include <benchmark/benchmark.h>

using namespace rostrix;

namespace {

const QString Header = QStringLiteral(
    "\"Cup\"\r\n\"Open\"\r\n\"CD\"\r\n\"5/12/2026\"\r\n\"2\"\r\n\"2\"\r\n\"3\"\r\n");

QString entryLine(int i) {
    return QStringLiteral("\"[%1%2] - {Z} - P%3 Lee\"\r\n")
        .arg(QChar(u'A' + i % 26))
        .arg(i % 100, 2, 10, QLatin1Char('0'))
        .arg(i);
}

// A roster whose pilots follow the given number of bytes of blank lines.
void RosterOfBlankLines(benchmark::State& state) {
    QString text = Header + QString(static_cast<qsizetype>(state.range(0)) / 2, QLatin1Char('\n'));
    for (int i = 0; i < 4; ++i)
        text += entryLine(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(PilotListFile::parseRx2(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RosterOfBlankLines)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A roster of about range(0) megabytes of pilots: reading stops after the
// most pilots a contest takes.
void HugeRoster(benchmark::State& state) {
    QString text = Header;
    for (int i = 0; text.size() < state.range(0) << 20; ++i)
        text += entryLine(i);
    for (auto _ : state) {
        const PilotListDocument document = PilotListFile::parseRx2(text);
        benchmark::DoNotOptimize(document.tooManyPilots);
    }
}
BENCHMARK(HugeRoster)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

// The most pilots a contest takes put into the sorted master list at once.
void SortedInsertOfAFullRoster(benchmark::State& state) {
    QStringList entries;
    for (int i = 0; i < PilotListDocument::MaxPilots; ++i)
        entries.append(entryLine((i * 7919) % PilotListDocument::MaxPilots).mid(1).chopped(3));
    for (auto _ : state) {
        PilotLists lists;
        lists.addToMaster(entries);
        benchmark::DoNotOptimize(lists.size());
    }
}
BENCHMARK(SortedInsertOfAFullRoster)->Unit(benchmark::kMillisecond);

QString frequencySettings(int count) {
    QString text = QStringLiteral("[freq_list]\r\nentries=%1\r\n").arg(count);
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("%1=%2%3\r\n")
                    .arg(i)
                    .arg(QChar(u'A' + (i / 100) % 26))
                    .arg(i % 100, 2, 10, QLatin1Char('0'));
    return text;
}

// Reading every setting of a file with the most frequencies.
void SettingsWithEveryFrequencyRead(benchmark::State& state) {
    const QString text = frequencySettings(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Settings settings = ConfigurationLoader::read(IniDocument::parse(text), true);
        benchmark::DoNotOptimize(settings.frequencies.size());
    }
}
BENCHMARK(SettingsWithEveryFrequencyRead)->Arg(32767)->Unit(benchmark::kMillisecond);

// Writing the most frequencies into a file that holds other settings.
void SettingsWithEveryFrequencyWritten(benchmark::State& state) {
    QList<IniSetting> settings;
    const int count = static_cast<int>(state.range(0));
    settings.append({QStringLiteral("freq_list"), QStringLiteral("entries"), QString::number(count)});
    for (int i = 1; i <= count; ++i)
        settings.append({QStringLiteral("freq_list"), QString::number(i), QStringLiteral("A01")});
    const QString existing = QStringLiteral("[PROGRAM]\r\nCONFIG=1\r\n[freq_list]\r\nentries=0\r\n");
    for (auto _ : state) {
        IniDocument document = IniDocument::parse(existing);
        document.writeStrings(settings);
        benchmark::DoNotOptimize(document.toText().size());
    }
}
BENCHMARK(SettingsWithEveryFrequencyWritten)->Arg(32767)->Unit(benchmark::kMillisecond);

// Twenty cells chained through formulas of 4,000 minus signs each.
void FormulaOfThousandsOfSigns(benchmark::State& state) {
    Worksheet sheet(QStringLiteral("MASTER_SCORE"));
    const QString signs(4000, QLatin1Char('-'));
    sheet.setNumber(1, 21, 1);
    for (int column = 1; column <= 20; ++column)
        sheet.setFormula(1, column, QStringLiteral("=") + signs + QStringLiteral("R1C%1").arg(column + 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(FormulaEvaluator(sheet).valueAt(1, 1).value);
}
BENCHMARK(FormulaOfThousandsOfSigns)->Unit(benchmark::kMillisecond);

// Template lines that place cells far beyond the template area.
void TemplateCellAtTheFarCorner(benchmark::State& state) {
    const QString lines[] = {QStringLiteral("sheet MASTER_ROUND\ncell XFD1048576 - 1\n"),
                             QStringLiteral("sheet MASTER_ROUND\ncell XFD1:XFD10000 -\n")};
    const QString& text = lines[state.range(0)];
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(WorkbookTemplate::parse(text, QStringLiteral("t.txt")));
        } catch (const ExportFailure& failure) {
            benchmark::DoNotOptimize(failure.error().number);
        }
    }
}
BENCHMARK(TemplateCellAtTheFarCorner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
