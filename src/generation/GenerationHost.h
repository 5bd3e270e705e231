#pragma once

#include <QString>

namespace rostrix {

// What the generation driver needs from the window it runs for (or from the
// batch command standing in for one): the texts of the three contest
// parameter fields and the two window actions the run triggers.
class GenerationHost {
public:
    virtual ~GenerationHost() = default;

    virtual QString roundsText() const = 0;
    virtual QString heatsText() const = 0;
    virtual QString contestantsText() const = 0;

    // Puts a new text into the heats field. The window runs its heats-field
    // handling there, which also recomputes the contestants per heat; a host
    // without a window recomputes them with ContestSizing::contestantsPerHeat.
    virtual void setHeatsText(const QString& text) = 0;

    // Empties the pilot edit fields before the rounds are placed.
    virtual void clearAddEdit() {}
};

} // namespace rostrix
