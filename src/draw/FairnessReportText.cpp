#include "draw/FairnessReportText.h"

#include <algorithm>

namespace rostrix {

namespace {

QString fixed(double value, int decimals = 3) {
    return QString::number(value, 'f', decimals);
}

QString nameOf(const QStringList& names, int index) {
    return index >= 0 && index < names.size() ? names[index]
                                              : QStringLiteral("Pilot %1").arg(index + 1);
}

int longestName(const QStringList& names) {
    qsizetype longest = 5;
    for (const QString& name : names)
        longest = std::max(longest, name.size());
    return static_cast<int>(longest);
}

QString figures(const FairnessReport& report) {
    QString text;
    text += QStringLiteral("Pilots: %1   Rounds: %2   Pairs that may meet: %3\n")
                .arg(report.pilots)
                .arg(report.rounds)
                .arg(report.pairs);
    text += QStringLiteral("Meetings per pair:  mean %1   SD %2   MAD %3   min %4   max %5\n")
                .arg(fixed(report.mean), fixed(report.sd), fixed(report.mad))
                .arg(report.min)
                .arg(report.max);
    text += QStringLiteral("Pairs never met:    %1\n").arg(report.neverMet);
    text += QStringLiteral("Best reachable:     SD %1   (floor %2, round overlap %3)   MAD %4\n")
                .arg(fixed(report.bestSd()), fixed(report.floorSd),
                     report.boundApplies ? fixed(report.boundSd) : QStringLiteral("n/a"),
                     fixed(report.floorMad));
    return text;
}

QString histogram(const FairnessReport& report) {
    QString text = QStringLiteral("\nMeetings   Pairs\n");
    long long largest = 1;
    for (const long long pairs : report.histogram)
        largest = std::max(largest, pairs);
    for (std::size_t count = 0; count < report.histogram.size(); ++count) {
        const long long pairs = report.histogram[count];
        const auto bar = static_cast<qsizetype>((pairs * 40 + largest - 1) / largest);
        text += QStringLiteral("%1   %2  %3\n")
                    .arg(count, 8)
                    .arg(pairs, 5)
                    .arg(QString(bar, QLatin1Char('#')));
    }
    return text;
}

QString mostMet(const FairnessReport& report, const QStringList& names) {
    if (report.mostMet.empty())
        return {};
    QString text = QStringLiteral("\nPairs met most often\n");
    const int width = longestName(names);
    for (const FairnessReport::Pair& pair : report.mostMet)
        text += QStringLiteral("%1   %2  %3\n")
                    .arg(pair.count, 8)
                    .arg(nameOf(names, pair.a), -width)
                    .arg(nameOf(names, pair.b));
    return text;
}

QString perPilot(const FairnessReport& report, const QStringList& names) {
    const int width = longestName(names);
    QString text = QStringLiteral("\n%1   min   max    mean     SD\n").arg(QStringLiteral("Pilot"), -width);
    for (std::size_t i = 0; i < report.perPilot.size(); ++i) {
        const FairnessReport::PilotSpread& spread = report.perPilot[i];
        text += QStringLiteral("%1 %2 %3 %4 %5\n")
                    .arg(nameOf(names, static_cast<int>(i)), -width)
                    .arg(spread.min, 5)
                    .arg(spread.max, 5)
                    .arg(fixed(spread.mean, 2), 7)
                    .arg(fixed(spread.sd, 2), 6);
    }
    return text;
}

} // namespace

QString FairnessReportText::build(const FairnessReport& report, const QStringList& names) {
    QString text = QStringLiteral("Draw Fairness\n=============\n");
    text += figures(report);
    if (report.pairs > 0)
        text += histogram(report) + mostMet(report, names);
    text += perPilot(report, names);
    return text;
}

QString FairnessReportText::summary(const FairnessReport& report) {
    return QStringLiteral("SD %1 (best %2), meetings %3-%4, never met %5")
        .arg(fixed(report.sd, 2), fixed(report.bestSd(), 2))
        .arg(report.min)
        .arg(report.max)
        .arg(report.neverMet);
}

} // namespace rostrix
