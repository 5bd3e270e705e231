#include "document/ContestDocument.h"

#include "contest/ContestTestSupport.h"
#include "contest/HandSwap.h"
#include "support/SampleRoster.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// A document holding a drawn contest of 12 pilots, saved.
struct SavedDocument {
    ContestDocument document;
    Contest drawn = generatedContest(entries(12), 4, 3, 4);

    SavedDocument() {
        document.reset(drawn);
        document.markSaved();
    }

    Contest swapped() const {
        Contest next = document.contest();
        EXPECT_TRUE(HandSwap::swap(next, 2, {1, 1}, {2, 1}, {}).accepted);
        return next;
    }
};

// Unsaved work is work the file does not hold: Undo back to the saved
// contest leaves none, Redo brings it back.
TEST(ContestDocument, UndoBackToTheSavedContestLeavesNothingUnsaved) {
    SavedDocument saved;
    ContestDocument& document = saved.document;
    EXPECT_FALSE(document.hasUnsavedWork());
    const quint64 before = document.revision();
    document.change(QStringLiteral("Swap"), saved.swapped());
    EXPECT_GT(document.revision(), before);
    EXPECT_TRUE(document.hasUnsavedWork());
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.contest(), saved.drawn);
    EXPECT_FALSE(document.hasUnsavedWork());
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.hasUnsavedWork());
    // Opening a file starts afresh: nothing to undo.
    document.reset(saved.drawn);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.undo());
}

// A roster edit is undone with the contest as it stood, and the lists come
// back ordered by the shared frequencies in force now, not by those of the
// time of the edit.
TEST(ContestDocument, UndoOfARosterEditKeepsTheSharedFrequenciesInForce) {
    SavedDocument saved;
    ContestDocument& document = saved.document;
    const QStringList roster = entries(6, 0, {0, 2});
    document.rosterToEdit() = SampleRoster::listsOf(roster);
    const QStringList master = document.roster().master();
    int announced = 0;
    document.addChangeListener([&] { ++announced; });

    document.beginRosterEdit(QStringLiteral("Remove Pilot"));
    document.rosterToEdit().removeEntry(master.first());
    document.amend(Contest{});
    EXPECT_EQ(announced, 2);

    // Options now share F00: its pilots form no conflict group.
    PilotLists& lists = document.rosterToEdit();
    lists.setFrequencyRule(FrequencyRule({QStringLiteral("F00")}));
    lists.rebuild();

    ASSERT_TRUE(document.undo());
    EXPECT_TRUE(document.rosterRestored());
    EXPECT_EQ(document.roster().master(), master);
    EXPECT_EQ(document.roster().frequencyRule().sharedFrequencies(),
              QStringList{QStringLiteral("F00")});
    PilotLists expected = SampleRoster::listsOf(roster);
    expected.setFrequencyRule(FrequencyRule({QStringLiteral("F00")}));
    expected.rebuild();
    EXPECT_EQ(document.roster().visible(), expected.visible());
    EXPECT_EQ(document.contest(), saved.drawn);
    EXPECT_EQ(announced, 3);
}

// The texts change only as typed, by an opened file and by the Undo or
// Redo of an edit that set them: no change of the draw carries other texts
// in, and Undo of a change made before they were typed keeps them.
TEST(ContestDocument, TheTextsChangeOnlyWhenTypedOrByAnEditThatSetsThem) {
    SavedDocument saved;
    ContestDocument& document = saved.document;
    const ContestInfo opened = document.texts();
    const ContestInfo typed{QStringLiteral("Autumn Cup"), QStringLiteral("F5J"),
                            QStringLiteral("Ann Other"), QStringLiteral("01.10.2026")};
    document.change(QStringLiteral("Swap"), saved.swapped());
    int announced = 0;
    document.addChangeListener([&] { ++announced; });
    document.setTexts(typed);
    document.setTexts(typed);
    EXPECT_EQ(announced, 1) << "the same texts again are no change";
    EXPECT_EQ(document.undoName(), QStringLiteral("Swap")) << "typing is no step";

    Contest other = document.contest();
    other.info.name = QStringLiteral("Carried in");
    document.amend(other);
    EXPECT_EQ(document.texts(), typed);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.texts(), typed);
    EXPECT_EQ(document.drawn(), saved.drawn.drawn);
    // Texts are the roster file's as well: typing leaves no unsaved work.
    EXPECT_FALSE(document.hasUnsavedWork());

    // An edit that sets the texts (a new roster) brings them back on Undo,
    // and its own on Redo.
    document.beginRosterEdit(QStringLiteral("New Roster"), ContestDocument::TextsEdit::Set);
    const ContestInfo blank{QStringLiteral("Constest Name"), {}, {}, {}};
    document.setTexts(blank);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.texts(), typed);
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(document.texts(), blank);

    document.reset(saved.drawn);
    EXPECT_EQ(document.texts(), opened);
}

} // namespace
} // namespace rostrix::testing
