#include "FakeFileServices.h"
#include "mainwindow/DrawCommands.h"
#include "paper/PageFrame.h"
#include "paper/PaperSetupStore.h"
#include "storage/IniFile.h"

#include <QDate>

namespace rostrix::testing {
namespace {

// Characters half the font size wide, lines 1.2 sizes high.
class HalfEmMetrics : public TextMetrics {
public:
    double width(const QString& text, const PaperFont& font) const override {
        return static_cast<double>(text.size()) * font.pointSize * 0.5;
    }
    double lineHeight(const PaperFont& font) const override { return font.pointSize * 1.2; }
};

// "PDF" bytes naming the document's title and page count.
class FakeRenderer : public PdfRenderer {
public:
    const TextMetrics& metrics() const override { return m_metrics; }
    std::optional<QByteArray> render(const PrintedDocument& document) const override {
        if (fails)
            return std::nullopt;
        return QByteArray("%PDF ") + document.title.toUtf8() + ' ' +
               QByteArray::number(document.pageCount());
    }

    bool fails = false;

private:
    HalfEmMetrics m_metrics;
};

// Answers the paper windows from a script and remembers what they were shown.
class FakePaperService : public PaperService {
public:
    const PdfRenderer& renderer() const override { return pdf; }
    std::optional<PaperKind> choosePrintout(const QString& title, const QList<PaperKind>& offered,
                                            PaperKind preselected) override {
        choiceTitles.append(title);
        lastOffered = offered;
        lastPreselected = preselected;
        return choice;
    }
    void showPreview(const PrintedDocument& document, const PreviewPages::Relayout& relayout,
                     const std::function<void(const PrintedDocument&)>& exportPdf) override {
        previewed.append(document);
        PrintedDocument shown = document;
        // The preview's orientation button, as the user presses it.
        if (turnInPreview) {
            PageSetup turned = document.setup;
            turned.orientation = PageOrientation::Landscape;
            const std::optional<PrintedDocument> again = relayout(turned);
            if (again) {
                previewed.append(*again);
                shown = *again;
            }
        }
        if (exportFromPreview)
            exportPdf(shown);
    }
    std::optional<PageSetup> editPageSetup(const PageSetup& current) override {
        shownSetup = current;
        return editedSetup;
    }

    FakeRenderer pdf;
    std::optional<PaperKind> choice;
    bool exportFromPreview = false;
    bool turnInPreview = false;
    std::optional<PageSetup> editedSetup;
    QStringList choiceTitles;
    QList<PaperKind> lastOffered;
    std::optional<PaperKind> lastPreselected;
    QList<PrintedDocument> previewed;
    std::optional<PageSetup> shownSetup;
};

class PaperCommandsTest : public CommandsForm {
protected:
    void loadWithPaper() {
        writeConfiguration({QStringLiteral("A01")});
        load();
        commands->paper().setService(&paper);
        setContest(QStringLiteral("Spring Cup"), QStringLiteral("F3A"), QStringLiteral("Ann Lee"),
                   QStringLiteral("12.05.2006"));
    }

    FakePaperService paper;
};

TEST_F(PaperCommandsTest, BeforeAGenerationThereIsNothingToPrint) {
    loadWithPaper();
    for (const char* item : {"mnuFilePrintPreview", "mnuFileExportPdf"})
        commands->runMenuItem(QString::fromLatin1(item));
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 2);
    EXPECT_EQ(fakes.messageBoxes.requests[0], PaperCommands::nothingToPrintMessage());
    EXPECT_TRUE(paper.choiceTitles.isEmpty());
    EXPECT_TRUE(dialogs.requests.isEmpty());
}

TEST_F(PaperCommandsTest, ThePreviewOffersWhatTheGenerationMadeAndShowsTheChosenPages) {
    loadWithPaper();
    generate();
    paper.choice = PaperKind::HeatCards;
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    EXPECT_EQ(paper.choiceTitles, QStringList{QStringLiteral("Print Preview")});
    EXPECT_EQ(paper.lastOffered,
              (QList<PaperKind>{PaperKind::AllRounds, PaperKind::RoundCards, PaperKind::HeatCards,
                                PaperKind::Report, PaperKind::PilotSheets, PaperKind::StartNumbers,
                                PaperKind::CallUp, PaperKind::Meetings}));
    ASSERT_EQ(paper.previewed.size(), 1);
    const PrintedDocument& document = paper.previewed.first();
    EXPECT_EQ(document.title, QStringLiteral("Heat Cards"));
    ASSERT_GT(document.pageCount(), 0);
    EXPECT_EQ(document.pages.first().textList().value(1),
              QStringLiteral("Spring Cup \u00b7 F3A \u00b7 Director: Ann Lee \u00b7 12.05.2006"));
    EXPECT_TRUE(dialogs.requests.isEmpty());

    // With a round's tab in front the selected round comes first.
    model->roundGrids().selectTab(2);
    paper.choice = PaperKind::SelectedRound;
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    EXPECT_EQ(paper.lastOffered.first(), PaperKind::SelectedRound);
    EXPECT_EQ(paper.lastPreselected, PaperKind::SelectedRound);
    ASSERT_EQ(paper.previewed.size(), 2);
    EXPECT_EQ(paper.previewed.last().pages.first().title, QStringLiteral("Round No. 2"));
}

TEST_F(PaperCommandsTest, RoundsPrintTheLastGenerationEvenAfterTheGridsWereEmptied) {
    loadWithPaper();
    generate();
    const QString firstSlot = state().tbsMain.grids[0].text(1, 1);
    ASSERT_FALSE(firstSlot.isEmpty());
    model->fields().setText(ParameterFields::Field::Contestants, QStringLiteral("3"));
    ASSERT_TRUE(state().tbsMain.grids[0].text(1, 1).isEmpty());
    paper.choice = PaperKind::AllRounds;
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_EQ(paper.previewed.size(), 1);
    EXPECT_TRUE(paper.previewed.first().pages.first().textList().contains(firstSlot));
}

TEST_F(PaperCommandsTest, TheFairnessReportOfTheGenerationPrintsInFixedPitch) {
    loadWithPaper();
    generate();
    paper.choice = PaperKind::Report;
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_EQ(paper.previewed.size(), 1);
    const PrintedPage& page = paper.previewed.first().pages.first();
    EXPECT_EQ(page.title, PaperCatalog::reportTitle());
    const QStringList texts = page.textList();
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        return text.startsWith(QStringLiteral("Pilots: 4"));
    })) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(page.texts.value(2).font.face, PaperFont::Face::FixedPitch);
}

// The Meetings tab's table prints under the legend of its colours, every
// pilot down its side.
TEST_F(PaperCommandsTest, TheMeetingsTablePrintsWithItsLegend) {
    loadWithPaper();
    generate();
    paper.choice = PaperKind::Meetings;
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_EQ(paper.previewed.size(), 1);
    const PrintedPage& page = paper.previewed.first().pages.first();
    EXPECT_TRUE(page.title.startsWith(QStringLiteral("Meetings (white: met "))) << page.title.toStdString();
    EXPECT_TRUE(page.title.contains(QStringLiteral("pink: never met")));
    const QStringList texts = page.textList();
    for (int pilot = 0; pilot < document().drawn().pilotCount(); ++pilot)
        EXPECT_TRUE(texts.contains(
            QStringLiteral("%1 %2").arg(pilot + 1).arg(document().drawn().pilots[pilot].name)))
            << pilot;
}

TEST_F(PaperCommandsTest, ThePrintedReportHasTheFiguresTheWindowShows) {
    // Four pilots on a shared frequency: they may meet, which a report made
    // without the shared list would deny. With rules of the field, the
    // rules report follows the figures, in print as on the screen.
    writeConfiguration({QStringLiteral("2.4")}, "[SHARED_FREQ]\r\nentries=1\r\n1=2.4\r\n"
                                                "[RULES]\r\nREST=1\r\nTIMEKEEPERS=1\r\n");
    load();
    ASSERT_EQ(state().settings.rules.rest, 1);
    for (int i = 0; i < 4; ++i)
        addPilot(QStringLiteral("2.4"), QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"));
    model->fields().setRoundsText(QStringLiteral("3"));
    model->fields().setHeatsText(QStringLiteral("2"));
    model->fields().setContestantsText(QStringLiteral("2"));
    model->contest().generateClicked();
    ASSERT_TRUE(document().drawn().hasMatrix());

    DrawCommands draw(state(), model->contest(), fakes.messageBoxes);
    draw.fairnessClicked();
    const FixedPitchText shown =
        FixedPitchText::fromText(PaperCatalog::reportTitle(), state().txtInfo.text);
    const std::optional<FixedPitchText> printed = commands->paper().source().report;
    ASSERT_TRUE(printed.has_value());
    EXPECT_EQ(printed->blocks, shown.blocks);
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("Rules of the field")));
}

// A place of a round's grid names the pilot flying there; opening it shows
// his day without asking a number, and his day is then offered on paper,
// chosen first while the window shows it.
TEST_F(PaperCommandsTest, APilotPickedFromAGridPlaceHasHisDayShownAndPrinted) {
    loadWithPaper();
    generate();
    DrawCommands draw(state(), model->contest(), fakes.messageBoxes);
    commands->paper().setPilotDaySource([&] { return draw.pilotDayText(); },
                                        [&] { return draw.pilotDayShowing(); });
    EXPECT_FALSE(commands->paper().offered().contains(PaperKind::PilotDay));

    const ContestMatrix& matrix = document().drawn().matrix;
    const int round = 2;
    const int heat = 1;
    const int slot = 2;
    const qint16 flying = matrix.at(round, heat, slot);
    ASSERT_NE(flying, EmptySlot);
    // Row k, column h of a grid is place k of heat h; headings and places
    // outside the draw name nobody.
    EXPECT_EQ(draw.pilotAt(round, slot, heat), std::optional<int>(flying));
    for (const auto& [r, row, column] : {std::tuple{round, 0, heat}, std::tuple{round, slot, 0},
                                         std::tuple{round, matrix.slotsPerHeat() + 1, heat},
                                         std::tuple{matrix.rounds() + 1, slot, heat}})
        EXPECT_EQ(draw.pilotAt(r, row, column), std::nullopt) << r << ',' << row << ',' << column;

    draw.placeOpened(round, 0, heat);
    EXPECT_FALSE(commands->paper().offered().contains(PaperKind::PilotDay)) << "a heading opens nothing";
    draw.placeOpened(round, slot, heat);
    const QString name = document().drawn().pilots[flying].name;
    EXPECT_TRUE(state().txtInfo.text.startsWith(QStringLiteral("Pilot Schedule: ") + name + QStringLiteral("\r\n")))
        << state().txtInfo.text.toStdString();
    EXPECT_EQ(state().tbsMain.selected, 0);
    EXPECT_TRUE(draw.pilotDayShowing());

    paper.choice = PaperKind::PilotDay;
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    EXPECT_TRUE(paper.lastOffered.contains(PaperKind::PilotDay));
    EXPECT_EQ(paper.lastPreselected, std::optional<PaperKind>(PaperKind::PilotDay));
    ASSERT_EQ(paper.previewed.size(), 1);
    const PrintedPage& page = paper.previewed.first().pages.first();
    EXPECT_EQ(page.title, QStringLiteral("Pilot Schedule: ") + name);
    const QString printed = page.textList().join(QLatin1Char('\n'));
    for (int r = 1; r <= matrix.rounds(); ++r)
        EXPECT_TRUE(printed.contains(QStringLiteral("Round %1: heat %2").arg(r).arg(matrix.heatOf(r, flying))))
            << r << printed.toStdString();

    // With another tab in front the day is still offered, not chosen first.
    model->roundGrids().selectTab(1);
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    EXPECT_TRUE(paper.lastOffered.contains(PaperKind::PilotDay));
    EXPECT_NE(paper.lastPreselected, std::optional<PaperKind>(PaperKind::PilotDay));
}

TEST_F(PaperCommandsTest, ExportWritesTheRenderedPagesToTheChosenFile) {
    loadWithPaper();
    generate();
    paper.choice = PaperKind::AllRounds;
    dialogs.answers = {path(QStringLiteral("cup.pdf"))};
    commands->runMenuItem(QStringLiteral("mnuFileExportPdf"));
    ASSERT_EQ(dialogs.requests.size(), 1);
    const FileDialogRequest& request = dialogs.requests.first();
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.filter, QStringLiteral("PDF files (*.pdf)|*.pdf"));
    EXPECT_EQ(request.proposedName, QStringLiteral("Spring Cup-Rounds.pdf"));
    EXPECT_TRUE(request.overwritePrompt);
    const QByteArray written = readFile(QStringLiteral("cup.pdf"));
    EXPECT_TRUE(written.startsWith("%PDF Rounds ")) << written.toStdString();
    const int pages = written.split(' ').last().toInt();
    ASSERT_GE(pages, 1);
    EXPECT_EQ(state().statusLine, PaperCommands::pdfSavedStatus(path(QStringLiteral("cup.pdf")), pages));
}

TEST_F(PaperCommandsTest, ThePreviewExportsTheSamePages) {
    loadWithPaper();
    generate();
    paper.choice = PaperKind::RoundCards;
    paper.exportFromPreview = true;
    dialogs.answers = {path(QStringLiteral("cards.pdf"))};
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_EQ(paper.previewed.size(), 1);
    EXPECT_EQ(readFile(QStringLiteral("cards.pdf")),
              QByteArray("%PDF Round Cards ") +
                  QByteArray::number(paper.previewed.first().pageCount()));
}

TEST_F(PaperCommandsTest, ThePreviewTurnedByItsOwnButtonShowsAndExportsNewPages) {
    loadWithPaper();
    generate();
    paper.choice = PaperKind::HeatCards;
    paper.turnInPreview = true;
    paper.exportFromPreview = true;
    dialogs.answers = {path(QStringLiteral("cards.pdf"))};
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_EQ(paper.previewed.size(), 2);
    EXPECT_EQ(paper.previewed[0].pages.first().orientation, PageOrientation::Portrait);
    const PrintedDocument& turned = paper.previewed[1];
    EXPECT_EQ(turned.setup.orientation, PageOrientation::Landscape);
    for (const PrintedPage& page : turned.pages)
        EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    EXPECT_EQ(readFile(QStringLiteral("cards.pdf")),
              QByteArray("%PDF Heat Cards ") + QByteArray::number(turned.pageCount()));
    // The turn is the preview's own; the kept page set-up stays upright.
    EXPECT_EQ(commands->paper().pageSetup().orientation, PageOrientation::Portrait);
}

TEST_F(PaperCommandsTest, FailuresLeaveTheFileAloneAndSaySo) {
    loadWithPaper();
    generate();
    paper.choice = PaperKind::AllRounds;
    writeFile(QStringLiteral("old.pdf"), "old");
    // Cancelled file chooser: nothing written, nothing said.
    const QString before = state().statusLine;
    commands->runMenuItem(QStringLiteral("mnuFileExportPdf"));
    EXPECT_EQ(state().statusLine, before);
    // The renderer fails: the old file stays.
    paper.pdf.fails = true;
    dialogs.answers = {path(QStringLiteral("old.pdf"))};
    commands->runMenuItem(QStringLiteral("mnuFileExportPdf"));
    EXPECT_EQ(state().statusLine, PaperCommands::pdfFailedStatus());
    EXPECT_EQ(readFile(QStringLiteral("old.pdf")), QByteArray("old"));
    // A folder that does not exist: the write path's error text.
    paper.pdf.fails = false;
    dialogs.answers = {path(QStringLiteral("missing/cup.pdf"))};
    commands->runMenuItem(QStringLiteral("mnuFileExportPdf"));
    EXPECT_TRUE(state().statusLine.startsWith(QStringLiteral("ExportPdf() Error # ")))
        << state().statusLine.toStdString();
}

TEST_F(PaperCommandsTest, PageSetupIsKeptInTheConfigurationFileAndUsedForThePages) {
    loadWithPaper();
    generate();
    PageSetup letter;
    letter.paperName = QStringLiteral("Letter");
    letter.paperWidth = 215.9;
    letter.paperHeight = 279.4;
    letter.orientation = PageOrientation::Landscape;
    letter.margins = {10, 10, 10, 10};
    paper.editedSetup = letter;
    commands->runMenuItem(QStringLiteral("mnuFilePageSetup"));
    EXPECT_EQ(paper.shownSetup, PageSetup{});
    EXPECT_EQ(PaperSetupStore::read(IniFile(configurationPath())), letter);
    EXPECT_TRUE(readFile(QStringLiteral("rostrixv2.ini")).contains("[PAGE_SETUP]"));

    // Cancelled: the stored set-up stays; the next pages use it.
    paper.editedSetup.reset();
    commands->runMenuItem(QStringLiteral("mnuFilePageSetup"));
    EXPECT_EQ(paper.shownSetup, letter);
    paper.choice = PaperKind::HeatCards;
    commands->runMenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_EQ(paper.previewed.size(), 1);
    EXPECT_EQ(paper.previewed.first().setup, letter);
    EXPECT_EQ(paper.previewed.first().pages.first().orientation, PageOrientation::Landscape);
}

TEST_F(PaperCommandsTest, ThePrintJobPrintsItsRoundUnderItsHeaderLines) {
    loadWithPaper();
    generate();
    const HalfEmMetrics metrics;
    const auto document = commands->paper().printJobDocument(
        {2, QStringLiteral("Round No. 2"), QStringLiteral("Spring Cup \u00b7 F3A \u00b7 Director: Ann Lee \u00b7 12.05.2006")},
        metrics);
    ASSERT_TRUE(document.has_value());
    for (const PrintedPage& page : document->pages) {
        EXPECT_EQ(page.textList().value(0), QStringLiteral("Round No. 2"));
        EXPECT_EQ(page.textList().value(1), QStringLiteral("Spring Cup \u00b7 F3A \u00b7 Director: Ann Lee \u00b7 12.05.2006"));
    }
    const auto dated =
        commands->paper().printJobDocument({1, QStringLiteral("Round No. 1"), QString()}, metrics);
    ASSERT_TRUE(dated.has_value());
    EXPECT_EQ(dated->pages.first().textList().value(1),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(commands->paper()
                     .printJobDocument({9, QStringLiteral("Round No. 9"), QString()}, metrics)
                     .has_value());
    // With timekeepers, each one is named under his pilot.
    Contest withTimekeepers = model->document().contest();
    GeneratedContest& contest = withTimekeepers.drawn;
    contest.timekeepers = ContestMatrix(contest.matrix.rounds(), contest.matrix.heats(),
                                        contest.matrix.slotsPerHeat());
    const qint16 timer = contest.matrix.at(1, 2, 1);
    contest.timekeepers.set(1, 1, 1, timer);
    model->document().amend(withTimekeepers);
    const auto timed =
        commands->paper().printJobDocument({1, QStringLiteral("Round No. 1"), QString()}, metrics);
    ASSERT_TRUE(timed.has_value());
    const QStringList texts = timed->pages.first().textList();
    const qsizetype pilot = texts.indexOf(state().tbsMain.grids[0].text(1, 1));
    ASSERT_GE(pilot, 0);
    EXPECT_GT(texts.indexOf(QStringLiteral("Timer: ") + contest.pilots[timer].name), pilot);
}

} // namespace
} // namespace rostrix::testing
