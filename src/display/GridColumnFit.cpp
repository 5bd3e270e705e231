#include "display/GridColumnFit.h"

#include <cstddef>
#include <utility>

namespace rostrix {

std::vector<int> GridColumnFit::fit(const std::vector<int>& ownWidths, int visibleWidth) {
    std::vector<int> widths = ownWidths;
    std::vector<std::size_t> heats;
    int fixed = 0;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        if (column >= 1 && widths[column] > 0)
            heats.push_back(column);
        else
            fixed += widths[column];
    }
    int room = visibleWidth - fixed;
    // Columns wider than an even share keep their width; the rest share
    // what is left, until no column is wider than the share.
    std::vector<std::size_t> sharing = heats;
    while (!sharing.empty()) {
        const int share = room / static_cast<int>(sharing.size());
        std::vector<std::size_t> narrower;
        for (const std::size_t column : sharing) {
            if (widths[column] > share)
                room -= widths[column];
            else
                narrower.push_back(column);
        }
        if (narrower.size() == sharing.size()) {
            const int count = static_cast<int>(sharing.size());
            for (int i = 0; i < count; ++i)
                widths[sharing[static_cast<std::size_t>(i)]] =
                    share + (i < room % count ? 1 : 0);
            break;
        }
        sharing = std::move(narrower);
    }
    return widths;
}

} // namespace rostrix
