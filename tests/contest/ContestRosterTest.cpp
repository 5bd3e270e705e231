/*
 * Tests how ContestRoster matches a contest's pilot records to the current roster. It reports one
 * withdrawn flag per record and a count of roster pilots that no record met. The tests also check
 * that identify gives the records of a file the identities of the roster pilots they meet.
 */
#include "contest/ContestRoster.h"
#include "core/PilotEntry.h"

#include <gtest/gtest.h>

using namespace rostrix;

namespace {

// Both Twin records share one text, so telling them apart falls to identity or roster order.
const QString Twin = QStringLiteral("[B02] - {N} - Sam Twin");
const QString Ann = QStringLiteral("[A01] - {N} - Ann Lee");

// An id of 0 stands for a record without identity, which then meets its pilot by text.
PilotRecord recordWithId(const QString& entry, quint32 id) {
    PilotRecord record = PilotEntry::record(entry);
    record.id = id;
    return record;
}

} // namespace

// Records and roster pilots meet by identity where both have one, by their
// texts where either has none; the roster's order decides among equal texts.
TEST(ContestRosterTest, RecordsMeetTheirPilotsByIdentityElseByTheirTexts) {
    struct Case {
        const char* name;
        QList<PilotRecord> records;
        QList<RosterPilot> roster;
        // One flag per record, in record order: true where no roster pilot met it.
        QList<bool> withdrawn;
        int added;
    };
    const QList<Case> cases = {
        {"the second twin stays", {recordWithId(Twin, 1), recordWithId(Twin, 2)},
         {RosterPilot(2, Twin)}, {true, false}, 0},
        {"a record from a file meets the first alike",
         {recordWithId(Twin, 0), recordWithId(Twin, 0)}, {RosterPilot(2, Twin)}, {false, true}, 0},
        {"a renamed pilot is still his record", {recordWithId(Twin, 7)},
         {RosterPilot(7, Ann)}, {false}, 0},
        {"an identity not drawn is a new pilot", {recordWithId(Twin, 1)},
         {RosterPilot(1, Twin), RosterPilot(3, Twin)}, {false, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContestRoster roster(c.records, c.roster);
        EXPECT_EQ(roster.withdrawn(), c.withdrawn);
        EXPECT_EQ(roster.added(), c.added);
        // The added pilot ends the list and keeps its roster identity.
        if (c.added > 0) {
            EXPECT_EQ(roster.pilots().last().id, c.roster.last().id());
        }
    }
}

TEST(ContestRosterTest, AContestFilesRecordsTakeTheIdentitiesOfTheirPilots) {
    QList<PilotRecord> records = {PilotEntry::record(Ann), PilotEntry::record(Twin),
                                  PilotEntry::record(Twin)};
    const QList<RosterPilot> roster = {RosterPilot(4, Twin), RosterPilot(5, Ann)};
    // Fresh identities start above every roster id, so a withdrawn record stands out.
    quint32 next = 9;
    // Only the second Twin record, whose text's pilot is already taken, draws from the generator.
    ContestRoster::identify(records, roster, [&next] { return next++; });
    EXPECT_EQ(records[0].id, 5u);
    EXPECT_EQ(records[1].id, 4u);
    // The second twin has withdrawn: an identity no roster pilot has.
    EXPECT_EQ(records[2].id, 9u);
}
