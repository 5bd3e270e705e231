/*
 * Checks DrawCsv's CSV form of a draw, with CRLF line ends. A written draw, with or without
 * timekeepers, reads back equal to itself. Standings add result columns that reading passes over.
 * Breaks of the draw's rules are listed as breaks while the draw is still taken, and unusable rows
 * become problems naming a line, with no draw taken. Small helpers build CSV bytes, a timekeeper
 * matrix and an oversized input.
 */
#include "publish/DrawCsv.h"

#include "paper/PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// Joins the lines with CRLF and adds one more, so the last row ends like every other. For example,
// {"a", "b"} gives "a\r\nb\r\n".
QByteArray csv(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Each pilot is timed by the pilot at the same place of the next heat; an
// empty place has no timekeeper, as the draw's tables hold it.
ContestMatrix nextHeatTimes(const ContestMatrix& matrix) {
    // Same shape as the draw. Heat % heats + 1 hands each heat the next heat's pilots as
    // timekeepers; with 3 heats, heat 3 is timed from heat 1.
    ContestMatrix timers(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                if (matrix.at(round, heat, slot) != EmptySlot)
                    timers.set(round, heat, slot,
                               matrix.at(round, heat % matrix.heats() + 1, slot));
    return timers;
}

TEST(DrawCsvTest, TheDrawReadsBackAsTheSameDraw) {
    GeneratedContest contest = contestOf(10, 3, 3, 10);
    // A comma and quotes in one name test CSV quoting. The whole field is quoted and each inner
    // quote is doubled.
    contest.pilots[0].name = QStringLiteral("Lee, Ann \"the Ace\"");
    contest.pilots[1].zone = QStringLiteral("North");
    contest.matrix.set(2, 1, 1, EmptySlot); // pilot 9 misses round 2
    // Built after the place is emptied, so that place also gets no timekeeper.
    const ContestMatrix timers = nextHeatTimes(contest.matrix);
    // An empty ContestMatrix stands for no timekeepers, so the same draw is written once without
    // and once with a timekeeper column.
    for (const bool timed : {false, true}) {
        contest.timekeepers = timed ? timers : ContestMatrix();
        // No standings are passed, so the header is columns(timed, false), without result columns.
        const QByteArray written = DrawCsv::write(contest, nullptr);
        EXPECT_TRUE(written.startsWith(
            (DrawCsv::columns(timed, false).join(QLatin1Char(',')) + QStringLiteral("\r\n"))
                .toUtf8()));
        EXPECT_TRUE(written.contains("\"Lee, Ann \"\"the Ace\"\"\"")) << written.toStdString();
        const DrawCsvImport read = DrawCsv::read(written, FrequencyRule());
        ASSERT_TRUE(read.ok()) << read.problems.join(QLatin1Char('\n')).toStdString();
        // Ten pilots in three rounds less the one emptied place: 10 * 3 - 1 = 29 rows.
        EXPECT_EQ(read.rows, 10 * 3 - 1);
        EXPECT_EQ(read.drawn, contest);
        EXPECT_EQ(read.drawn.hasTimekeepers(), timed);
        // The missing pilot is not a problem that stops the read, only a listed break.
        EXPECT_EQ(
            read.breaks,
            QStringList{QStringLiteral("Round 2: %1 does not fly.").arg(contest.pilots[9].name)});
    }
}

TEST(DrawCsvTest, ResultsFollowThePlacesOnceThereAreStandings) {
    const GeneratedContest contest = contestOf(4, 2, 2, 8);
    const QList<bool> withdrawn(4, false);
    ContestScores scores;
    scores.results[{1, 0}] = RoundResult::points(80);
    scores.results[{1, 1}] = RoundResult::points(40);
    scores.results[{1, 2}] = RoundResult::marked(ResultMark::DidNotStart, 10);
    const Standings standings = Standings::of(ScoredContest{contest, withdrawn, 1, scores});
    const QString text = QString::fromUtf8(DrawCsv::write(contest, &standings));
    // Skipping empty parts drops the piece after the final CRLF, so lines.last() is the last row.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.first(), DrawCsv::columns(false, true).join(QLatin1Char(',')));
    // Round 1, heat 1: pilots 1 and 2 (80 and 40: 1000 and 500).
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",80,0,1000.0"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",40,0,500.0"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(",DNS,10,0.0"))) << lines[3].toStdString();
    // Round 2 has no results yet, so its rows end in three empty fields.
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(",,,"))) << "no result yet in round 2";
    // The results are read past: the draw reads back.
    EXPECT_EQ(DrawCsv::read(text.toUtf8(), FrequencyRule()).drawn, contest);
}

TEST(DrawCsvTest, BreaksOfTheRulesAreListedAndTheDrawIsStillTaken) {
    // The zone and timekeeper columns are present but left empty, except in the timekeeper case.
    const QStringList header{QStringLiteral("round,heat,place,pilot,frequency,zone,timekeeper")};
    // Each case gives the rows under the header, the frequencies FrequencyRule lets share a heat,
    // and the breaks expected in order.
    const struct {
        const char* name;
        QStringList rows;
        QStringList shared;
        QStringList breaks;
    } cases[] = {
        {"one frequency twice in a heat",
         {"1,1,1,Ann Lee,A01,,", "1,1,2,Bob Ray,a01,,", "1,2,1,Cy Moe,C03,,"},
         {},
         {"Round 1, heat 1: Ann Lee and Bob Ray share frequency a01."}},
        {"a shared frequency may fly together",
         {"1,1,1,Ann Lee,2.4,,", "1,1,2,Bob Ray,2.4,,"},
         {"2.4"},
         {}},
        {"a pilot twice in a round and one missing",
         {"1,1,1,Ann Lee,A01,,", "1,2,1,Ann Lee,A01,,", "1,2,2,Bob Ray,B02,,",
          "2,1,1,Ann Lee,A01,,"},
         {},
         {"Round 1: Ann Lee flies in heat 1 and heat 2.", "Round 2: Bob Ray does not fly."}},
        {"a timekeeper in his own heat",
         {"1,1,1,Ann Lee,A01,,Bob Ray", "1,1,2,Bob Ray,B02,,Ann Lee", "1,2,1,Cy Moe,C03,,Ann Lee"},
         {},
         {"Round 1, heat 1: timekeeper Bob Ray flies in the heat.",
          "Round 1, heat 1: timekeeper Ann Lee flies in the heat."}},
    };
    for (const auto& c : cases) {
        // The third case's round 2 holds only Ann Lee, so Bob Ray is reported missing there. A01
        // and a01 in the first case count as one frequency.
        const DrawCsvImport read = DrawCsv::read(csv(header + c.rows), FrequencyRule(c.shared));
        // Every case must still read, so these breaks never count as problems.
        ASSERT_TRUE(read.ok()) << c.name << ": "
                               << read.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(read.breaks, c.breaks) << c.name;
        EXPECT_TRUE(read.drawn.hasMatrix()) << c.name;
    }
}

// 'count' pilots of one round, each a name of his own, in heats of 1000.
QStringList manyPilots(int count) {
    QStringList lines{QStringLiteral("round,heat,place,pilot,frequency")};
    // Row i goes to heat i / 1000 + 1, place i % 1000 + 1; for example, i = 1500 lands in heat 2,
    // place 501.
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("1,%1,%2,P%3,A01").arg(i / 1000 + 1).arg(i % 1000 + 1).arg(i));
    return lines;
}

TEST(DrawCsvTest, RowsThatCannotBeUsedAreNamedByLineAndNothingIsTaken) {
    const struct {
        const char* name;
        QStringList lines;
        const char* problem;
    } cases[] = {
        {"no place column",
         {"round,heat,pilot,frequency", "1,1,Ann Lee,A01"},
         "line 1: the header line has no \"place\" column"},
        {"a round of zero",
         {"round,heat,place,pilot,frequency", "0,1,1,Ann Lee,A01"},
         "line 2: round, heat and place must be whole numbers from 1 to 32767"},
        {"a bad frequency",
         {"round,heat,place,pilot,frequency", "1,1,1,Ann Lee,A1"},
         "line 2: \"A1\" is not a frequency of three characters"},
        {"an open quote",
         {"round,heat,place,pilot,frequency", "1,1,1,\"Ann Lee,A01"},
         "line 2: a quote is left open"},
        {"a place taken twice",
         {"round,heat,place,pilot,frequency", "1,1,1,Ann Lee,A01", "1,1,1,Bob Ray,B02"},
         "line 3: round 1, heat 1, place 1 is taken twice"},
        {"a start number for two pilots",
         {"round,heat,place,number,pilot,frequency", "1,1,1,1,Ann Lee,A01", "1,1,2,1,Bob Ray,B02"},
         "line 3: start number 1 is Bob Ray here, Ann Lee before"},
        {"start numbers with a gap",
         {"round,heat,place,number,pilot,frequency", "1,1,1,1,Ann Lee,A01", "1,1,2,3,Bob Ray,B02"},
         "line 1: the start numbers must run from 1 without a gap; 2 is missing"},
        {"an unknown timekeeper",
         {"round,heat,place,pilot,frequency,timekeeper", "1,1,1,Ann Lee,A01,Zed"},
         "line 2: the timekeeper \"Zed\" is not a pilot of the draw"},
        {"nothing but the header",
         {"round,heat,place,pilot,frequency"},
         "line 2: there is no place to import"},
        // Read whole, these would ask for terabytes.
        {"a contest too large to hold",
         {"round,heat,place,pilot,frequency", "32767,32767,32767,Ann Lee,A01"},
         "line 1: 32767 rounds of 32767 heats of 32767 places are more than a contest can hold "
         "(16777216 places)"},
        {"more pilots than a contest holds", manyPilots(32768),
         "line 32769: P32767 is one pilot more than a contest can hold (32767); reading stopped "
         "here"},
        {"thousands of bad rows",
         QStringList{QStringLiteral("round,heat,place,pilot,frequency")} +
             QStringList(5000, QStringLiteral("0,1,1,Ann Lee,A01")),
         "line 102: reading stopped after 100 problems"},
    };
    // For every case, the read fails, the expected problem is among those listed and no matrix is
    // taken.
    for (const auto& c : cases) {
        const DrawCsvImport read = DrawCsv::read(csv(c.lines), FrequencyRule());
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_TRUE(read.problems.contains(QString::fromUtf8(c.problem)))
            << c.name << ": " << read.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(read.drawn.hasMatrix()) << c.name;
        EXPECT_LE(read.problems.size(), 101) << c.name;
    }
}

} // namespace
} // namespace rostrix::testing
