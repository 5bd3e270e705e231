/*
 * Turns a FairnessReport into fixed-pitch text. build puts the glance sentences first, then the
 * figures, the histogram, the most-met pairs and a table of every pilot's spread. glance assembles
 * its sentences from small helpers and passes each one through wrapped, so each sentence starts on
 * a line of its own. Pilots are named from the given list, with "Pilot N" for indices the list
 * does not cover. summary gives a one-line form.
 */
#include "draw/FairnessReportText.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

// Three decimals unless asked otherwise; the glance sentences and the per-pilot table ask for two.
QString fixed(double value, int decimals = 3) {
    return QString::number(value, 'f', decimals);
}

// Falls back to a 1-based label, so index 4 without a name reads "Pilot 5".
QString nameOf(const QStringList& names, int index) {
    return index >= 0 && index < names.size() ? names[index]
                                              : QStringLiteral("Pilot %1").arg(index + 1);
}

int longestName(const QStringList& names) {
    // Starts at 5, the length of the "Pilot" column heading, so the name column is never narrower
    // than its heading.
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
    // The round-overlap figure reads "n/a" when the bound does not apply, while the best SD still
    // falls back to the floor.
    text += QStringLiteral("Best reachable:     SD %1   (floor %2, round overlap %3)   MAD %4\n")
                .arg(fixed(report.bestSd()), fixed(report.floorSd),
                     report.boundApplies ? fixed(report.boundSd) : QStringLiteral("n/a"),
                     fixed(report.floorMad));
    return text;
}

QString histogram(const FairnessReport& report) {
    QString text = QStringLiteral("\nMeetings   Pairs\n");
    // Starting at 1 keeps the division below defined when every count is zero.
    long long largest = 1;
    for (const long long pairs : report.histogram)
        largest = std::max(largest, pairs);
    for (std::size_t count = 0; count < report.histogram.size(); ++count) {
        const long long pairs = report.histogram[count];
        // Rounds up on a 40-character scale, so any nonzero count shows at least one mark: with
        // largest 200, 3 pairs give (120 + 199) / 200 = 1.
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
    QString text =
        QStringLiteral("\n%1   min   max    mean     SD\n").arg(QStringLiteral("Pilot"), -width);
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

// "1 time", "3 times".
QString times(long long count) {
    return count == 1 ? QStringLiteral("1 time") : QStringLiteral("%1 times").arg(count);
}

// "1 or 2 times", "0 to 3 times", "2 times".
QString timesBetween(int low, int high) {
    // Equal bounds give a single count; neighbours read "1 or 2 times", and wider ranges read "0
    // to 3 times".
    if (low == high)
        return times(high);
    return QStringLiteral("%1 %2 %3 times")
        .arg(low)
        .arg(high == low + 1 ? QStringLiteral("or") : QStringLiteral("to"))
        .arg(high);
}

QString pairText(const QStringList& names, const FairnessReport::Pair& pair) {
    return QStringLiteral("%1 and %2").arg(nameOf(names, pair.a), nameOf(names, pair.b));
}

// The listed pairs, "… and 3 more" for those left out.
QString pairsText(const QStringList& names, const std::vector<FairnessReport::Pair>& pairs,
                  long long all) {
    QStringList texts;
    for (const FairnessReport::Pair& pair : pairs)
        texts.append(pairText(names, pair));
    QString text = texts.join(QStringLiteral(", "));
    // The count of all such pairs may exceed the listed ones: 14 never-met pairs with 10 listed
    // end in " and 4 more".
    if (all > static_cast<long long>(pairs.size()))
        text += QStringLiteral(" and %1 more").arg(all - static_cast<long long>(pairs.size()));
    return text;
}

// How often the pairs meet, the pairs that never do named first.
QString meetingsSentence(const FairnessReport& report, const QStringList& names) {
    if (report.neverMet == 0)
        return QStringLiteral("Every pair meets %1.").arg(timesBetween(report.min, report.max));
    QString text = report.neverMet == 1
                       ? QStringLiteral("1 pair never meets: ")
                       : QStringLiteral("%1 pairs never meet: ").arg(report.neverMet);
    text += pairsText(names, report.neverMetPairs, report.neverMet) + QLatin1Char('.');
    // When no pair has met at all, nothing else is left to say.
    if (report.max == 0)
        return text;
    // The smallest nonzero meeting count: histogram {5, 0, 3, 7} gives 2. The histogram ends at
    // max, whose entry is nonzero, so the search stops by then.
    int leastMet = 1;
    while (static_cast<std::size_t>(leastMet) < report.histogram.size() &&
           report.histogram[static_cast<std::size_t>(leastMet)] == 0)
        ++leastMet;
    return text +
           QStringLiteral(" Every other pair meets %1.").arg(timesBetween(leastMet, report.max));
}

// The pairs that meet most often, when they meet more often than an even
// draw would have them.
QString mostMetSentence(const FairnessReport& report, const QStringList& names) {
    // The epsilon keeps a mean computed as a hair above a whole number from rounding up: a mean of
    // 2.0 gives 2, and 1.4 gives 2.
    const auto evenMost = static_cast<int>(std::ceil(report.mean - 1e-9));
    if (report.max <= evenMost || report.mostMet.empty())
        return {};
    std::vector<FairnessReport::Pair> most;
    for (const FairnessReport::Pair& pair : report.mostMet)
        if (pair.count == report.max)
            most.push_back(pair);
    // mostMet lists only a few pairs, so the full number at the top count comes from the histogram
    // and the rest show as "and N more".
    const long long all = report.histogram[static_cast<std::size_t>(report.max)];
    return QStringLiteral("Most often, %1 times: %2.")
        .arg(report.max)
        .arg(pairsText(names, most, all));
}

// What the best draw of this size could do, and how near this one comes.
QString bestSentence(const FairnessReport& report) {
    const auto low = static_cast<int>(std::floor(report.mean));
    // Without the bound only the floor limits the draw, which is met by counts of the floor and
    // the next whole number; the small margin absorbs floating-point noise.
    const bool evenReachable = !report.boundApplies || report.boundSd <= report.floorSd + 0.0005;
    QString text = QStringLiteral("A pair meets %1 times on average; ").arg(fixed(report.mean, 2));
    if (evenReachable) {
        // A mean of 2.4 gives "2 or 3 times"; a mean of exactly 2 gives "2 times".
        text += QStringLiteral("the best possible here is every pair meeting %1.")
                    .arg(timesBetween(low, report.mean > low ? low + 1 : low));
    } else {
        text += QStringLiteral("heats of these sizes cannot let every pair meet %1, so the "
                               "best possible here is a spread (SD) of %2.")
                    .arg(timesBetween(low, report.mean > low ? low + 1 : low),
                         fixed(report.bestSd(), 2));
    }
    // The margin is half the last of the two decimals printed, so an SD that prints equal to the
    // best counts as the best.
    if (report.sd <= report.bestSd() + 0.005)
        return text + QStringLiteral(" This draw is as even as a draw can be.");
    return text + QStringLiteral(" This draw's spread is %1 against the best %2; Balance can "
                                 "bring it closer.")
                      .arg(fixed(report.sd, 2), fixed(report.bestSd(), 2));
}

// Pairs left out of every figure, said once.
QString leftOutSentence(const FairnessReport& report) {
    const auto pilots = static_cast<long long>(report.pilots);
    // Every pair of pilots minus the pairs measured: 10 pilots give 45 pairs, and with 43
    // measured, 2 are left out.
    const long long leftOut = pilots * (pilots - 1) / 2 - report.pairs;
    if (leftOut <= 0)
        return {};
    return leftOut == 1 ? QStringLiteral("1 pair can never fly together (one frequency, or team "
                                         "mates in \"Strick\" mode) and is left out.")
                        : QStringLiteral("%1 pairs can never fly together (one frequency, or team "
                                         "mates in \"Strick\" mode) and are left out.")
                              .arg(leftOut);
}

// A sentence broken at blanks into lines of at most GlanceWidth
// characters, so the report reads without sideways scrolling and prints
// at the report's usual size.
constexpr qsizetype GlanceWidth = 78;

// Greedy wrapping: a word moves to the next line when it would pass GlanceWidth. A word longer
// than that stands alone and unbroken, and runs of blanks collapse to one.
QString wrapped(const QString& sentence) {
    QString text;
    qsizetype lineLength = 0;
    for (const QString& word : sentence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first word on a line never breaks, so no line starts empty.
        if (lineLength > 0 && lineLength + 1 + word.size() > GlanceWidth) {
            text += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text + QLatin1Char('\n');
}

} // namespace

QString FairnessReportText::glance(const FairnessReport& report, const QStringList& names) {
    // With no measured pairs the mean and the sentences below would have nothing to rest on, so a
    // single line replaces them.
    if (report.pairs == 0)
        return QStringLiteral("No two pilots here can fly together, so there are no meetings to "
                              "compare.\n");
    QString text = wrapped(meetingsSentence(report, names));
    if (const QString most = mostMetSentence(report, names); !most.isEmpty())
        text += wrapped(most);
    text += wrapped(bestSentence(report));
    if (const QString leftOut = leftOutSentence(report); !leftOut.isEmpty())
        text += wrapped(leftOut);
    return text;
}

QString FairnessReportText::build(const FairnessReport& report, const QStringList& names) {
    QString text = QStringLiteral("Draw Fairness\n=============\n");
    text += glance(report, names);
    text += QStringLiteral("\nFigures\n-------\n");
    text += figures(report);
    // The histogram and the most-met list are left out when no pair is measured; the per-pilot
    // table always follows.
    if (report.pairs > 0)
        text += histogram(report) + mostMet(report, names);
    text += perPilot(report, names);
    return text;
}

QString FairnessReportText::summary(const FairnessReport& report) {
    // The first arg fills %1 and %2 together; the integer args then fill %3 to %5 in order.
    return QStringLiteral("SD %1 (best %2), meetings %3-%4, never met %5")
        .arg(fixed(report.sd, 2), fixed(report.bestSd(), 2))
        .arg(report.min)
        .arg(report.max)
        .arg(report.neverMet);
}

} // namespace rostrix
