#pragma once

#include <QString>
#include <QtGlobal>

namespace rostrix {

// Scores are shown with one decimal. Sums are made of the unrounded values
// and rounded once, halves away from zero. Values that differ from a half
// only by the noise of binary fractions (1000 / 3 summed up) round as the
// half they stand for.
class ScoreRounding {
public:
    // The value in tenths, rounded: 12.25 gives 123, -0.05 gives -1.
    static qint64 tenths(double value);
    static double rounded(double value) { return static_cast<double>(tenths(value)) / 10.0; }
    // "123.5", "-0.1", "0.0".
    static QString text(double value);
};

} // namespace rostrix
