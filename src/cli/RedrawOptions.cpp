#include "cli/RedrawOptions.h"

#include "core/FrequencyRule.h"
#include "core/ZoneMode.h"

#include <QStringList>

namespace rostrix {

QString RedrawOptions::usage() {
    return QStringLiteral(
        "Usage: rostrix-cli redraw CONTEST.rxc --from-round N [options]\n"
        "\n"
        "Draws the rounds from N onward again, keeping the rounds before N as they were\n"
        "flown and counting their meetings, for the current roster.\n"
        "\n"
        "  --from-round N            first round to draw again (rounds before it are kept)\n"
        "  --roster ROSTER.rx2       the current roster (default: the contest's own)\n"
        "  --balanced [--seed N]     draw the later rounds with the balanced draw\n"
        "  --budget N                the balanced draw's evaluations (default 30000000)\n"
        "  --zone-mode none|loose|strict   zone rule of the balanced draw\n"
        "                            (default: the configuration's zone mode)\n"
        "  --shared-frequencies 2.4,... frequencies whose pilots may fly together\n"
        "                            (default: the configuration's shared list)\n"
        "  --out FILE.rxc            write the redrawn contest (may be CONTEST.rxc itself)\n"
        "  --json                    print the contest as one JSON object\n"
        "\n"
        "Exit status: 0 every round placed, 3 a round went over the iteration limit,\n"
        "2 bad input, usage or an unreadable contest file.\n");
}

std::variant<RedrawOptions, QString> RedrawOptions::parse(const QStringList& arguments) {
    RedrawOptions options;
    bool haveContest = false;
    bool haveRound = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-")) {
            if (haveContest)
                return QStringLiteral("Only one contest file can be given (\"%1\" and \"%2\").")
                    .arg(options.contestPath, argument);
            options.contestPath = argument;
            haveContest = true;
            continue;
        }
        if (argument == QStringLiteral("--balanced")) {
            options.balanced = true;
            continue;
        }
        if (argument == QStringLiteral("--json")) {
            options.json = true;
            continue;
        }
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            options.helpWanted = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString flag = equals < 0 ? argument : argument.left(equals);
        const QStringList valueFlags = {QStringLiteral("--from-round"),
                                        QStringLiteral("--roster"),
                                        QStringLiteral("--seed"),
                                        QStringLiteral("--out"),
                                        QStringLiteral("--budget"),
                                        QStringLiteral("--zone-mode"),
                                        QStringLiteral("--shared-frequencies")};
        if (!valueFlags.contains(flag))
            return QStringLiteral("Unknown option \"%1\".").arg(argument);
        QString value;
        if (equals >= 0)
            value = argument.mid(equals + 1);
        else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QStringLiteral("--")))
            value = arguments[++i];
        else
            return QStringLiteral("Option %1 needs a value.").arg(flag);
        bool ok = true;
        if (flag == QStringLiteral("--from-round")) {
            options.fromRound = value.toInt(&ok);
            if (!ok || options.fromRound < 1)
                return QStringLiteral("--from-round needs a round number from 1 up, not \"%1\".")
                    .arg(value);
            haveRound = true;
        } else if (flag == QStringLiteral("--seed")) {
            options.seed = value.toULongLong(&ok);
            if (!ok)
                return QStringLiteral("--seed needs a whole number from 0 up, not \"%1\".")
                    .arg(value);
        } else if (flag == QStringLiteral("--budget")) {
            options.budget = value.toLongLong(&ok);
            if (!ok || *options.budget < 1)
                return QStringLiteral("--budget needs a whole number from 1 up, not \"%1\".")
                    .arg(value);
        } else if (flag == QStringLiteral("--zone-mode")) {
            if (!ZoneModeText::fromOption(value))
                return QStringLiteral("--zone-mode: expected none, loose or strict, not \"%1\".")
                    .arg(value);
            options.zoneMode = value;
        } else if (flag == QStringLiteral("--shared-frequencies")) {
            options.sharedFrequencies = FrequencyRule::parseList(value);
            for (const QString& frequency : *options.sharedFrequencies)
                if (!FrequencyRule::isWellFormed(frequency))
                    return QStringLiteral("--shared-frequencies: \"%1\" is not a frequency of "
                                          "three characters.")
                        .arg(frequency);
        } else if (flag == QStringLiteral("--roster")) {
            options.rosterPath = value;
        } else {
            options.outPath = value;
        }
    }
    if (options.helpWanted)
        return options;
    if (!haveContest)
        return QStringLiteral("No contest file given.");
    if (!haveRound)
        return QStringLiteral("--from-round N is needed.");
    if ((options.seed || options.budget || options.zoneMode) && !options.balanced)
        return QStringLiteral("--seed, --budget and --zone-mode go with --balanced.");
    return options;
}

} // namespace rostrix
