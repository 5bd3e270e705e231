#pragma once

#include "core/GeneratedContest.h"
#include "paper/TextMetrics.h"

#include <QStringList>

namespace rostrix::testing {

// Every character is half the font size wide (bold a tenth wider), a line
// is 1.2 sizes high: widths follow the texts, as real metrics do.
class FakeMetrics : public TextMetrics {
public:
    double width(const QString& text, const PaperFont& font) const override {
        return static_cast<double>(text.size()) * font.pointSize * 0.5 * (font.bold ? 1.1 : 1.0);
    }
    double lineHeight(const PaperFont& font) const override { return font.pointSize * 1.2; }
};

// A contest of pilots "First<i> Lastname<i>" padded to nameLength
// characters, on frequencies F01.., placed heat by heat in every round with
// a shift per round.
inline GeneratedContest contestOf(int pilots, int rounds, int heats, int nameLength) {
    GeneratedContest contest;
    for (int i = 0; i < pilots; ++i) {
        QString name = QStringLiteral("First%1 Last").arg(i + 1);
        while (name.size() < nameLength)
            name += QLatin1Char('x');
        contest.pilots.append(
            {name, QStringLiteral("F%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString()});
    }
    const int slots = (pilots + heats - 1) / heats;
    contest.matrix = ContestMatrix(rounds, heats, slots);
    for (int round = 1; round <= rounds; ++round)
        for (int i = 0; i < pilots; ++i) {
            const int place = (i + round - 1) % pilots;
            contest.matrix.set(round, place / slots + 1, place % slots + 1,
                               static_cast<qint16>(i));
        }
    return contest;
}

} // namespace rostrix::testing
