#include "draw/PairMeetings.h"

namespace rostrix {

PairMeetings::PairMeetings(const DrawLayout& layout, int pilotCount)
    : m_pilots(pilotCount),
      m_counts(static_cast<std::size_t>(pilotCount) * static_cast<std::size_t>(pilotCount), 0) {
    const auto inRange = [&](int pilot) { return pilot >= 0 && pilot < pilotCount; };
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            for (std::size_t i = 0; i < heat.size(); ++i)
                for (std::size_t j = i + 1; j < heat.size(); ++j) {
                    const int a = heat[i];
                    const int b = heat[j];
                    if (a == b || !inRange(a) || !inRange(b))
                        continue;
                    const auto ua = static_cast<std::size_t>(a);
                    const auto ub = static_cast<std::size_t>(b);
                    const auto n = static_cast<std::size_t>(pilotCount);
                    ++m_counts[ua * n + ub];
                    ++m_counts[ub * n + ua];
                }
}

} // namespace rostrix
