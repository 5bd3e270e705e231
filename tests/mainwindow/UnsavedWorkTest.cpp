/*
 * Tests which changes mark a contest as unsaved, how the window title shows it, and that every way
 * of dropping a contest asks first. The fixture loads a window and draws eight pilots. It reaches
 * the contest commands through the model. Fake message boxes and file dialogs answer from queues
 * set before each action and record every request, so a test can check both what was asked and in
 * what order. The roster is asked about before the contest, so answer queues list the roster's
 * answer first.
 */
#include "FakeFileServices.h"

#include <functional>

namespace rostrix::testing {
namespace {

// A loaded window with 8 pilots drawn into 3 rounds of 2 heats of 4; the
// roster counts as saved, the draw does not.
class UnsavedWorkTest : public CommandsForm {
protected:
    UnsavedWorkTest() {
        load();
        // Eight texts, F0 to F7, one per pilot, are handed to the draw.
        QStringList frequencies;
        for (int i = 0; i < 8; ++i)
            frequencies.append(QStringLiteral("F%1").arg(i));
        drawEight(frequencies);
    }

    ContestCommands& contest() { return model->contest(); }
    FakeMessageBoxes& messages() { return fakes.messageBoxes; }

    bool saveContest(const QString& name) {
        // The queued dialog answer is the file that Save Contest chooses. The return value says
        // whether the contest was written.
        dialogs.answers = {path(name)};
        return contest().saveContestClicked();
    }

    // How often the contest question was asked.
    qsizetype contestQuestions() const {
        // A contest question is recognised by its Save, Discard and Cancel buttons, which is how
        // TheRosterIsAskedAboutBeforeTheContest tells it apart.
        return std::count_if(fakes.messageBoxes.requests.begin(),
                             fakes.messageBoxes.requests.end(), [](const MessageRequest& request) {
                                 return request.buttons == MessageButtons::SaveDiscardCancel;
                             });
    }
};

TEST_F(UnsavedWorkTest, ADrawNotSavedIsMarkedInTheTitleUntilSaved) {
    ASSERT_TRUE(document().drawn().hasMatrix());
    EXPECT_TRUE(contest().hasUnsavedWork());
    // A leading '*' in the title marks unsaved work.
    EXPECT_TRUE(model->windowTitle().startsWith(QLatin1Char('*')));

    ASSERT_TRUE(saveContest(QStringLiteral("cup.rxc")));
    EXPECT_FALSE(contest().hasUnsavedWork());
    EXPECT_FALSE(model->windowTitle().startsWith(QLatin1Char('*')));

    // A roster change not saved marks the title too.
    state().PilotListChanged = true;
    EXPECT_TRUE(model->windowTitle().startsWith(QLatin1Char('*')));
}

TEST_F(UnsavedWorkTest, EveryChangeOfTheDayCountsAsUnsaved) {
    FakeIntegerInput numbers;
    // Rounds Flown asks for a number through this fake, so it is installed before any change runs.
    model->services().integerInput = &numbers;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"swap", [&] { contest().swapPlaces(1, {1, 1}, {2, 1}); }},
        {"rounds flown",
         [&] {
             numbers.answers = {1};
             contest().roundsFlownClicked();
         }},
        {"scores",
         [&] {
             ContestScores scores = contest().record().scores;
             scores.settings.discards = 1;
             contest().changeScores(QStringLiteral("Score"), scores);
         }},
        {"redraw", [&] { contest().redrawFrom(2); }},
        {"generate", [&] { contest().generateClicked(); }},
    };
    // Each change starts from a fresh save, so unsaved work left by the previous change cannot
    // make the check pass.
    for (const auto& [name, change] : changes) {
        ASSERT_TRUE(saveContest(QStringLiteral("cup.rxc"))) << name;
        ASSERT_FALSE(contest().hasUnsavedWork()) << name;
        change();
        EXPECT_TRUE(contest().hasUnsavedWork()) << name;
    }
}

TEST_F(UnsavedWorkTest, RoundsFlownIsAChangeUndoTakesBack) {
    FakeIntegerInput numbers;
    model->services().integerInput = &numbers;
    numbers.answers = {2};
    ASSERT_TRUE(contest().roundsFlownClicked());
    ASSERT_EQ(contest().flownRounds(), 2);
    ASSERT_TRUE(contest().undoClicked());
    EXPECT_EQ(contest().flownRounds(), 0);
    EXPECT_EQ(state().statusLine.left(21), QStringLiteral("Undone: Rounds Flown"));
}

// Every way the contest can be dropped asks, and Cancel keeps the contest,
// the roster and the program as they are.
TEST_F(UnsavedWorkTest, CancelKeepsTheContestWhereverItWouldBeDropped) {
    // A roster file in the recent list, so a recent file can be opened.
    dialogs.answers = {path(QStringLiteral("club.rx2"))};
    ASSERT_TRUE(commands->files().saveClicked());
    // The flag is cleared after the save so the roster starts out unchanged for every case.
    state().PilotListChanged = false;
    messages().requests.clear();

    const struct {
        const char* name;
        std::deque<MessageAnswer> answers; // the roster's question first, then the contest's
        std::function<bool()> act;         // true when the contest was dropped or closed
        QString before;
    } cases[] = {
        {"Exit", {MessageAnswer::Cancel}, [&] { return commands->exit().exitClicked(); },
         QStringLiteral("closing the program")},
        {"close box", {MessageAnswer::Cancel}, [&] { return commands->exit().windowClosing(); },
         QStringLiteral("closing the program")},
        {"New",
         {MessageAnswer::Yes, MessageAnswer::Cancel},
         [&] {
             commands->files().newClicked();
             return state().lstPilots.items.isEmpty();
         },
         QStringLiteral("starting a new roster")},
        {"Load Pilots",
         {MessageAnswer::Yes, MessageAnswer::Cancel},
         [&] { return commands->files().importClicked(); },
         QStringLiteral("loading another roster")},
        {"Open Contest",
         {MessageAnswer::Cancel},
         [&] { return contest().openContestClicked(); },
         QStringLiteral("opening another contest")},
        {"recent file",
         {MessageAnswer::Yes, MessageAnswer::Cancel},
         [&] { return commands->recentFiles().openClicked(0); },
         QStringLiteral("opening club.rx2")},
    };
    // Snapshots are taken once, before the loop. Every case must leave the draw and the roster
    // equal to them.
    const ContestMatrix matrix = document().drawn().matrix;
    const QStringList roster = state().lstPilots.items;
    for (const auto& each : cases) {
        messages().requests.clear();
        messages().answers = each.answers;
        dialogs.requests.clear();
        EXPECT_FALSE(each.act()) << each.name;
        ASSERT_FALSE(messages().requests.isEmpty()) << each.name;
        // The last question must be the contest's, worded for the action being taken.
        EXPECT_EQ(messages().requests.last(), ContestCommands::unsavedWorkQuestion(each.before))
            << each.name;
        // Cancel must stop the action before any file chooser opens.
        EXPECT_TRUE(dialogs.requests.isEmpty()) << each.name << ": no file was chosen";
        EXPECT_EQ(document().drawn().matrix, matrix) << each.name;
        EXPECT_EQ(state().lstPilots.items, roster) << each.name;
        EXPECT_TRUE(contest().hasUnsavedWork()) << each.name;
    }
}

TEST_F(UnsavedWorkTest, DontSaveLetsTheProgramCloseAndSaveWritesTheContestFirst) {
    // No is Don't Save: exit goes ahead after exactly one contest question.
    messages().answers = {MessageAnswer::No};
    EXPECT_TRUE(commands->exit().exitClicked());
    EXPECT_EQ(contestQuestions(), 1);

    // Save, with the file chooser cancelled: the program stays.
    messages().answers = {MessageAnswer::Yes};
    EXPECT_FALSE(commands->exit().exitClicked());

    // Save into a file: the contest is written and the program may close.
    messages().answers = {MessageAnswer::Yes};
    dialogs.answers = {path(QStringLiteral("day.rxc"))};
    // With a file queued, the contest is written first, and only then may the program close.
    EXPECT_TRUE(commands->exit().exitClicked());
    EXPECT_FALSE(readFile(QStringLiteral("day.rxc")).isEmpty());
    EXPECT_FALSE(contest().hasUnsavedWork());
}

TEST_F(UnsavedWorkTest, TheRosterIsAskedAboutBeforeTheContest) {
    state().PilotListChanged = true;
    // No answers the roster question and Cancel answers the contest question. Both questions are
    // recorded, roster first.
    messages().answers = {MessageAnswer::No, MessageAnswer::Cancel};
    EXPECT_FALSE(commands->exit().exitClicked());
    ASSERT_EQ(messages().requests.size(), 2);
    EXPECT_EQ(messages().requests[0], ExitCommand::unsavedChangesQuestion());
    EXPECT_EQ(messages().requests[1].buttons, MessageButtons::SaveDiscardCancel);

    // Open Contest replaces the roster too: its unsaved changes are asked about.
    messages().requests.clear();
    // Only one answer is queued: Cancel at the roster question ends the action before the contest
    // is asked about.
    messages().answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(contest().openContestClicked());
    ASSERT_EQ(messages().requests.size(), 1);
    EXPECT_EQ(messages().requests[0],
              PilotFileCommands::rosterChangesQuestion(QStringLiteral("opening a contest")));
}

TEST_F(UnsavedWorkTest, NothingIsAskedWhenAllIsSavedOrOpened) {
    // EXPECT rather than ASSERT is used, because gtest's ASSERT macros only work in functions
    // returning void, and this lambda returns a QString.
    const QString file = [&] {
        EXPECT_TRUE(saveContest(QStringLiteral("cup.rxc")));
        return path(QStringLiteral("cup.rxc"));
    }();
    EXPECT_TRUE(commands->exit().exitClicked());
    EXPECT_EQ(contestQuestions(), 0);

    // Opened contests start saved.
    contest().generateClicked();
    messages().answers = {MessageAnswer::No};
    dialogs.answers = {file};
    ASSERT_TRUE(contest().openContestClicked());
    EXPECT_FALSE(contest().hasUnsavedWork());
    messages().requests.clear();
    EXPECT_TRUE(commands->exit().exitClicked());
    // After opening the saved file, exit asks nothing at all.
    EXPECT_TRUE(messages().requests.isEmpty());
}

} // namespace
} // namespace rostrix::testing
