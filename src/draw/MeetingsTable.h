#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"

#include <QStringList>
#include <vector>

namespace rostrix {

// The pilot-by-pilot table of meeting counts, each cell marked for colour:
// pairs that may meet but never did, and pairs met more often than the
// ceiling of the mean, stand out.
struct MeetingsTable {
    enum class Mark {
        Self,       // a pilot with himself
        NotCounted, // may not meet (one frequency, strict zone mates) and did not
        Never,      // may meet, never did
        Usual,      // met up to the ceiling of the mean
        Often       // met more often than the ceiling of the mean
    };

    QStringList names;
    int ceilingMean = 0;

    int size() const { return static_cast<int>(names.size()); }
    int count(int a, int b) const { return m_counts[index(a, b)]; }
    Mark mark(int a, int b) const { return m_marks[index(a, b)]; }

    static MeetingsTable of(const DrawLayout& layout, const DrawRoster& roster);

    // What a colour means, for the legend under the table (Self has none).
    QString legendText(Mark mark) const;
    // The marks the legend explains, in its order.
    static std::vector<Mark> legendMarks();

private:
    std::size_t index(int a, int b) const {
        return static_cast<std::size_t>(a) * static_cast<std::size_t>(names.size()) +
               static_cast<std::size_t>(b);
    }

    std::vector<int> m_counts;
    std::vector<Mark> m_marks;
};

} // namespace rostrix
