#pragma once

#include "contest/Contest.h"
#include "contest/CurrentDraw.h"
#include "core/ZoneMode.h"
#include "draw/ContestBalancer.h"
#include "draw/FairnessReport.h"
#include "draw/MeetingsTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// The fairness of a contest's draw as the director sees it everywhere: the
// status line, the Draw Fairness report, the Meetings tab and the printed
// report all measure the pilots still on the roster (withdrawn pilots and
// their places left out), with the shared frequencies the contest is drawn
// with and the zone mode in force, so they show the same figures.
class DrawFairness {
public:
    // The rules are those the draw was made with; channel spacing counts
    // places in frequencyList (the settings' frequencies). steps: how the
    // draw came to be, oldest first (the contest's): the last heat of a
    // round that a later redraw or Balance kept was timed beside a heat the
    // draw no longer holds, and its timekeepers' zones are judged as
    // RuleCheck says.
    DrawFairness(const GeneratedContest& contest, const QList<bool>& withdrawn,
                 const QStringList& sharedFrequencies, ZoneMode zoneMode,
                 const DrawRules& rules = {}, const QStringList& frequencyList = {},
                 const QList<DrawStep>& steps = {});

    // It measures its own copy of the draw, which a copy would not share.
    DrawFairness(const DrawFairness&) = delete;
    DrawFairness& operator=(const DrawFairness&) = delete;

    // Those rounds (0-based), from the steps oldest first.
    static std::vector<int> roundsTimedBeforeRedraw(const QList<DrawStep>& steps);

    FairnessReport measure() const { return m_balancer.measure(); }
    // The report with its pilot names; lines end in "\n".
    QString reportText() const;
    MeetingsTable meetings() const;
    // Every break of any rule in the draw (pilot numbers are the contest's
    // record numbers), and the rules report printed beside the fairness
    // report (RulesReportText).
    std::vector<RuleBreak> ruleBreaks() const;
    QString rulesReportText() const;
    // The fairness report, and the rules report after it when a rule is on
    // or broken (a draw of no rules that keeps the frequency rule shows the
    // fairness report alone, as it always did).
    QString fullReportText() const;
    // "   SD 0.52, meetings 0-2, never met 3." as the status line puts it
    // after a change.
    QString figuresText() const;

private:
    CurrentDraw m_current;
    ContestBalancer m_balancer; // on m_current's draw
};

} // namespace rostrix
