#pragma once

#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"

#include <QStringList>

namespace rostrix::testing {

// The contest of the worked examples: Spring Cup, Open, 5/12/2026, two
// rounds of two heats with two slots. Pilot records in visible-list order
// (the C01 pair first): 0 Ann Lee, 1 Dee Ray, 2 Bob Stone, 3 Cy Young.
inline ContestInfo springCupInfo() {
    ContestInfo info;
    info.name = QStringLiteral("Spring Cup");
    info.contestClass = QStringLiteral("Open");
    info.director = QStringLiteral("Ed Ward");
    info.date = QStringLiteral("5/12/2026");
    return info;
}

inline PilotRecord pilot(const char* name, const char* frequency) {
    return {QString::fromUtf8(name), QString::fromLatin1(frequency), QString()};
}

// Fills a round from heat lists of pilot indices, slots in order.
inline void fillRound(ContestMatrix& matrix, int round, const QList<QList<qint16>>& heats) {
    int heat = 1;
    for (const auto& pilots : heats) {
        int slot = 1;
        for (const qint16 index : pilots)
            matrix.set(round, heat, slot++, index);
        ++heat;
    }
}

inline GeneratedContest springCup() {
    GeneratedContest contest;
    contest.pilots = {pilot("Ann Lee", "C01"), pilot("Dee Ray", "C01"), pilot("Bob Stone", "C02"),
                      pilot("Cy Young", "C03")};
    contest.matrix = ContestMatrix(2, 2, 2);
    fillRound(contest.matrix, 1, {{0, 2}, {3, 1}});
    fillRound(contest.matrix, 2, {{1, 2}, {0, 3}});
    return contest;
}

// The worked example with timekeepers: round 1 heat 1 (Ann, Bob) timed by
// Cy and Dee, heat 2 (Cy, Dee) by Ann and Bob; round 2 heat 1 (Dee, Bob) by
// Ann and Cy, heat 2 (Ann, Cy) by Bob and nobody.
inline GeneratedContest springCupWithTimekeepers() {
    GeneratedContest contest = springCup();
    contest.timekeepers = ContestMatrix(2, 2, 2);
    fillRound(contest.timekeepers, 1, {{3, 1}, {0, 2}});
    fillRound(contest.timekeepers, 2, {{0, 3}, {2, -1}});
    return contest;
}

inline QStringList linesOf(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

inline QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}
inline QString dashes(int count) {
    return QString(count, QLatin1Char('-'));
}

} // namespace rostrix::testing
