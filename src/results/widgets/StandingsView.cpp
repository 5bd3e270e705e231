/*
 * Shows the standings as two read-only tables with a status line above them, all drawn from
 * StandingsViewModel. refresh() first has the model work the standings out again. It then rebuilds
 * the pilot table from the model's cells, turning each cell's struck, bold and missing flags into
 * font and tooltip, and builds the team table from plain strings. The team title and table are
 * hidden whenever the model gives no team lines.
 */
#include "results/widgets/StandingsView.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rostrix {

namespace {

QTableWidget* readOnlyTable(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    // Nothing here can be edited, and a click selects the whole line.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    return table;
}

} // namespace

StandingsView::StandingsView(StandingsViewModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("tabStandings"));
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStandingsStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_pilots = readOnlyTable(QStringLiteral("grdStandings"), QStringLiteral("Standings"), this);
    layout->addWidget(m_pilots, 3);
    m_teamsTitle = new QLabel(QStringLiteral("Teams"), this);
    m_teamsTitle->setObjectName(QStringLiteral("lblTeams"));
    layout->addWidget(m_teamsTitle);
    m_teams = readOnlyTable(QStringLiteral("grdTeams"), QStringLiteral("Teams"), this);
    layout->addWidget(m_teams, 1);
    refresh();
}

void StandingsView::refresh() {
    // Must come first, because the status, headings and lines all read the standings it rebuilds.
    m_model.refresh();
    m_status->setText(m_model.status());
    const QStringList headings = m_model.headings();
    const QList<QList<StandingsCell>> lines = m_model.lines();
    // clear() removes the old items and header labels before the new sizes are set.
    m_pilots->clear();
    m_pilots->setColumnCount(static_cast<int>(headings.size()));
    m_pilots->setRowCount(static_cast<int>(lines.size()));
    m_pilots->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < lines.size(); ++row)
        for (int column = 0; column < lines[row].size(); ++column) {
            const StandingsCell& cell = lines[row][column];
            auto* item = new QTableWidgetItem(cell.text);
            QFont font = item->font();
            font.setStrikeOut(cell.struck);
            font.setBold(cell.bold);
            item->setFont(font);
            if (cell.struck)
                item->setToolTip(QStringLiteral("Discarded"));
            // Set after the discarded tooltip, so a cell flagged both ways reads "Result missing".
            if (cell.missing)
                item->setToolTip(QStringLiteral("Result missing"));
            // Column 1 holds the pilot's name and is left aligned; every other column is centred.
            item->setTextAlignment(column == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignCenter);
            m_pilots->setItem(row, column, item);
        }
    m_pilots->resizeColumnsToContents();

    const QList<QStringList> teams = m_model.teamLines();
    m_teamsTitle->setVisible(!teams.isEmpty());
    m_teams->setVisible(!teams.isEmpty());
    // Cleared even while hidden, so no old team rows remain if teams come back with fewer lines.
    m_teams->clear();
    m_teams->setColumnCount(static_cast<int>(m_model.teamHeadings().size()));
    m_teams->setRowCount(static_cast<int>(teams.size()));
    m_teams->setHorizontalHeaderLabels(m_model.teamHeadings());
    for (int row = 0; row < teams.size(); ++row)
        for (int column = 0; column < teams[row].size(); ++column)
            m_teams->setItem(row, column, new QTableWidgetItem(teams[row][column]));
    m_teams->resizeColumnsToContents();
}

} // namespace rostrix
