#pragma once

#include "core/GeneratedContest.h"
#include "scoring/ContestScores.h"
#include "scoring/ScoredContest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace rostrix::testing {

// A drawn contest written out by hand: rounds of heats of pilot indices.
// Pilot i is "Pilot i" on frequency "Fnn" (its own unless `frequencies`
// gives one) in zone `zones[i]` (empty when not given).
inline GeneratedContest drawnContest(int pilots, const QList<QList<QList<int>>>& rounds,
                                     const QStringList& zones = {},
                                     const QStringList& frequencies = {}) {
    GeneratedContest drawn;
    for (int i = 0; i < pilots; ++i)
        drawn.pilots.append({QStringLiteral("Pilot %1").arg(i),
                             i < frequencies.size()
                                 ? frequencies[i]
                                 : QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                             i < zones.size() ? zones[i] : QString()});
    qsizetype heats = 0;
    qsizetype slots = 0;
    for (const auto& round : rounds) {
        heats = std::max(heats, round.size());
        for (const auto& heat : round)
            slots = std::max(slots, heat.size());
    }
    drawn.matrix = ContestMatrix(static_cast<int>(rounds.size()), static_cast<int>(heats),
                                 static_cast<int>(slots));
    for (qsizetype r = 0; r < rounds.size(); ++r)
        for (qsizetype h = 0; h < rounds[r].size(); ++h)
            for (qsizetype s = 0; s < rounds[r][h].size(); ++s)
                drawn.matrix.set(static_cast<int>(r) + 1, static_cast<int>(h) + 1,
                                 static_cast<int>(s) + 1, static_cast<qint16>(rounds[r][h][s]));
    return drawn;
}

// Every pilot alone in a heat of his own, every round: with normalisation
// off, a round score is the raw score, so totals can be worked out by hand.
inline GeneratedContest soloContest(int pilots, int rounds) {
    QList<QList<QList<int>>> layout;
    for (int r = 0; r < rounds; ++r) {
        QList<QList<int>> heats;
        for (int p = 0; p < pilots; ++p)
            heats.append(QList<int>{p});
        layout.append(heats);
    }
    return drawnContest(pilots, layout);
}

// A contest, its withdrawals and its scores held together for the tests.
struct ScoringFixture {
    GeneratedContest drawn;
    QList<bool> withdrawn;
    int flownRounds = 0;
    ContestScores scores;

    explicit ScoringFixture(GeneratedContest contest)
        : drawn(std::move(contest)), withdrawn(drawn.pilots.size(), false) {}

    ScoredContest view() const { return ScoredContest{drawn, withdrawn, flownRounds, scores}; }

    void points(int round, int pilot, double raw, double penalty = 0) {
        scores.results[{round, pilot}] = RoundResult::points(raw, penalty);
    }
    // Raw scores of every pilot, round after round (pilot-major).
    void pointsTable(const QList<QList<double>>& rawByPilot) {
        for (qsizetype p = 0; p < rawByPilot.size(); ++p)
            for (qsizetype r = 0; r < rawByPilot[p].size(); ++r)
                points(static_cast<int>(r) + 1, static_cast<int>(p), rawByPilot[p][r]);
    }
};

} // namespace rostrix::testing
