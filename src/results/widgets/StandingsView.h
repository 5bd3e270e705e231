#pragma once

#include "results/StandingsViewModel.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace rostrix {

// The "Standings" tab: whether the standings are final or provisional (and
// what is missing), a line per pilot in rank order with the discarded round
// scores struck through, and the team standings below when teams are on.
class StandingsView : public QWidget {
    Q_OBJECT
public:
    StandingsView(StandingsViewModel& model, QWidget* parent = nullptr);

    // Works the standings out again and shows them.
    void refresh();

private:
    StandingsViewModel& m_model;
    QLabel* m_status = nullptr;
    QTableWidget* m_pilots = nullptr;
    QLabel* m_teamsTitle = nullptr;
    QTableWidget* m_teams = nullptr;
};

} // namespace rostrix
