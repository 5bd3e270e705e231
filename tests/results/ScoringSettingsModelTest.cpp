#include "results/ScoringSettingsModel.h"

#include "FakeScoreDocument.h"
#include "scoring/ClassPresets.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

TEST(ScoringSettingsDialog, APresetFillsTheClassAndKeepsTheContestsOwnChoices) {
    FakeScoreDocument document(2, {{{0, 1}}, {{1, 0}}, {{0, 1}}});
    ScoringSettingsModel model(document);
    ScoringSettingsForm form = model.current();
    form.discards = QStringLiteral("1");
    form.teams = true;
    const ScoringSettingsForm f5j = ScoringSettingsModel::withPreset(form, QStringLiteral("F5J"));
    EXPECT_TRUE(f5j.timed);
    EXPECT_EQ(f5j.workingTime, QStringLiteral("10:00"));
    EXPECT_EQ(f5j.landingTable.left(12), QStringLiteral("1=50, 2=45, "));
    EXPECT_EQ(f5j.heightRateAbove, QStringLiteral("3"));
    EXPECT_EQ(f5j.discards, QStringLiteral("1"));
    EXPECT_TRUE(f5j.teams);

    const auto read = model.read(f5j);
    ASSERT_TRUE(std::holds_alternative<ScoringSettings>(read))
        << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<ScoringSettings>(read).scoringClass, ClassPresets::f5j());
    EXPECT_EQ(std::get<ScoringSettings>(read).discards, 1);
}

TEST(ScoringSettingsDialog, NamesTheFirstFieldThatIsWrong) {
    FakeScoreDocument document(2, {{{0, 1}}, {{1, 0}}, {{0, 1}}});
    ScoringSettingsModel model(document);
    const ScoringSettingsForm f5j =
        ScoringSettingsModel::withPreset(model.current(), QStringLiteral("F5J"));
    const auto reason = [&](auto change) {
        ScoringSettingsForm form = f5j;
        change(form);
        const auto read = model.read(form);
        return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
    };
    EXPECT_EQ(reason([](ScoringSettingsForm& f) { f.discards = QStringLiteral("3"); }),
              QStringLiteral("Discards must be a whole number from 0 to 2."));
    EXPECT_EQ(reason([](ScoringSettingsForm& f) { f.workingTime = QStringLiteral("ten"); }),
              QStringLiteral("Working time: \"ten\" is not a time: type minutes:seconds (9:58) or "
                             "seconds (598)."));
    EXPECT_EQ(reason([](ScoringSettingsForm& f) { f.landingTable = QStringLiteral("1=50, 2"); }),
              QStringLiteral("Each step of the landing table is \"metres=points\", not \"2\"."));
    EXPECT_EQ(reason([](ScoringSettingsForm& f) { f.landingTable = QStringLiteral("2=50, 1=60"); }),
              QStringLiteral("The class: the landing table must go from the nearest distance "
                             "outward, with points of 0 or more."));
    EXPECT_EQ(reason([](ScoringSettingsForm& f) { f.bestFlights = QStringLiteral("2"); }),
              QStringLiteral("The class: the flights counted must be 1 to the flights per round."));
    EXPECT_EQ(reason([](ScoringSettingsForm& f) { f.teamSize = QStringLiteral("0"); }),
              QStringLiteral("Pilots per team must be a whole number from 1 to 999."));
    EXPECT_TRUE(document.changeNames.isEmpty());
}

TEST(ScoringSettingsDialog, AppliesAsOneChangeAndKeepsScoresWhenTheClassLosesItsParts) {
    FakeScoreDocument document(2, {{{0, 1}}});
    document.current.settings.scoringClass = ClassPresets::f5j();
    RoundResult flown;
    flown.flights = {{598, 1.5, 150}};
    document.current.results[{1, 0}] = flown;
    ScoringSettingsModel model(document);
    EXPECT_EQ(
        model.apply(ScoringSettingsModel::withPreset(model.current(), QStringLiteral("Points"))),
        std::nullopt);
    EXPECT_EQ(document.changeNames, QStringList{QStringLiteral("Scoring Settings")});
    EXPECT_EQ(document.current.settings.scoringClass, ClassPresets::points());
    EXPECT_EQ(document.current.results.at({1, 0}), RoundResult::points(568));
}
