#include "output/RoundCardBuilder.h"

#include "output/CardText.h"

#include <algorithm>

namespace rostrix {

namespace {

const QString HeatTitle = QStringLiteral("Heat No. ");
const QString RoundTitle = QStringLiteral("Round No. ");
const QString TimerLabel = QStringLiteral("Timer: ");
constexpr int UnderlineLength = 11;
// "[", three frequency characters, "]" and a blank before the name.
constexpr int CellPrefixLength = 6;

struct Layout {
    int maxLen = 0;
    int gap = 0;
    int heats = 0;
    int headingWidth() const { return maxLen + CellPrefixLength; }
};

QString titleLines(const Layout& layout, int round) {
    const qint64 width =
        qint64(layout.gap + layout.headingWidth()) * layout.heats - UnderlineLength;
    // Halves round down; a negative indent (narrow single heat) gives none.
    const qint64 indent = width >= 0 ? width / 2 : 0;
    const QString lead = CardText::blanks(indent);
    return lead + RoundTitle + QString::number(round) + CardText::lineEnd() + lead +
           CardText::repeated(QLatin1Char('-'), UnderlineLength) + CardText::lineEnd();
}

QString headingLine(const Layout& layout) {
    QString line;
    for (int heat = 1; heat <= layout.heats; ++heat)
        line += CardText::centred(HeatTitle + QString::number(heat), layout.headingWidth());
    return line;
}

QString ruleLine(const Layout& layout) {
    const QString rule =
        CardText::repeated(QLatin1Char('-'), layout.headingWidth()) + CardText::blanks(layout.gap);
    return rule.repeated(layout.heats);
}

// One row of a round: the pilots in this slot of every heat; empty places
// add nothing, so the cells to their right move left.
QString slotRow(const GeneratedContest& contest, const Layout& layout, int round, int slot) {
    QString row;
    for (int heat = 1; heat <= layout.heats; ++heat) {
        const PilotRecord* pilot = contest.pilot(contest.matrix.at(round, heat, slot));
        if (pilot == nullptr)
            continue;
        row +=
            pilot->frequencyPrefix() + CardText::padRight(pilot->name, layout.maxLen + layout.gap);
    }
    return row;
}

// With timekeepers, the row under a slot's pilots: "Timer: Ann Lee" under
// each pilot who has one, in the pilots' columns.
QString timerRow(const GeneratedContest& contest, const Layout& layout, int round, int slot) {
    QString row;
    for (int heat = 1; heat <= layout.heats; ++heat) {
        if (contest.pilot(contest.matrix.at(round, heat, slot)) == nullptr)
            continue;
        const PilotRecord* timer = contest.timekeeperAt(round, heat, slot);
        const QString cell = timer ? TimerLabel + timer->name : QString();
        row += CardText::padRight(cell, layout.headingWidth() + layout.gap);
    }
    return row;
}

QString roundCard(const GeneratedContest& contest, const ContestInfo& info, const Layout& layout,
                  int round) {
    const QString lineEnd = CardText::lineEnd();
    QString text = info.date + QLatin1Char(' ') + info.name + QLatin1Char(' ') + info.contestClass +
                   lineEnd + lineEnd;
    text += titleLines(layout, round);
    text += headingLine(layout) + lineEnd;
    text += ruleLine(layout) + lineEnd;
    for (int slot = 1; slot <= contest.matrix.slotsPerHeat(); ++slot) {
        text += slotRow(contest, layout, round, slot) + lineEnd;
        if (contest.hasTimekeepers()) {
            QString timers = timerRow(contest, layout, round, slot);
            while (timers.endsWith(QLatin1Char(' ')))
                timers.chop(1);
            text += timers + lineEnd;
        }
    }
    return text + lineEnd.repeated(3);
}

} // namespace

RoundCardBuilder::Result RoundCardBuilder::build(const GeneratedContest& contest,
                                                 const ContestInfo& info, int gap) {
    if (auto error = CardText::missingMatrixError(contest))
        return *error;
    // "Timer: " is one character longer than the "[A01] " before a name, and
    // the longest name as a timer still needs a blank before the next
    // column: two blanks between the columns at least.
    const int gapUsed = contest.hasTimekeepers() ? std::max(2, CardText::clampGap(gap))
                                                 : CardText::clampGap(gap);
    const Layout layout{CardText::longestNameLength(contest.pilots), gapUsed,
                        contest.matrix.heats()};
    QString text;
    for (int round = 1; round <= contest.matrix.rounds(); ++round)
        text += roundCard(contest, info, layout, round);
    return text;
}

bool RoundCardBuilder::showIn(StatusSink& sink, const GeneratedContest& contest,
                              const ContestInfo& info, int gap) {
    return CardText::showIn(sink, build(contest, info, gap), procedureName());
}

} // namespace rostrix
