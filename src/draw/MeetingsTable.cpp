#include "draw/MeetingsTable.h"

#include "draw/FairnessReport.h"
#include "draw/PairMeetings.h"

#include <cmath>

namespace rostrix {

MeetingsTable MeetingsTable::of(const DrawLayout& layout, const DrawRoster& roster) {
    MeetingsTable table;
    table.names = roster.names;
    const int pilots = roster.pilotCount();
    while (table.names.size() < pilots)
        table.names.append(QStringLiteral("Pilot %1").arg(table.names.size() + 1));
    const PairMeetings meetings(layout, pilots);
    table.ceilingMean =
        static_cast<int>(std::ceil(FairnessReport::measure(layout, roster).mean - 1e-9));
    for (int a = 0; a < pilots; ++a)
        for (int b = 0; b < pilots; ++b) {
            const int count = meetings.count(a, b);
            table.m_counts.push_back(count);
            Mark mark = Mark::Usual;
            if (a == b)
                mark = Mark::Self;
            else if (!roster.mayMeet(a, b))
                mark = Mark::NotCounted;
            else if (count == 0)
                mark = Mark::Never;
            else if (count > table.ceilingMean)
                mark = Mark::Often;
            table.m_marks.push_back(mark);
        }
    return table;
}

} // namespace rostrix
