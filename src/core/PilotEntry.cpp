#include "core/PilotEntry.h"

namespace rostrix {

QString PilotEntry::build(const QString& frequency, const QString& zone, const QString& firstName,
                          const QString& lastName) {
    return QLatin1Char('[') + frequency + QStringLiteral("] - {") + zone + QStringLiteral("} - ") +
           firstName + QLatin1Char(' ') + lastName;
}

QString PilotEntry::frequency(const QString& entry) { return entry.mid(1, 3); }

QString PilotEntry::zone(const QString& entry) {
    const qsizetype open = entry.indexOf(QLatin1Char('{'));
    const qsizetype close = entry.indexOf(QLatin1Char('}'));
    if (open < 0 || close < 0 || close <= open)
        return {};
    return entry.mid(open + 1, close - open - 1);
}

QString PilotEntry::namePart(const QString& entry) {
    // The name starts three characters after the first "}" ("} - ").
    const qsizetype close = entry.indexOf(QLatin1Char('}'));
    return entry.mid(close + 4);
}

QString PilotEntry::firstName(const QString& entry) {
    const QString name = namePart(entry);
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

QString PilotEntry::lastName(const QString& entry) {
    const QString name = namePart(entry);
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : name.mid(blank + 1);
}

QString PilotEntry::normaliseFirstName(const QString& typed) {
    QString name = typed.trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

QString PilotEntry::normaliseLastName(const QString& typed) { return typed.trimmed(); }

PilotRecord PilotEntry::record(const QString& entry) {
    return {firstName(entry) + QLatin1Char(' ') + lastName(entry), frequency(entry), zone(entry)};
}

QList<PilotRecord> PilotEntry::records(const QStringList& entries) {
    QList<PilotRecord> pilots;
    pilots.reserve(entries.size());
    for (const QString& entry : entries)
        pilots.append(record(entry));
    return pilots;
}

} // namespace rostrix
