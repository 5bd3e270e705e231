/*
 * Builds the standings table, the team table and the status line from a Standings snapshot. The
 * constructor and refresh() compute that snapshot from the document's view; nothing else updates
 * it, so refresh() must be called after the scores change. Each line of lines() matches headings()
 * column by column: rank, pilot, one column per preliminary and fly-off round, penalty and total.
 */
#include "results/StandingsViewModel.h"

#include "scoring/ScoreRounding.h"

namespace rostrix {

namespace {

// So many missing results are named in the status line; the rest counted.
constexpr int NamedMissing = 8;

// Fly-off rounds count on from the preliminary ones: with 6 preliminary rounds, round 7 is "F1"
// and round 3 is "R3".
QString roundHeading(const Standings& standings, int round) {
    return round > standings.preliminaryRounds
               ? QStringLiteral("F%1").arg(round - standings.preliminaryRounds)
               : QStringLiteral("R%1").arg(round);
}

// The same numbering as roundHeading(), written out for the status line: round 7 after 6
// preliminary rounds is "fly-off 1".
QString roundName(const Standings& standings, int round) {
    return round > standings.preliminaryRounds
               ? QStringLiteral("fly-off %1").arg(round - standings.preliminaryRounds)
               : QStringLiteral("round %1").arg(round);
}

} // namespace

StandingsViewModel::StandingsViewModel(const ScoreDocument& document) : m_document(document) {
    refresh();
}

void StandingsViewModel::refresh() {
    m_standings = Standings::of(m_document.view());
}

// Round columns run to the preliminary plus fly-off rounds the standings know of.
QStringList StandingsViewModel::headings() const {
    QStringList headings{QStringLiteral("Rank"), QStringLiteral("Pilot")};
    for (int round = 1; round <= m_standings.preliminaryRounds + m_standings.flyOffRounds; ++round)
        headings.append(roundHeading(m_standings, round));
    headings.append({QStringLiteral("Penalty"), QStringLiteral("Total")});
    return headings;
}

QList<QList<StandingsCell>> StandingsViewModel::lines() const {
    QList<QList<StandingsCell>> lines;
    const GeneratedContest& drawn = m_document.drawn();
    // Pilots are listed in the order Standings gives them.
    for (const PilotStanding& standing : m_standings.pilots) {
        QList<StandingsCell> line;
        line.append({QString::number(standing.rank)});
        QString name = drawn.pilots[standing.pilot].name;
        if (standing.withdrawn)
            name += QStringLiteral(" (withdrawn)");
        line.append({name});
        for (int round = 1; round <= standing.scores.size(); ++round) {
            // Cells are indexed by pilot number and then round - 1.
            const ScoreCell& cell = m_standings.cells[static_cast<std::size_t>(standing.pilot)]
                                                     [static_cast<std::size_t>(round - 1)];
            StandingsCell shown;
            // A missing result shows "?"; a score shows rounded and is struck when its round is
            // one of the pilot's discards; a round with neither shows empty.
            if (cell.missing) {
                shown.text = QStringLiteral("?");
                shown.missing = true;
            } else if (const std::optional<double>& score = standing.scores[round - 1]) {
                shown.text = ScoreRounding::text(*score);
                shown.struck = standing.discarded.contains(round);
            }
            line.append(shown);
        }
        // A zero penalty shows as an empty cell.
        line.append(
            {standing.penalties != 0 ? ScoreRounding::text(standing.penalties) : QString()});
        line.append({ScoreRounding::text(standing.total), false, true});
        lines.append(line);
    }
    return lines;
}

QStringList StandingsViewModel::teamHeadings() const {
    return {QStringLiteral("Rank"), QStringLiteral("Team"), QStringLiteral("Pilots"),
            QStringLiteral("Total")};
}

QList<QStringList> StandingsViewModel::teamLines() const {
    QList<QStringList> lines;
    for (const TeamStanding& team : m_standings.teams) {
        QStringList names;
        for (const int pilot : team.pilots)
            names.append(m_document.drawn().pilots[pilot].name);
        // The team's zone serves as its name, followed by its pilots' names.
        lines.append({QString::number(team.rank), team.zone, names.join(QStringLiteral(", ")),
                      ScoreRounding::text(team.total)});
    }
    return lines;
}

QString StandingsViewModel::status() const {
    // No flown round gives its own message before any count.
    if (m_standings.flownRounds == 0)
        return QStringLiteral("No results yet.");
    const QString after = m_standings.flownRounds == 1
                              ? QStringLiteral("after round 1")
                              : QStringLiteral("after %1 rounds").arg(m_standings.flownRounds);
    // " of N" is added only while preliminary rounds remain, e.g. "after 4 rounds of 6".
    const QString ofAll = m_standings.flownRounds < m_standings.preliminaryRounds
                              ? QStringLiteral(" of %1").arg(m_standings.preliminaryRounds)
                              : QString();
    // Final only when every preliminary round is flown and every fly-off round too, as well as
    // every result being in.
    const bool allFlown =
        ofAll.isEmpty() && m_standings.flownFlyOffRounds == m_standings.flyOffRounds;
    if (m_standings.complete && allFlown)
        return QStringLiteral("Final standings: every result of the %1 rounds is in.")
            .arg(m_standings.preliminaryRounds + m_standings.flownFlyOffRounds);
    if (m_standings.complete)
        return QStringLiteral("Standings %1%2; every result of the flown rounds is in.")
            .arg(after, ofAll);
    QStringList named;
    // The first NamedMissing results are named and the rest counted: 11 missing results name 8 and
    // add "and 3 more".
    for (qsizetype i = 0; i < m_standings.missing.size() && i < NamedMissing; ++i) {
        const MissingResult& missing = m_standings.missing[i];
        named.append(QStringLiteral("%1: %2").arg(roundName(m_standings, missing.round),
                                                  m_document.drawn().pilots[missing.pilot].name));
    }
    if (m_standings.missing.size() > NamedMissing)
        named.append(QStringLiteral("and %1 more").arg(m_standings.missing.size() - NamedMissing));
    return QStringLiteral("Provisional %1%2: %3 missing (%4).")
        .arg(after, ofAll,
             m_standings.missing.size() == 1
                 ? QStringLiteral("1 result is")
                 : QStringLiteral("%1 results are").arg(m_standings.missing.size()),
             named.join(QStringLiteral(", ")));
}

} // namespace rostrix
