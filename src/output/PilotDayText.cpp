/*
 * Builds one pilot's day as plain text from a ContestSchedule. build writes a header (name, start
 * number, frequency and zone when one is shown), then one line per round, then his timing duties,
 * then a summary of whom he meets. flightLine and meetingsText are helpers that build uses for
 * those parts. find turns typed text into 0-based indices into contest.pilots, which is the form
 * that build expects for its pilot argument.
 */
#include "output/PilotDayText.h"

#include <QMap>
#include <algorithm>

namespace rostrix {

namespace {

// Collapses runs of whitespace, trims the ends and folds case, so " ann   LEE " and "Ann Lee"
// compare equal.
QString simplified(const QString& name) {
    return name.simplified().toCaseFolded();
}

// Gives "1 time" for one and "3 times" for three.
QString times(int count) {
    return count == 1 ? QStringLiteral("1 time") : QStringLiteral("%1 times").arg(count);
}

// A flight with no mates reads ", flies alone". A negative timekeeper means none, and then the ";
// timed by" part is left off. For example: "Round 2: heat 3 (call 8 of 60), place 1, with [A01]
// Ann Lee".
QString flightLine(const ContestSchedule& schedule, const ScheduledFlight& flight) {
    const GeneratedContest& contest = schedule.contest();
    QStringList mates;
    for (const int mate : flight.mates)
        mates.append(contest.pilots[mate].nameWithFrequency());
    QString line = QStringLiteral("Round %1: heat %2 (call %3 of %4), place %5")
                       .arg(flight.round)
                       .arg(flight.heat)
                       .arg(flight.call)
                       .arg(schedule.calls())
                       .arg(flight.slot);
    line += mates.isEmpty() ? QStringLiteral(", flies alone")
                            : QStringLiteral(", with ") + mates.join(QStringLiteral(", "));
    if (flight.timekeeper >= 0)
        line += QStringLiteral("; timed by ") + contest.pilots[flight.timekeeper].name;
    return line + QLatin1Char('\n');
}

// How often he meets every other pilot who flies, most often first (then
// by name), and the pilots he never meets; pilots on his own frequency are
// left out.
QString meetingsText(const ContestSchedule& schedule, int pilot,
                     const QList<ScheduledFlight>& flights, const FrequencyRule& rule) {
    const GeneratedContest& contest = schedule.contest();
    // Counts each mate once per shared flight, so a mate met in heats of rounds 1 and 4 counts 2.
    // Pilots who are never met have no entry.
    QMap<int, int> met;
    for (const ScheduledFlight& flight : flights)
        for (const int mate : flight.mates)
            ++met[mate];
    QList<int> others;
    QStringList never;
    // Walks every pilot in name order, so the "Never meets" list also comes out in name order.
    for (const int other : schedule.pilotsByName()) {
        if (other == pilot ||
            rule.conflict(contest.pilots[pilot].frequency, contest.pilots[other].frequency))
            continue;
        if (met.contains(other))
            others.append(other);
        else
            never.append(contest.pilots[other].name);
    }
    // pilotsByName is sorted by name, so equal counts stay in name order.
    std::stable_sort(others.begin(), others.end(),
                     [&](int a, int b) { return met.value(a) > met.value(b); });
    QString text = QStringLiteral("\nMeets\n");
    // The name column is as wide as the longest name met. The negative field width left-aligns the
    // names, which keeps the counts lined up.
    qsizetype width = 0;
    for (const int other : others)
        width = std::max(width, contest.pilots[other].name.size());
    for (const int other : others)
        text += QStringLiteral("  %1  %2\n")
                    .arg(contest.pilots[other].name, -static_cast<int>(width))
                    .arg(times(met.value(other)));
    // "nobody" is printed when every other pilot is either unmet or shares a conflicting
    // frequency.
    if (others.isEmpty())
        text += QStringLiteral("  nobody\n");
    if (!never.isEmpty())
        text +=
            QStringLiteral("Never meets: ") + never.join(QStringLiteral(", ")) + QLatin1Char('\n');
    return text;
}

} // namespace

QString PilotDayText::build(const ContestSchedule& schedule, int pilot, const FrequencyRule& rule) {
    const GeneratedContest& contest = schedule.contest();
    const PilotRecord& record = contest.pilots[pilot];
    QString text = title() + QStringLiteral(": ") + record.name + QLatin1Char('\n');
    text += QStringLiteral("No. %1   Frequency %2")
                .arg(ContestSchedule::startNumber(pilot))
                .arg(record.frequency);
    const QString zone = ContestSchedule::zoneShown(record.zone);
    if (!zone.isEmpty())
        text += QStringLiteral("   Zone ") + zone;
    text += QStringLiteral("\n\n");
    const QList<ScheduledFlight> flights = schedule.flightsOf(pilot);
    // round tracks the next round that still needs a line. Any round skipped before a flight gets
    // "does not fly". This relies on flightsOf giving the flights in ascending round order; if it
    // did not, gap lines would be missed.
    int round = 1;
    for (const ScheduledFlight& flight : flights) {
        for (; round < flight.round; ++round)
            text += QStringLiteral("Round %1: does not fly\n").arg(round);
        text += flightLine(schedule, flight);
        round = flight.round + 1;
    }
    // Fills the rounds after his last flight. For example, with flights in rounds 1 and 3 of 4,
    // rounds 2 and 4 read "does not fly".
    for (; round <= schedule.rounds(); ++round)
        text += QStringLiteral("Round %1: does not fly\n").arg(round);
    // The Times section is only written when he has at least one duty.
    const QList<TimingDuty> duties = schedule.dutiesOf(pilot);
    if (!duties.isEmpty()) {
        text += QStringLiteral("\nTimes\n");
        for (const TimingDuty& duty : duties)
            text += QStringLiteral("  Round %1, heat %2 (call %3 of %4): %5, place %6\n")
                        .arg(duty.round)
                        .arg(duty.heat)
                        .arg(duty.call)
                        .arg(schedule.calls())
                        .arg(contest.pilots[duty.pilot].nameWithFrequency())
                        .arg(duty.slot);
    }
    return text + meetingsText(schedule, pilot, flights, rule);
}

// Any text that parses as an integer is taken as a start number, never as a name. Number n maps to
// index n-1. A number outside 1 to the pilot count gives an empty list and no name search.
QList<int> PilotDayText::find(const GeneratedContest& contest, const QString& nameOrNumber) {
    bool isNumber = false;
    const int number = nameOrNumber.trimmed().toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= contest.pilots.size() ? QList<int>{number - 1}
                                                              : QList<int>{};
    // A name may match several pilots, and all of them are returned in record order.
    QList<int> found;
    const QString wanted = simplified(nameOrNumber);
    for (qsizetype i = 0; i < contest.pilots.size(); ++i)
        if (simplified(contest.pilots[i].name) == wanted)
            found.append(static_cast<int>(i));
    return found;
}

} // namespace rostrix
