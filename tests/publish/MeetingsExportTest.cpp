#include "publish/MeetingsExport.h"

#include <gtest/gtest.h>

namespace rostrix {
namespace {

// Four pilots, Ann and Dee on one frequency: Ann meets Bob twice, Cy once;
// Bob never meets Cy.
MeetingsTable fourPilots() {
    const QList<PilotRecord> pilots = {{QStringLiteral("Ann Lee"), QStringLiteral("A01"), {}},
                                       {QStringLiteral("Bob \"B\" Roe, Jr."), QStringLiteral("B02"), {}},
                                       {QStringLiteral("Cy Young"), QStringLiteral("C03"), {}},
                                       {QStringLiteral("Dee Ray"), QStringLiteral("A01"), {}}};
    const DrawLayout layout{{{{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}}};
    return MeetingsTable::of(layout, DrawRoster::fromPilots(pilots, {}, ZoneMode::None));
}

TEST(MeetingsExportTest, TheCsvHasAHeadingOfNamesAndARowOfCountsPerPilot) {
    const QString csv = QString::fromUtf8(MeetingsExport::csv(fourPilots()));
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6); // heading, four pilots, the empty rest after the last line end
    EXPECT_EQ(lines[0], QStringLiteral("Pilot,Ann Lee,\"Bob \"\"B\"\" Roe, Jr.\",Cy Young,Dee Ray"));
    EXPECT_EQ(lines[1], QStringLiteral("Ann Lee,,2,1,0"));
    EXPECT_EQ(lines[2], QStringLiteral("\"Bob \"\"B\"\" Roe, Jr.\",2,,0,1"));
    EXPECT_TRUE(lines[5].isEmpty());
}

// Printed: bands of at most `across` pilots, every pilot down each band's
// side, the cells coloured as the tab colours them, the legend in the pages'
// title.
TEST(MeetingsExportTest, PrintedTablesSplitThePilotsAcrossAndKeepTheColours) {
    const MeetingsTable table = fourPilots();
    const std::vector<ScoreTable> tables = MeetingsExport::tables(table, 3);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].title, QStringLiteral("Meetings, pilots 1 to 3"));
    EXPECT_EQ(tables[1].title, QStringLiteral("Meetings, pilots 4 to 4"));
    EXPECT_EQ(MeetingsExport::pageTitle(table),
              QStringLiteral("Meetings (white: met up to 2 times \u00b7 orange: met more than 2 "
                             "times \u00b7 pink: never met \u00b7 grey: can never meet)"));
    const RoundGrid& first = tables[0].grid;
    ASSERT_EQ(first.rows(), 5);
    ASSERT_EQ(first.columns(), 4);
    EXPECT_EQ(first.text(0, 3), QStringLiteral("3"));
    EXPECT_EQ(first.text(1, 0), QStringLiteral("1 Ann Lee"));
    EXPECT_EQ(first.text(1, 2), QStringLiteral("2"));
    EXPECT_TRUE(first.text(2, 2).isEmpty()); // Bob with himself
    EXPECT_EQ(first.cell(2, 3).background, MeetingsExport::colourOf(MeetingsTable::Mark::Never));
    EXPECT_FALSE(first.cell(1, 2).background.has_value());
    const RoundGrid& second = tables[1].grid;
    ASSERT_EQ(second.columns(), 2);
    EXPECT_EQ(second.text(1, 1), QStringLiteral("0")); // Ann and Dee, one frequency
    EXPECT_EQ(second.cell(1, 1).background,
              MeetingsExport::colourOf(MeetingsTable::Mark::NotCounted));
    EXPECT_EQ(MeetingsExport::tables(table).size(), 1u);
}

} // namespace
} // namespace rostrix
