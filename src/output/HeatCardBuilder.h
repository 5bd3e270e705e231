#pragma once

#include "core/ContestInfo.h"
#include "core/FileError.h"
#include "core/GeneratedContest.h"
#include "core/StatusSink.h"

#include <QString>
#include <variant>

namespace rostrix {

// Builds the heat cards: one block per pilot (in pilot-record order) naming
// the contest, the rounds, and under each round the heat that pilot flies in.
// Lines end in CR LF. The matrix is read within its own bounds.
class HeatCardBuilder {
public:
    using Result = std::variant<QString, FileError>;

    // Both the screen and the heat-card file fill names to the longest name.
    static constexpr int DefaultGap = 0;

    // Name used in the status-line error text.
    static QString procedureName() { return QStringLiteral("Heats2FormatedText"); }

    // The heat cards of all pilots, or an error when there is no matrix. A
    // date text longer than the longest name is written whole (no blanks).
    static Result build(const GeneratedContest& contest, const ContestInfo& info,
                        int gap = DefaultGap);

    // With timekeepers, the line of one round (1-based) of a pilot's card:
    // his heat, his timekeeper and whom he times ("Round 2  heat 3  Timer:
    // Ann Lee  Times: heat 1 Bob Roe"); empty without timekeepers. The
    // printed heat cards carry the same lines.
    static QString timingLine(const GeneratedContest& contest, qint16 pilot, int round);

    // Builds and puts the text into the info log, replacing it. On failure the
    // status line shows the error text and the info log is left as it was.
    static bool showIn(StatusSink& sink, const GeneratedContest& contest, const ContestInfo& info,
                       int gap = DefaultGap);
};

} // namespace rostrix
