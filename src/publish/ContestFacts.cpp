#include "publish/ContestFacts.h"

#include "core/ContestSchedule.h"
#include "core/DrawFingerprint.h"

namespace rostrix {

namespace {

QString figure(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

QStringList ContestFacts::lines(const ContestFactsInput& input) {
    QStringList lines;
    if (input.drawn == nullptr || !input.drawn->hasMatrix())
        return lines;
    const GeneratedContest& drawn = *input.drawn;
    const ContestSchedule schedule(drawn);
    lines.append(QStringLiteral("%1 pilots fly %2 rounds of %3 heats, at most %4 pilots a heat.")
                     .arg(schedule.pilotsByNumber().size())
                     .arg(drawn.matrix.rounds())
                     .arg(drawn.matrix.heats())
                     .arg(drawn.matrix.slotsPerHeat()));
    lines.append(QStringLiteral("Heats are called round by round, heat by heat: a heat's call is "
                                "its place in that order (%1 calls in all).")
                     .arg(schedule.calls()));
    QString frequency = QStringLiteral("No heat holds two pilots on one frequency.");
    if (!input.sharedFrequencies.isEmpty())
        frequency += QStringLiteral(" Pilots on %1 may fly together.")
                         .arg(input.sharedFrequencies.join(QStringLiteral(", ")));
    lines.append(frequency);
    if (input.rules.anyOn())
        lines.append(QStringLiteral("Rules of the field: %1.").arg(input.rules.summary()));
    if (input.fairness && input.fairness->pairs > 0) {
        const FairnessReport& report = *input.fairness;
        lines.append(QStringLiteral("Every two pilots who may meet meet %1 to %2 times (%3 on "
                                    "average); %4 pairs never meet.")
                         .arg(report.min)
                         .arg(report.max)
                         .arg(figure(report.mean))
                         .arg(report.neverMet));
        lines.append(QStringLiteral("The spread of the meetings (standard deviation) is %1; no "
                                    "draw of this shape can go below %2.")
                         .arg(figure(report.sd), figure(report.bestSd())));
    }
    if (input.seed)
        lines.append(QStringLiteral("The draw was balanced with seed %1.").arg(*input.seed));
    lines.append(QStringLiteral("Drawn with Rostrix V2 %1: \"rostrix-cli verify\" makes the draw "
                                "again from the contest file and checks it against the "
                                "fingerprint above.")
                     .arg(DrawFingerprint::programVersion()));
    return lines;
}

} // namespace rostrix
