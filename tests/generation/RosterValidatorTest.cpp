#include "generation/RosterValidator.h"

#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "support/SampleRoster.h"

#include <gtest/gtest.h>

using namespace rostrix;
using rostrix::testing::SampleRoster;

namespace {

QString entry(const char* frequency, const char* name) {
    return PilotEntry::build(QString::fromLatin1(frequency), QStringLiteral("North"),
                             QString::fromLatin1(name), QStringLiteral("Lee"));
}

const QStringList usableAB = {QStringLiteral("A01"), QStringLiteral("B02")};

} // namespace

TEST(RosterValidatorTest, RemovesUnusableFrequenciesLastListedFirstWithOneReportEach) {
    const QString ann = entry("A01", "Ann");
    const QString cy = entry("C03", "Cy");
    const QString dee = entry("D04", "Dee");
    PilotLists lists = SampleRoster::listsOf({ann, cy, dee});
    MessageLog log;
    log.setInfoText(QStringLiteral("loaded"));
    int updates = 0;
    const QStringList removed = RosterValidator::check(lists, usableAB, log, [&] { ++updates; });

    EXPECT_EQ(removed, (QStringList{dee, cy}));
    EXPECT_EQ(lists.visible(), QStringList{ann});
    EXPECT_EQ(lists.master(), QStringList{ann});
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(log.status(),
              QStringLiteral("PilotCheck() ERROR: Pilot's frequency not in the Frequency List."));
    const QString crLf = QStringLiteral("\r\n");
    const auto report = [&](const QString& removedEntry) {
        return crLf + crLf +
               QStringLiteral(" -- ERROR --   -- ERROR --   -- ERROR --   -- ERROR --   -- ERROR "
                              "--  ") +
               crLf + QStringLiteral("Pilot ") + removedEntry + crLf + crLf +
               QStringLiteral("has been removed because his frequency could not be found in the "
                              "frequency list.") +
               crLf +
               QStringLiteral("Check to make sure that it's not listed as a No-Fly-Fequency") +
               crLf + QStringLiteral("and manually add the pilot to the list.");
    };
    EXPECT_EQ(log.infoText(), QStringLiteral("loaded") + report(dee) + report(cy));
}

TEST(RosterValidatorTest, ComparesFrequenciesInUpperCase) {
    const QString lower = entry("a01", "Ann");
    const QString mixed = entry("b02", "Bob");
    PilotLists lists = SampleRoster::listsOf({lower, mixed});
    MessageLog log;
    const QStringList usable = {QStringLiteral("A01"), QStringLiteral("b02")};
    EXPECT_TRUE(RosterValidator::check(lists, usable, log).isEmpty());
    EXPECT_EQ(lists.size(), 2);
    EXPECT_TRUE(log.infoText().isEmpty());
    EXPECT_TRUE(log.statusHistory().isEmpty());
}

TEST(RosterValidatorTest, RemovesAWholeConflictGroupAndTheLabelDrops) {
    const QString ann = entry("C03", "Ann");
    const QString bob = entry("C03", "Bob");
    const QString cy = entry("A01", "Cy");
    const QString dan = entry("A01", "Dan");
    const QString eve = entry("B02", "Eve");
    PilotLists lists = SampleRoster::listsOf({ann, bob, cy, dan, eve});
    ASSERT_EQ(lists.conflictLabelCount(), 4);
    MessageLog log;
    const QStringList removed = RosterValidator::check(lists, usableAB, log);
    EXPECT_EQ(removed, (QStringList{bob, ann}));
    EXPECT_EQ(lists.visible(), (QStringList{cy, dan, eve}));
    EXPECT_EQ(lists.conflictLabelCount(), 2);
    EXPECT_EQ(log.infoText().count(QStringLiteral("Pilot ") + bob), 1);
    EXPECT_EQ(log.infoText().count(QStringLiteral("Pilot ") + ann), 1);
    EXPECT_LT(log.infoText().indexOf(bob), log.infoText().indexOf(ann));
}

TEST(RosterValidatorTest, EmptyFrequencyListLeavesTheRosterAlone) {
    const QString cy = entry("C03", "Cy");
    PilotLists lists = SampleRoster::listsOf({cy});
    MessageLog log;
    EXPECT_TRUE(RosterValidator::check(lists, {}, log).isEmpty());
    EXPECT_EQ(lists.visible(), QStringList{cy});
    EXPECT_TRUE(log.infoText().isEmpty());
}

TEST(RosterValidatorTest, RosterOfOnlyUnusableFrequenciesEndsEmpty) {
    const QString cy = entry("C03", "Cy");
    const QString twin = entry("C03", "Cy");
    PilotLists lists = SampleRoster::listsOf({cy, twin, entry("", "Nobody")});
    MessageLog log;
    EXPECT_EQ(RosterValidator::check(lists, usableAB, log).size(), 3);
    EXPECT_TRUE(lists.visible().isEmpty());
    EXPECT_TRUE(lists.master().isEmpty());
}
