#include "generation/GenerationCounts.h"

namespace rostrix {

GenerationCounts GenerationCounts::read(const QString& roundsText, const QString& heatsText,
                                        const QString& contestantsText,
                                        const QString& iterationLimitText) {
    return {FieldCount::read(roundsName(), roundsText), FieldCount::read(heatsName(), heatsText),
            FieldCount::read(contestantsName(), contestantsText),
            FieldCount::read(iterationLimitName(), iterationLimitText)};
}

GenerationCounts GenerationCounts::of(int rounds, int heats, int contestants,
                                      int iterationLimit) {
    return read(QString::number(rounds), QString::number(heats), QString::number(contestants),
                QString::number(iterationLimit));
}

void GenerationCounts::raiseHeats(int raisedHeats, int contestantsPerHeat) {
    heats = FieldCount::of(heatsName(), raisedHeats);
    contestants = FieldCount::of(contestantsName(), contestantsPerHeat);
}

} // namespace rostrix
