/*
 * Holds a ScoreDocument in memory for tests. The constructor lays out pilots and a draw from
 * nested lists, and the read methods return the public fields as they stand, so tests may set
 * flown, shared or current directly. changeScores keeps each accepted change's name in
 * changeNames. PrintTo lets gtest print QString values in failure messages.
 */
#pragma once

#include "results/ScoreDocument.h"

#include <QList>
#include <QString>
#include <ostream>

// Declared in Qt's namespace so that gtest finds PrintTo for QString through argument-dependent
// lookup.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace rostrix::testing {

// A contest held in memory that keeps every change made to its scores, as
// the contest document records them for Undo.
class FakeScoreDocument : public ScoreDocument {
public:
    GeneratedContest contest;
    QList<bool> withdrawnPilots;
    int flown = 0;
    ContestScores current;
    QStringList shared;
    // One entry per change that changeScores accepted, in call order.
    QStringList changeNames;

    // Pilots "Pilot i" on frequencies F0i in the given rounds of heats.
    FakeScoreDocument(int pilots, const QList<QList<QList<int>>>& rounds) {
        // Pilot i gets frequency F followed by i padded to two digits: pilot 3 gets F03 and pilot
        // 12 gets F12.
        for (int i = 0; i < pilots; ++i)
            contest.pilots.append({QStringLiteral("Pilot %1").arg(i),
                                   QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                                   QString()});
        // Heats and places start at 1, so the matrix has at least one heat of one place. Otherwise
        // each takes the largest count found in any round, and shorter heats keep their remaining
        // places unset.
        qsizetype heats = 1;
        qsizetype slots = 1;
        for (const auto& round : rounds) {
            heats = std::max(heats, round.size());
            for (const auto& heat : round)
                slots = std::max(slots, heat.size());
        }
        contest.matrix = ContestMatrix(static_cast<int>(rounds.size()), static_cast<int>(heats),
                                       static_cast<int>(slots));
        // The nested index rounds[r][h][s] names a pilot, set at round r + 1, heat h + 1, place s
        // + 1; for example, {{{0, 1}}} puts pilot 0 at place 1 and pilot 1 at place 2 of round 1,
        // heat 1.
        for (qsizetype r = 0; r < rounds.size(); ++r)
            for (qsizetype h = 0; h < rounds[r].size(); ++h)
                for (qsizetype s = 0; s < rounds[r][h].size(); ++s)
                    contest.matrix.set(static_cast<int>(r) + 1, static_cast<int>(h) + 1,
                                       static_cast<int>(s) + 1,
                                       static_cast<qint16>(rounds[r][h][s]));
        withdrawnPilots = QList<bool>(pilots, false);
    }

    const GeneratedContest& drawn() const override { return contest; }
    const QList<bool>& withdrawn() const override { return withdrawnPilots; }
    int flownRounds() const override { return flown; }
    const ContestScores& scores() const override { return current; }
    QStringList sharedFrequencies() const override { return shared; }
    // Equal scores return false and record nothing, so only real changes reach changeNames.
    bool changeScores(const QString& what, const ContestScores& scores) override {
        if (scores == current)
            return false;
        changeNames.append(what);
        current = scores;
        return true;
    }
};

} // namespace rostrix::testing
