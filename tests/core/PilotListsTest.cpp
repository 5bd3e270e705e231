#include "core/PilotEntry.h"
#include "core/PilotLists.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace rostrix;

namespace {

PilotLists listsWithFrequencies(const QStringList& frequencies) {
    PilotLists lists;
    int n = 0;
    for (const QString& frequency : frequencies)
        lists.addToMaster(PilotEntry::build(frequency, QString(), QStringLiteral("P%1").arg(n++),
                                            QStringLiteral("X")));
    lists.rebuild();
    return lists;
}

QStringList visibleFrequencies(const PilotLists& lists) {
    QStringList result;
    for (const QString& entry : lists.visible())
        result.append(PilotEntry::frequency(entry));
    return result;
}

} // namespace

TEST(PilotListsTest, ConflictGroupsComeFirstWithBoundaryAndCount) {
    struct Case {
        QStringList master;
        QStringList visible;
        qint16 boundary;
        int labelCount;
    };
    const QList<Case> cases = {
        {{"A01", "A01"}, {"A01", "A01"}, 1, 2},
        {{"A01", "A01", "B02", "C03", "C03"}, {"A01", "A01", "C03", "C03", "B02"}, 3, 4},
        {{"A01", "B02", "C03"}, {"A01", "B02", "C03"}, 0, 0},
        {{"a01", "A01"}, {"A01", "a01"}, 1, 2}, // letter case makes no other frequency
        {{"a01", "B02", "A01"}, {"A01", "a01", "B02"}, 1, 2},
    };
    for (const Case& c : cases) {
        const PilotLists lists = listsWithFrequencies(c.master);
        EXPECT_EQ(visibleFrequencies(lists), c.visible) << c.master.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(lists.conflictBoundary(), c.boundary);
        EXPECT_EQ(lists.conflictLabelCount(), c.labelCount);
    }
    EXPECT_EQ(listsWithFrequencies({"A01", "A01"}).conflictLabelText(),
              QStringLiteral("2 pilots with conflicts."));
}

TEST(PilotListsTest, SingleEntryLeavesBoundaryAndLabelAsTheyWere) {
    PilotLists lists = listsWithFrequencies({"A01", "A01", "B02"});
    lists.removeEntry(lists.master().at(0));
    lists.removeEntry(lists.master().at(0));
    EXPECT_EQ(lists.visible().size(), 1);
    EXPECT_EQ(lists.conflictBoundary(), 0);
    lists = listsWithFrequencies({"A01", "A01", "A01"});
    PilotLists single;
    single.takeOver(lists);
    single.clearMaster();
    single.addToMaster(QStringLiteral("[B02] - {} - A B"));
    single.rebuild();
    EXPECT_EQ(single.conflictBoundary(), 2);
    EXPECT_EQ(single.conflictLabelCount(), 3);
}

TEST(PilotEntryTest, ParsersTakeTheEntryApart) {
    EXPECT_EQ(PilotEntry::build("A01", "North", "Ann", "Lee"), QStringLiteral("[A01] - {North} - Ann Lee"));
    const QString plain = QStringLiteral("[A01] - {} - Ann Lee");
    EXPECT_EQ(PilotEntry::firstName(plain), QStringLiteral("Ann"));
    EXPECT_EQ(PilotEntry::lastName(plain), QStringLiteral("Lee"));
    EXPECT_EQ(PilotEntry::zone(plain), QString());
    EXPECT_EQ(PilotEntry::lastName(QStringLiteral("[A01] - {X} - Ann van Dam")), QStringLiteral("van Dam"));
    EXPECT_EQ(PilotEntry::firstName(QStringLiteral("[A01] - {X} - Cher")), QStringLiteral("Cher"));
    EXPECT_EQ(PilotEntry::lastName(QStringLiteral("[A01] - {X} - Cher")), QString());
    EXPECT_EQ(PilotEntry::normaliseFirstName(QStringLiteral("  Mary Ann ")), QStringLiteral("Mary_Ann"));
    EXPECT_EQ(PilotEntry::normaliseLastName(QStringLiteral(" van Dam  ")), QStringLiteral("van Dam"));
}

// Each pilot keeps his identity through a rebuild, a Replace (which moves
// his entry to its new sorted place) and the removal of a pilot who reads
// exactly like him; identities are never given twice, not even by a list
// that takes over an older copy of itself (an Undo).
TEST(PilotListsTest, PilotsKeepTheirIdentityAndIdentitiesAreNotGivenTwice) {
    const QString twin = PilotEntry::build(QStringLiteral("B02"), QStringLiteral("N"),
                                           QStringLiteral("Sam"), QStringLiteral("Twin"));
    PilotLists lists;
    const RosterPilot::Id ann = lists.addToMaster(
        PilotEntry::build(QStringLiteral("A01"), {}, QStringLiteral("Ann"), QStringLiteral("Lee")));
    const RosterPilot::Id first = lists.addToMaster(twin);
    const RosterPilot::Id second = lists.addToMaster(twin);
    lists.rebuild();
    const PilotLists before = lists;
    EXPECT_EQ(QSet<RosterPilot::Id>({ann, first, second}).size(), 3);
    EXPECT_EQ(lists.master(), (QStringList{lists.pilot(ann)->entry(), twin, twin}));

    const QString renamed = PilotEntry::build(QStringLiteral("C03"), QStringLiteral("N"),
                                              QStringLiteral("Ann"), QStringLiteral("Lee"));
    ASSERT_TRUE(lists.replacePilot(ann, renamed));
    EXPECT_EQ(lists.master(), (QStringList{twin, twin, renamed}));
    EXPECT_EQ(lists.masterPilots().last().id(), ann);
    EXPECT_EQ(lists.visible(), lists.master());

    ASSERT_TRUE(lists.removePilot(first));
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists.pilot(first), nullptr);
    ASSERT_NE(lists.pilot(second), nullptr);
    EXPECT_EQ(lists.visiblePilots().front().id(), second);
    EXPECT_FALSE(lists.removePilot(first));
    EXPECT_FALSE(lists.replacePilot(first, twin));

    // Undo brings the older lists back, with their identities; the next
    // pilot still gets one no pilot ever had.
    const RosterPilot::Id late = lists.issueId();
    lists.takeOver(before);
    EXPECT_EQ(lists.masterPilots(), before.masterPilots());
    const RosterPilot::Id next = lists.addToMaster(twin);
    EXPECT_GT(next, late);
}
