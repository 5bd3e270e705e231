/*
 * Builds the preset scoring classes from one timed base and looks them up by name. Each call makes
 * a fresh value, so a caller can change what it gets freely. named and names both go through
 * all(), so a preset added there is found and listed without further change.
 */
#include "scoring/ClassPresets.h"

namespace rostrix {

namespace {

// Landing tables that lose the same points with every further metre.
QList<LandingStep> evenSteps(double firstPoints, double lossPerMetre, int metres) {
    // One step per whole metre from 1 to `metres`; evenSteps(50, 5, 10) gives 1 m → 50, 2 m → 45,
    // … 10 m → 5.
    QList<LandingStep> steps;
    for (int metre = 1; metre <= metres; ++metre)
        steps.append({static_cast<double>(metre), firstPoints - lossPerMetre * (metre - 1)});
    return steps;
}

// The base of every timed preset: the given working time, a point a second and breakTies set; the
// presets below add their landing, height or flight rules.
ScoringClass timed(const QString& name, double workingTime) {
    ScoringClass timedClass;
    timedClass.name = name;
    timedClass.kind = ScoringClass::Kind::Timed;
    timedClass.workingTime = workingTime;
    timedClass.pointsPerSecond = 1;
    timedClass.breakTies = true;
    return timedClass;
}

} // namespace

ScoringClass ClassPresets::points() {
    return ScoringClass{};
}

ScoringClass ClassPresets::f5j() {
    ScoringClass f5j = timed(QStringLiteral("F5J"), 600);
    f5j.landing = ScoringClass::Landing::Table;
    f5j.landingTable = evenSteps(50, 5, 10);
    f5j.heightPenalty = true;
    f5j.heightRate = 0.5;
    f5j.heightThreshold = 200;
    f5j.heightRateAbove = 3;
    return f5j;
}

ScoringClass ClassPresets::f3j() {
    ScoringClass f3j = timed(QStringLiteral("F3J"), 600);
    f3j.landing = ScoringClass::Landing::Table;
    // 15 steps from 100 lose 5 each, so the 15th metre gives 100 − 5 × 14 = 30.
    f3j.landingTable = evenSteps(100, 5, 15);
    return f3j;
}

ScoringClass ClassPresets::f3kThreeOfSix() {
    ScoringClass f3k = timed(QStringLiteral("F3K 3 of 6"), 600);
    f3k.flights = 6;
    f3k.bestFlights = 3;
    f3k.flightCap = 180;
    return f3k;
}

ScoringClass ClassPresets::f3kThreeLongest() {
    ScoringClass f3k = timed(QStringLiteral("F3K 3 longest"), 600);
    f3k.flights = 8;
    f3k.bestFlights = 3;
    f3k.flightCap = 200;
    return f3k;
}

QList<ScoringClass> ClassPresets::all() {
    // This order is the order names() lists the presets in.
    return {points(), f3j(), f5j(), f3kThreeOfSix(), f3kThreeLongest()};
}

std::optional<ScoringClass> ClassPresets::named(const QString& name) {
    for (const ScoringClass& preset : all())
        if (preset.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return preset;
    return std::nullopt;
}

QStringList ClassPresets::names() {
    QStringList list;
    for (const ScoringClass& preset : all())
        list.append(preset.name);
    return list;
}

} // namespace rostrix
