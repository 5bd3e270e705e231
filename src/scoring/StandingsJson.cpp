/*
 * Writes the standings as one JSON object. It holds the pilot lines in rank order, the team lines,
 * the missing results and the completeness flag. Pilot names are looked up in the drawn contest by
 * each standing's pilot index.
 */
#include "scoring/StandingsJson.h"

#include <QJsonArray>

namespace rostrix {

namespace {

// Used for the discarded round numbers and for a team's counted pilot indices, kept in their given
// order.
QJsonArray integers(const QList<int>& values) {
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

// `standing.pilot` must be a valid index into drawn.pilots, because the name is read from it
// directly.
QJsonObject pilotObject(const PilotStanding& standing, const GeneratedContest& drawn) {
    QJsonArray rounds;
    for (const std::optional<double>& score : standing.scores)
        rounds.append(score ? QJsonValue(*score) : QJsonValue(QJsonValue::Null));
    return QJsonObject{{QStringLiteral("pilot"), standing.pilot},
                       {QStringLiteral("name"), drawn.pilots[standing.pilot].name},
                       {QStringLiteral("total"), standing.total},
                       {QStringLiteral("rank"), standing.rank},
                       {QStringLiteral("rounds"), rounds},
                       {QStringLiteral("discarded"), integers(standing.discarded)},
                       {QStringLiteral("penalties"), standing.penalties}};
}

} // namespace

QJsonObject StandingsJson::write(const Standings& standings, const GeneratedContest& drawn) {
    QJsonArray pilots;
    for (const PilotStanding& standing : standings.pilots)
        pilots.append(pilotObject(standing, drawn));
    QJsonArray teams;
    for (const TeamStanding& team : standings.teams)
        teams.append(QJsonObject{{QStringLiteral("zone"), team.zone},
                                 {QStringLiteral("total"), team.total},
                                 {QStringLiteral("rank"), team.rank},
                                 {QStringLiteral("pilots"), integers(team.pilots)}});
    QJsonArray missing;
    for (const MissingResult& result : standings.missing)
        missing.append(QJsonObject{{QStringLiteral("round"), result.round},
                                   {QStringLiteral("pilot"), result.pilot}});
    return QJsonObject{{QStringLiteral("standings"), pilots},
                       {QStringLiteral("teams"), teams},
                       {QStringLiteral("complete"), standings.complete},
                       {QStringLiteral("missing"), missing}};
}

} // namespace rostrix
