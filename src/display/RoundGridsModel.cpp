#include "display/RoundGridsModel.h"

#include <algorithm>

namespace rostrix {

RoundGridsModel::RoundGridsModel(RoundTabsState& tabs, const TextMeasurer& measurer)
    : m_tabs(tabs), m_measurer(measurer) {
    if (m_tabs.captions.isEmpty()) {
        m_tabs.captions = {textWindowCaption()};
        m_tabs.frameVisible = {true};
        m_tabs.selected = 0;
    }
}

QString RoundGridsModel::roundCaption(int round) {
    return QStringLiteral("Round No. ") + QString::number(round);
}

void RoundGridsModel::addRoundTabs(int rounds, int rows, int columns) {
    rounds = std::min(rounds, LargestRoundCount);
    const bool meetingsChosen = m_tabs.meetingsSelected();
    for (int round = m_tabs.roundCount() + 1; round <= rounds; ++round) {
        // Tab r is round r: the new tab goes where the Meetings tab stood.
        m_tabs.captions.insert(round, roundCaption(round));
        m_tabs.frameVisible.insert(m_tabs.frameVisible.begin() + round, false);
        m_tabs.grids.emplace_back(std::max(rows, 1), std::max(columns, 1));
    }
    if (meetingsChosen)
        m_tabs.selected = m_tabs.meetingsPosition();
}

void RoundGridsModel::removeRoundTabs() {
    while (!m_tabs.grids.empty()) {
        const int last = m_tabs.roundCount();
        m_tabs.grids.pop_back();
        m_tabs.frameVisible.erase(m_tabs.frameVisible.begin() + last);
        m_tabs.captions.removeAt(last);
    }
    selectTab(0);
}

void RoundGridsModel::showMeetingsTab(bool shown) {
    if (shown == m_tabs.meetingsTab)
        return;
    if (shown) {
        m_tabs.meetingsTab = true;
        m_tabs.captions.append(meetingsCaption());
        m_tabs.frameVisible.push_back(false);
        return;
    }
    const bool chosen = m_tabs.meetingsSelected();
    const int position = m_tabs.meetingsPosition();
    m_tabs.captions.removeAt(position);
    m_tabs.frameVisible.erase(m_tabs.frameVisible.begin() + position);
    m_tabs.meetingsTab = false;
    if (chosen)
        selectTab(position - 1);
}

void RoundGridsModel::clearGrids() {
    for (RoundGrid& grid : m_tabs.grids)
        grid.clearTexts();
}

void RoundGridsModel::resetRows(int rows) {
    for (RoundGrid& grid : m_tabs.grids) {
        grid.clearTexts();
        grid.setRows(std::max(rows, 1));
    }
}

void RoundGridsModel::resetColumns(int columns) {
    for (RoundGrid& grid : m_tabs.grids) {
        grid.clearTexts();
        grid.setColumns(std::max(columns, 1));
    }
}

void RoundGridsModel::markFlown(int flownRounds) {
    // Tab 0 is the Text Window; tab r shows round r.
    for (int round = 1; round <= m_tabs.roundCount(); ++round)
        m_tabs.captions[round] = round <= flownRounds
                                     ? roundCaption(round) + QStringLiteral(" (flown)")
                                     : roundCaption(round);
}

void RoundGridsModel::markWithdrawn(const GeneratedContest& contest, const QList<bool>& withdrawn,
                                    int fromRound) {
    const ContestMatrix& matrix = contest.matrix;
    for (int round = std::max(fromRound, 1); round <= matrix.rounds(); ++round) {
        RoundGrid* grid = m_tabs.grid(round);
        if (grid == nullptr)
            break;
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            bool marked = false;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const qint16 pilot = matrix.at(round, heat, slot);
                if (pilot >= 0 && pilot < withdrawn.size() && withdrawn[pilot]) {
                    grid->setText(slot, heat,
                                  grid->text(slot, heat) + QStringLiteral(" (withdrawn)"));
                    marked = true;
                }
            }
            if (marked)
                fitColumn(*grid, heat);
        }
    }
}

void RoundGridsModel::selectTab(int position) {
    m_tabs.select(position);
}

void RoundGridsModel::fillRoundGrids(const GeneratedContest& contest) {
    const ContestMatrix& matrix = contest.matrix;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        RoundGrid* grid = m_tabs.grid(round);
        if (grid == nullptr)
            break;
        fillRound(*grid, round, contest);
    }
}

void RoundGridsModel::fillRound(RoundGrid& grid, int round, const GeneratedContest& contest) {
    const ContestMatrix& matrix = contest.matrix;
    // The grid takes the shape of the matrix it shows, which may differ from
    // the parameter fields edited since the generation.
    grid.setRows(matrix.slotsPerHeat() + 1);
    grid.setColumns(matrix.heats() + 1);
    for (int heat = 1; heat <= matrix.heats(); ++heat) {
        for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
            // An empty place is blanked, so a name left from an earlier fill
            // never shows in it.
            const PilotRecord* pilot = contest.pilot(matrix.at(round, heat, slot));
            grid.setText(slot, heat, pilot == nullptr ? QString() : pilot->nameWithFrequency());
        }
        grid.setBold(0, heat, true);
        grid.setCentred(0, heat, true);
        grid.setText(0, heat, QStringLiteral("Heat No. ") + QString::number(heat));
        fitColumn(grid, heat);
    }
    grid.setColumnWidth(0, LeadingColumnTwips);
    band(grid, LightYellow, White);
}

void RoundGridsModel::fitColumn(RoundGrid& grid, int column) const {
    autoSizeColumns(grid, column, column);
    grid.setColumnWidth(column,
                        grid.columnWidth(column) * m_measurer.twipsPerPixelX() + ColumnMarginTwips);
}

void RoundGridsModel::autoSizeColumns(RoundGrid& grid, int firstColumn, int lastColumn) const {
    if (firstColumn == -1)
        firstColumn = 0;
    if (lastColumn == -1)
        lastColumn = grid.columns() - 1;
    const int letterWidth = m_measurer.textWidth(QStringLiteral("W"), MeasureFont{});
    for (int column = std::max(firstColumn, 0); column <= lastColumn && column < grid.columns();
         ++column) {
        int widest = 0;
        for (int row = 0; row < grid.rows(); ++row) {
            const GridCell cell = grid.cell(row, column);
            widest = std::max(widest, m_measurer.textWidth(cell.text, MeasureFont{cell.bold}));
        }
        grid.setColumnWidth(column, widest + letterWidth);
    }
}

void RoundGridsModel::band(RoundGrid& grid, RgbColour even, RgbColour odd) {
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const RgbColour colour = row % 2 == 1 ? odd : even;
        for (int column = grid.fixedColumns(); column < grid.columns(); ++column)
            grid.setBackground(row, column, colour);
    }
}

} // namespace rostrix
