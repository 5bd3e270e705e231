#pragma once

#include "results/ScoreDocument.h"
#include "scoring/Standings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// A cell of the standings as the window shows it.
struct StandingsCell {
    QString text;
    bool struck = false; // a discarded round score
    bool bold = false;   // the total
    bool missing = false;
};

// The standings view without the window: a line per pilot in rank order
// (rank, pilot, each round's score with the discarded ones struck through,
// penalties, total), the team standings below when teams are on, and a
// status line saying whether the standings are final or provisional and,
// while provisional, which results are missing.
class StandingsViewModel {
public:
    explicit StandingsViewModel(const ScoreDocument& document);

    // Works the standings out again from the document.
    void refresh();
    const Standings& standings() const { return m_standings; }

    QStringList headings() const;
    QList<QList<StandingsCell>> lines() const;
    QStringList teamHeadings() const;
    QList<QStringList> teamLines() const;
    // "No results yet.", "Final standings: every result of the 4 rounds is
    // in.", "Provisional after 3 rounds of 4: 2 results are missing (round
    // 3: Ann Lee, round 3: Bob Day)."
    QString status() const;

private:
    const ScoreDocument& m_document;
    Standings m_standings;
};

} // namespace rostrix
