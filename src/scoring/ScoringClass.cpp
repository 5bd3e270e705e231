/*
 * Turns a result into a raw score for its class. For a timed class, each flight's time is capped
 * and multiplied by the points per second. Landing points are added, the launch height penalty is
 * taken off, and the flight is floored at 0. The best `bestFlights` flights of the round are then
 * summed. problem() checks the numbers that this arithmetic relies on.
 */
#include "scoring/ScoringClass.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace rostrix {

double ScoringClass::landingPoints(double entered) const {
    switch (this->landing) {
    case Landing::None:
        return 0;
    case Landing::Entered:
        return entered;
    case Landing::Table:
        // The table is nearest first, and problem() demands a strictly rising upTo, so the first
        // step that covers the distance is the closest band. With {(1, 100), (5, 50)}, 3 m scores
        // 50 and 6 m scores 0.
        for (const LandingStep& step : landingTable)
            if (entered <= step.upTo)
                return step.points;
        return 0;
    }
    // Reached only for a Landing value outside the enum.
    return 0;
}

double ScoringClass::heightPenaltyOf(double metres) const {
    if (!heightPenalty || metres <= 0)
        return 0;
    // The metres are split at the threshold, and each part is charged at its own rate. With a
    // threshold of 100, a rate of 0.5, a rate above of 3 and a height of 120 m, the penalty is 100
    // × 0.5 + 20 × 3 = 110.
    const double below = std::min(metres, heightThreshold);
    const double above = std::max(metres - heightThreshold, 0.0);
    return below * heightRate + above * heightRateAbove;
}

double ScoringClass::flightScore(const Flight& flight) const {
    const double cap = scoredTimeCap();
    // A cap of 0 means no limit, so the flight time counts as entered.
    const double seconds = cap > 0 ? std::min(flight.seconds, cap) : flight.seconds;
    const double landed = flight.landing ? landingPoints(*flight.landing) : 0.0;
    const double points = seconds * pointsPerSecond + landed - heightPenaltyOf(flight.height);
    // The height penalty can exceed the time and landing points, so one flight never takes points
    // away from the others.
    return std::max(points, 0.0);
}

double ScoringClass::rawScore(const RoundResult& result) const {
    // A mark wins over any flights or entered score.
    if (result.hasMark())
        return 0;
    if (!isTimed() || result.flights.isEmpty())
        return result.raw;
    std::vector<double> scores;
    scores.reserve(static_cast<std::size_t>(result.flights.size()));
    for (const Flight& flight : result.flights)
        scores.push_back(flightScore(flight));
    std::sort(scores.begin(), scores.end(), std::greater<>());
    // At least one flight counts, and never more than were entered. Flights of 300, 250 and 400
    // with bestFlights 2 give 400 + 300 = 700.
    const auto counted =
        std::min(scores.size(), static_cast<std::size_t>(std::max(bestFlights, 1)));
    double sum = 0;
    for (std::size_t i = 0; i < counted; ++i)
        sum += scores[i];
    return sum;
}

std::optional<QString> ScoringClass::problem() const {
    if (name.trimmed().isEmpty())
        return QStringLiteral("the class has no name");
    if (flights < 1 || flights > 20)
        return QStringLiteral("the flights per round must be 1 to 20");
    if (bestFlights < 1 || bestFlights > flights)
        return QStringLiteral("the flights counted must be 1 to the flights per round");
    const std::vector<double> amounts{workingTime, flightCap,       pointsPerSecond,
                                      heightRate,  heightThreshold, heightRateAbove};
    // Written as !(value >= 0) so that NaN is rejected as well as negatives.
    if (std::any_of(amounts.begin(), amounts.end(), [](double value) { return !(value >= 0); }))
        return QStringLiteral("times, rates and thresholds cannot be negative");
    // Starting at -1 lets a first step at 0 m pass. The strict comparison also rejects two steps
    // with the same distance.
    double previous = -1;
    for (const LandingStep& step : landingTable) {
        if (!(step.upTo > previous) || !(step.points >= 0))
            return QStringLiteral("the landing table must go from the nearest distance outward, "
                                  "with points of 0 or more");
        previous = step.upTo;
    }
    return std::nullopt;
}

} // namespace rostrix
