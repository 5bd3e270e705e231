/*
 * Builds the printed result tables from the computed standings and the drawn contest. Each public
 * method fills a RoundGrid whose row 0 holds bold, centred headings, with body rows following in
 * the order of the standings' own lists. The standings table gets each round cell from scoreText,
 * while the round tables read the per-pilot, per-round score cells directly. Round numbers are
 * 1-based throughout, so cell and score lists are indexed with round - 1, and any round above
 * preliminaryRounds counts as a fly-off.
 */
#include "paper/ScorePrintouts.h"

#include "scoring/ResultText.h"
#include "scoring/ScoreRounding.h"

namespace rostrix {

namespace {

// The grid gets one row more than bodyRows for the heading row, so with zero body rows it holds
// just the headings.
RoundGrid tableWithHeadings(const QStringList& headings, int bodyRows) {
    RoundGrid grid(bodyRows + 1, static_cast<int>(headings.size()));
    for (int column = 0; column < headings.size(); ++column) {
        grid.setText(0, column, headings[column]);
        grid.setBold(0, column, true);
        grid.setCentred(0, column, true);
    }
    return grid;
}

// standing.pilot indexes drawn.pilots directly, so the standings and the drawn contest must number
// pilots the same way.
QString pilotText(const GeneratedContest& drawn, const PilotStanding& standing) {
    const QString name = drawn.pilots[standing.pilot].name;
    return standing.withdrawn ? name + QStringLiteral(" (withdrawn)") : name;
}

// Fly-off rounds are numbered from 1 again: with 5 preliminary rounds, round 7 becomes "Fly-off
// No. 2".
QString roundName(const Standings& standings, int round) {
    return round > standings.preliminaryRounds
               ? QStringLiteral("Fly-off No. %1").arg(round - standings.preliminaryRounds)
               : QStringLiteral("Round No. %1").arg(round);
}

// Returns true as soon as any pilot has a score in the round; a round with no score in any cell
// gives false, and rounds() then skips it.
bool roundHasScores(const Standings& standings, int round) {
    for (const auto& cells : standings.cells)
        if (cells[static_cast<std::size_t>(round - 1)].score)
            return true;
    return false;
}

// Holds one body row per missing result, in the order of standings.missing, each with the round's
// short heading ("R3" or "F1") and the pilot's name.
ScoreTable missingTable(const Standings& standings, const GeneratedContest& drawn) {
    ScoreTable table{QStringLiteral("Missing Results"),
                     tableWithHeadings({QStringLiteral("Round"), QStringLiteral("Pilot")},
                                       static_cast<int>(standings.missing.size()))};
    for (qsizetype i = 0; i < standings.missing.size(); ++i) {
        const MissingResult& missing = standings.missing[i];
        const int row = static_cast<int>(i) + 1;
        table.grid.setText(row, 0, ScorePrintouts::roundHeading(standings, missing.round));
        table.grid.setText(row, 1, drawn.pilots[missing.pilot].name);
    }
    return table;
}

} // namespace

QString ScorePrintouts::standingsTitle(const Standings& standings) {
    return standings.complete ? QStringLiteral("Standings")
                              : QStringLiteral("Standings (provisional)");
}

QString ScorePrintouts::roundTitle(const Standings& standings, int round) {
    return roundName(standings, round) + QStringLiteral(" Scores");
}

QString ScorePrintouts::roundHeading(const Standings& standings, int round) {
    return round > standings.preliminaryRounds
               ? QStringLiteral("F%1").arg(round - standings.preliminaryRounds)
               : QStringLiteral("R%1").arg(round);
}

// The cell's missing flag is checked before the standing's score, so a missing result prints "?"
// whatever the score list holds; only then does an absent score print empty. Discarded rounds are
// matched by the same 1-based round number.
QString ScorePrintouts::scoreText(const Standings& standings, const PilotStanding& standing,
                                  int round) {
    const ScoreCell& cell =
        standings
            .cells[static_cast<std::size_t>(standing.pilot)][static_cast<std::size_t>(round - 1)];
    if (cell.missing)
        return QStringLiteral("?");
    const std::optional<double>& score = standing.scores[round - 1];
    if (!score)
        return {};
    const QString text = ScoreRounding::text(*score);
    return standing.discarded.contains(round) ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// Columns run Rank, Pilot, one per round, then Penalty and Total, with a "Prelim." column put
// before the first fly-off round only when flyOffScored() holds. With 3 preliminary rounds and 1
// scored fly-off this gives Rank, Pilot, R1, R2, R3, Prelim., F1, Penalty, Total.
std::vector<ScoreTable> ScorePrintouts::standings(const Standings& standings,
                                                  const GeneratedContest& drawn) {
    const int allRounds = standings.preliminaryRounds + standings.flyOffRounds;
    const bool flyOff = standings.flyOffScored();
    QStringList headings{QStringLiteral("Rank"), QStringLiteral("Pilot")};
    for (int round = 1; round <= allRounds; ++round) {
        if (flyOff && round == standings.preliminaryRounds + 1)
            headings.append(QStringLiteral("Prelim."));
        headings.append(roundHeading(standings, round));
    }
    headings.append({QStringLiteral("Penalty"), QStringLiteral("Total")});
    ScoreTable table{standingsTitle(standings),
                     tableWithHeadings(headings, static_cast<int>(standings.pilots.size()))};
    for (qsizetype i = 0; i < standings.pilots.size(); ++i) {
        const PilotStanding& standing = standings.pilots[i];
        const int row = static_cast<int>(i) + 1;
        int column = 0;
        table.grid.setText(row, column++, QString::number(standing.rank));
        table.grid.setText(row, column++, pilotText(drawn, standing));
        for (int round = 1; round <= allRounds; ++round) {
            // This must test the same condition as the heading loop above, or every later cell
            // would sit under the wrong heading.
            if (flyOff && round == standings.preliminaryRounds + 1)
                table.grid.setText(row, column++, ScoreRounding::text(standing.preliminaryTotal));
            table.grid.setCentred(row, column, true);
            table.grid.setText(row, column++, scoreText(standings, standing, round));
        }
        // A zero penalty leaves the cell blank, but it is still centred and the column still
        // advances, so Total lands under its own heading.
        if (standing.penalties != 0)
            table.grid.setText(row, column, ScoreRounding::text(standing.penalties));
        table.grid.setCentred(row, column++, true);
        table.grid.setText(row, column, ScoreRounding::text(standing.total));
        table.grid.setBold(row, column, true);
        table.grid.setCentred(row, column, true);
    }
    std::vector<ScoreTable> tables{table};
    if (!standings.missing.isEmpty())
        tables.push_back(missingTable(standings, drawn));
    return tables;
}

// Walks standings.heats, so only rounds with heat lists are considered, and skips rounds without a
// single score. Rows are counted first because the grid's size is fixed when it is built.
std::vector<ScoreTable> ScorePrintouts::rounds(const Standings& standings,
                                               const GeneratedContest& drawn) {
    std::vector<ScoreTable> tables;
    for (int round = 1; round <= standings.heats.size(); ++round) {
        if (!roundHasScores(standings, round))
            continue;
        const QList<QList<int>>& heats = standings.heats[round - 1];
        int rows = 0;
        for (const QList<int>& heat : heats)
            rows += static_cast<int>(heat.size());
        ScoreTable table{roundTitle(standings, round),
                         tableWithHeadings({QStringLiteral("Heat"), QStringLiteral("Pilot"),
                                            QStringLiteral("Raw"), QStringLiteral("Score"),
                                            QStringLiteral("Penalty")},
                                           rows)};
        int row = 1;
        // row starts just below the headings and advances in the inner loop header, so rows run on
        // across heats; heat numbers print 1-based.
        for (qsizetype heat = 0; heat < heats.size(); ++heat)
            for (qsizetype place = 0; place < heats[heat].size(); ++place, ++row) {
                const int pilot = heats[heat][place];
                const ScoreCell& cell = standings.cells[static_cast<std::size_t>(pilot)]
                                                       [static_cast<std::size_t>(round - 1)];
                table.grid.setText(row, 0, QString::number(heat + 1));
                table.grid.setText(row, 1, drawn.pilots[pilot].name);
                QString raw;
                // The raw column shows a result mark first, then "?" for a missing result, then
                // the measured amount; a cell with none of these stays empty.
                if (cell.mark != ResultMark::None)
                    raw = ResultText::markText(cell.mark);
                else if (cell.missing)
                    raw = QStringLiteral("?");
                else if (cell.raw)
                    raw = ResultText::amountText(*cell.raw);
                table.grid.setText(row, 2, raw);
                table.grid.setText(row, 3,
                                   cell.score ? ScoreRounding::text(*cell.score) : QString());
                table.grid.setText(
                    row, 4, cell.penalty != 0 ? ScoreRounding::text(cell.penalty) : QString());
                for (int column = 2; column <= 4; ++column)
                    table.grid.setCentred(row, column, true);
            }
        tables.push_back(table);
    }
    return tables;
}

// Teams are listed in standings order, with the zone in the Team column and the pilot names joined
// with ", " in the order of team.pilots.
std::vector<ScoreTable> ScorePrintouts::teams(const Standings& standings,
                                              const GeneratedContest& drawn) {
    ScoreTable table{teamsTitle(),
                     tableWithHeadings({QStringLiteral("Rank"), QStringLiteral("Team"),
                                        QStringLiteral("Pilots"), QStringLiteral("Total")},
                                       static_cast<int>(standings.teams.size()))};
    for (qsizetype i = 0; i < standings.teams.size(); ++i) {
        const TeamStanding& team = standings.teams[i];
        const int row = static_cast<int>(i) + 1;
        QStringList pilots;
        for (const int pilot : team.pilots)
            pilots.append(drawn.pilots[pilot].name);
        table.grid.setText(row, 0, QString::number(team.rank));
        table.grid.setText(row, 1, team.zone);
        table.grid.setText(row, 2, pilots.join(QStringLiteral(", ")));
        table.grid.setText(row, 3, ScoreRounding::text(team.total));
        table.grid.setBold(row, 3, true);
        table.grid.setCentred(row, 3, true);
    }
    return {table};
}

} // namespace rostrix
