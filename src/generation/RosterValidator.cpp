#include "generation/RosterValidator.h"

#include "core/PilotEntry.h"

namespace rostrix {

namespace {

bool isUsable(const QString& frequency, const QStringList& usableUpper) {
    return usableUpper.contains(frequency.toUpper());
}

} // namespace

QString RosterValidator::removalReport(const QString& entry) {
    const QString crLf = QStringLiteral("\r\n");
    return crLf + crLf +
           QStringLiteral(
               " -- ERROR --   -- ERROR --   -- ERROR --   -- ERROR --   -- ERROR --  ") +
           crLf + QStringLiteral("Pilot ") + entry + crLf + crLf +
           QStringLiteral(
               "has been removed because his frequency could not be found in the frequency list.") +
           crLf + QStringLiteral("Check to make sure that it's not listed as a No-Fly-Fequency") +
           crLf + QStringLiteral("and manually add the pilot to the list.");
}

QString RosterValidator::removalStatus() {
    return QStringLiteral("PilotCheck() ERROR: Pilot's frequency not in the Frequency List.");
}

QStringList RosterValidator::check(PilotLists& lists, const QStringList& usableFrequencies,
                                   StatusSink& sink, const AfterRemoval& afterRemoval) {
    if (usableFrequencies.isEmpty())
        return {};
    QStringList usableUpper;
    usableUpper.reserve(usableFrequencies.size());
    for (const QString& frequency : usableFrequencies)
        usableUpper.append(frequency.toUpper());

    QStringList flagged;
    for (const QString& entry : lists.visible())
        if (!isUsable(PilotEntry::frequency(entry), usableUpper))
            flagged.append(entry);

    QStringList removed;
    for (qsizetype i = flagged.size() - 1; i >= 0; --i) {
        const QString& entry = flagged[i];
        lists.removeEntry(entry);
        removed.append(entry);
        sink.appendInfo(removalReport(entry));
        sink.showInfoEnd();
        sink.setStatus(removalStatus());
        if (afterRemoval)
            afterRemoval();
    }
    return removed;
}

} // namespace rostrix
