#include "core/DrawFingerprint.h"

#include <QCryptographicHash>
#include <QStringList>

namespace rostrix {

namespace {

constexpr int ChecksumBytes = 6;
constexpr int GroupDigits = 4;

// The draw as one text that reads the same on every machine: one line per
// pilot, then the matrix's shape and its places heat by heat, then the
// timekeepers' places when there are any.
QByteArray canonicalText(const GeneratedContest& drawn) {
    QString text;
    for (const PilotRecord& pilot : drawn.pilots)
        text += pilot.name + QLatin1Char('\t') + pilot.frequency + QLatin1Char('\t') + pilot.zone +
                QLatin1Char('\n');
    const ContestMatrix& matrix = drawn.matrix;
    text += QStringLiteral("matrix %1 %2 %3\n")
                .arg(matrix.rounds())
                .arg(matrix.heats())
                .arg(matrix.slotsPerHeat());
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            QStringList places;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                places.append(QString::number(matrix.at(round, heat, slot)));
            text += places.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
    // The timekeepers belong to the draw when it has them; a draw without
    // them sums as it always did.
    if (drawn.hasTimekeepers()) {
        const ContestMatrix& timers = drawn.timekeepers;
        text += QStringLiteral("timekeepers\n");
        for (int round = 1; round <= timers.rounds(); ++round)
            for (int heat = 1; heat <= timers.heats(); ++heat) {
                QStringList places;
                for (int slot = 1; slot <= timers.slotsPerHeat(); ++slot)
                    places.append(QString::number(timers.at(round, heat, slot)));
                text += places.join(QLatin1Char(',')) + QLatin1Char('\n');
            }
    }
    return text.toUtf8();
}

} // namespace

DrawFingerprint DrawFingerprint::of(const GeneratedContest& drawn, std::optional<quint64> seed) {
    return {programVersion(), seed, checksumOf(drawn)};
}

QString DrawFingerprint::checksumOf(const GeneratedContest& drawn) {
    const QByteArray digest =
        QCryptographicHash::hash(canonicalText(drawn), QCryptographicHash::Sha256);
    const QString hex = QString::fromLatin1(digest.left(ChecksumBytes).toHex()).toUpper();
    QStringList groups;
    for (qsizetype at = 0; at < hex.size(); at += GroupDigits)
        groups.append(hex.mid(at, GroupDigits));
    return groups.join(QLatin1Char('-'));
}

QString DrawFingerprint::programVersion() {
    return QStringLiteral(ROSTRIX_VERSION_TEXT);
}

QString DrawFingerprint::text() const {
    QStringList parts{QStringLiteral("Rostrix V2 ") + version};
    if (seed)
        parts.append(QStringLiteral("seed ") + QString::number(*seed));
    parts.append(QStringLiteral("draw ") + checksum);
    return parts.join(QStringLiteral(" \u00b7 "));
}

} // namespace rostrix
