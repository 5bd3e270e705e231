#include "paper/PageFrame.h"
#include "paper/PaperCatalog.h"

#include "PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

class PaperCatalogTest : public ::testing::Test {
protected:
    PaperSource sourceFor(const GeneratedContest& contest) {
        m_grids = PaperCatalog::roundGrids(contest);
        PaperSource source;
        source.contest = &contest;
        source.info = {QStringLiteral("Spring Cup"), QStringLiteral("F3A"), QStringLiteral("Ann Lee"),
                       QStringLiteral("12.05.2006")};
        source.subtitle = PageFrame::subtitleFor(source.info);
        source.grids = &m_grids;
        return source;
    }

    FakeMetrics m_metrics;
    std::vector<RoundGrid> m_grids;
};

TEST_F(PaperCatalogTest, NothingIsOfferedBeforeAGeneration) {
    const GeneratedContest none;
    const PaperSource source = sourceFor(none);
    for (PaperKind kind : PaperCatalog::kinds()) {
        EXPECT_FALSE(PaperCatalog::available(kind, source)) << PaperCatalog::name(kind).toStdString();
        EXPECT_TRUE(std::holds_alternative<QString>(
            PaperCatalog::build(kind, source, PageSetup{}, m_metrics)));
    }
}

TEST_F(PaperCatalogTest, TheSelectedRoundNeedsARoundTabAndTheReportItsText) {
    const GeneratedContest contest = contestOf(10, 3, 2, 10);
    PaperSource source = sourceFor(contest);
    EXPECT_FALSE(PaperCatalog::available(PaperKind::SelectedRound, source));
    EXPECT_TRUE(PaperCatalog::available(PaperKind::AllRounds, source));
    EXPECT_TRUE(PaperCatalog::available(PaperKind::RoundCards, source));
    EXPECT_TRUE(PaperCatalog::available(PaperKind::HeatCards, source));
    EXPECT_FALSE(PaperCatalog::available(PaperKind::Report, source));
    source.selectedRound = 2;
    source.report = FixedPitchText::fromText(QStringLiteral("Fairness report"),
                                             QStringLiteral("Pairs met twice: 0\r\n"));
    EXPECT_TRUE(PaperCatalog::available(PaperKind::SelectedRound, source));
    EXPECT_TRUE(PaperCatalog::available(PaperKind::Report, source));
    const auto built = PaperCatalog::build(PaperKind::SelectedRound, source, PageSetup{}, m_metrics);
    ASSERT_TRUE(std::holds_alternative<PrintedDocument>(built));
    EXPECT_EQ(std::get<PrintedDocument>(built).pages.first().title, QStringLiteral("Round No. 2"));
}

TEST_F(PaperCatalogTest, EveryPageCarriesBothHeaderLinesAndItsNumber) {
    const GeneratedContest contest = contestOf(40, 3, 8, 24);
    PaperSource source = sourceFor(contest);
    for (PaperKind kind : {PaperKind::AllRounds, PaperKind::RoundCards, PaperKind::HeatCards}) {
        const auto built = PaperCatalog::build(kind, source, PageSetup{}, m_metrics);
        ASSERT_TRUE(std::holds_alternative<PrintedDocument>(built));
        const PrintedDocument& document = std::get<PrintedDocument>(built);
        ASSERT_GT(document.pageCount(), 0);
        for (int index = 0; index < document.pageCount(); ++index) {
            const QStringList texts = document.pages[index].textList();
            EXPECT_EQ(texts.first(), document.pages[index].title);
            EXPECT_EQ(texts[1], QStringLiteral("Spring Cup \u00b7 F3A \u00b7 Director: Ann Lee \u00b7 12.05.2006"));
            EXPECT_EQ(texts.last(), PageFrame::pageNumberText(index + 1, document.pageCount()));
        }
    }
    const auto rounds = PaperCatalog::build(PaperKind::AllRounds, source, PageSetup{}, m_metrics);
    const PrintedDocument& document = std::get<PrintedDocument>(rounds);
    EXPECT_EQ(document.pages.first().title, QStringLiteral("Round No. 1"));
    EXPECT_EQ(document.pages.last().title, QStringLiteral("Round No. 3"));
}

TEST_F(PaperCatalogTest, TimekeeperCardsNeedTheDrawsTimekeepersAndEveryPageItsFingerprint) {
    GeneratedContest contest = contestOf(8, 2, 2, 10);
    PaperSource source = sourceFor(contest);
    source.fingerprint = QStringLiteral("Rostrix V2 2.0.0 \u00b7 draw 1A2B-3C4D-5E6F");
    EXPECT_FALSE(PaperCatalog::available(PaperKind::TimekeeperCards, source));
    const auto refused = PaperCatalog::build(PaperKind::TimekeeperCards, source, PageSetup{}, m_metrics);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_EQ(std::get<QString>(refused), QStringLiteral("The draw has no timekeepers."));
    contest.timekeepers = ContestMatrix(2, 2, 4);
    contest.timekeepers.set(1, 1, 1, 7);
    EXPECT_TRUE(PaperCatalog::available(PaperKind::TimekeeperCards, source));
    for (PaperKind kind : {PaperKind::TimekeeperCards, PaperKind::PilotSheets, PaperKind::AllRounds}) {
        const auto built = PaperCatalog::build(kind, source, PageSetup{}, m_metrics);
        ASSERT_TRUE(std::holds_alternative<PrintedDocument>(built));
        for (const PrintedPage& page : std::get<PrintedDocument>(built).pages)
            EXPECT_TRUE(page.textList().contains(source.fingerprint)) << PaperCatalog::name(kind).toStdString();
    }
    // A table of another shape is not this draw's.
    contest.timekeepers = ContestMatrix(1, 2, 4);
    EXPECT_FALSE(PaperCatalog::available(PaperKind::TimekeeperCards, source));
}

// The printed rounds and the round cards name each place's timekeeper on
// the row under its pilot; without timekeepers the tables stay as they were.
TEST_F(PaperCatalogTest, RoundsAndRoundCardsNameTheTimekeeperUnderEachPilot) {
    GeneratedContest contest = contestOf(8, 2, 2, 10);
    PaperSource source = sourceFor(contest);
    source.selectedRound = 2;
    std::vector<QStringList> untimed;
    const QList<PaperKind> kinds = {PaperKind::SelectedRound, PaperKind::AllRounds,
                                    PaperKind::RoundCards};
    for (PaperKind kind : kinds)
        untimed.push_back(
            std::get<PrintedDocument>(PaperCatalog::build(kind, source, PageSetup{}, m_metrics))
                .pages.first()
                .textList());
    // Pilot 1 (First1) flies in round 1 heat 1 place 1 and round 2 heat 1
    // place 2; pilot 6 times him, pilot 7 times pilot 8 in round 2.
    contest.timekeepers = ContestMatrix(2, 2, 4);
    contest.timekeepers.set(1, 1, 1, 5);
    contest.timekeepers.set(2, 1, 2, 5);
    contest.timekeepers.set(2, 1, 1, 6);
    const QString timer = QStringLiteral("Timer: First6 Last");
    for (std::size_t k = 0; k < static_cast<std::size_t>(kinds.size()); ++k) {
        SCOPED_TRACE(PaperCatalog::name(kinds[static_cast<int>(k)]).toStdString());
        const auto built =
            PaperCatalog::build(kinds[static_cast<int>(k)], source, PageSetup{}, m_metrics);
        const QStringList texts = std::get<PrintedDocument>(built).pages.first().textList();
        const qsizetype pilot = texts.indexOf(QStringLiteral("[F01] First1 Last"));
        ASSERT_GE(pilot, 0);
        // Under the pilot, a row later: the heat columns of a row come
        // between.
        const qsizetype under = texts.indexOf(timer, pilot);
        ASSERT_GT(under, pilot);
        EXPECT_EQ(texts.count(QStringLiteral("Timer: First7 Last")), 1);
        // Places are still numbered 1, 2, ... on the pilots' rows only.
        EXPECT_FALSE(texts.contains(QStringLiteral("5")));
        EXPECT_TRUE(texts.contains(QStringLiteral("4")));
        QStringList withoutTimers = texts;
        withoutTimers.removeIf([](const QString& text) {
            return text.startsWith(QStringLiteral("Timer: ")) || text == QStringLiteral(" ");
        });
        EXPECT_EQ(withoutTimers, untimed[k]);
    }
}

TEST(PaperNamesTest, CommandLineNamesRoundTrip) {
    for (PaperKind kind : PaperCatalog::kinds())
        EXPECT_EQ(PaperCatalog::fromName(PaperCatalog::name(kind)), kind);
    EXPECT_EQ(PaperCatalog::fromName(QStringLiteral("posters")), std::nullopt);
}

TEST(PageSetupTest, StoredTextsAreReadBackAndBadOnesKeepTheDefaults) {
    PageSetup letter;
    letter.paperName = QStringLiteral("Letter");
    letter.paperWidth = 215.9;
    letter.paperHeight = 279.4;
    letter.orientation = PageOrientation::Landscape;
    letter.margins = {10, 12.5, 10, 20};
    EXPECT_EQ(PageSetup::fromTexts(letter.paperName, letter.sizeText(), letter.orientationText(),
                                   letter.marginsText()),
              letter);
    struct Case {
        const char* size;
        const char* orientation;
        const char* margins;
    };
    const Case bad[] = {{"", "", ""},
                        {"210", "sideways", "15,15,15"},
                        {"-210x297", "Portrait", "a,b,c,d"},
                        {"210x0", "Portrait", "15,15,15,200"}};
    for (const Case& c : bad)
        EXPECT_EQ(PageSetup::fromTexts(QStringLiteral("A4"), QString::fromLatin1(c.size),
                                       QString::fromLatin1(c.orientation),
                                       QString::fromLatin1(c.margins)),
                  PageSetup{})
            << c.size << " " << c.orientation << " " << c.margins;
}

TEST(PageSetupTest, PrintableAreaTurnsWithThePage) {
    const PageSetup a4;
    const QRectF portrait = a4.printableRect(PageOrientation::Portrait);
    const QRectF landscape = a4.printableRect(PageOrientation::Landscape);
    EXPECT_NEAR(portrait.left(), 15 * PageSetup::PointsPerMillimetre, 1e-9);
    EXPECT_NEAR(portrait.width(), 180 * PageSetup::PointsPerMillimetre, 1e-9);
    EXPECT_NEAR(landscape.width(), 267 * PageSetup::PointsPerMillimetre, 1e-9);
    EXPECT_NEAR(landscape.height(), 180 * PageSetup::PointsPerMillimetre, 1e-9);
}

} // namespace
} // namespace rostrix::testing
