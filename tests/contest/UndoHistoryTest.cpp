#include "core/UndoHistory.h"

#include "ContestTestSupport.h"
#include "contest/ContestRedraw.h"
#include "contest/HandSwap.h"
#include "core/MessageLog.h"

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Two swaps and a redraw, each recorded before it is made.
struct ThreeChanges {
    Contest original = generatedContest(entries(12), 4, 3, 4);
    Contest afterFirst;
    Contest afterSecond;
    Contest afterRedraw;
    UndoHistory<Contest> history;

    ThreeChanges() {
        Contest contest = original;
        history.record(QStringLiteral("Swap"), contest);
        EXPECT_TRUE(HandSwap::swap(contest, 2, {1, 1}, {2, 1}, {}).accepted);
        afterFirst = contest;
        history.record(QStringLiteral("Swap"), contest);
        EXPECT_TRUE(HandSwap::swap(contest, 3, {3, 2}, {1, 3}, {}).accepted);
        afterSecond = contest;
        RedrawRequest request;
        request.fromRound = 3;
        request.roster = contest.roster;
        request.roster.append(entries(1, 30));
        MessageLog log;
        RedrawResult redrawn = ContestRedraw::redraw(contest, request, log);
        EXPECT_EQ(redrawn.outcome, RedrawResult::Outcome::Completed);
        history.record(QStringLiteral("Redraw"), contest);
        afterRedraw = redrawn.contest;
    }
};

} // namespace

TEST(UndoHistory, UndoGivesBackEachEarlierMatrixAndRedoMakesThemAgain) {
    ThreeChanges changes;
    UndoHistory<Contest>& history = changes.history;
    EXPECT_NE(changes.afterFirst.drawn.matrix, changes.original.drawn.matrix);
    EXPECT_NE(changes.afterSecond.drawn.matrix, changes.afterFirst.drawn.matrix);
    EXPECT_NE(changes.afterRedraw.drawn.matrix, changes.afterSecond.drawn.matrix);

    EXPECT_EQ(history.undoName(), QStringLiteral("Redraw"));
    const std::optional<Contest> one = history.undo(changes.afterRedraw);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, changes.afterSecond);
    const std::optional<Contest> two = history.undo(*one);
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, changes.afterFirst);
    const std::optional<Contest> three = history.undo(*two);
    ASSERT_TRUE(three);
    EXPECT_EQ(*three, changes.original);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(*three));

    EXPECT_EQ(history.redo(*three), changes.afterFirst);
    EXPECT_EQ(history.redo(changes.afterFirst), changes.afterSecond);
    EXPECT_EQ(history.redoName(), QStringLiteral("Redraw"));
    EXPECT_EQ(history.redo(changes.afterSecond), changes.afterRedraw);
    EXPECT_FALSE(history.canRedo());
}

TEST(UndoHistory, ANewChangeDropsWhatCouldBeRedone) {
    ThreeChanges changes;
    const std::optional<Contest> back = changes.history.undo(changes.afterRedraw);
    ASSERT_TRUE(back);
    changes.history.record(QStringLiteral("Swap"), *back);
    EXPECT_FALSE(changes.history.canRedo());
    EXPECT_EQ(changes.history.undo(changes.original), changes.afterSecond);
}
