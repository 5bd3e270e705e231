#include "draw/DrawLayout.h"

namespace rostrix {

bool DrawLayout::isComplete(int pilotCount) const {
    for (const Round& round : rounds) {
        std::vector<int> seen(static_cast<std::size_t>(pilotCount), 0);
        int placed = 0;
        for (const Heat& heat : round)
            for (const int pilot : heat) {
                if (pilot < 0 || pilot >= pilotCount || seen[static_cast<std::size_t>(pilot)]++)
                    return false;
                ++placed;
            }
        if (placed != pilotCount)
            return false;
    }
    return true;
}

DrawLayout DrawLayout::fromMatrix(const ContestMatrix& matrix) {
    DrawLayout layout;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        Round heats(static_cast<std::size_t>(matrix.heats()));
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                if (const qint16 pilot = matrix.at(round, heat, slot); pilot != EmptySlot)
                    heats[static_cast<std::size_t>(heat - 1)].push_back(pilot);
        layout.rounds.push_back(std::move(heats));
    }
    return layout;
}

ContestMatrix DrawLayout::toMatrix(int slotsPerHeat) const {
    ContestMatrix matrix(roundCount(), heatCount(), slotsPerHeat);
    for (int round = 0; round < roundCount(); ++round) {
        const Round& heats = rounds[static_cast<std::size_t>(round)];
        for (int heat = 0; heat < static_cast<int>(heats.size()); ++heat) {
            const Heat& pilots = heats[static_cast<std::size_t>(heat)];
            for (int slot = 0; slot < static_cast<int>(pilots.size()); ++slot)
                matrix.set(round + 1, heat + 1, slot + 1,
                           static_cast<qint16>(pilots[static_cast<std::size_t>(slot)]));
        }
    }
    return matrix;
}

} // namespace rostrix
