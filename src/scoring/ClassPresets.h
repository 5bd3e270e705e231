#pragma once

#include "scoring/ScoringClass.h"

#include <QList>
#include <QString>
#include <optional>

namespace rostrix {

// Ready-made classes for the common glider contests, with the numbers of
// their published rules. A contest keeps its own copy, so the director can
// change any number and a later change here leaves saved contests alone.
class ClassPresets {
public:
    static QList<ScoringClass> all();
    // The preset of that name (letter case ignored), or nothing.
    static std::optional<ScoringClass> named(const QString& name);
    static QStringList names();

    // The raw score as entered.
    static ScoringClass points();
    // Electric thermal duration: 10 minutes, a point a second, landing
    // points 50 down to 5 over the first 10 m, start height 0.5 points a
    // metre up to 200 m and 3 points a metre above.
    static ScoringClass f5j();
    // Thermal duration: 10 minutes, a point a second, landing points 100
    // down to 30 over the first 15 m.
    static ScoringClass f3j();
    // Hand launch, "3 out of 6": six flights in 10 minutes, each scored up
    // to 180 s, the best three count.
    static ScoringClass f3kThreeOfSix();
    // Hand launch, "three longest flights": any number of flights in 10
    // minutes, each scored up to 200 s, the best three count.
    static ScoringClass f3kThreeLongest();
};

} // namespace rostrix
