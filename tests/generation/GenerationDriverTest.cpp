#include "generation/GenerationDriver.h"

#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "core/PilotLists.h"
#include "generation/GenerationTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

class ScriptedAnswers : public MessageBoxService {
public:
    explicit ScriptedAnswers(MessageAnswer answer) : m_answer(answer) {}
    MessageAnswer show(const MessageRequest& request) override {
        shown.append(request);
        return request.buttons == MessageButtons::YesNo ? m_answer : MessageAnswer::Ok;
    }
    QList<MessageRequest> shown;

private:
    MessageAnswer m_answer;
};

// A roster of pilots named after their frequencies, through the pilot lists.
PilotLists rosterOn(const QStringList& frequencies) {
    PilotLists lists;
    for (qsizetype i = 0; i < frequencies.size(); ++i)
        lists.addToMaster(PilotEntry::build(frequencies[i], QStringLiteral("Z"),
                                            QStringLiteral("P%1").arg(i), QStringLiteral("Lee")));
    lists.rebuild();
    return lists;
}

// What the window asks for: the visible list's pilots and the field texts.
GenerationRequest requestFor(const PilotLists& lists, const char* rounds, const char* heats,
                             const char* contestants, const char* limit = "200") {
    return {PilotEntry::records(lists.visible()), lists.conflictBoundary(),
            GenerationCounts::read(QString::fromLatin1(rounds), QString::fromLatin1(heats),
                                   QString::fromLatin1(contestants), QString::fromLatin1(limit)),
            {}};
}

QStringList withGroup(int groupSize, int others) {
    QStringList frequencies(groupSize, QStringLiteral("A01"));
    for (int i = 0; i < others; ++i)
        frequencies.append(QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')));
    return frequencies;
}

// A contest from an earlier generation that a failed run must leave alone.
GeneratedContest previousContest() {
    GeneratedContest contest;
    contest.pilots = pilotsOn({QStringLiteral("X01"), QStringLiteral("X02")});
    contest.matrix = ContestMatrix(1, 1, 2);
    contest.matrix.set(1, 1, 1, 1);
    contest.matrix.set(1, 1, 2, 0);
    return contest;
}

} // namespace

TEST(GenerationDriverTest, SixPilotsReportProgressAndTheLargestCount) {
    const PilotLists lists = rosterOn(distinctFrequencies(6));
    ScriptedAnswers answers(MessageAnswer::No);
    MessageLog log;
    GenerationDriver driver(answers, log);
    int cardCalls = 0;
    driver.setRoundCardWriter([&](const GeneratedContest& written) {
        ++cardCalls;
        EXPECT_EQ(written.pilotCount(), 6);
        log.setInfoText(QStringLiteral("cards"));
    });
    GeneratedContest contest = previousContest();
    const GenerationResult result = driver.run(requestFor(lists, "2", "2", "3"), contest);

    EXPECT_EQ(result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(result.roundIterations, (QList<int>{6, 8}));
    EXPECT_EQ(result.largestIterations, 8);
    EXPECT_EQ(result.minimumHeats, 0);
    EXPECT_TRUE(answers.shown.isEmpty());
    EXPECT_FALSE(result.raisedHeats);
    EXPECT_EQ(cardCalls, 1);
    EXPECT_EQ(log.infoText(), QStringLiteral("cards"));
    EXPECT_EQ(log.statusHistory(),
              (QStringList{QStringLiteral("Running Consistency Checks ..."),
                           QStringLiteral("Calculating Round No. :: 1"),
                           QStringLiteral("Calculating Round No. :: 2"),
                           QStringLiteral("Matrix generated sucessfully.   Largest No. of "
                                          "Iterations:: 8")}));
    ASSERT_EQ(contest.pilotCount(), 6);
    EXPECT_EQ(contest.pilots[0].name, QStringLiteral("P0 Lee"));
    EXPECT_EQ(contest.pilots[0].zone, QStringLiteral("Z"));
    EXPECT_EQ(roundHeats(contest.matrix, 1), (std::vector<std::vector<int>>{{5, 3, 1}, {4, 2, 0}}));
    EXPECT_EQ(roundHeats(contest.matrix, 2), (std::vector<std::vector<int>>{{0, 3, 4}, {1, 2, 5}}));
}

TEST(GenerationDriverTest, SuccessReportsTheLargestRoundCountNotTheLast) {
    QStringList frequencies = withGroup(3, 20);
    frequencies.append({QStringLiteral("C01"), QStringLiteral("C01"), QStringLiteral("D01"),
                        QStringLiteral("D01"), QStringLiteral("D01"), QStringLiteral("D01")});
    const PilotLists lists = rosterOn(frequencies);
    ScriptedAnswers answers(MessageAnswer::No);
    MessageLog log;
    GeneratedContest contest;
    const GenerationResult result =
        GenerationDriver(answers, log).run(requestFor(lists, "8", "5", "6"), contest);
    ASSERT_EQ(result.outcome, GenerationOutcome::Completed);
    ASSERT_EQ(result.roundIterations.size(), 8);
    const int largest =
        *std::max_element(result.roundIterations.begin(), result.roundIterations.end());
    ASSERT_LT(result.roundIterations.last(), largest) << "roster no longer shows the case";
    EXPECT_EQ(log.status(),
              QStringLiteral("Matrix generated sucessfully.   Largest No. of Iterations:: ") +
                  QString::number(largest));
}

TEST(GenerationDriverTest, TooFewHeatsAsksWithTheExactTextAndYesRaisesThem) {
    const PilotLists lists = rosterOn(withGroup(5, 5));
    ScriptedAnswers answers(MessageAnswer::Yes);
    MessageLog log;
    GeneratedContest contest;
    const GenerationResult result =
        GenerationDriver(answers, log).run(requestFor(lists, "2", "4", "3"), contest);

    ASSERT_EQ(answers.shown.size(), 1);
    const MessageRequest& question = answers.shown.front();
    EXPECT_EQ(question.text,
              QStringLiteral("You haven't entered enough heats for the number of Frequency "
                             "Conflicts.\r\nWould you like me to adjust the Number of heats to the "
                             "minimum number \r\nrequired for you?\r\n\r\n\r\n"
                             "                                Minimum Heats =  5"));
    EXPECT_EQ(question.title, QStringLiteral("CONSISTANCY ERROR"));
    EXPECT_EQ(question.icon, MessageIcon::Information);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(question.systemModal);
    EXPECT_TRUE(log.statusHistory().contains(QStringLiteral("Consistancy errors detected")));

    EXPECT_EQ(result.raisedHeats, 5);
    EXPECT_EQ(result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(result.minimumHeats, 5);
    EXPECT_EQ(result.heats, 5);
    EXPECT_EQ(result.contestants, 2);
    EXPECT_EQ(contest.matrix.heats(), 5);
}

TEST(GenerationDriverTest, NoLeavesThePreviousPilotsWithThePreviousMatrix) {
    const PilotLists lists = rosterOn(withGroup(3, 3));
    ScriptedAnswers answers(MessageAnswer::No);
    MessageLog log;
    GeneratedContest contest = previousContest();
    const GeneratedContest before = contest;
    const GenerationResult result =
        GenerationDriver(answers, log).run(requestFor(lists, "2", "2", "3"), contest);

    EXPECT_EQ(result.outcome, GenerationOutcome::Declined);
    EXPECT_EQ(answers.shown.size(), 1);
    EXPECT_EQ(contest.pilots, before.pilots);
    EXPECT_EQ(contest.matrix, before.matrix);
    EXPECT_FALSE(result.raisedHeats);
    EXPECT_FALSE(result.madeMatrix());
    EXPECT_EQ(log.status(), QStringLiteral("Consistancy errors detected"));
}

TEST(GenerationDriverTest, AsksOnlyWhenTheHeatsFieldIsBelowTheLargestGroup) {
    struct Case {
        const char* heats;
        int groupSize;
        bool asks;
        GenerationOutcome outcome; // after answering No
    };
    const Case cases[] = {
        {"2", 2, false, GenerationOutcome::Completed},       // equal is enough
        {"abc", 2, true, GenerationOutcome::Declined},       // no number reads as 0 heats
        {"3 heats", 3, false, GenerationOutcome::Completed}, // the leading number counts
        {"2.5", 3, true, GenerationOutcome::Declined},       // compared before rounding
        {"4", 0, false, GenerationOutcome::Completed},       // no shared frequency, no question
        {"-2", 0, false, GenerationOutcome::Refused},        // nor a question to raise them to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heats);
        const PilotLists lists = rosterOn(withGroup(c.groupSize, 4));
        ScriptedAnswers answers(MessageAnswer::No);
        MessageLog log;
        GeneratedContest contest;
        const GenerationResult result =
            GenerationDriver(answers, log).run(requestFor(lists, "1", c.heats, "4"), contest);
        const bool asked = !answers.shown.isEmpty() &&
                           answers.shown.front().title == QStringLiteral("CONSISTANCY ERROR");
        EXPECT_EQ(asked, c.asks);
        EXPECT_EQ(result.outcome, c.outcome);
    }
}

// The counts are read before the run, but a count that is no count is
// refused where the run reads it: after the too-few-heats question, so a
// bad rounds field never hides the question (and No leaves it unmentioned).
TEST(GenerationDriverTest, TheQuestionComesBeforeTheRefusalOfAnotherCount) {
    struct Case {
        MessageAnswer answer;
        GenerationOutcome outcome;
        int messages; // the question, then the refusal after Yes
    };
    const Case cases[] = {{MessageAnswer::Yes, GenerationOutcome::Refused, 2},
                          {MessageAnswer::No, GenerationOutcome::Declined, 1}};
    const PilotLists lists = rosterOn(withGroup(3, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        ScriptedAnswers answers(c.answer);
        MessageLog log;
        GeneratedContest contest = previousContest();
        const GenerationResult result =
            GenerationDriver(answers, log).run(requestFor(lists, "many", "2", "3"), contest);
        EXPECT_EQ(result.outcome, c.outcome);
        ASSERT_EQ(answers.shown.size(), c.messages);
        EXPECT_EQ(answers.shown.front().title, QStringLiteral("CONSISTANCY ERROR"));
        if (c.messages == 2) {
            EXPECT_EQ(answers.shown.back().text,
                      QStringLiteral("The number of rounds must be a whole number from 1 to "
                                     "32767, not \"many\"."));
        }
        EXPECT_EQ(contest.matrix, previousContest().matrix);
    }
}

// The window puts raised heats into its fields between the checks and the
// rounds: check() names them with the contestants spread over them, and
// finish() draws with those, not with the heats first asked for.
TEST(GenerationDriverTest, CheckNamesTheRaisedHeatsAndFinishDrawsWithThem) {
    const PilotLists lists = rosterOn(withGroup(4, 6));
    ScriptedAnswers answers(MessageAnswer::Yes);
    MessageLog log;
    GenerationDriver driver(answers, log);
    const GenerationRequest request = requestFor(lists, "2", "2", "5");
    const GenerationCheck check = driver.check(request);
    EXPECT_FALSE(check.stopped);
    EXPECT_EQ(check.raisedHeats, 4);
    EXPECT_EQ(check.contestants, 3); // 10 pilots over 4 heats
    EXPECT_EQ(log.status(), QStringLiteral("Consistancy errors detected"));

    GeneratedContest contest;
    const GenerationResult result = driver.finish(request, check, contest);
    EXPECT_EQ(result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(result.raisedHeats, 4);
    EXPECT_EQ(result.minimumHeats, 4);
    EXPECT_EQ(contest.matrix.heats(), 4);
    EXPECT_EQ(contest.matrix.slotsPerHeat(), 3);
}

TEST(GenerationDriverTest, RefusesBadParametersWithAClearMessageAndKeepsTheContest) {
    struct Case {
        const char* rounds;
        const char* heats;
        const char* contestants;
        const char* limit;
        const char* messagePart;
    };
    const Case cases[] = {
        {"0", "2", "3", "200",
         "number of rounds must be a whole number from 1 to 32767, not \"0\""},
        {"abc", "2", "3", "200", "number of rounds"},
        {"40000", "2", "3", "200", "number of rounds"},
        {"0.4", "2", "3", "200", "number of rounds"},
        {"2", "-1", "3", "200", "number of heats"},
        {"2", "2", "", "200", "number of contestants per heat"},
        {"2", "2", "99999", "200", "number of contestants per heat"},
        {"2", "2", "3", "0", "iteration limit must be a whole number from 1 to 32767, not \"0\""},
        {"2", "2", "3", "32768", "iteration limit"},
        {"2", "2", "3", "many", "iteration limit"},
        {"2", "2", "2", "200", "2 heats of 2 contestants hold 4 pilots, but the roster has 6"},
        {"32767", "3000", "3", "200", "too large a matrix"},
    };
    const PilotLists lists = rosterOn(distinctFrequencies(6));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messagePart);
        ScriptedAnswers answers(MessageAnswer::Yes);
        MessageLog log;
        GeneratedContest contest = previousContest();
        const GenerationResult result = GenerationDriver(answers, log).run(
            requestFor(lists, c.rounds, c.heats, c.contestants, c.limit), contest);
        EXPECT_EQ(result.outcome, GenerationOutcome::Refused);
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.messagePart)))
            << result.message.toStdString();
        EXPECT_EQ(log.status(), result.message);
        ASSERT_EQ(answers.shown.size(), 1);
        EXPECT_EQ(answers.shown.front().text, result.message);
        EXPECT_EQ(contest.pilots, previousContest().pilots);
        EXPECT_EQ(contest.matrix, previousContest().matrix);
    }
}

TEST(GenerationDriverTest, RefusesAnEmptyRoster) {
    ScriptedAnswers answers(MessageAnswer::Yes);
    MessageLog log;
    GeneratedContest contest;
    const GenerationResult result =
        GenerationDriver(answers, log).run(requestFor(PilotLists(), "2", "2", "2"), contest);
    EXPECT_EQ(result.outcome, GenerationOutcome::Refused);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(contest.hasMatrix());
}

TEST(GenerationDriverTest, RoundOverTheLimitStopsTheRunAndKeepsThePartialMatrix) {
    const PilotLists lists = rosterOn(distinctFrequencies(201));
    ScriptedAnswers answers(MessageAnswer::Yes);
    MessageLog log;
    GenerationDriver driver(answers, log);
    bool cardsWritten = false;
    driver.setRoundCardWriter([&](const GeneratedContest&) { cardsWritten = true; });
    GeneratedContest contest;
    const GenerationResult result = driver.run(requestFor(lists, "3", "21", "10"), contest);

    EXPECT_EQ(result.outcome, GenerationOutcome::OverLimit);
    EXPECT_EQ(result.roundIterations, QList<int>{201});
    EXPECT_EQ(log.status(), QStringLiteral("ERROR: Max Iterations :: 201"));
    EXPECT_TRUE(log.infoText().startsWith(QStringLiteral("ERROR: Max Iterations :: 201\r\n\r\n")));
    EXPECT_TRUE(log.infoText().endsWith(result.limitHint));
    EXPECT_FALSE(cardsWritten);
    EXPECT_EQ(contest.pilotCount(), 201);
    EXPECT_EQ(contest.matrix.rounds(), 3);
    EXPECT_NE(contest.matrix.at(1, 1, 1), EmptySlot);
    EXPECT_EQ(contest.matrix.at(2, 1, 1), EmptySlot);
}

TEST(GenerationDriverTest, ParametersAreRoundedHalfToEven) {
    const PilotLists lists = rosterOn(distinctFrequencies(6));
    ScriptedAnswers answers(MessageAnswer::Yes);
    MessageLog log;
    GeneratedContest contest;
    const GenerationResult result =
        GenerationDriver(answers, log).run(requestFor(lists, "2.5", "1.5", "3.5 each"), contest);
    EXPECT_EQ(result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(result.rounds, 2);
    EXPECT_EQ(result.heats, 2);
    EXPECT_EQ(result.contestants, 4);
}
