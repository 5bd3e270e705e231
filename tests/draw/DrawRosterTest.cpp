/*
 * Tests how DrawRoster turns pilot records into conflict classes, zone teams and meeting
 * permissions, how zone mode texts are parsed from settings and options, and that DrawRandom
 * repeats per seed and spreads below() evenly. Each test builds its input inline and checks only
 * public fields and methods.
 */
#include "core/ZoneMode.h"
#include "draw/DrawRandom.h"
#include "draw/DrawRoster.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rostrix;

TEST(DrawRosterTest, FrequenciesBecomeConflictClassesExceptSharedOnes) {
    const QList<PilotRecord> pilots = {
        {QStringLiteral("Ann Lee"), QStringLiteral("A01"), QStringLiteral("North")},
        {QStringLiteral("Bob Ray"), QStringLiteral("A01"), QStringLiteral("")},
        {QStringLiteral("Cy Dunn"), QStringLiteral("2.4"), QStringLiteral("None!")},
        {QStringLiteral("Di Moss"), QStringLiteral("2.4"), QStringLiteral("North")},
        {QStringLiteral("Ed Hart"), QStringLiteral("a01"), QStringLiteral("None")},
    };
    // With no shared frequencies, pilots on one frequency share a conflict class, and the
    // frequency match ignores letter case.
    const DrawRoster plain = DrawRoster::fromPilots(pilots, {}, ZoneMode::None);
    EXPECT_EQ(plain.conflictClass[0], plain.conflictClass[1]);
    EXPECT_EQ(plain.conflictClass[2], plain.conflictClass[3]);
    EXPECT_EQ(plain.conflictClass[0], plain.conflictClass[4]); // a01 is A01, as in Generate
    const DrawRoster shared =
        DrawRoster::fromPilots(pilots, {QStringLiteral("2.4")}, ZoneMode::Strict);
    // Listing 2.4 as shared gives its pilots distinct classes, while the A01 pilots keep one
    // class.
    EXPECT_EQ(shared.conflictClass[0], shared.conflictClass[1]);
    EXPECT_NE(shared.conflictClass[2], shared.conflictClass[3]);
    // Only the two North pilots form a zone, numbered 0; the blank, "None!" and "None" zones all
    // give NoTeam.
    EXPECT_EQ(shared.team, (std::vector<int>{0, DrawRoster::NoTeam, DrawRoster::NoTeam, 0,
                                             DrawRoster::NoTeam}));
    EXPECT_FALSE(shared.mayMeet(0, 1)); // one frequency
    EXPECT_FALSE(shared.mayMeet(0, 3)); // strict zone mates
    EXPECT_TRUE(shared.mayMeet(2, 3));  // both on the shared frequency
    EXPECT_EQ(shared.names[3], QStringLiteral("Di Moss"));
}

TEST(DrawRosterTest, ZoneModeTexts) {
    // Settings accept "Strick" and fall back to None on unknown text, while options return nullopt
    // for text they do not know.
    EXPECT_EQ(ZoneModeText::fromSetting(QStringLiteral("Strick")), ZoneMode::Strict);
    EXPECT_EQ(ZoneModeText::fromSetting(QStringLiteral("Loose")), ZoneMode::Loose);
    EXPECT_EQ(ZoneModeText::fromSetting(QStringLiteral("None")), ZoneMode::None);
    EXPECT_EQ(ZoneModeText::fromSetting(QStringLiteral("rubbish")), ZoneMode::None);
    EXPECT_EQ(ZoneModeText::fromOption(QStringLiteral("strict")), ZoneMode::Strict);
    EXPECT_EQ(ZoneModeText::fromOption(QStringLiteral("Strick")), std::nullopt);
    EXPECT_EQ(ZoneModeText::settingText(ZoneMode::Strict), QStringLiteral("Strick"));
}

TEST(DrawRandomTest, SameSeedSameNumbersAndBelowStaysInRangeEvenly) {
    DrawRandom a(42);
    DrawRandom b(42);
    DrawRandom c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t value = a.next();
        EXPECT_EQ(value, b.next());
        // One differing value among 100 is enough to show that seed 43 gives another sequence.
        differs = differs || value != c.next();
    }
    EXPECT_TRUE(differs);
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 30000; ++i) {
        const std::uint32_t value = a.below(3);
        ASSERT_LT(value, 3u);
        ++counts[value];
    }
    // 30000 draws over three values expect 10000 each, and the tolerance of 500 allows 5 percent.
    for (const int count : counts)
        EXPECT_NEAR(count, 10000, 500);
}
