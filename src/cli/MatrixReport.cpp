#include "cli/MatrixReport.h"

#include "cli/MatrixWorksheet.h"
#include "contest/ContestJson.h"

#include <QJsonArray>

namespace rostrix {

namespace {

// The worksheet's text of a place, with "-" standing for an empty one.
QString slotText(const GeneratedContest& contest, qint16 index) {
    const QString text = MatrixWorksheet::slotText(contest, index);
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

QString MatrixReport::text(const GeneratedContest& contest, const QString& status) {
    const ContestMatrix& matrix = contest.matrix;
    QString out;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        out += QStringLiteral("Round %1\n").arg(round);
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            QStringList pilots;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                pilots.append(slotText(contest, matrix.at(round, heat, slot)));
            out += QStringLiteral("  Heat %1: ").arg(heat) + pilots.join(QStringLiteral(" | ")) +
                   QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }
    out += status + QLatin1Char('\n');
    return out;
}

QJsonObject MatrixReport::json(const GeneratedContest& contest, const GenerationResult& result,
                               int conflictBoundary, const QString& status) {
    QJsonArray pilots;
    for (const PilotRecord& pilot : contest.pilots)
        pilots.append(QJsonObject{{QStringLiteral("name"), pilot.name},
                                  {QStringLiteral("frequency"), pilot.frequency},
                                  {QStringLiteral("zone"), pilot.zone}});
    QJsonArray iterations;
    for (const int count : result.roundIterations)
        iterations.append(count);
    return QJsonObject{
        {QStringLiteral("pilots"), pilots},
        {QStringLiteral("conflictBoundary"), conflictBoundary},
        {QStringLiteral("minimumHeats"), result.minimumHeats},
        {QStringLiteral("rounds"), result.rounds},
        {QStringLiteral("heats"), result.heats},
        {QStringLiteral("contestants"), result.contestants},
        {QStringLiteral("maxIterations"), result.iterationLimit},
        {QStringLiteral("matrix"), ContestJson::matrixArray(contest.matrix)},
        {QStringLiteral("iterations"), iterations},
        {QStringLiteral("largestIterations"), result.largestIterations},
        {QStringLiteral("complete"), result.outcome == GenerationOutcome::Completed},
        {QStringLiteral("status"), status},
    };
}

} // namespace rostrix
