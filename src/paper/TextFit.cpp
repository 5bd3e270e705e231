/*
 * Fits text into a width by stepping the font size down by Step toward a smallest size. shrunk
 * handles a single line, and fit handles text wrapped at spaces into a bounded number of lines.
 * fit calls wrapped and widest to measure each try.
 */
#include "paper/TextFit.h"

#include <algorithm>

namespace rostrix {

namespace {

// A little slack so that a text measured exactly as wide as its room fits.
constexpr double Tolerance = 0.01;

} // namespace

// Stops at the first size that fits, or when one more step would go below smallest, so the
// returned font can still be too wide.
PaperFont TextFit::shrunk(const TextMetrics& metrics, const QString& text, PaperFont font,
                          double width, double smallest) {
    while (font.pointSize - Step >= smallest - Tolerance &&
           metrics.width(text, font) > width + Tolerance)
        font.pointSize -= Step;
    return font;
}

// Greedy wrapping: words join the current line while it fits, and a word wider than width still
// gets a line of its own. Runs of spaces collapse, and empty text gives one empty line.
QStringList TextFit::wrapped(const TextMetrics& metrics, const QString& text,
                             const PaperFont& font, double width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.width(longer, font) <= width + Tolerance) {
            line = longer;
            continue;
        }
        lines.append(line);
        line = word;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

// A maxLines below 1 counts as 1. If even the smallest size needs more lines, the surplus lines
// are merged into the last allowed one, so the line count stays within maxLines though that line
// may overrun width.
FittedText TextFit::fit(const TextMetrics& metrics, const QString& text, PaperFont font,
                        double width, int maxLines, double smallest) {
    maxLines = std::max(maxLines, 1);
    FittedText fitted{font, {}};
    for (;;) {
        fitted.lines = wrapped(metrics, text, fitted.font, width);
        const bool fits = fitted.lineCount() <= maxLines && widest(metrics, fitted) <= width + Tolerance;
        if (fits || fitted.font.pointSize - Step < smallest - Tolerance)
            break;
        fitted.font.pointSize -= Step;
    }
    while (fitted.lineCount() > maxLines) {
        const QString last = fitted.lines.takeLast();
        fitted.lines.last() += QLatin1Char(' ') + last;
    }
    return fitted;
}

double TextFit::widest(const TextMetrics& metrics, const FittedText& text) {
    double widest = 0.0;
    for (const QString& line : text.lines)
        widest = std::max(widest, metrics.width(line, text.font));
    return widest;
}

} // namespace rostrix
