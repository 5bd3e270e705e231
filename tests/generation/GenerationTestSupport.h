#pragma once

#include "core/ContestMatrix.h"
#include "core/PilotRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace rostrix::testing {

// Pilot records named P0, P1, ... on the given frequencies, in index order.
inline QList<PilotRecord> pilotsOn(const QStringList& frequencies) {
    QList<PilotRecord> pilots;
    for (qsizetype i = 0; i < frequencies.size(); ++i)
        pilots.append({QStringLiteral("P%1 X").arg(i), frequencies[i], QString()});
    return pilots;
}

// n distinct three-character frequencies: A00, A01, ..., B00, ...
inline QStringList distinctFrequencies(int n) {
    QStringList frequencies;
    for (int i = 0; i < n; ++i)
        frequencies.append(QString(QLatin1Char(static_cast<char>('A' + i / 100 % 26))) +
                           QStringLiteral("%1").arg(i % 100, 2, 10, QLatin1Char('0')));
    return frequencies;
}

// The pilots of one heat, up to its first empty place.
inline std::vector<int> heatPilots(const ContestMatrix& matrix, int round, int heat) {
    std::vector<int> pilots;
    for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
        const int pilot = matrix.at(round, heat, slot);
        if (pilot == EmptySlot)
            break;
        pilots.push_back(pilot);
    }
    return pilots;
}

// Every heat of a round, heat 1 first.
inline std::vector<std::vector<int>> roundHeats(const ContestMatrix& matrix, int round) {
    std::vector<std::vector<int>> heats;
    for (int heat = 1; heat <= matrix.heats(); ++heat)
        heats.push_back(heatPilots(matrix, round, heat));
    return heats;
}

} // namespace rostrix::testing
