#include "cli/CliTestSupport.h"
#include "cli/CommandTable.h"
#include "cli/TerminalSafeDevice.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// How the help starts each option's line: "  -h, --help", "  --seed N".
QStringList optionHeads(const Command& command) {
    QStringList heads;
    for (const QCommandLineOption& option : command.optionsWithHelp()) {
        QStringList names;
        for (const QString& name : option.names())
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        QString head = QStringLiteral("\n  ") + names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            head += QLatin1Char(' ') + option.valueName();
        heads.append(head);
    }
    return heads;
}

} // namespace

// Every command answers --help, -h and "help NAME" with its usage, every
// option it takes and the one table of exit statuses; the overview names
// every command.
TEST(CommandLayerTest, EveryCommandExplainsItselfAndItsOptions) {
    CliSandbox sandbox;
    const CliRun overview = sandbox.run({QStringLiteral("--help")});
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_TRUE(overview.out.contains(ExitCode::helpText())) << overview.out.toStdString();
    for (const Command* command : CommandTable::all()) {
        SCOPED_TRACE(command->name().toStdString());
        EXPECT_TRUE(overview.out.contains(QStringLiteral("  ") + command->name() + QLatin1Char(' ')));
        const QStringList asks[] = {{command->name(), QStringLiteral("--help")},
                                    {command->name(), QStringLiteral("-h")},
                                    {QStringLiteral("help"), command->name()}};
        for (const QStringList& ask : asks) {
            const CliRun help = sandbox.run(ask);
            EXPECT_EQ(help.exitCode, 0);
            EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: rostrix-cli ") + command->name()))
                << help.out.toStdString();
            for (const QString& head : optionHeads(*command))
                EXPECT_TRUE(help.out.contains(head)) << head.toStdString();
            EXPECT_TRUE(help.out.endsWith(ExitCode::helpText()));
            EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        }
    }
}

// An option several commands share is read and checked the same way by
// each: the same value gives the same message and the same exit status.
TEST(CommandLayerTest, ASharedOptionMeansTheSameInEveryCommand) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    const QString contest = sandbox.path(QStringLiteral("cup.rxc"));
    ASSERT_EQ(sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--save-contest"),
                           contest})
                  .exitCode,
              0);
    const QString missing = sandbox.path(QStringLiteral("none.ini"));
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{QStringLiteral("--budget"), QStringLiteral("0")},
         QStringLiteral("--budget: \"0\" is not a number of evaluations from 1 to 2000000000, the "
                        "most a balanced draw may spend (about a minute of work).")},
        // Once accepted by redraw and run for days.
        {{QStringLiteral("--budget=9223372036854775807")},
         QStringLiteral("--budget: \"9223372036854775807\" is not a number of evaluations from 1 "
                        "to 2000000000")},
        {{QStringLiteral("--budget"), QStringLiteral("2000000001")},
         QStringLiteral("--budget: \"2000000001\" is not a number of evaluations")},
        {{QStringLiteral("--seed"), QStringLiteral(" 7x")},
         QStringLiteral("--seed: \" 7x\" is not a whole number.")},
        {{QStringLiteral("--zone-mode"), QStringLiteral("sideways")},
         QStringLiteral("--zone-mode: expected none, loose or strict, not \"sideways\".")},
        {{QStringLiteral("--shared-frequencies"), QStringLiteral("2.4,24")},
         QStringLiteral("--shared-frequencies: \"24\" is not a frequency of three characters.")},
        {{QStringLiteral("--max-iterations"), QStringLiteral("0")},
         QStringLiteral("The iteration limit must be a whole number from 1 to 32767, not \"0\".")},
        {{QStringLiteral("--max-iterations"), QStringLiteral("40000")},
         QStringLiteral("The iteration limit must be a whole number from 1 to 32767, not "
                        "\"40000\".")},
        {{QStringLiteral("--config"), missing},
         QStringLiteral("cannot read the configuration file \"%1\": File not found").arg(missing)},
        {{QStringLiteral("--json=yes")}, QStringLiteral("Option --json takes no value.")},
        {{QStringLiteral("--config")}, QStringLiteral("Option --config needs a value.")},
    };
    const QStringList commands[] = {
        {QStringLiteral("generate"), roster, QStringLiteral("--balanced")},
        {QStringLiteral("redraw"), contest, QStringLiteral("--from-round=2"),
         QStringLiteral("--balanced")},
    };
    for (const auto& c : cases) {
        for (const QStringList& command : commands) {
            SCOPED_TRACE((command + c.arguments).join(QLatin1Char(' ')).toStdString());
            const CliRun run = sandbox.run(command + c.arguments);
            EXPECT_EQ(run.exitCode, ExitCode::BadInput);
            EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        }
    }
}

// A redraw takes --max-iterations as generate does, and keeps the limit it
// was drawn with in the contest file.
TEST(CommandLayerTest, RedrawTakesTheIterationLimit) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    const QString contest = sandbox.path(QStringLiteral("cup.rxc"));
    ASSERT_EQ(sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--save-contest"),
                           contest})
                  .exitCode,
              0);
    const QString out = sandbox.path(QStringLiteral("day.rxc"));
    const CliRun run = sandbox.run({QStringLiteral("redraw"), contest, QStringLiteral("--from-round"),
                                    QStringLiteral("2"), QStringLiteral("--max-iterations"),
                                    QStringLiteral("777"), QStringLiteral("--json"),
                                    QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.json()[u"maxIterations"].toInt(), 777);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object()[u"iterationLimit"].toInt(), 777);
}

// Control characters reach the terminal only as visible escapes; line ends
// and tabs pass, and JSON keeps its meaning.
TEST(CommandLayerTest, ControlCharactersBecomeVisibleEscapes) {
    const struct {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"Ann\x1b[2JLee\n", "Ann\\x1b[2JLee\n"},
        {"\x1b]0;owned\x07 Bo\tRay\r\n", "\\x1b]0;owned\\x07 Bo\tRay\n"},
        {"cut\rover", "cut\\x0dover"},
        {"end\r", "end\\x0d"},
        {"C1 \xc2\x9b" "2J and \xc2\xa3 stays", "C1 \\u009b2J and \xc2\xa3 stays"},
        {"del\x7f nul", "del\\u007f nul"},
        {"{\"name\":\"A\\u001b\xc2\x85\"}", "{\"name\":\"A\\u001b\\u0085\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        QByteArray pending;
        QByteArray whole = TerminalSafeDevice::visible(c.in, pending);
        whole += TerminalSafeDevice::finish(pending);
        EXPECT_EQ(whole, c.out);
        // The same bytes written one at a time come out the same.
        QByteArray piecewise;
        for (const char byte : c.in)
            piecewise += TerminalSafeDevice::visible(QByteArray(1, byte), pending);
        piecewise += TerminalSafeDevice::finish(pending);
        EXPECT_EQ(piecewise, c.out);
    }
}

// Names from a roster or a contest file cannot clear the screen or retitle
// the terminal through generate or redraw; the JSON holds them as they are.
TEST(CommandLayerTest, NamesWithEscapeCodesAreShownNotObeyed) {
    CliSandbox sandbox;
    QStringList entries = entriesOn(sixFrequencies());
    entries[0] = QStringLiteral("[A01] - {Z} - Ann\x1b[2J Lee");
    entries[1] = QStringLiteral("[B02] - {Z} - Bo\x1b]0;owned\x07 Ray");
    entries.append(QStringLiteral("\x1b[31mnot an entry"));
    const QString roster = sandbox.writeRoster(QStringLiteral("cup.rx2"), header("2", "2", "3"), entries);
    const QString contest = sandbox.path(QStringLiteral("cup.rxc"));
    const CliRun generated = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--round-cards"),
                                          QStringLiteral("--save-contest"), contest});
    const CliRun redrawn = sandbox.run({QStringLiteral("redraw"), contest, QStringLiteral("--from-round"),
                                        QStringLiteral("2")});
    for (const CliRun& run : {generated, redrawn}) {
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const QString& text : {run.out, run.err}) {
            EXPECT_FALSE(text.contains(QChar(0x1b)));
            EXPECT_FALSE(text.contains(QChar(0x07)));
        }
        EXPECT_TRUE(run.out.contains(QStringLiteral("Ann\\x1b[2J Lee"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("Bo\\x1b]0;owned\\x07 Ray")));
    }
    EXPECT_TRUE(generated.err.contains(QStringLiteral("\\x1b[31mnot an entry")))
        << generated.err.toStdString();
    const CliRun json = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0);
    EXPECT_FALSE(json.out.contains(QChar(0x1b)));
    QStringList names;
    for (const QJsonValue& pilot : json.json()[u"pilots"].toArray())
        names.append(pilot.toObject()[u"name"].toString());
    EXPECT_TRUE(names.contains(QStringLiteral("Ann\x1b[2J Lee"))) << names.join(u'|').toStdString();
}
