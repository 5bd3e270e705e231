#include "draw/MeetingsTable.h"

#include "draw/PairMeetings.h"

#include <cmath>

namespace rostrix {

namespace {

// The ceiling of the mean meeting count of the pairs that may meet (0 when
// none may), as the fairness report works the mean out.
int ceilingOfMean(const PairMeetings& meetings, const DrawRoster& roster, int pilots) {
    long long pairs = 0;
    long long total = 0;
    PairMeetings::Walk walk(meetings);
    for (int a = 0; a < pilots; ++a)
        for (int b = a + 1; b < pilots; ++b)
            if (roster.mayMeet(a, b)) {
                ++pairs;
                total += walk.count(a, b);
            }
    const double mean =
        pairs > 0 ? static_cast<double>(total) / static_cast<double>(pairs) : 0.0;
    return static_cast<int>(std::ceil(mean - 1e-9));
}

} // namespace

MeetingsTable MeetingsTable::of(const DrawLayout& layout, const DrawRoster& roster) {
    MeetingsTable table;
    table.names = roster.names;
    const int pilots = roster.pilotCount();
    while (table.names.size() < pilots)
        table.names.append(QStringLiteral("Pilot %1").arg(table.names.size() + 1));
    const PairMeetings meetings(layout, pilots);
    table.ceilingMean = ceilingOfMean(meetings, roster, pilots);
    for (int a = 0; a < pilots; ++a)
        for (int b = 0; b < pilots; ++b) {
            const int count = meetings.count(a, b);
            table.m_counts.push_back(count);
            Mark mark = Mark::Usual;
            if (a == b)
                mark = Mark::Self;
            else if (!roster.mayMeet(a, b) && count == 0)
                mark = Mark::NotCounted;
            // Pairs that should not have met but did (zone mates put together
            // by hand) show their meetings like any other pair: grey says
            // "can never meet", which they plainly did.
            else if (count == 0)
                mark = Mark::Never;
            else if (count > table.ceilingMean)
                mark = Mark::Often;
            table.m_marks.push_back(mark);
        }
    return table;
}

std::vector<MeetingsTable::Mark> MeetingsTable::legendMarks() {
    return {Mark::Usual, Mark::Often, Mark::Never, Mark::NotCounted};
}

QString MeetingsTable::legendText(Mark mark) const {
    switch (mark) {
    case Mark::Usual:
        return ceilingMean > 1 ? QStringLiteral("met up to %1 times").arg(ceilingMean)
                               : QStringLiteral("met once");
    case Mark::Often:
        return ceilingMean == 1 ? QStringLiteral("met more than once")
                                : QStringLiteral("met more than %1 times").arg(ceilingMean);
    case Mark::Never:
        return QStringLiteral("never met");
    case Mark::NotCounted:
        return QStringLiteral("can never meet");
    case Mark::Self:
        break;
    }
    return {};
}

} // namespace rostrix
