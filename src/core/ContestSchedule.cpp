#include "core/ContestSchedule.h"

#include <algorithm>
#include <limits>

namespace rostrix {

ContestSchedule::ContestSchedule(const GeneratedContest& contest, const ContestMatrix* timekeepers)
    : m_contest(contest),
      m_timekeepers(timekeepers != nullptr ? timekeepers : &contest.timekeepers) {}

bool ContestSchedule::hasTimekeepers() const {
    // A table of another shape is not this draw's.
    const ContestMatrix& matrix = m_contest.matrix;
    return !m_timekeepers->isEmpty() && m_timekeepers->rounds() == matrix.rounds() &&
           m_timekeepers->heats() == matrix.heats() &&
           m_timekeepers->slotsPerHeat() == matrix.slotsPerHeat();
}

int ContestSchedule::pilotAt(int round, int heat, int slot) const {
    const qint16 index = m_contest.matrix.at(round, heat, slot);
    return m_contest.pilot(index) != nullptr ? index : -1;
}

int ContestSchedule::timekeeperAt(int round, int heat, int slot) const {
    if (!hasTimekeepers() || pilotAt(round, heat, slot) < 0)
        return -1;
    const qint16 index = m_timekeepers->at(round, heat, slot);
    return m_contest.pilot(index) != nullptr ? index : -1;
}

bool ContestSchedule::flies(int pilot) const {
    if (pilot < 0 || pilot > std::numeric_limits<qint16>::max())
        return false;
    for (int round = 1; round <= rounds(); ++round)
        if (m_contest.matrix.heatOf(round, static_cast<qint16>(pilot)) > 0)
            return true;
    return false;
}

QList<int> ContestSchedule::pilotsByNumber() const {
    QList<int> pilots;
    for (int pilot = 0; pilot < m_contest.pilotCount(); ++pilot)
        if (flies(pilot))
            pilots.append(pilot);
    return pilots;
}

QList<int> ContestSchedule::pilotsByName() const {
    QList<int> pilots = pilotsByNumber();
    std::stable_sort(pilots.begin(), pilots.end(), [this](int a, int b) {
        return QString::compare(m_contest.pilots[a].name, m_contest.pilots[b].name,
                                Qt::CaseInsensitive) < 0;
    });
    return pilots;
}

QList<ScheduledFlight> ContestSchedule::flightsOf(int pilot) const {
    QList<ScheduledFlight> flights;
    const ContestMatrix& matrix = m_contest.matrix;
    for (int round = 1; round <= rounds(); ++round)
        for (int heat = 1; heat <= heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                if (pilotAt(round, heat, slot) != pilot)
                    continue;
                ScheduledFlight flight{round, heat, slot, callOf(round, heat, heats()), {},
                                       timekeeperAt(round, heat, slot)};
                for (int other = 1; other <= matrix.slotsPerHeat(); ++other)
                    if (other != slot && pilotAt(round, heat, other) >= 0)
                        flight.mates.append(pilotAt(round, heat, other));
                flights.append(flight);
            }
    return flights;
}

QList<TimingDuty> ContestSchedule::dutiesOf(int pilot) const {
    QList<TimingDuty> duties;
    if (!hasTimekeepers())
        return duties;
    for (int round = 1; round <= rounds(); ++round)
        for (int heat = 1; heat <= heats(); ++heat)
            for (int slot = 1; slot <= m_contest.matrix.slotsPerHeat(); ++slot)
                if (timekeeperAt(round, heat, slot) == pilot)
                    duties.append({round, heat, slot, callOf(round, heat, heats()),
                                   pilotAt(round, heat, slot)});
    return duties;
}

QString ContestSchedule::zoneShown(const QString& zone) {
    const QString trimmed = zone.trimmed();
    if (trimmed.compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QStringLiteral("None!"), Qt::CaseInsensitive) == 0)
        return QString();
    return trimmed;
}

QString ContestSchedule::ordinal(int number) {
    const int lastTwo = number % 100;
    const int last = number % 10;
    QString suffix = QStringLiteral("th");
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            suffix = QStringLiteral("st");
        else if (last == 2)
            suffix = QStringLiteral("nd");
        else if (last == 3)
            suffix = QStringLiteral("rd");
    }
    return QString::number(number) + suffix;
}

QString ContestSchedule::heatOfRound(int heat, int round) {
    return QStringLiteral("%1 heat of round %2").arg(ordinal(heat)).arg(round);
}

} // namespace rostrix
