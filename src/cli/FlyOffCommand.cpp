#include "cli/FlyOffCommand.h"

#include "cli/CommandSettings.h"
#include "cli/ContestWriteBack.h"
#include "cli/ExitCode.h"
#include "cli/RunFiles.h"
#include "cli/ScoresCommand.h"
#include "contest/ContestJson.h"
#include "document/ContestDocumentFile.h"
#include "document/ContestEdits.h"
#include "scoring/FlyOffChange.h"
#include "scoring/FlyOffDraw.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace rostrix {

int FlyOffCommand::fail(const QString& message) {
    m_err << QStringLiteral("rostrix-cli: ") << message << Qt::endl;
    return ExitCode::BadInput;
}

QString FlyOffCommand::text(const Contest& contest) {
    const FlyOff& flyOff = contest.scores.flyOff;
    const auto name = [&](int pilot) { return contest.drawn.pilots[pilot].name; };
    QStringList finalists;
    for (const int pilot : flyOff.finalists)
        finalists.append(name(pilot));
    QString text = QStringLiteral("Fly-off of the top %1 places: %2 pilots (%3)\n")
                       .arg(flyOff.requested)
                       .arg(flyOff.finalists.size())
                       .arg(finalists.join(QStringLiteral(", ")));
    const ContestMatrix& matrix = flyOff.matrix;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        text += QStringLiteral("Fly-off round %1\n").arg(round);
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            QStringList pilots;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                if (const int pilot = matrix.at(round, heat, slot); pilot != EmptySlot)
                    pilots.append(name(pilot));
            text += QStringLiteral("  Heat %1: %2\n").arg(heat).arg(pilots.join(QStringLiteral(", ")));
        }
    }
    return text;
}

QJsonObject FlyOffCommand::json(const Contest& contest) {
    const FlyOff& flyOff = contest.scores.flyOff;
    QJsonArray finalists;
    for (const int pilot : flyOff.finalists)
        finalists.append(pilot);
    return {{QStringLiteral("requested"), flyOff.requested},
            {QStringLiteral("finalists"), finalists},
            {QStringLiteral("rounds"), ContestJson::matrixArray(flyOff.matrix)},
            {QStringLiteral("seed"), QString::number(flyOff.seed)}};
}

std::optional<QStringList> FlyOffCommand::sharedFrequencies(const FlyOffOptions& options,
                                                            const Contest& contest) {
    // The list given, else the one the contest was drawn with, else the
    // configuration's.
    if (options.sharedFrequencies)
        return *options.sharedFrequencies;
    if (!contest.sharedFrequencies.isEmpty())
        return contest.sharedFrequencies;
    const std::optional<Settings> settings = CommandSettings::read(options.configPath, m_err);
    if (!settings)
        return std::nullopt;
    return settings->sharedFrequencies;
}

int FlyOffCommand::run(const FlyOffOptions& options) {
    RunFiles files;
    files.addInput(options.contestPath, RunFiles::contestRead(), QStringLiteral("--out"));
    files.addInput(CommandSettings::pathFor(options.configPath), RunFiles::settingsRead());
    files.addOutput(options.outPath.value_or(QString()), QStringLiteral("--out"));
    if (const std::optional<QString> clash = files.clash())
        return fail(*clash);
    FileStamp readStamp;
    ContestDocument document;
    if (const std::optional<QString> problem =
            ContestDocumentFile::open(document, options.contestPath, &readStamp))
        return fail(QStringLiteral("cannot open the contest \"%1\": %2")
                        .arg(options.contestPath, *problem));
    const Contest& contest = document.contest();
    if (FlyOffChange::dropsResults(contest.scores) && !options.replace)
        return fail(QStringLiteral("the fly-off of \"%1\" already has results; give --replace to "
                                   "draw it again and drop them.")
                        .arg(options.contestPath));
    const std::optional<QStringList> shared = sharedFrequencies(options, contest);
    if (!shared)
        return ExitCode::BadInput;
    const FlyOffChange change =
        FlyOffChange::draw(ScoresCommand::view(contest), options.places, options.rounds, *shared,
                           options.seed.value_or(FlyOffDraw::DefaultSeed), options.replace);
    if (change.outcome != FlyOffChange::Outcome::Drawn)
        return fail(change.reason);
    const Standings& preliminary = change.preliminary;
    ContestEdits::changeScores(document, FlyOffChange::editName(), change.scores);
    if (!preliminary.complete)
        m_err << QStringLiteral("rostrix-cli: the preliminary standings are provisional (%1 "
                                "results missing).")
                     .arg(preliminary.missing.size())
              << Qt::endl;
    if (options.json)
        m_out << QString::fromUtf8(QJsonDocument(json(contest)).toJson(QJsonDocument::Compact))
              << Qt::endl;
    else
        m_out << text(contest);
    m_out.flush();
    if (options.outPath)
        return ContestWriteBack::save(
            {*options.outPath, options.contestPath, readStamp, QStringLiteral("the fly-off")},
            document, options.json ? m_err : m_out, m_err);
    return ExitCode::Success;
}

} // namespace rostrix
