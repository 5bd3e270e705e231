#pragma once

#include "core/GeneratedContest.h"
#include "draw/DrawRules.h"
#include "draw/FairnessReport.h"

#include <QStringList>
#include <optional>

namespace rostrix {

// What the contest page says about how the draw was made.
struct ContestFactsInput {
    const GeneratedContest* drawn = nullptr;
    QStringList sharedFrequencies;
    DrawRules rules;
    std::optional<FairnessReport> fairness;
    // The balanced draw's seed, when it was balanced.
    std::optional<quint64> seed;
};

// The rules and the fairness figures of a draw in a few sentences a pilot
// reads at a glance: the contest's size and flying order, the frequency
// rule, the rules of the field, how evenly pilots meet and how that compares
// with the best a draw of this shape can do, and how to check the draw.
class ContestFacts {
public:
    static QStringList lines(const ContestFactsInput& input);
};

} // namespace rostrix
