#include "core/PilotEntry.h"
#include "core/PilotLists.h"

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
