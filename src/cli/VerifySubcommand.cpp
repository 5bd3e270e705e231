/*
 * Runs the "verify" command: it loads a contest file, replays its recorded draw history through
 * DrawReplay into a verdict, and checks the draw's rules of the field through DrawFairness. The
 * verdict and the rules report print together, as text or as one compact JSON object. historyText
 * turns the draw steps into one readable line for both forms. drawnZoneMode picks the zone mode
 * that DrawFairness checks the caps against. The exit status depends on the verdict alone.
 */
#include "cli/VerifySubcommand.h"

#include "contest/ContestFile.h"
#include "contest/DrawFairness.h"
#include "contest/DrawReplay.h"
#include "cli/RulesJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace rostrix {

QString VerifySubcommand::summary() const {
    return QStringLiteral("checks that a contest's draw is the one its recorded history makes "
                          "(exit status 5 when it is not)");
}

QString VerifySubcommand::description() const {
    return QStringLiteral(
        "Makes the draw of a contest file again from its recorded history (the\n"
        "generation, every balanced draw with its seed, every redraw and hand swap)\n"
        "and compares it with the file's draw place by place. Prints the draw's\n"
        "fingerprint, as the printouts and the contest page show it, and whether the\n"
        "draw matches; when it does not, the places that differ. A contest file that\n"
        "records the fingerprint it was saved with (files with rules of the field,\n"
        "timekeepers, scores or an imported draw) must also still hold that draw;\n"
        "other files have the fingerprint worked out from their draw. Then the rules\n"
        "report: the rules of the field the contest was drawn with and every break\n"
        "of any rule in the draw as it stands (the frequency rule and the zone caps\n"
        "always), hand swaps and older files included. Rule breaks do not change\n"
        "the exit status; --json lists them under \"ruleBreaks\".");
}

QList<QCommandLineOption> VerifySubcommand::options() const {
    return {CommonOptions::json()};
}

// A missing file and a second file are both errors here; no option other than --json is read.
std::variant<VerifyOptions, QString> VerifySubcommand::read(CommandLine& line) const {
    const QStringList files = line.positionals();
    if (files.isEmpty())
        return QStringLiteral("name the contest file to verify.");
    if (files.size() > 1)
        return QStringLiteral("verify takes one contest file (\"%1\" is one too many).")
            .arg(files[1]);
    VerifyOptions options;
    options.contestPath = files.first();
    options.json = line.json();
    return options;
}

// Steps are described oldest first, but the hand swaps are only counted and then named once at the
// end. For example, Generate, Swap, Balance seed 7, Swap gives "generated, balanced with seed 7, 2
// hand swaps".
QString VerifySubcommand::historyText(const Contest& contest) {
    QStringList parts;
    int swaps = 0;
    for (const DrawStep& step : contest.steps) {
        switch (step.kind) {
        case DrawStep::Kind::Generate:
            parts.append(QStringLiteral("generated"));
            break;
        case DrawStep::Kind::Balance:
            parts.append(QStringLiteral("balanced with seed %1").arg(step.seed));
            break;
        case DrawStep::Kind::Redraw:
            // A balanced redraw also names its seed; a greedy one names only the first round drawn
            // again.
            parts.append(step.balanced ? QStringLiteral("rounds %1 on drawn again, balanced with "
                                                        "seed %2")
                                             .arg(step.fromRound)
                                             .arg(step.seed)
                                       : QStringLiteral("rounds %1 on drawn again")
                                             .arg(step.fromRound));
            break;
        case DrawStep::Kind::Swap:
            ++swaps;
            break;
        case DrawStep::Kind::Import:
            parts.append(QStringLiteral("imported from a CSV file"));
            break;
        }
    }
    if (swaps > 0)
        parts.append(swaps == 1 ? QStringLiteral("1 hand swap")
                                : QStringLiteral("%1 hand swaps").arg(swaps));
    return parts.join(QStringLiteral(", "));
}

// The recorded fingerprint appears only when the file has one that differs from the current
// draw's.
QString VerifySubcommand::verdictText(const DrawVerdict& verdict, const Contest& contest) {
    QString text = QStringLiteral("Contest: %1\nDraw: %2\n").arg(contest.info.name, verdict.fingerprint);
    if (!verdict.recordedFingerprint.isEmpty() && verdict.recordedFingerprint != verdict.fingerprint)
        text += QStringLiteral("Recorded in the file: %1\n").arg(verdict.recordedFingerprint);
    text += QStringLiteral("History: %1\n").arg(historyText(contest));
    // A match returns before the lines of differences, so those lines follow only a mismatch.
    if (verdict.matches)
        return text + QStringLiteral("The draw matches: its history makes this very draw.\n");
    // An earlierRevision above 0 changes the wording from "does not match" to "cannot be checked".
    // An empty remade fingerprint says the history could not be replayed.
    if (verdict.earlierRevision > 0)
        text += QStringLiteral("The draw cannot be checked: ");
    else
        text += QStringLiteral("The draw does not match: ");
    text += verdict.remadeFingerprint.isEmpty()
                ? QStringLiteral("its history cannot be made again.\n")
                : QStringLiteral("its history makes %1.\n").arg(verdict.remadeFingerprint);
    for (const QString& difference : verdict.differences)
        text += QStringLiteral("  ") + difference + QLatin1Char('\n');
    return text;
}

// Keys whose values would be empty or 0 are left out, so a reader tests for them before using
// them; "differences" is always present, possibly as an empty array.
QJsonObject VerifySubcommand::verdictJson(const DrawVerdict& verdict, const Contest& contest) {
    QJsonObject object{{QStringLiteral("contest"), contest.info.name},
                       {QStringLiteral("matches"), verdict.matches},
                       {QStringLiteral("fingerprint"), verdict.fingerprint},
                       {QStringLiteral("history"), historyText(contest)},
                       {QStringLiteral("differences"), QJsonArray::fromStringList(verdict.differences)}};
    if (!verdict.remadeFingerprint.isEmpty())
        object.insert(QStringLiteral("remadeFingerprint"), verdict.remadeFingerprint);
    if (!verdict.recordedFingerprint.isEmpty())
        object.insert(QStringLiteral("recordedFingerprint"), verdict.recordedFingerprint);
    if (verdict.earlierRevision > 0)
        object.insert(QStringLiteral("earlierRevision"), verdict.earlierRevision);
    return object;
}

// The last Balance or balanced Redraw step decides the mode. A later greedy Redraw changes
// nothing, so Balance in some mode followed by a greedy Redraw still gives that mode; with no
// balanced step the mode is None.
ZoneMode VerifySubcommand::drawnZoneMode(const Contest& contest) {
    // The zone caps are those of the last balanced draw; the greedy draw
    // keeps none.
    ZoneMode mode = ZoneMode::None;
    for (const DrawStep& step : contest.steps)
        if (step.kind == DrawStep::Kind::Balance ||
            (step.kind == DrawStep::Kind::Redraw && step.balanced))
            mode = step.zoneMode;
    return mode;
}

int VerifySubcommand::run(const VerifyOptions& options, CommandContext& context) const {
    std::optional<DrawFingerprint> recorded;
    // recorded is filled by the loader with the fingerprint the file was saved with, if it has
    // one, and the verdict compares against it.
    const std::variant<Contest, QString> loaded =
        ContestFile::load(options.contestPath, nullptr, &recorded);
    if (const QString* problem = std::get_if<QString>(&loaded)) {
        context.err << QStringLiteral("rostrix-cli: cannot open the contest \"%1\": %2")
                           .arg(options.contestPath, *problem)
                    << Qt::endl;
        // An unreadable file ends the command before any replay, with the bad-input exit status.
        return ExitCode::BadInput;
    }
    const Contest& contest = std::get<Contest>(loaded);
    const DrawVerdict verdict = DrawReplay::verify(contest, recorded);
    // The rules are checked on the draw as it stands, whatever the replay found.
    const DrawFairness fairness(contest.drawn, contest.withdrawn, contest.sharedFrequencies,
                                drawnZoneMode(contest), contest.rules, contest.channelList,
                                contest.steps);
    if (options.json) {
        QJsonObject object = verdictJson(verdict, contest);
        object.insert(QStringLiteral("rules"), RulesJson::rules(contest.rules));
        object.insert(QStringLiteral("ruleBreaks"), RulesJson::breaks(fairness.ruleBreaks()));
        context.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    } else {
        context.out << verdictText(verdict, contest) << fairness.rulesReportText();
    }
    // Rule breaks never change the exit status; only a draw that differs does.
    return verdict.matches ? ExitCode::Success : ExitCode::DrawDiffers;
}

} // namespace rostrix
