#pragma once

#include "scoring/ContestScores.h"

#include <QJsonObject>
#include <QString>
#include <variant>

namespace rostrix {

// A contest's scores as the JSON object the contest file keeps under
// "scores", and back: the settings with every number of the class, the
// results (raw score, mark or flights, penalty) and the fly-off with its
// draw. Reading checks every field against the contest it belongs to (its
// pilots and rounds) and names the first that is wrong.
class ScoresJson {
public:
    static QJsonObject write(const ContestScores& scores);
    static std::variant<ContestScores, QString> read(const QJsonObject& object, int pilotCount,
                                                     int rounds);

    static QJsonObject classObject(const ScoringClass& scoringClass);
    static std::variant<ScoringClass, QString> readClass(const QJsonObject& object);
};

} // namespace rostrix
