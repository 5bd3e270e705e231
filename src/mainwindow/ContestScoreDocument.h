#pragma once

#include "mainwindow/ContestCommands.h"
#include "results/ScoreDocument.h"

#include <functional>

namespace rostrix {

// The window's contest as the score windows see it: the draw, withdrawals,
// flown rounds and scores of the contest record, and score changes taken
// as changes of the contest that Undo takes back and a save keeps.
class ContestScoreDocument : public ScoreDocument {
public:
    explicit ContestScoreDocument(ContestCommands& contest) : m_contest(contest) {}

    const GeneratedContest& drawn() const override { return m_contest.record().drawn; }
    const QList<bool>& withdrawn() const override { return m_contest.record().withdrawn; }
    int flownRounds() const override { return m_contest.record().flownRounds; }
    const ContestScores& scores() const override { return m_contest.record().scores; }
    QStringList sharedFrequencies() const override { return m_contest.sharedFrequencies(); }

    bool changeScores(const QString& what, const ContestScores& scores) override {
        if (!m_contest.changeScores(what, scores))
            return false;
        if (m_changed)
            m_changed();
        return true;
    }

    // Called after every change of the scores made through this document.
    void setChangedHandler(std::function<void()> changed) { m_changed = std::move(changed); }

    bool hasDraw() const { return drawn().hasMatrix(); }

private:
    ContestCommands& m_contest;
    std::function<void()> m_changed;
};

} // namespace rostrix
