// Generation with shared frequencies: pilots on a frequency of the shared
// list may fly together, and with an empty list the visible order, the
// matrix and every status line stay exactly what they were before the list
// existed (checked against fingerprints taken from that generator).
#include "generation/GenerationDriver.h"

#include "core/FrequencyRule.h"
#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "core/PilotLists.h"
#include "generation/GenerationTestSupport.h"

#include <QCryptographicHash>
#include <algorithm>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

class AnswerYes : public MessageBoxService {
public:
    MessageAnswer show(const MessageRequest& request) override {
        shown.append(request.text);
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    QStringList shown;
};

struct GenerationRun {
    GenerationResult result;
    GeneratedContest contest;
    QStringList visible;
    QStringList statuses;
    QStringList messages;
};

GenerationRun generate(const QStringList& frequencies, const QString& rounds,
                       const QString& heats, const QString& contestants, const QString& limit,
                       const QStringList& shared = {}) {
    PilotLists lists;
    lists.setFrequencyRule(FrequencyRule(shared));
    for (qsizetype i = 0; i < frequencies.size(); ++i)
        lists.addToMaster(PilotEntry::build(frequencies[i], QStringLiteral("Z"),
                                            QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                                            QStringLiteral("Lee")));
    lists.rebuild();
    AnswerYes answers;
    MessageLog log;
    GenerationRun run;
    const GenerationRequest request{PilotEntry::records(lists.visible()),
                                    lists.conflictBoundary(),
                                    GenerationCounts::read(rounds, heats, contestants, limit),
                                    shared};
    GenerationDriver driver(answers, log);
    GenerationCheck check = driver.check(request);
    // The fingerprints were taken with the contestants per heat kept as
    // typed when the question raised the heats.
    if (check.raisedHeats && request.counts.contestants.value)
        check.contestants = *request.counts.contestants.value;
    run.result = driver.finish(request, check, run.contest);
    run.visible = lists.visible();
    run.statuses = log.statusHistory();
    run.messages = answers.shown;
    return run;
}

// Everything a run shows: visible order, matrix cells, status lines, questions.
QString fingerprint(const GenerationRun& run) {
    QString text = run.visible.join(QLatin1Char('|')) + QLatin1Char('#');
    const ContestMatrix& m = run.contest.matrix;
    for (int r = 1; r <= m.rounds(); ++r)
        for (int h = 1; h <= m.heats(); ++h)
            for (int s = 1; s <= m.slotsPerHeat(); ++s)
                text += QString::number(m.at(r, h, s)) + QLatin1Char(',');
    text += QLatin1Char('#') + run.statuses.join(QLatin1Char('|')) + QLatin1Char('#') +
            run.messages.join(QLatin1Char('|'));
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QStringList repeated(const QString& frequency, int count) { return QStringList(count, frequency); }

struct GoldenCase {
    const char* name;
    QStringList frequencies;
    const char* rounds;
    const char* heats;
    const char* contestants;
    const char* limit;
    const char* sha1;
};

QList<GoldenCase> goldenCases() {
    QStringList groups = repeated(QStringLiteral("A01"), 4) + repeated(QStringLiteral("B02"), 3) +
                         repeated(QStringLiteral("C03"), 2) + distinctFrequencies(15).mid(5);
    QStringList spread = repeated(QStringLiteral("2.4"), 8) + distinctFrequencies(12);
    QStringList uneven = repeated(QStringLiteral("Q01"), 2) + distinctFrequencies(8);
    QStringList teams;
    for (int i = 0; i < 40; ++i)
        teams.append(QStringLiteral("F%1").arg(i / 4, 2, 10, QLatin1Char('0')));
    return {
        {"distinct", distinctFrequencies(12), "4", "3", "4", "200", "5e69dd1399505c338fe10861d5f0e7159c3fad21"},
        {"groups", groups, "6", "4", "6", "200", "9eb4361caa9708fb0c80dc1373a370271fd7e0d1"},
        {"spread", spread, "3", "8", "3", "200", "84fef29788a9718ed7805c207b124426b105caa6"},
        {"uneven", uneven, "3", "3", "4", "200", "3190e3d90faa09cc3bfc88c0203702530eb388e8"},
        {"frequencyTeams", teams, "10", "10", "4", "200", "4b7a05182488b0d4d5479ac36b9caf4fa6431709"},
        {"overLimit", distinctFrequencies(30), "3", "5", "6", "20", "b758f1d20d711c18497a2672a973e429a4d2eca8"},
        {"tooFewHeats", repeated(QStringLiteral("A01"), 5) + distinctFrequencies(5), "2", "3",
         "4", "200", "b7de840631b912936ecbc1e3ab5111caba1186c9"},
    };
}

} // namespace

TEST(SharedFrequencyTest, AnEmptySharedListGeneratesExactlyAsBefore) {
    for (const GoldenCase& c : goldenCases()) {
        const GenerationRun run =
            generate(c.frequencies, QString::fromLatin1(c.rounds), QString::fromLatin1(c.heats),
                     QString::fromLatin1(c.contestants), QString::fromLatin1(c.limit));
        EXPECT_EQ(fingerprint(run), QString::fromLatin1(c.sha1)) << c.name;
    }
}

TEST(SharedFrequencyTest, ASharedListWithoutThePilotsFrequenciesChangesNothing) {
    for (const GoldenCase& c : goldenCases()) {
        const GenerationRun run = generate(
            c.frequencies, QString::fromLatin1(c.rounds), QString::fromLatin1(c.heats),
            QString::fromLatin1(c.contestants), QString::fromLatin1(c.limit),
            {QStringLiteral("Z99"), QStringLiteral("2.5")});
        EXPECT_EQ(fingerprint(run), QString::fromLatin1(c.sha1)) << c.name;
    }
}

TEST(SharedFrequencyTest, PilotsOnASharedFrequencyFlyTogetherWithoutAQuestion) {
    // Eight pilots on 2.4 and four others, 2 heats of 6: without the shared
    // list this needs 8 heats.
    const QStringList frequencies = repeated(QStringLiteral("2.4"), 8) + distinctFrequencies(4);
    const GenerationRun run = generate(frequencies, QStringLiteral("3"), QStringLiteral("2"),
                                       QStringLiteral("6"), QStringLiteral("200"),
                                       {QStringLiteral("2.4")});
    EXPECT_TRUE(run.messages.isEmpty());
    EXPECT_EQ(run.result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(run.result.minimumHeats, 0);
    EXPECT_EQ(run.result.heats, 2);
    // No conflict group: the visible list is the master order.
    for (const QString& entry : run.visible.mid(0, 8))
        EXPECT_TRUE(entry.startsWith(QStringLiteral("[2.4]"))) << qPrintable(entry);
    for (int round = 1; round <= 3; ++round) {
        int together = 0;
        for (const std::vector<int>& heat : roundHeats(run.contest.matrix, round)) {
            EXPECT_EQ(heat.size(), 6U);
            int onShared = 0;
            for (const int pilot : heat)
                onShared += run.contest.pilots[pilot].frequency == QStringLiteral("2.4") ? 1 : 0;
            together = std::max(together, onShared);
        }
        EXPECT_GE(together, 4) << "round " << round;
    }
}

TEST(SharedFrequencyTest, OtherFrequenciesStillKeepTheirPilotsApart) {
    // 2.4 is shared; A01 (written in both cases) is not.
    QStringList frequencies = repeated(QStringLiteral("2.4"), 6);
    frequencies += {QStringLiteral("A01"), QStringLiteral("a01"), QStringLiteral("A01")};
    frequencies += {QStringLiteral("B05"), QStringLiteral("B06")};
    const GenerationRun run = generate(frequencies, QStringLiteral("4"), QStringLiteral("3"),
                                       QStringLiteral("4"), QStringLiteral("200"),
                                       {QStringLiteral("2.4")});
    ASSERT_EQ(run.result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(run.result.minimumHeats, 3);
    // The A01 group leads the visible list, whatever the case of its texts.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FrequencyRule::key(PilotEntry::frequency(run.visible[i])), QStringLiteral("A01"));
    for (int round = 1; round <= 4; ++round)
        for (const std::vector<int>& heat : roundHeats(run.contest.matrix, round)) {
            int onA01 = 0;
            for (const int pilot : heat)
                onA01 += FrequencyRule::same(run.contest.pilots[pilot].frequency,
                                             QStringLiteral("A01"))
                             ? 1
                             : 0;
            EXPECT_LE(onA01, 1) << "round " << round;
        }
}

TEST(SharedFrequencyTest, ConflictClassesGiveSharedPilotsAClassOfTheirOwn) {
    const FrequencyRule rule({QStringLiteral("2.4"), QStringLiteral("x10")});
    EXPECT_EQ(rule.conflictClasses({QStringLiteral("A01"), QStringLiteral("2.4"),
                                    QStringLiteral("a01"), QStringLiteral("2.4"),
                                    QStringLiteral("X10"), QStringLiteral("B02")}),
              (std::vector<int>{0, 1, 0, 2, 3, 4}));
    EXPECT_EQ(FrequencyRule().conflictClasses({QStringLiteral("2.4"), QStringLiteral("2.4")}),
              (std::vector<int>{0, 0}));
    EXPECT_TRUE(rule.isShared(QStringLiteral("X10")));
    EXPECT_FALSE(rule.conflict(QStringLiteral("2.4"), QStringLiteral("2.4")));
    EXPECT_TRUE(rule.conflict(QStringLiteral("a01"), QStringLiteral("A01")));
    EXPECT_EQ(FrequencyRule::parseList(QStringLiteral(" 2.4, ,A01,")),
              (QStringList{QStringLiteral("2.4"), QStringLiteral("A01")}));
}
