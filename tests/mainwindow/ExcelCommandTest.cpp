#include "FakeFileServices.h"

namespace rostrix::testing {
namespace {

class FakeSpreadsheetExport : public SpreadsheetExport {
public:
    bool available() const override { return isAvailable; }
    ExportResult exportWorkbook(const GeneratedContest& contest, const ContestInfo& info,
                                const ExportChoices& choices, const QString& programFolder,
                                const QString& fileName,
                                const ExportProgressCallback& progress) override {
        ++calls;
        pilotCount = contest.pilotCount();
        lastInfo = info;
        lastChoices = choices;
        lastFolder = programFolder;
        for (const ExportProgress& step : steps)
            progress(step);
        ExportResult copy = result;
        copy.fileName = fileName;
        return copy;
    }

    bool isAvailable = true;
    int calls = 0;
    int pilotCount = 0;
    ContestInfo lastInfo;
    ExportChoices lastChoices;
    QString lastFolder;
    QList<ExportProgress> steps = {{0, 8, 3, 0}, {0, 8, 8, 10}, {0, 0, 0, 100}};
    ExportResult result{ExportResult::Outcome::Saved, true, QString()};
};

class RecordingProgressView : public ExcelProgressView {
public:
    void open(const QString& caption, const QString& message, const QString& fileName) override {
        events.append(QStringLiteral("open|") + caption + QLatin1Char('|') + message +
                      QLatin1Char('|') + fileName);
    }
    void showProgress(const ExportProgress& progress) override {
        events.append(QStringLiteral("bars %1/%2 %3%")
                          .arg(progress.currentValue)
                          .arg(progress.currentMaximum)
                          .arg(progress.overallPercent));
    }
    void close() override { events.append(QStringLiteral("close")); }

    QStringList events;
};

class ExcelCommandTest : public CommandsForm {
protected:
    FakeSpreadsheetExport exporter;
    RecordingProgressView view;
};

TEST_F(ExcelCommandTest, WithoutASpreadsheetExportTheCommandStaysDisabled) {
    exporter.isAvailable = false;
    load(&exporter);
    EXPECT_FALSE(state().ExcelAvailable);
    generate();
    EXPECT_FALSE(state().cmdExportExcel.enabled);
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
    commands->excelClicked();
    EXPECT_EQ(exporter.calls, 0);
    EXPECT_EQ(state().statusLine, ExcelCommand::unavailableStatus());
}

TEST_F(ExcelCommandTest, ProgressWindowShowsTheFileAndFollowsTheBars) {
    load(&exporter);
    ASSERT_TRUE(state().ExcelAvailable);
    generate();
    EXPECT_TRUE(state().cmdExportExcel.enabled);
    setContest(QStringLiteral("Spring Cup"), QStringLiteral("B"), QStringLiteral("CD"),
               QStringLiteral("1/1/2026"));
    state().txtFileIO[0].text = QStringLiteral("/contest");
    state().settings.exportChoices.scoreSheet = false;
    commands->setExcelProgressView(&view);

    const ExportResult result = commands->excelClicked();
    const QString fileName = QStringLiteral("/contest/Spring Cup-B.xlsx");
    EXPECT_EQ(view.events,
              (QStringList{QStringLiteral("open|Generating Excel Spread Sheet|Please wait.\r\n\r\n"
                                          "Generating Exel WorkBook|") +
                               fileName,
                           QStringLiteral("bars 3/8 0%"), QStringLiteral("bars 8/8 10%"),
                           QStringLiteral("bars 0/0 100%"), QStringLiteral("close")}));
    EXPECT_EQ(result.fileName, fileName);
    EXPECT_EQ(exporter.pilotCount, 4);
    EXPECT_EQ(exporter.lastInfo.name, QStringLiteral("Spring Cup"));
    EXPECT_FALSE(exporter.lastChoices.scoreSheet);
    EXPECT_EQ(exporter.lastFolder, folder.path());
    // "Open Excel when completed": the saved workbook goes to the desktop.
    EXPECT_EQ(desktop.opened, QStringList{fileName});
}

TEST_F(ExcelCommandTest, SavedWorkbookIsOpenedOnlyWhenAskedAndAFailedOpenIsReported) {
    load(&exporter);
    generate();
    struct Case {
        ExportResult::Outcome outcome;
        bool openSaved;
        bool desktopWorks;
        int opened;
        bool reported;
    };
    const QList<Case> cases = {
        {ExportResult::Outcome::Saved, false, true, 0, false},
        {ExportResult::Outcome::Failed, true, true, 0, false},
        {ExportResult::Outcome::NoSheetChosen, true, true, 0, false},
        {ExportResult::Outcome::Saved, true, false, 1, true},
    };
    for (const Case& c : cases) {
        desktop.opened.clear();
        desktop.succeeds = c.desktopWorks;
        exporter.result = {c.outcome, c.openSaved, QString()};
        state().setStatus(QStringLiteral("before"));
        commands->excelClicked();
        EXPECT_EQ(desktop.opened.size(), c.opened);
        EXPECT_EQ(state().statusLine.startsWith(QStringLiteral("The workbook was saved, but")),
                  c.reported);
    }
}

TEST_F(ExcelCommandTest, NothingIsExportedBeforeAGeneration) {
    load(&exporter);
    commands->setExcelProgressView(&view);
    commands->excelClicked();
    EXPECT_EQ(exporter.calls, 0);
    EXPECT_TRUE(view.events.isEmpty());
    EXPECT_EQ(state().statusLine, ExcelCommand::noMatrixStatus());
}

} // namespace
} // namespace rostrix::testing
