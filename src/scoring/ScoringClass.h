#pragma once

#include "scoring/RoundResult.h"

#include <QList>
#include <QString>
#include <optional>

namespace rostrix {

// A step of a landing table: a landing at most upTo metres from the spot
// scores these points (the first step that fits counts).
struct LandingStep {
    double upTo = 0;
    double points = 0;

    bool operator==(const LandingStep&) const = default;
};

// How a class turns a pilot's result into his raw score. "Points" takes the
// raw score as entered; a timed class makes it from the flights: time points
// (the flight time, capped, times the points per second), landing points and
// a launch height penalty, summed over the best flights of the round.
struct ScoringClass {
    enum class Kind { Points, Timed };
    enum class Landing {
        None,   // no landing points
        Table,  // the landing is a distance, scored by the table
        Entered // the landing is entered as points
    };

    QString name = QStringLiteral("Points");
    Kind kind = Kind::Points;
    int flights = 1;        // flights entered per round
    int bestFlights = 1;    // of which the best are summed
    double workingTime = 0; // seconds; a longer flight cannot be (0: no limit)
    double flightCap = 0;   // seconds one flight scores at most (0: the working time)
    double pointsPerSecond = 1;
    Landing landing = Landing::None;
    QList<LandingStep> landingTable; // nearest first
    bool heightPenalty = false;
    double heightRate = 0;      // points per metre up to the threshold
    double heightThreshold = 0; // metres
    double heightRateAbove = 0; // points per metre above it
    // Equal totals are ordered by the best discarded score before they share
    // a rank.
    bool breakTies = false;

    bool isTimed() const { return kind == Kind::Timed; }
    // The longest flight time that scores (0: no cap).
    double scoredTimeCap() const { return flightCap > 0 ? flightCap : workingTime; }

    double landingPoints(double entered) const;
    double heightPenaltyOf(double metres) const;
    // One flight's points, never below 0.
    double flightScore(const Flight& flight) const;
    // The raw score of a result: 0 for a mark, the entered score when the
    // class has no parts or the result has no flights, else the best flights.
    double rawScore(const RoundResult& result) const;

    // Why these numbers make no class (a count below 1, a negative rate, a
    // landing table out of order), or nothing.
    std::optional<QString> problem() const;

    bool operator==(const ScoringClass&) const = default;
};

} // namespace rostrix
