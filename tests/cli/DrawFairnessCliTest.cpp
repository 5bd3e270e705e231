#include "cli/CliTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace rostrix::testing;

namespace {

// Twelve pilots in zones of three (North, South, East, West), frequencies
// A01 three times, the others distinct.
QStringList zonedEntries() {
    const QStringList zones = {QStringLiteral("North"), QStringLiteral("South"),
                               QStringLiteral("East"), QStringLiteral("West")};
    QStringList entries;
    for (int i = 0; i < 12; ++i)
        entries.append(QStringLiteral("[%1] - {%2} - P%3 Lee")
                           .arg(i < 3 ? QStringLiteral("A01")
                                      : QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')))
                           .arg(zones[i % 4])
                           .arg(i, 3, 10, QLatin1Char('0')));
    return entries;
}

// Every round of the JSON matrix: the pilots of each heat.
std::vector<std::vector<std::vector<int>>> roundsOf(const QJsonObject& json) {
    std::vector<std::vector<std::vector<int>>> rounds;
    for (const QJsonValue& round : json[u"matrix"].toArray()) {
        std::vector<std::vector<int>> heats;
        for (const QJsonValue& heat : round.toArray()) {
            std::vector<int> pilots;
            for (const QJsonValue& slot : heat.toArray())
                if (slot.toInt() >= 0)
                    pilots.push_back(slot.toInt());
            heats.push_back(pilots);
        }
        rounds.push_back(heats);
    }
    return rounds;
}

QString fieldOf(const QJsonObject& json, int pilot, const char* field) {
    return json[u"pilots"].toArray()[pilot].toObject()[QLatin1String(field)].toString();
}

} // namespace

TEST(DrawFairnessCliTest, JsonAlwaysCarriesTheFairnessOfTheMatrix) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("six.rx2"), header("2", "2", "3"),
                                               entriesOn(sixFrequencies()));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Rounds {5,3,1} {4,2,0} and {0,3,4} {1,2,5}: 1-5 and 0-4 meet twice,
    // eight pairs once, five never.
    const QJsonObject fairness = run.json()[u"fairness"].toObject();
    EXPECT_EQ(fairness[u"pairs"].toInt(), 15);
    EXPECT_NEAR(fairness[u"mean"].toDouble(), 0.8, 1e-9);
    EXPECT_NEAR(fairness[u"sd"].toDouble(), std::sqrt(6.4 / 15), 1e-9);
    EXPECT_NEAR(fairness[u"mad"].toDouble(), 8.0 / 15, 1e-9);
    EXPECT_EQ(fairness[u"max"].toInt(), 2);
    EXPECT_EQ(fairness[u"min"].toInt(), 0);
    EXPECT_EQ(fairness[u"neverMet"].toInt(), 5);
    EXPECT_NEAR(fairness[u"floorSd"].toDouble(), 0.4, 1e-9);
    EXPECT_NEAR(fairness[u"floorMad"].toDouble(), 0.32, 1e-9);
    EXPECT_NEAR(fairness[u"boundSd"].toDouble(), std::sqrt(6.4 / 15), 1e-9);
    const QJsonArray mostMet = fairness[u"mostMet"].toArray();
    ASSERT_GE(mostMet.size(), 2);
    EXPECT_EQ(mostMet[0].toObject(), (QJsonObject{{QStringLiteral("a"), 0},
                                                  {QStringLiteral("b"), 4},
                                                  {QStringLiteral("count"), 2}}));
    EXPECT_EQ(mostMet[1].toObject()[u"b"].toInt(), 5);
}

TEST(DrawFairnessCliTest, FairnessPrintsTheReportAfterTheMatrix) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("six.rx2"), header("2", "2", "3"),
                                               entriesOn(sixFrequencies()));
    const CliRun plain = sandbox.run({QStringLiteral("generate"), roster});
    const CliRun run =
        sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--fairness")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(plain.out + QStringLiteral("\nDraw Fairness\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Pairs never met:    5\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("       2   P000 Lee  P004 Lee\n")));
}

TEST(DrawFairnessCliTest, BalancedDrawKeepsTheRulesAndRepeatsForTheSameSeed) {
    CliSandbox sandbox;
    const QString roster =
        sandbox.writeRoster(QStringLiteral("zoned.rx2"), header("6", "3", "4"), zonedEntries());
    const QStringList arguments = {QStringLiteral("generate"),    roster,
                                   QStringLiteral("--json"),      QStringLiteral("--balanced"),
                                   QStringLiteral("--zone-mode"), QStringLiteral("strict"),
                                   QStringLiteral("--seed"),      QStringLiteral("4"),
                                   QStringLiteral("--budget"),    QStringLiteral("200000")};
    const CliRun run = sandbox.run(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    const auto rounds = roundsOf(json);
    ASSERT_EQ(rounds.size(), 6u);
    for (const auto& heats : rounds) {
        std::set<int> seen;
        for (const auto& heat : heats) {
            EXPECT_EQ(heat.size(), 4u);
            std::set<QString> frequencies;
            std::set<QString> zones;
            for (const int pilot : heat) {
                EXPECT_TRUE(seen.insert(pilot).second);
                EXPECT_TRUE(frequencies.insert(fieldOf(json, pilot, "frequency")).second);
                // Zones of three in three heats: one member per heat.
                EXPECT_TRUE(zones.insert(fieldOf(json, pilot, "zone")).second);
            }
        }
        EXPECT_EQ(seen.size(), 12u);
    }
    const QJsonObject balance = json[u"balance"].toObject();
    EXPECT_EQ(balance[u"seed"].toInt(), 4);
    EXPECT_EQ(balance[u"budget"].toInt(), 200000);
    EXPECT_TRUE(balance[u"status"].toString().startsWith(QStringLiteral("Draw balanced: SD ")));
    EXPECT_LE(json[u"fairness"].toObject()[u"sd"].toDouble(),
              balance[u"before"].toObject()[u"sd"].toDouble());
    EXPECT_EQ(sandbox.run(arguments).out, run.out);

    // A contest file saved with the balanced draw says how it was made.
    const QString saved = sandbox.path(QStringLiteral("zoned.rxc"));
    ASSERT_EQ(
        sandbox.run(arguments + QStringList{QStringLiteral("--save-contest"), saved}).exitCode, 0);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray history = QJsonDocument::fromJson(file.readAll())[u"history"].toArray();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].toObject()[u"step"].toString(), QStringLiteral("generate"));
    EXPECT_EQ(history[1].toObject()[u"step"].toString(), QStringLiteral("balance"));
    EXPECT_EQ(history[1].toObject()[u"seed"].toString(), QStringLiteral("4"));
}

TEST(DrawFairnessCliTest, BalancedDrawCompletesWhatGenerateLeftOverTheLimit) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("six.rx2"), header("3", "2", "3"),
                                               entriesOn(sixFrequencies()));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json"),
                                    QStringLiteral("--max-iterations"), QStringLiteral("3"),
                                    QStringLiteral("--balanced"), QStringLiteral("--budget"),
                                    QStringLiteral("10000")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_TRUE(json[u"complete"].toBool());
    EXPECT_EQ(json[u"balance"].toObject()[u"roundsDealtAnew"].toInt(), 3);
    for (const auto& heats : roundsOf(json))
        EXPECT_EQ(heats[0].size() + heats[1].size(), 6u);
}

TEST(DrawFairnessCliTest, BadDrawOptionsAreRefused) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("six.rx2"), header("2", "2", "3"),
                                               entriesOn(sixFrequencies()));
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--zone-mode"), QStringLiteral("Strick")},
         "--zone-mode: expected none, loose or strict, not \"Strick\"."},
        {{QStringLiteral("--seed"), QStringLiteral("5")},
         "--seed and --budget steer the balanced draw: add --balanced."},
        {{QStringLiteral("--balanced"), QStringLiteral("--budget"), QStringLiteral("0")},
         "--budget: \"0\" is not a number of evaluations"},
        {{QStringLiteral("--balanced"), QStringLiteral("--seed"), QStringLiteral("x")},
         "--seed: \"x\" is not a whole number."},
    };
    for (const auto& c : cases) {
        const CliRun run =
            sandbox.run(QStringList{QStringLiteral("generate"), roster} + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}
