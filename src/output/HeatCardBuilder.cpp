#include "output/HeatCardBuilder.h"

#include "output/CardText.h"

#include <algorithm>
#include <limits>

namespace rostrix {

namespace {

constexpr int SeparatorLength = 79;

QString separatorLine() {
    return CardText::repeated(QLatin1Char('-'), SeparatorLength) + CardText::lineEnd();
}

// The two header lines of every card (without the final line end): the
// contest, then the date filled to the name column and one column per round.
QString cardHeader(const ContestInfo& info, int maxLen, int rounds) {
    QString header = info.name + QLatin1Char(' ') + info.contestClass + CardText::lineEnd();
    header += CardText::padRight(info.date, maxLen);
    for (int round = 1; round <= rounds; ++round)
        header += QStringLiteral("Round ") + QString::number(round) + QLatin1Char(' ');
    return header;
}

// The pilot's row: the filled name, then for every round in which the pilot
// flies the heat number; a round without a place adds nothing. A record past
// the 16-bit indices the matrix holds can have no place.
QString pilotRow(const GeneratedContest& contest, qsizetype recordIndex, int nameWidth) {
    QString row = CardText::padRight(contest.pilots[recordIndex].name, nameWidth);
    if (recordIndex > std::numeric_limits<qint16>::max())
        return row;
    const auto pilotIndex = static_cast<qint16>(recordIndex);
    for (int round = 1; round <= contest.matrix.rounds(); ++round) {
        const int heat = contest.matrix.heatOf(round, pilotIndex);
        if (heat > 0)
            row += QLatin1Char(' ') + QString::number(heat) + CardText::blanks(6);
    }
    return row;
}

// With timekeepers, a line per round under the pilot's row.
QString timingLines(const GeneratedContest& contest, qsizetype recordIndex) {
    if (!contest.hasTimekeepers() || recordIndex > std::numeric_limits<qint16>::max())
        return {};
    QString text;
    for (int round = 1; round <= contest.matrix.rounds(); ++round)
        text += HeatCardBuilder::timingLine(contest, static_cast<qint16>(recordIndex), round) +
                CardText::lineEnd();
    return text;
}

} // namespace

HeatCardBuilder::Result HeatCardBuilder::build(const GeneratedContest& contest,
                                               const ContestInfo& info, int gap) {
    if (auto error = CardText::missingMatrixError(contest))
        return *error;
    const int maxLen = CardText::longestNameLength(contest.pilots);
    const QString header = cardHeader(info, maxLen, contest.matrix.rounds());
    const QString lineEnd = CardText::lineEnd();
    QString text = separatorLine();
    for (qsizetype i = 0; i < contest.pilots.size(); ++i) {
        text += header + lineEnd + lineEnd;
        text += pilotRow(contest, i, maxLen + CardText::clampGap(gap)) + lineEnd;
        text += timingLines(contest, i);
        text += separatorLine();
    }
    return text;
}

QString HeatCardBuilder::timingLine(const GeneratedContest& contest, qint16 pilot, int round) {
    if (!contest.hasTimekeepers())
        return {};
    const ContestMatrix& matrix = contest.matrix;
    QString line = QStringLiteral("Round %1").arg(round);
    QStringList duties;
    for (int heat = 1; heat <= matrix.heats(); ++heat)
        for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
            if (matrix.at(round, heat, slot) == pilot) {
                line += QStringLiteral("  heat %1").arg(heat);
                if (const PilotRecord* timer = contest.timekeeperAt(round, heat, slot))
                    line += QStringLiteral("  Timer: ") + timer->name;
            }
            if (contest.timekeepers.at(round, heat, slot) == pilot)
                if (const PilotRecord* timed = contest.pilot(matrix.at(round, heat, slot)))
                    duties.append(QStringLiteral("heat %1 %2").arg(heat).arg(timed->name));
        }
    if (!duties.isEmpty())
        line += QStringLiteral("  Times: ") + duties.join(QStringLiteral(", "));
    return line;
}

bool HeatCardBuilder::showIn(StatusSink& sink, const GeneratedContest& contest,
                             const ContestInfo& info, int gap) {
    return CardText::showIn(sink, build(contest, info, gap), procedureName());
}

} // namespace rostrix
