#include "scoring/ScoreRounding.h"

#include <cmath>

namespace rostrix {

namespace {

// Far above the error of a sum of a few hundred scores below a million,
// far below the tenth of a point that is shown.
constexpr double Noise = 1e-6;

} // namespace

qint64 ScoreRounding::tenths(double value) {
    if (!std::isfinite(value))
        return 0;
    const double magnitude = std::floor(std::fabs(value) * 10.0 + 0.5 + Noise);
    return static_cast<qint64>(value < 0 ? -magnitude : magnitude);
}

QString ScoreRounding::text(double value) {
    const qint64 count = tenths(value);
    const qint64 whole = (count < 0 ? -count : count) / 10;
    const qint64 tenth = (count < 0 ? -count : count) % 10;
    return QStringLiteral("%1%2.%3")
        .arg(count < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(tenth);
}

} // namespace rostrix
