#include "paper/TimedRoundGrid.h"

namespace rostrix {

namespace {

void copyFormat(RoundGrid& grid, int row, int column, const GridCell& from) {
    grid.setBold(row, column, from.bold);
    grid.setCentred(row, column, from.centred);
    if (from.background)
        grid.setBackground(row, column, *from.background);
}

} // namespace

QString TimedRoundGrid::timerText(const PilotRecord& timekeeper) {
    return QStringLiteral("Timer: ") + timekeeper.name;
}

RoundGrid TimedRoundGrid::of(const RoundGrid& grid, const GeneratedContest& contest, int round) {
    if (!contest.hasTimekeepers() || round < 1 || round > contest.matrix.rounds())
        return grid;
    const int places = grid.rows() - 1;
    RoundGrid timed(1 + 2 * places, grid.columns());
    for (int column = 0; column < grid.columns(); ++column) {
        timed.setColumnWidth(column, grid.columnWidth(column));
        const GridCell heading = grid.cell(0, column);
        timed.setText(0, column, heading.text);
        copyFormat(timed, 0, column, heading);
    }
    for (int place = 1; place <= places; ++place) {
        const int pilotRow = 2 * place - 1;
        for (int column = 0; column < grid.columns(); ++column) {
            const GridCell cell = grid.cell(place, column);
            copyFormat(timed, pilotRow, column, cell);
            copyFormat(timed, pilotRow + 1, column, cell);
            timed.setBold(pilotRow + 1, column, false);
            if (column == 0) {
                // Paper numbers an empty leading cell by its row: the place
                // keeps its own number, and a blank keeps the timer row
                // unnumbered.
                timed.setText(pilotRow, 0,
                              cell.text.isEmpty() ? QString::number(place) : cell.text);
                timed.setText(pilotRow + 1, 0, QStringLiteral(" "));
                continue;
            }
            timed.setText(pilotRow, column, cell.text);
            const bool inMatrix =
                column <= contest.matrix.heats() && place <= contest.matrix.slotsPerHeat();
            const bool flown =
                inMatrix && contest.pilot(contest.matrix.at(round, column, place)) != nullptr;
            const PilotRecord* timer = flown ? contest.timekeeperAt(round, column, place) : nullptr;
            timed.setText(pilotRow + 1, column, timer ? timerText(*timer) : QString());
        }
    }
    return timed;
}

} // namespace rostrix
