#pragma once

#include "draw/FairnessReport.h"

#include <QJsonObject>

namespace rostrix {

// The fairness report as the batch command's JSON carries it: pairs, mean,
// sd, mad, max, min, neverMet, floorSd, floorMad, boundSd and mostMet (a list
// of {a, b, count} with pilot indices).
class FairnessJson {
public:
    static QJsonObject object(const FairnessReport& report);
};

} // namespace rostrix
