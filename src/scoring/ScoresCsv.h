#pragma once

#include "scoring/ContestScores.h"
#include "scoring/ScoredContest.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// Results as comma-separated text, one result per line after the header
// line "round,pilot,raw,penalty": the round (the fly-off rounds follow the
// preliminary ones), the pilot by his name as in the contest or by his
// number (1-based, in the contest's pilot order), the raw score or a mark
// (DNS, NF), and the penalty points (empty for none). Fields may be quoted
// ("Lee, Ann"), with "" for a quote inside.
class ScoresCsv {
public:
    struct Problem {
        int line = 0; // 1-based
        QString reason;
    };
    struct Import {
        ResultTable results;       // preliminary rounds
        ResultTable flyOffResults; // fly-off rounds, numbered from 1
        QList<Problem> problems;
        int rows = 0;

        bool ok() const { return problems.isEmpty(); }
    };

    static QString header() { return QStringLiteral("round,pilot,raw,penalty"); }

    // Every row checked against the contest: a round that exists, a pilot
    // with a place in it, a raw score or mark, a penalty of 0 or more, and
    // one row per pilot and round.
    static Import read(const QString& text, const ScoredContest& contest);
    // The scores with the imported results put in (a result of the same
    // pilot and round is replaced).
    static ContestScores applied(const ContestScores& scores, const Import& import);

    // Every entered result, the raw score as the class works it out, CR LF
    // line ends.
    static QString write(const ScoredContest& contest);

    // One line's fields; nothing when a quote is left open.
    static std::optional<QStringList> splitLine(const QString& line);
};

} // namespace rostrix
