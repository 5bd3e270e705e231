/*
 * Checks the QR encoder and the pilot sheets built from a contest schedule.
 * `PilotSheetLayout::sheets` turns a `ContestSchedule` and a fingerprint into one sheet per pilot,
 * holding that pilot's flights and timing duties. A `PilotSheetLayout` then decides whether two
 * sheets share a page and places them on the page body. Every sheet carries a check line that
 * starts with the fingerprint and, on its first page, a QR code drawn as dark boxes. The fixture
 * builds a contest and, when asked, a timekeeper matrix.
 */
#include "paper/PageFrame.h"
#include "paper/PilotSheetLayout.h"
#include "paper/QrCode.h"

#include "PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// Contest heading that the layout tests pass in beside the sheets.
const ContestInfo springCup{QStringLiteral("Spring Cup"), QStringLiteral("F3K"),
                            QStringLiteral("Ann Lee"), QStringLiteral("12.05.2006")};
// Every sheet's check text starts with this string, and the layout test counts sheets by it.
const QString fingerprint = QStringLiteral("Rostrix V2 2.0.0 \u00b7 draw 1A2B-3C4D-5E6F");

TEST(QrCodeTest, EncodesTextsUpToTheLargestCode) {
    const std::optional<QrCode> small = QrCode::encode(QStringLiteral("No. 12 \u00b7 Ann Lee"));
    ASSERT_TRUE(small.has_value());
    EXPECT_GE(small->size(), 21);
    EXPECT_EQ((small->size() - 17) % 4, 0) << "a QR code's side is 17 + 4 v modules";
    // The three finder patterns' corners are dark, the module beside them light.
    const int last = small->size() - 1;
    // These are the top-left, top-right and bottom-left finder patterns. Six modules in from an
    // outer corner along the column lies the far edge of the same 7-module dark ring, so both
    // cells must be dark.
    for (const auto& [row, column] : {std::pair{0, 0}, {0, last}, {last, 0}}) {
        EXPECT_TRUE(small->dark(row, column)) << row << "," << column;
        EXPECT_TRUE(small->dark(row + (row == 0 ? 6 : -6), column));
    }
    // Cell (7,7) lies in the light separator just inside the top-left finder pattern.
    EXPECT_FALSE(small->dark(7, 7));
    // Cells outside the grid, above it or past the right edge, read as light rather than failing.
    EXPECT_FALSE(small->dark(-1, 0));
    EXPECT_FALSE(small->dark(0, small->size()));
    // 600 characters still fit but need a larger version than the short text. The 5000-character
    // text fits no code, so `encode` returns no value.
    EXPECT_GT(QrCode::encode(QString(600, QLatin1Char('x')))->size(), small->size());
    EXPECT_FALSE(QrCode::encode(QString(5000, QLatin1Char('x'))).has_value());
}

class PilotSheetTest : public ::testing::Test {
protected:
    // timed: each place timed by the pilot at that place of the next heat,
    // so every pilot has a timing duty in every round.
    QList<PilotSheet> sheetsOf(int pilots, int rounds, int heats, bool timed = false) {
        // The fourth argument sets the name length, as in the round-grid tests. The contest is
        // stored in a member and rebuilt on every call.
        m_contest = contestOf(pilots, rounds, heats, 14);
        const ContestMatrix& matrix = m_contest.matrix;
        m_timers = ContestMatrix(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
        // Each place is timed by the pilot at the same place of the next heat, wrapping around.
        // With 4 heats, heat 4 is timed by heat 1's pilots through 4 % 4 + 1 = 1, and heat 1 by
        // heat 2's through 1 % 4 + 1 = 2.
        for (int round = 1; round <= matrix.rounds(); ++round)
            for (int heat = 1; heat <= matrix.heats(); ++heat)
                for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                    m_timers.set(round, heat, slot, matrix.at(round, heat % matrix.heats() + 1, slot));
        // A null timer matrix gives a schedule without timekeepers, so no sheet has duties.
        return PilotSheetLayout::sheets(ContestSchedule(m_contest, timed ? &m_timers : nullptr),
                                        fingerprint);
    }

    FakeMetrics m_metrics;
    GeneratedContest m_contest;
    ContestMatrix m_timers;
};

TEST_F(PilotSheetTest, SheetsAreSortedByNameAndListEveryFlight) {
    GeneratedContest contest = contestOf(6, 3, 2, 12);
    // Generated names sort before "Zoe Zorn", so pilot 0, start number 1, ends up on the last
    // sheet.
    contest.pilots[0].name = QStringLiteral("Zoe Zorn");
    contest.pilots[0].zone = QStringLiteral("North");
    // The matrix covers 3 rounds, 2 heats and 3 slots. Only one cell is set, so exactly one flight
    // has a timekeeper and only pilot index 5 gets a duty.
    ContestMatrix timers(3, 2, 3);
    timers.set(1, 1, 1, 5); // pilot 6 times pilot 1 in round 1
    const QList<PilotSheet> sheets =
        PilotSheetLayout::sheets(ContestSchedule(contest, &timers), fingerprint);
    ASSERT_EQ(sheets.size(), 6);
    for (qsizetype i = 1; i < sheets.size(); ++i)
        EXPECT_LT(sheets[i - 1].name.compare(sheets[i].name, Qt::CaseInsensitive), 0);
    const PilotSheet& zoe = sheets.last();
    EXPECT_EQ(zoe.number, 1);
    EXPECT_EQ(zoe.zone, QStringLiteral("North"));
    ASSERT_EQ(zoe.flights.size(), 3);
    EXPECT_EQ(zoe.flights[0].heat, QStringLiteral("1st heat of round 1"));
    // The call numbers the heats through the day: 3 rounds of 2 heats are 6 calls, and round 1
    // heat 1 is the first.
    EXPECT_EQ(zoe.flights[0].call, QStringLiteral("1 of 6"));
    EXPECT_EQ(zoe.flights[0].place, QStringLiteral("1"));
    EXPECT_EQ(zoe.flights[0].timekeeper, contest.pilots[5].name);
    // Mates are the heat's other pilots in slot order, joined by ", ".
    EXPECT_EQ(zoe.flights[0].mates, contest.pilots[1].name + QStringLiteral(", ") + contest.pilots[2].name);
    EXPECT_TRUE(zoe.flights[1].timekeeper.isEmpty());
    EXPECT_EQ(zoe.check, PilotSheetLayout::checkText(fingerprint, 1, QStringLiteral("Zoe Zorn")));
    // Start numbers are the pilot index plus one, so pilot index 5 is number 6.
    const PilotSheet& timer = sheets[4]; // "First6 Lastx..."
    ASSERT_EQ(timer.number, 6);
    ASSERT_EQ(timer.duties.size(), 1);
    EXPECT_TRUE(timer.duties.first().startsWith(QStringLiteral("1st heat of round 1 (call 1 of 6): times [F01] Zoe Zorn, place 1")))
        << timer.duties.first().toStdString();
}

TEST_F(PilotSheetTest, ShortContestsGetHalfPagesLongOnesAPageEach) {
    struct Case {
        const char* name;
        int pilots;
        int rounds;
        int heats;
        bool half;
        bool timed = false;
    };
    // With timekeepers every pilot has a duty in every round besides his flight, which makes the
    // longest sheet.
    const Case cases[] = {
        {"six pilots, four rounds", 6, 4, 2, true},
        {"forty pilots, twenty rounds", 40, 20, 4, false},
        // A timing duty in every round besides the flight: the longest sheet.
        {"forty pilots, twenty rounds, timekeepers", 40, 20, 4, false, true},
    };
    for (const Case& c : cases) {
        // `sheetsOf` rebuilds the contest and timers on each pass, so the cases do not leak into
        // one another.
        const QList<PilotSheet> sheets = sheetsOf(c.pilots, c.rounds, c.heats, c.timed);
        const PilotSheetLayout layout(m_metrics, PageSetup{});
        EXPECT_EQ(layout.halfPages(sheets, springCup), c.half) << c.name;
        const PrintedDocument document = layout.layout(sheets, springCup, QStringLiteral("Pilot Sheets"));
        // A sheet too long for a page even in the smallest font goes on
        // over the next page.
        if (c.timed)
            EXPECT_GT(document.pageCount(), c.pilots) << c.name;
        else
            EXPECT_EQ(document.pageCount(), c.half ? (c.pilots + 1) / 2 : c.pilots) << c.name;
        // Counts the sheets whose page shows a QR code, and separately the check lines.
        int coded = 0;
        const QRectF body = PageFrame(m_metrics, PageSetup{}).body(PageOrientation::Portrait);
        int checks = 0;
        for (const PrintedPage& page : document.pages) {
            // Everything on the page's body; the QR codes drawn as dark boxes.
            for (const PageBox& box : page.boxes) {
                // The 0.01 slack absorbs floating-point rounding at the body's edges.
                EXPECT_GE(box.box.top(), body.top() - 0.01) << c.name;
                EXPECT_LE(box.box.bottom(), body.bottom() + 0.01) << c.name;
            }
            for (const PageText& text : page.texts)
                EXPECT_LE(text.box.bottom(), body.bottom() + 0.01) << c.name << text.text.toStdString();
            for (const QString& text : page.textList())
                checks += text.startsWith(fingerprint) ? 1 : 0;
            // Every sheet's first page has its QR code (a sheet's
            // continuation none).
            coded += std::count_if(page.boxes.cbegin(), page.boxes.cend(), [](const PageBox& box) {
                         return box.fill && !box.framed;
                     }) > 20
                         ? (c.half ? 2 : 1)
                         : 0;
        }
        EXPECT_EQ(checks, c.pilots) << c.name;
        EXPECT_GE(coded, c.pilots) << c.name;
    }
}

} // namespace
} // namespace rostrix::testing
