/*
 * Runs the command-line tool through CliSandbox and checks how the draw rules (rest between heats,
 * timekeepers, channel spacing and fair places) shape what it prints. Each test writes or reuses a
 * roster, runs generate, verify or redraw, and reads the matrix, rules, ruleBreaks and balance
 * fields of the JSON or the text report. The helpers flatten a matrix into one list of heats in
 * flying order, so rest is counted across round boundaries too. They also count pilots who fly
 * again too soon and rule breaks of one kind. Most runs assert exit code 0 before their JSON is
 * read, so a failed run shows its stderr instead of an empty object.
 */
#include "cli/CliTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <vector>

using namespace rostrix::testing;

namespace {

using Heats = std::vector<std::vector<int>>;

// The heats of the JSON's matrix (or timekeepers) in flying order, each a
// list of its places' values (-1 for an empty place).
Heats heatsInFlyingOrder(const QJsonArray& matrix) {
    // A heat with no places still adds an empty entry. Flattening the matrix and the timekeepers
    // the same way therefore gives lists whose indices line up heat by heat and place by place.
    Heats heats;
    for (const QJsonValue& round : matrix)
        for (const QJsonValue& heat : round.toArray()) {
            std::vector<int> places;
            for (const QJsonValue& slot : heat.toArray())
                places.push_back(slot.toInt());
            heats.push_back(places);
        }
    return heats;
}

// An index past the last heat gives false without touching the vector, so callers may ask about
// the heat after the last one.
bool fliesIn(const Heats& heats, std::size_t heat, int pilot) {
    return heat < heats.size() &&
           std::find(heats[heat].begin(), heats[heat].end(), pilot) != heats[heat].end();
}

// Pilots flying in two heats with fewer than `rest` heats between them.
int restBreaks(const Heats& heats, int rest) {
    // Each later heat within reach that holds the pilot adds one. With rest 1, a pilot in heats 0,
    // 1 and 2 counts twice (0→1 and 1→2); with rest 2 it counts three times (0→1, 0→2, 1→2). Empty
    // places (-1) skip the inner loop through its pilot >= 0 condition, and heats past the end are
    // left to fliesIn.
    int breaks = 0;
    for (std::size_t heat = 0; heat < heats.size(); ++heat)
        for (const int pilot : heats[heat])
            for (std::size_t later = heat + 1; pilot >= 0 && later <= heat + rest; ++later)
                breaks += fliesIn(heats, later, pilot) ? 1 : 0;
    return breaks;
}

// Counts the entries of a ruleBreaks array whose rule field equals the given name, so one kind of
// break can be checked while others are ignored.
int countOf(const QJsonArray& breaks, const QString& rule) {
    return static_cast<int>(std::count_if(breaks.begin(), breaks.end(), [&](const QJsonValue& b) {
        return b.toObject()[u"rule"].toString() == rule;
    }));
}

// Makes count three-character frequencies, a letter rising from A followed by the 1-based index in
// two digits: frequencies(3) gives A01, B02, C03.
QStringList frequencies(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("%1%2").arg(QChar(u'A' + i)).arg(i + 1, 2, 10, QLatin1Char('0')));
    return list;
}

} // namespace

// The first assertion that the plain draw breaks rest 1 guards the test itself. If the plain draw
// already rested everyone, the --rest run would pass without showing any repair.
TEST(DrawRulesCliTest, RestIsKeptWhereThePlainDrawBreaksIt) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    const CliRun plain = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // The plain draw flies pilots back to back and, with no rule on, says
    // nothing of it.
    ASSERT_GT(restBreaks(heatsInFlyingOrder(plain.json()[u"matrix"].toArray()), 1), 0);
    EXPECT_TRUE(plain.json()[u"ruleBreaks"].toArray().isEmpty());
    EXPECT_EQ(plain.json()[u"rules"].toObject()[u"rest"].toInt(), 0);

    const QStringList arguments{QStringLiteral("generate"), roster, QStringLiteral("--json"),
                                QStringLiteral("--rest"), QStringLiteral("1")};
    const CliRun run = sandbox.run(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(restBreaks(heatsInFlyingOrder(json[u"matrix"].toArray()), 1), 0);
    EXPECT_TRUE(json[u"ruleBreaks"].toArray().isEmpty());
    // The whole rules object is compared, so a new rule key in the JSON fails this test until it
    // is added here. Rules left off read false, or 1 for channel spacing.
    EXPECT_EQ(json[u"rules"].toObject(),
              (QJsonObject{{QStringLiteral("rest"), 1},
                           {QStringLiteral("timekeepers"), false},
                           {QStringLiteral("teamTimekeepers"), false},
                           {QStringLiteral("channelSpacing"), 1},
                           {QStringLiteral("fairPlaces"), false}}));
    // A run with a rule on carries a balance object reporting a repair by the balanced search from
    // seed 0. The status is matched only by its start, so the text after it is free to vary.
    const QJsonObject balance = json[u"balance"].toObject();
    EXPECT_TRUE(balance[u"repair"].toBool());
    EXPECT_EQ(balance[u"seed"].toInt(), 0);
    EXPECT_TRUE(balance[u"status"].toString().startsWith(
        QStringLiteral("Draw repaired for the rules (rest 1) by the balanced search, seed 0")));
    // One roster and one set of rules give one draw.
    EXPECT_EQ(sandbox.run(arguments).out, run.out);
}

// Twelve pilots in 3 rounds of 4 heats of 3, so every heat has nine pilots on the ground who could
// keep time.
TEST(DrawRulesCliTest, EveryPilotInTheAirHasAFreeTimekeeper) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("twelve.rx2"), header("3", "4", "3"),
                                               entriesOn(frequencies(12)));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json"),
                                    QStringLiteral("--timekeepers"), QStringLiteral("--rest"),
                                    QStringLiteral("1")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    const Heats heats = heatsInFlyingOrder(json[u"matrix"].toArray());
    // The timekeepers array has the matrix's shape, so flattening it the same way pairs each
    // flying place with its keeper.
    const Heats keepers = heatsInFlyingOrder(json[u"timekeepers"].toArray());
    ASSERT_EQ(keepers.size(), heats.size());
    // In each heat, a keeper on an empty place must be -1. Otherwise it must be a pilot who flies
    // neither in that heat nor in the heats just before and after it, and who keeps time for no
    // other place in the same heat.
    for (std::size_t heat = 0; heat < heats.size(); ++heat) {
        ASSERT_EQ(keepers[heat].size(), heats[heat].size());
        std::vector<int> busy;
        for (std::size_t place = 0; place < heats[heat].size(); ++place) {
            const int keeper = keepers[heat][place];
            if (heats[heat][place] < 0) {
                EXPECT_EQ(keeper, -1);
                continue;
            }
            // ASSERT stops the whole test at the first flying place without a keeper, before the
            // checks below could treat -1 as a pilot.
            ASSERT_GE(keeper, 0) << "heat " << heat << " place " << place;
            // fliesIn answers false past the last heat, so heat + 1 is asked even for the final
            // heat.
            EXPECT_FALSE(fliesIn(heats, heat, keeper) || fliesIn(heats, heat + 1, keeper) ||
                         (heat > 0 && fliesIn(heats, heat - 1, keeper)))
                << "timekeeper " << keeper << " of heat " << heat << " flies then";
            // busy holds the keepers already placed in this heat and starts empty for each heat.
            // One pilot may keep time in many heats, but only once per heat.
            EXPECT_EQ(std::count(busy.begin(), busy.end(), keeper), 0) << "times two at once";
            busy.push_back(keeper);
        }
    }
    EXPECT_EQ(countOf(json[u"ruleBreaks"].toArray(), QStringLiteral("rest")), 0);
    EXPECT_TRUE(json[u"rules"].toObject()[u"timekeepers"].toBool());
}

// With spacing 2, two pilots one channel apart in the given list must not share a heat.
TEST(DrawRulesCliTest, ChannelSpacingKeepsNeighbouringChannelsApart) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json"),
                                    QStringLiteral("--frequencies"),
                                    frequencies(6).join(QLatin1Char(',')),
                                    QStringLiteral("--channel-spacing"), QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Pilot i flies on the list's channel i: neighbours never share a heat.
    for (const std::vector<int>& heat : heatsInFlyingOrder(run.json()[u"matrix"].toArray()))
        for (const int a : heat)
            for (const int b : heat)
                EXPECT_FALSE(a >= 0 && b == a + 1) << a << " and " << b << " share a heat";
    EXPECT_TRUE(run.json()[u"ruleBreaks"].toArray().isEmpty());
}

// Without --json, --fairness prints a text report that ends with a summary of the rules. With no
// rule on, that summary says none and that every rule holds.
TEST(DrawRulesCliTest, FairnessReportListsTheRulesAndTheirBreaks) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    const CliRun plain =
        sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--fairness")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_TRUE(plain.out.endsWith(QStringLiteral("Rules of the field: none\nEvery rule holds.\n")))
        << plain.out.toStdString();
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--fairness"),
                                    QStringLiteral("--rest"), QStringLiteral("1"),
                                    QStringLiteral("--fair-places")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With rest 1 and --fair-places, the summary names rest 1 and then fair places. contains is
    // used rather than endsWith, so text may follow the summary.
    EXPECT_TRUE(run.out.contains(
        QStringLiteral("Rules of the field: rest 1, fair places\nEvery rule holds.\n")))
        << run.out.toStdString();
}

// Each bad value must end the run with exit code 2 and an error naming the flag and the value.
// Rest is bounded from 0 to 99 and channel spacing from 1 to 99.
TEST(DrawRulesCliTest, BadRuleValuesAreRefused) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--rest"), QStringLiteral("x")},
         "--rest: \"x\" is not a number of heats from 0 to 99."},
        {{QStringLiteral("--rest"), QStringLiteral("100")},
         "--rest: \"100\" is not a number of heats from 0 to 99."},
        {{QStringLiteral("--channel-spacing"), QStringLiteral("0")},
         "--channel-spacing: \"0\" is not a spacing from 1 to 99."},
        {{QStringLiteral("--rest")}, "--rest"},
    };
    // The last case gives --rest with no value. Its expected message is only the flag name, which
    // is all this test requires the error to contain.
    for (const auto& c : cases) {
        const CliRun run =
            sandbox.run(QStringList{QStringLiteral("generate"), roster} + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}

// The contest file keeps the rules and the timekeepers (as version 2): the
// draw is made again from its history, and a redraw keeps the rules without
// being told them again.
TEST(DrawRulesCliTest, TheContestFileKeepsTheRulesForVerifyAndRedraw) {
    CliSandbox sandbox;
    // Four rounds, so --from-round 3 falls inside the contest.
    const QString roster = sandbox.writeRoster(QStringLiteral("twelve.rx2"), header("4", "4", "3"),
                                               entriesOn(frequencies(12)));
    const QString saved = sandbox.path(QStringLiteral("cup.rxc"));
    ASSERT_EQ(sandbox
                  .run({QStringLiteral("generate"), roster, QStringLiteral("--rest"),
                        QStringLiteral("1"), QStringLiteral("--timekeepers"),
                        QStringLiteral("--save-contest"), saved})
                  .exitCode,
              0);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the saved file as plain JSON to check its version and stored rules without going
    // through the tool's own reader.
    const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(written[u"version"].toInt(), 2);
    EXPECT_EQ(written[u"rules"].toObject()[u"rest"].toInt(), 1);

    // verify is given only the file. Both stdout and stderr are printed on failure, since either
    // may hold its report.
    const CliRun verified = sandbox.run({QStringLiteral("verify"), saved});
    EXPECT_EQ(verified.exitCode, 0) << verified.out.toStdString() << verified.err.toStdString();

    // redraw gets no --rest or --timekeepers option, so rest 1 and timekeepers in its JSON can
    // only come from the saved file.
    const CliRun redrawn = sandbox.run({QStringLiteral("redraw"), saved, QStringLiteral("--from-round"),
                                        QStringLiteral("3"), QStringLiteral("--json")});
    ASSERT_EQ(redrawn.exitCode, 0) << redrawn.err.toStdString();
    const QJsonObject json = redrawn.json();
    EXPECT_EQ(json[u"rules"].toObject()[u"rest"].toInt(), 1);
    EXPECT_TRUE(json[u"rules"].toObject()[u"timekeepers"].toBool());
    // Rest is checked over the whole returned matrix, including the rounds before the redraw
    // point.
    EXPECT_EQ(restBreaks(heatsInFlyingOrder(json[u"matrix"].toArray()), 1), 0);
    EXPECT_EQ(countOf(json[u"ruleBreaks"].toArray(), QStringLiteral("rest")), 0);
}

// The rules Options keeps in the settings file steer generate as they steer
// the window's Generate!, until the command line gives rules of its own.
TEST(DrawRulesCliTest, TheSettingsRulesApplyUnlessTheCommandLineGivesAny) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    // The settings use CRLF lines. REST=1 turns rest on, and CHANNEL_SPACING=1 is the same value
    // the rules report when spacing is off.
    const QString settings =
        sandbox.write(QStringLiteral("rules.ini"), "[RULES]\r\nREST=1\r\nCHANNEL_SPACING=1\r\n");
    const QStringList generate{QStringLiteral("generate"), roster, QStringLiteral("--json"),
                               QStringLiteral("--config"), settings};
    const CliRun bySettings = sandbox.run(generate);
    ASSERT_EQ(bySettings.exitCode, 0) << bySettings.err.toStdString();
    const QJsonObject json = bySettings.json();
    EXPECT_EQ(json[u"rules"].toObject()[u"rest"].toInt(), 1);
    EXPECT_EQ(restBreaks(heatsInFlyingOrder(json[u"matrix"].toArray()), 1), 0);
    // A rule taken from the settings also starts the balanced repair, as --rest does.
    EXPECT_TRUE(json[u"balance"].toObject()[u"repair"].toBool());
    // The same draw as with --rest 1 and no settings.
    const CliRun byOption = sandbox.run({QStringLiteral("generate"), roster,
                                         QStringLiteral("--json"), QStringLiteral("--rest=1")});
    // The matrices must be equal, so REST=1 from the settings and --rest=1 on the command line
    // must feed the draw alike.
    EXPECT_EQ(byOption.json()[u"matrix"], json[u"matrix"]);

    // --rest 0 draws with every rule off, as before the rules.
    const CliRun off = sandbox.run(generate + QStringList{QStringLiteral("--rest=0")});
    const CliRun plain = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    EXPECT_EQ(off.json()[u"rules"].toObject()[u"rest"].toInt(), 0);
    EXPECT_EQ(off.json()[u"matrix"], plain.json()[u"matrix"]);
    // A draw with every rule off has no balance key at all, not a balance object with repair
    // false.
    EXPECT_FALSE(off.json().contains(QStringLiteral("balance")));
}
