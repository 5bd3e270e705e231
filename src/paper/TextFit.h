#pragma once

#include "paper/PaperFont.h"
#include "paper/TextMetrics.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// A text made to fit a width: the font it is printed in and its lines.
struct FittedText {
    PaperFont font;
    QStringList lines;

    int lineCount() const { return static_cast<int>(lines.size()); }
};

// Makes texts of any length fit the room a layout gives them: first by
// breaking them between words onto a few lines, then by shrinking the font
// in half points, never below a smallest size. Nothing is ever cut off: a
// text that still does not fit keeps its words and runs wider.
class TextFit {
public:
    static constexpr double Step = 0.5;

    // The largest size from the font's own down to smallest at which the
    // text fits the width on one line.
    static PaperFont shrunk(const TextMetrics& metrics, const QString& text, PaperFont font,
                            double width, double smallest);

    // The text broken at blanks into lines no wider than width; a word wider
    // than the width gets a line of its own.
    static QStringList wrapped(const TextMetrics& metrics, const QString& text,
                               const PaperFont& font, double width);

    // The text on at most maxLines lines of the width, in the largest size
    // from the font's own down to smallest that allows it. Where even the
    // smallest size needs more lines, the last line takes the rest.
    static FittedText fit(const TextMetrics& metrics, const QString& text, PaperFont font,
                          double width, int maxLines, double smallest);

    // The width of the widest line.
    static double widest(const TextMetrics& metrics, const FittedText& text);
};

} // namespace rostrix
