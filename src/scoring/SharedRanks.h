#pragma once

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <compare>

namespace rostrix {

// What orders a line of the standings: the total in tenths of a point (as
// shown) and, where the class breaks ties, the best discarded score.
struct RankKey {
    qint64 total = 0;
    qint64 tieBreak = 0;

    auto operator<=>(const RankKey&) const = default;
};

// Ranks, highest key first: equal keys share the rank of the first of them
// and the next key takes the place after them (1, 2, 2, 4).
class SharedRanks {
public:
    // Sorts the items (each with a `key` and an `index`) best first, ties by
    // index, and sets their `rank`.
    template <typename Item> static void rank(QList<Item>& items) {
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.key != b.key)
                return a.key > b.key;
            return a.index < b.index;
        });
        for (qsizetype i = 0; i < items.size(); ++i)
            items[i].rank = i > 0 && items[i].key == items[i - 1].key ? items[i - 1].rank
                                                                      : static_cast<int>(i) + 1;
    }
};

} // namespace rostrix
