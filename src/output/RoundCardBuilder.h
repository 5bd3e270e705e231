#pragma once

#include "core/ContestInfo.h"
#include "core/FileError.h"
#include "core/GeneratedContest.h"
#include "core/StatusSink.h"

#include <QString>
#include <variant>

namespace rostrix {

// Builds the round cards: for every round a title, the heats side by side as
// columns and under each heat the frequency and name of its pilots, laid out
// with blanks only so it lines up in any fixed-pitch font. Lines end in CR LF.
// The matrix is read within the bounds it was made with, never the current
// parameter fields.
class RoundCardBuilder {
public:
    using Result = std::variant<QString, FileError>;

    // Extra blanks after each name: one on screen, two in the matrix file.
    static constexpr int ScreenGap = 1;
    static constexpr int FileGap = 2;

    // Name used in the status-line error text.
    static QString procedureName() { return QStringLiteral("Matrix2FormatedText"); }

    // The round cards of all rounds, or an error when there is no matrix
    // (nothing generated yet). Blank counts that would come out negative
    // (names shorter than a heading) are taken as zero.
    static Result build(const GeneratedContest& contest, const ContestInfo& info, int gap);

    // Builds with the gap and puts the text into the info log, replacing it.
    // On failure the status line shows the error text and the info log is
    // left as it was. Returns true when the cards were shown.
    static bool showIn(StatusSink& sink, const GeneratedContest& contest, const ContestInfo& info,
                       int gap = ScreenGap);
};

} // namespace rostrix
