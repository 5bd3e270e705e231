#include "paper/FixedPitchLayout.h"

#include "paper/PageFrame.h"

#include <algorithm>

namespace rostrix {

namespace {

bool blankAt(const QString& line, int column) {
    return column >= line.size() || line[column] == QLatin1Char(' ');
}

bool blankColumn(const QStringList& lines, int column) {
    return std::all_of(lines.cbegin(), lines.cend(),
                       [column](const QString& line) { return blankAt(line, column); });
}

// The cut after the widest run of columns blank in every line (a gap
// between columns of the text) in the right half of the width; 0 when
// there is none. Of equal runs the rightmost wins.
int gutterColumn(const QStringList& lines, int width) {
    int best = 0;
    int bestRun = 0;
    int run = 0;
    for (int column = 0; column < width; ++column) {
        run = blankColumn(lines, column) ? run + 1 : 0;
        if (run > 0 && column + 1 > width / 2 && run >= bestRun) {
            best = column + 1;
            bestRun = run;
        }
    }
    return best;
}

// True when cutting before column leaves every word of the lines whole.
bool cleanCut(const QStringList& lines, int column) {
    return std::all_of(lines.cbegin(), lines.cend(), [column](const QString& line) {
        return blankAt(line, column) || blankAt(line, column - 1);
    });
}

// Where to cut: at a gutter if there is one in the right half of the
// width, else between words, else at the width itself.
int cutColumn(const QStringList& lines, int width) {
    if (const int gutter = gutterColumn(lines, width); gutter > 0)
        return gutter;
    for (int column = width; column > width / 2; --column)
        if (cleanCut(lines, column))
            return column;
    return width;
}

QStringList trimmedSlice(const QStringList& lines) {
    QStringList slice = lines;
    for (QString& line : slice)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    while (!slice.isEmpty() && slice.first().isEmpty())
        slice.removeFirst();
    while (!slice.isEmpty() && slice.last().isEmpty())
        slice.removeLast();
    return slice;
}

// Drops the blanks every non-empty line starts with.
QStringList withoutCommonIndent(QStringList lines) {
    qsizetype indent = -1;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        qsizetype blanks = 0;
        while (blanks < line.size() && line[blanks] == QLatin1Char(' '))
            ++blanks;
        indent = indent < 0 ? blanks : std::min(indent, blanks);
    }
    if (indent > 0)
        for (QString& line : lines)
            line = line.mid(indent);
    return lines;
}

// A title line: one piece of text, no wider gaps than a single blank.
bool titleLine(const QString& line) {
    const QString text = line.trimmed();
    return !text.isEmpty() && !text.contains(QStringLiteral("  "));
}

qsizetype indentOf(const QString& line) {
    qsizetype blanks = 0;
    while (blanks < line.size() && line[blanks] == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

// Titles centred over the whole width that start beyond the first cut
// would head a later slice; they are centred over the first slice instead.
void keepTitlesOnTop(QStringList& lines, int cut) {
    for (QString& line : lines) {
        const QString text = line.trimmed();
        if (titleLine(line) && indentOf(line) >= cut && text.size() <= cut)
            line = QString((cut - text.size()) / 2, QLatin1Char(' ')) + text;
    }
}

} // namespace

FixedPitchLayout::FixedPitchLayout(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

double FixedPitchLayout::characterWidth(double fontSize) const {
    constexpr int Sample = 100;
    return m_metrics.width(QString(Sample, QLatin1Char('0')), PaperFont::fixedPitch(fontSize)) /
           Sample;
}

QList<QStringList> FixedPitchLayout::slices(const QStringList& block, int width) {
    QList<QStringList> result;
    QStringList rest = block;
    width = std::max(width, 1);
    for (;;) {
        qsizetype widest = 0;
        for (const QString& line : rest)
            widest = std::max(widest, line.size());
        if (widest <= width) {
            const QStringList last = trimmedSlice(rest);
            if (!last.isEmpty() || result.isEmpty())
                result.append(last);
            return result;
        }
        const int cut = cutColumn(rest, width);
        if (result.isEmpty())
            keepTitlesOnTop(rest, cut);
        QStringList slice;
        QStringList remainder;
        for (const QString& line : rest) {
            slice.append(line.left(cut));
            remainder.append(line.mid(cut));
        }
        const QStringList kept = trimmedSlice(slice);
        if (!kept.isEmpty())
            result.append(kept);
        rest = withoutCommonIndent(remainder);
    }
}

QList<QStringList> FixedPitchLayout::paginate(const QList<QStringList>& blocks, int linesPerPage) {
    linesPerPage = std::max(linesPerPage, 1);
    QList<QStringList> pages;
    QStringList page;
    const auto newPage = [&] {
        if (!page.isEmpty())
            pages.append(page);
        page.clear();
    };
    for (const QStringList& block : blocks) {
        const qsizetype gap = page.isEmpty() ? 0 : 1;
        if (page.size() + gap + block.size() > linesPerPage && !page.isEmpty())
            newPage();
        if (!page.isEmpty())
            page.append(QString());
        for (const QString& line : block) {
            if (page.size() >= linesPerPage)
                newPage();
            page.append(line);
        }
    }
    newPage();
    if (pages.isEmpty())
        pages.append(QStringList());
    return pages;
}

FixedPitchPlan FixedPitchLayout::plan(const FixedPitchText& text) const {
    FixedPitchPlan plan;
    const PageFrame frame(m_metrics, m_setup);
    const int widest = text.widestLine();
    const auto fits = [&](PageOrientation orientation, double size) {
        return widest * characterWidth(size) <= frame.body(orientation).width();
    };
    struct Choice {
        PageOrientation orientation;
        double size;
    };
    QList<Choice> choices;
    if (m_setup.orientation == PageOrientation::Portrait)
        choices.append({PageOrientation::Portrait, LargestSize});
    for (double size = LargestSize; size >= SmallestSize; size -= 1.0)
        choices.append({PageOrientation::Landscape, size});
    const auto fitting = std::find_if(choices.cbegin(), choices.cend(), [&](const Choice& c) {
        return fits(c.orientation, c.size);
    });
    plan.orientation = PageOrientation::Landscape;
    if (fitting != choices.cend()) {
        plan.orientation = fitting->orientation;
        plan.fontSize = fitting->size;
    } else {
        // Slices are unavoidable: the size giving the fewest, the larger
        // size when two give as many.
        const double width = frame.body(plan.orientation).width();
        qsizetype fewest = -1;
        for (double size = LargestSize; size >= SmallestSize; size -= 1.0) {
            const int characters = static_cast<int>(width / characterWidth(size));
            qsizetype count = 0;
            for (const QStringList& block : text.blocks)
                count += slices(block, characters).size();
            if (fewest < 0 || count < fewest) {
                fewest = count;
                plan.fontSize = size;
            }
        }
    }
    const QRectF body = frame.body(plan.orientation);
    plan.charactersPerLine = static_cast<int>(body.width() / characterWidth(plan.fontSize));
    plan.linesPerPage = static_cast<int>(
        body.height() / m_metrics.lineHeight(PaperFont::fixedPitch(plan.fontSize)));
    // A block's slices stay together as one block, an empty line apart.
    QList<QStringList> sliced;
    for (const QStringList& block : text.blocks) {
        QStringList joined;
        for (const QStringList& slice : slices(block, plan.charactersPerLine)) {
            if (!joined.isEmpty())
                joined.append(QString());
            joined += slice;
        }
        sliced.append(joined);
    }
    plan.pages = paginate(sliced, plan.linesPerPage);
    return plan;
}

PrintedDocument FixedPitchLayout::layout(const FixedPitchText& text) const {
    const FixedPitchPlan chosen = plan(text);
    PrintedDocument document;
    document.title = text.title;
    document.setup = m_setup;
    const QRectF body = PageFrame(m_metrics, m_setup).body(chosen.orientation);
    const PaperFont font = PaperFont::fixedPitch(chosen.fontSize);
    const double lineHeight = m_metrics.lineHeight(font);
    for (const QStringList& lines : chosen.pages) {
        PrintedPage page;
        page.orientation = chosen.orientation;
        page.title = text.title;
        double top = body.top();
        for (const QString& line : lines) {
            if (!line.isEmpty())
                page.texts.append({QRectF(body.left(), top,
                                          std::max(body.width(), m_metrics.width(line, font)),
                                          lineHeight),
                                   line, font, TextAlign::Left});
            top += lineHeight;
        }
        document.pages.append(page);
    }
    return document;
}

} // namespace rostrix
