#include "document/ContestEdits.h"

#include "contest/ContestFile.h"
#include "contest/ContestTestSupport.h"
#include "contest/CurrentDraw.h"
#include "contest/DrawReplay.h"
#include "core/MessageLog.h"
#include "draw/ContestBalancer.h"

#include <gtest/gtest.h>
#include <functional>

namespace rostrix::testing {
namespace {

// A document holding a drawn contest of 12 pilots (4 rounds of 3 heats),
// opened as from its file.
struct DrawnDocument {
    ContestDocument document;
    Contest drawn = generatedContest(entries(12), 4, 3, 4);

    explicit DrawnDocument(int flownRounds = 0) {
        drawn.flownRounds = flownRounds;
        document.reset(drawn);
        document.markSaved();
    }
};

// The balanced search as the window's Balance runs it: the flown rounds are
// kept, the later ones balanced.
ContestBalancer::Outcome balanced(const Contest& contest, const BalanceSettings& settings,
                                  ZoneMode zoneMode) {
    const CurrentDraw current = CurrentDraw::of(contest.drawn, contest.withdrawn);
    ContestBalancer::Outcome outcome =
        ContestBalancer(current.contest(), contest.sharedFrequencies, zoneMode, contest.rules,
                        contest.channelList)
            .balance(settings);
    EXPECT_TRUE(outcome.balanced()) << outcome.statusText().toStdString();
    outcome.matrix =
        current.expanded(outcome.matrix, contest.drawn.matrix, settings.fixedRounds + 1);
    return outcome;
}

BalanceSettings balanceSettings(quint64 seed, long long budget, int fixedRounds) {
    BalanceSettings settings;
    settings.seed = seed;
    settings.budget = budget;
    settings.fixedRounds = fixedRounds;
    return settings;
}

RedrawRequest redrawRequest(int fromRound, const QStringList& roster) {
    RedrawRequest request;
    request.fromRound = fromRound;
    request.roster = roster;
    return request;
}

// Every change both the window and the command line make is one step for
// Undo, named for the Edit menu: Undo brings back the contest before it,
// Redo the contest after it.
TEST(ContestEdits, EachChangeIsOneStepThatUndoTakesBack) {
    struct Case {
        const char* name;
        QString undoName;
        bool startsEmpty;
        std::function<bool(ContestDocument&, const Contest&)> edit;
    };
    const std::vector<Case> cases = {
        {"a new draw", QStringLiteral("Generate"), true,
         [](ContestDocument& document, const Contest& drawn) {
             return ContestEdits::generate(document, drawn.info, 200, drawn.roster, drawn.drawn,
                                           {QStringLiteral("F01")});
         }},
        {"a balance", QStringLiteral("Balance"), false,
         [](ContestDocument& document, const Contest&) {
             const BalanceSettings settings = balanceSettings(5, 200'000, 0);
             const ContestBalancer::Outcome outcome =
                 balanced(document.contest(), settings, ZoneMode::None);
             return ContestEdits::balance(document, document.drawn(), outcome.matrix,
                                          outcome.timekeepers, settings, ZoneMode::None);
         }},
        {"a redraw", QStringLiteral("Redraw"), false,
         [](ContestDocument& document, const Contest& drawn) {
             MessageLog log;
             return ContestEdits::redraw(document, redrawRequest(3, drawn.roster.mid(1)), log)
                        .outcome == RedrawResult::Outcome::Completed;
         }},
        {"new scores", QStringLiteral("Score"), false,
         [](ContestDocument& document, const Contest&) {
             ScoringSettings settings;
             settings.discards = 1;
             return ContestEdits::changeScores(document, QStringLiteral("Score"),
                                               document.contest().scores.withSettings(settings));
         }},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        DrawnDocument opened(1);
        if (edit.startsEmpty) {
            // The texts are there before the draw: typing them is no step.
            Contest empty;
            empty.info = opened.drawn.info;
            opened.document.reset(empty);
        }
        ContestDocument& document = opened.document;
        const Contest before = document.contest();
        ASSERT_TRUE(edit.edit(document, opened.drawn));
        const Contest after = document.contest();
        EXPECT_NE(after, before);
        EXPECT_EQ(document.undoName(), edit.undoName);
        ASSERT_TRUE(document.undo());
        EXPECT_EQ(document.contest(), before);
        EXPECT_FALSE(document.canUndo()) << "more than one step was recorded";
        ASSERT_TRUE(document.redo());
        EXPECT_EQ(document.contest(), after);
    }
}

// What is refused leaves the document as it was, with nothing to undo.
TEST(ContestEdits, RefusedChangesRecordNothing) {
    struct Case {
        const char* name;
        std::function<bool(ContestDocument&, const Contest&)> edit;
    };
    const std::vector<Case> cases = {
        {"the draw the document holds", [](ContestDocument& document, const Contest& drawn) {
             return ContestEdits::generate(document, drawn.info, 200, drawn.roster, drawn.drawn,
                                           {});
         }},
        {"a balance of a draw that changed meanwhile",
         [](ContestDocument& document, const Contest&) {
             GeneratedContest stale = document.drawn();
             stale.matrix.set(4, 1, 1, stale.matrix.at(4, 1, 2));
             return ContestEdits::balance(document, stale, document.drawn().matrix, {},
                                          balanceSettings(5, 200'000, 0), ZoneMode::None);
         }},
        {"a redraw of a flown round", [](ContestDocument& document, const Contest& drawn) {
             MessageLog log;
             const RedrawResult result =
                 ContestEdits::redraw(document, redrawRequest(2, drawn.roster), log);
             EXPECT_EQ(result.outcome, RedrawResult::Outcome::Refused);
             EXPECT_TRUE(result.message.contains(QStringLiteral("Round 2 is flown")))
                 << result.message.toStdString();
             return result.outcome == RedrawResult::Outcome::Completed;
         }},
        {"a redraw taken after its round was marked flown",
         [](ContestDocument& document, const Contest& drawn) {
             Contest unflown = document.contest();
             unflown.flownRounds = 0;
             MessageLog log;
             RedrawResult made =
                 ContestRedraw::redraw(unflown, redrawRequest(1, drawn.roster.mid(2)), log);
             EXPECT_EQ(made.outcome, RedrawResult::Outcome::Completed);
             return ContestEdits::takeRedraw(document, 1, made).outcome ==
                    RedrawResult::Outcome::Completed;
         }},
        {"the scores the contest has", [](ContestDocument& document, const Contest&) {
             return ContestEdits::changeScores(document, QStringLiteral("Score"),
                                               document.contest().scores);
         }},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        DrawnDocument opened(2);
        const quint64 revision = opened.document.revision();
        EXPECT_FALSE(edit.edit(opened.document, opened.drawn));
        EXPECT_EQ(opened.document.contest().drawn, opened.drawn.drawn);
        EXPECT_EQ(opened.document.revision(), revision);
        EXPECT_FALSE(opened.document.canUndo());
    }
}

// A Balance keeps in the history what it was run with besides its seed:
// the zone mode, a budget of its own and the rounds kept as flown. Played
// again from the contest file, the history makes the same draw.
TEST(ContestEdits, ABalanceAfterFlownRoundsIsMadeAgainFromItsFile) {
    DrawnDocument opened(1);
    ContestDocument& document = opened.document;
    const BalanceSettings settings = balanceSettings(424242, 300'000, 1);
    const ContestBalancer::Outcome outcome =
        balanced(document.contest(), settings, ZoneMode::Strict);
    ASSERT_TRUE(ContestEdits::balance(document, document.drawn(), outcome.matrix,
                                      outcome.timekeepers, settings, ZoneMode::Strict));
    ASSERT_NE(document.drawn().matrix, opened.drawn.drawn.matrix);
    const DrawStep& step = document.contest().steps.last();
    EXPECT_EQ(step.kind, DrawStep::Kind::Balance);
    EXPECT_EQ(step.seed, 424242u);
    EXPECT_EQ(step.zoneMode, ZoneMode::Strict);
    EXPECT_EQ(step.budget, 300'000);
    EXPECT_EQ(step.fixedRounds, 1);

    const std::variant<Contest, QString> reopened =
        ContestFile::fromBytes(ContestFile::toBytes(document.contest()));
    ASSERT_TRUE(std::holds_alternative<Contest>(reopened));
    const DrawVerdict verdict = DrawReplay::verify(std::get<Contest>(reopened));
    EXPECT_TRUE(verdict.matches) << verdict.differences.join(QLatin1Char('\n')).toStdString();
}

// The defaults stay out of the step, so files of default draws keep their
// bytes.
TEST(ContestEdits, ABalanceStepHoldsOnlyWhatDiffersFromTheDefaults) {
    const DrawStep plain = ContestEdits::balanceStep(
        balanceSettings(9, BalanceSettings::DefaultBudget, 0), ZoneMode::None);
    DrawStep expected;
    expected.kind = DrawStep::Kind::Balance;
    expected.seed = 9;
    EXPECT_EQ(plain, expected);
}

// A new draw with rules of the field keeps them, and the frequency list
// only when a channel spacing counts places in it; all in the one step of
// its Generate.
TEST(ContestEdits, ANewDrawKeepsItsRulesInItsGenerate) {
    const Contest drawn = generatedContest(entries(12), 4, 3, 4);
    const QStringList frequencies = {QStringLiteral("F00"), QStringLiteral("F01")};
    DrawRules spaced;
    spaced.channelSpacing = 2;
    DrawRules rested;
    rested.rest = 1;
    for (const DrawRules& rules : {spaced, rested}) {
        ContestDocument document;
        ASSERT_TRUE(ContestEdits::generate(document, drawn.info, 0, drawn.roster, drawn.drawn,
                                           {QStringLiteral("F03")}));
        ContestEdits::keepRules(document, rules, frequencies);
        const Contest& kept = document.contest();
        EXPECT_EQ(kept.iterationLimit, 200);
        EXPECT_EQ(kept.sharedFrequencies, QStringList{QStringLiteral("F03")});
        EXPECT_EQ(kept.rules, rules);
        EXPECT_EQ(kept.channelList, rules.channelSpacing > 1 ? frequencies : QStringList());
        EXPECT_EQ(kept.steps, QList<DrawStep>{DrawStep{}});
        ASSERT_TRUE(document.undo());
        EXPECT_FALSE(document.hasMatrix());
        EXPECT_FALSE(document.canUndo());
    }
}

} // namespace
} // namespace rostrix::testing
