/*
 * Holds the timekeeper table as rounds of heats of places in the shape of a DrawLayout. It
 * converts the table to and from a ContestMatrix, where the occupied slots of a heat, taken in
 * slot order, are its places.
 */
#include "draw/Timekeepers.h"

namespace rostrix {

// Every out-of-range index gives None instead of failing, so callers can ask an empty kept table
// for any place.
int Timekeepers::at(int round, int heat, int place) const {
    if (round < 0 || round >= static_cast<int>(byPlace.size()))
        return None;
    const DrawLayout::Round& heats = byPlace[static_cast<std::size_t>(round)];
    if (heat < 0 || heat >= static_cast<int>(heats.size()))
        return None;
    const DrawLayout::Heat& places = heats[static_cast<std::size_t>(heat)];
    if (place < 0 || place >= static_cast<int>(places.size()))
        return None;
    return places[static_cast<std::size_t>(place)];
}

std::vector<int> Timekeepers::ofHeat(int round, int heat) const {
    std::vector<int> keepers;
    if (round < 0 || heat < 0 || static_cast<std::size_t>(round) >= byPlace.size() ||
        static_cast<std::size_t>(heat) >= byPlace[static_cast<std::size_t>(round)].size())
        return keepers;
    // Only real keepers are returned, so the size is the count of places that have one, not the
    // size of the heat.
    for (const int keeper :
         byPlace[static_cast<std::size_t>(round)][static_cast<std::size_t>(heat)])
        if (keeper != None)
            keepers.push_back(keeper);
    return keepers;
}

Timekeepers Timekeepers::noneFor(const DrawLayout& layout) {
    Timekeepers table;
    for (const DrawLayout::Round& round : layout.rounds) {
        DrawLayout::Round heats;
        for (const DrawLayout::Heat& heat : round)
            heats.emplace_back(heat.size(), None);
        table.byPlace.push_back(std::move(heats));
    }
    return table;
}

ContestMatrix Timekeepers::toMatrix(const ContestMatrix& matrix) const {
    ContestMatrix result(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            // place counts occupied slots only: with slot 2 empty, slots 1, 3 and 4 take places 0,
            // 1 and 2. at takes 0-based round and heat, hence the minus one.
            int place = 0;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                if (matrix.at(round, heat, slot) != EmptySlot)
                    result.set(round, heat, slot,
                               static_cast<qint16>(at(round - 1, heat - 1, place++)));
        }
    return result;
}

Timekeepers Timekeepers::fromMatrix(const ContestMatrix& timekeepers, const ContestMatrix& matrix) {
    Timekeepers table;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        // Every round gets all the matrix's heats, and a heat with no occupied slot stays empty.
        // Places are read in the same slot order toMatrix writes them.
        DrawLayout::Round heats(static_cast<std::size_t>(matrix.heats()));
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                if (matrix.at(round, heat, slot) != EmptySlot)
                    heats[static_cast<std::size_t>(heat - 1)].push_back(timekeepers.at(round, heat, slot));
        table.byPlace.push_back(std::move(heats));
    }
    return table;
}

} // namespace rostrix
