#include "paper/RoundGridLayout.h"

#include "paper/PageFrame.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

// The colour of the heading row and the leading column, as the grid on
// screen shows its fixed cells.
constexpr RgbColour FixedCellColour{224, 224, 224};

QList<double> fontSizes() {
    QList<double> sizes;
    for (double size = RoundGridLayout::LargestSize; size >= RoundGridLayout::SmallestSize;
         size -= 1.0)
        sizes.append(size);
    return sizes;
}

double sum(const QList<double>& values) {
    double total = 0.0;
    for (double value : values)
        total += value;
    return total;
}

} // namespace

bool RoundGridPlan::split() const {
    return std::any_of(columnGroups.cbegin(), columnGroups.cend(),
                       [](const QList<QList<int>>& groups) { return groups.size() > 1; });
}

RoundGridLayout::RoundGridLayout(const TextMetrics& metrics, const PageSetup& setup,
                                 RoundGridStyle style)
    : m_metrics(metrics), m_setup(setup), m_style(style) {}

QString RoundGridLayout::printedText(const RoundGrid& grid, int row, int column) {
    const QString text = grid.text(row, column);
    if (column == 0 && row > 0 && text.isEmpty())
        return QString::number(row);
    return text;
}

QList<double> RoundGridLayout::columnWidths(const RoundGrid& grid, double fontSize) const {
    QList<double> widths;
    for (int column = 0; column < grid.columns(); ++column) {
        double widest = 0.0;
        for (int row = 0; row < grid.rows(); ++row) {
            const PaperFont font = PaperFont::proportional(fontSize, grid.cell(row, column).bold);
            widest = std::max(widest, m_metrics.width(printedText(grid, row, column), font));
        }
        widths.append(std::ceil(widest + 2.0 * CellPadding));
    }
    return widths;
}

double RoundGridLayout::rowHeight(double fontSize) const {
    return std::ceil(m_metrics.lineHeight(PaperFont::proportional(fontSize)) * RowSpacing);
}

double RoundGridLayout::captionHeight(double fontSize) const {
    return std::ceil(m_metrics.lineHeight(PaperFont::proportional(fontSize + 1.0, true)) *
                     RowSpacing);
}

QList<QList<int>> RoundGridLayout::groupColumns(const QList<double>& widths, double available) {
    QList<QList<int>> groups;
    if (widths.isEmpty())
        return groups;
    const double room = available - widths[0];
    QList<int> group;
    double used = 0.0;
    for (int column = 1; column < widths.size(); ++column) {
        if (!group.isEmpty() && used + widths[column] > room) {
            groups.append(group);
            group.clear();
            used = 0.0;
        }
        group.append(column);
        used += widths[column];
    }
    if (!group.isEmpty() || groups.isEmpty())
        groups.append(group);
    return groups;
}

QList<QPair<int, int>> RoundGridLayout::groupRows(int gridRows, int rowsPerPage) {
    QList<QPair<int, int>> pages;
    const int bodyPerPage = std::max(1, rowsPerPage - 1);
    for (int first = 1; first < gridRows; first += bodyPerPage)
        pages.append({first, std::min(gridRows - 1, first + bodyPerPage - 1)});
    if (pages.isEmpty())
        pages.append({1, 0}); // only the heading row
    return pages;
}

QString RoundGridLayout::pageTitle(const QStringList& titles) {
    if (titles.isEmpty())
        return {};
    if (titles.size() == 1 || titles.first() == titles.last())
        return titles.first();
    // "Round No. 1" and "Round No. 3" share "Round No. ": "Round No. 1 – 3".
    const QString& first = titles.first();
    const QString& last = titles.last();
    const qsizetype blank = first.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && last.startsWith(first.left(blank + 1)))
        return first + QStringLiteral(" \u2013 ") + last.mid(blank + 1);
    return first + QStringLiteral(" \u2013 ") + last;
}

bool RoundGridLayout::fitsWidth(const QList<RoundPrint>& rounds, PageOrientation orientation,
                                double fontSize) const {
    const double available = PageFrame(m_metrics, m_setup).body(orientation).width();
    return std::all_of(rounds.cbegin(), rounds.cend(), [&](const RoundPrint& round) {
        return sum(columnWidths(*round.grid, fontSize)) <= available;
    });
}

bool RoundGridLayout::captioned(const QList<RoundPrint>& rounds) const {
    return m_style.captionAlways || (m_style.sharePages && rounds.size() > 1);
}

RoundGridPlan RoundGridLayout::plan(const QList<RoundPrint>& rounds) const {
    RoundGridPlan plan;
    struct Choice {
        PageOrientation orientation;
        double size;
    };
    QList<Choice> choices;
    if (m_setup.orientation == PageOrientation::Portrait)
        for (double size = LargestSize; size >= SmallestUprightSize; size -= 1.0)
            choices.append({PageOrientation::Portrait, size});
    for (double size : fontSizes())
        choices.append({PageOrientation::Landscape, size});
    const auto fitting = std::find_if(choices.cbegin(), choices.cend(), [&](const Choice& c) {
        return fitsWidth(rounds, c.orientation, c.size);
    });
    const PageFrame frame(m_metrics, m_setup);
    if (fitting != choices.cend()) {
        plan.orientation = fitting->orientation;
        plan.fontSize = fitting->size;
    } else {
        // Split the heats: the size giving the fewest tables, the larger
        // size when two give as many.
        plan.orientation = PageOrientation::Landscape;
        const double available = frame.body(plan.orientation).width();
        qsizetype fewest = -1;
        for (double size : fontSizes()) {
            qsizetype tables = 0;
            for (const RoundPrint& round : rounds)
                tables += groupColumns(columnWidths(*round.grid, size), available).size();
            if (fewest < 0 || tables < fewest) {
                fewest = tables;
                plan.fontSize = size;
            }
        }
    }
    const QRectF body = frame.body(plan.orientation);
    const double room = body.height() - (captioned(rounds) ? captionHeight(plan.fontSize) : 0.0);
    const int rowsPerTable = static_cast<int>(room / rowHeight(plan.fontSize));
    for (const RoundPrint& round : rounds) {
        plan.columnGroups.append(
            groupColumns(columnWidths(*round.grid, plan.fontSize), body.width()));
        plan.rowGroups.append(groupRows(round.grid->rows(), rowsPerTable));
    }
    return plan;
}

double RoundGridLayout::extraWidth(const QList<double>& widths,
                                   const QList<QList<int>>& groups, double available) {
    // The table with the most heats takes the printable width, the room left
    // over going to its heats in equal shares; the other tables of the round
    // give their heats the same share, so split tables line up.
    const QList<int>* fullest = nullptr;
    for (const QList<int>& group : groups)
        if (fullest == nullptr || group.size() > fullest->size())
            fullest = &group;
    if (fullest == nullptr || fullest->isEmpty() || widths.isEmpty())
        return 0.0;
    double used = widths[0];
    for (int column : *fullest)
        used += widths[column];
    return std::max(0.0, (available - used) / static_cast<double>(fullest->size()));
}

double RoundGridLayout::tableHeight(const Table& table, double fontSize, bool caption) const {
    return (caption ? captionHeight(fontSize) : 0.0) +
           (table.rows.second - table.rows.first + 2) * rowHeight(fontSize);
}

void RoundGridLayout::addTable(PrintedPage& page, const RoundPrint& round,
                               const RoundGridPlan& plan, const Table& table, double top,
                               bool caption) const {
    const RoundGrid& grid = *round.grid;
    QList<double> widths = columnWidths(grid, plan.fontSize);
    const QRectF body = PageFrame(m_metrics, m_setup).body(plan.orientation);
    const double height = rowHeight(plan.fontSize);
    if (caption) {
        const PaperFont font = PaperFont::proportional(plan.fontSize + 1.0, true);
        page.texts.append({QRectF(body.left(), top,
                                  std::max(body.width(), m_metrics.width(round.title, font)),
                                  captionHeight(plan.fontSize)),
                           round.title, font, TextAlign::Left});
        top += captionHeight(plan.fontSize);
    }
    QList<int> printedRows{0};
    for (int row = table.rows.first; row <= table.rows.second; ++row)
        printedRows.append(row);
    QList<int> printedColumns{0};
    printedColumns.append(table.heats);
    const double extra = extraWidth(widths, plan.columnGroups[table.round], body.width());
    for (int column : table.heats)
        widths[column] += extra;
    for (int row : printedRows) {
        double left = body.left();
        for (int column : printedColumns) {
            const GridCell cell = grid.cell(row, column);
            const QRectF box(left, top, widths[column], height);
            const bool fixed = row == 0 || column == 0;
            const std::optional<RgbColour> fill =
                fixed ? std::optional(FixedCellColour)
                      : (m_style.colours ? cell.background : std::nullopt);
            page.boxes.append({box, fill, true});
            const QString text = printedText(grid, row, column);
            if (!text.isEmpty())
                page.texts.append({box.adjusted(CellPadding, 0.0, -CellPadding, 0.0), text,
                                   PaperFont::proportional(plan.fontSize, cell.bold),
                                   cell.centred || column == 0 ? TextAlign::Centre
                                                               : TextAlign::Left});
            left += widths[column];
        }
        top += height;
    }
}

PrintedDocument RoundGridLayout::layout(const QList<RoundPrint>& rounds) const {
    PrintedDocument document;
    document.setup = m_setup;
    const RoundGridPlan chosen = plan(rounds);
    const QRectF body = PageFrame(m_metrics, m_setup).body(chosen.orientation);
    const bool captions = captioned(rounds);
    const double gap = rowHeight(chosen.fontSize);
    PrintedPage page;
    QStringList titles;
    double top = body.top();
    const auto finishPage = [&] {
        page.orientation = chosen.orientation;
        page.title = m_style.pageTitle.isEmpty() ? pageTitle(titles) : m_style.pageTitle;
        document.pages.append(page);
        page = PrintedPage();
        titles.clear();
        top = body.top();
    };
    for (qsizetype index = 0; index < rounds.size(); ++index) {
        QList<Table> tables;
        for (const QPair<int, int>& rows : chosen.rowGroups[index])
            for (const QList<int>& heats : chosen.columnGroups[index])
                tables.append({static_cast<int>(index), heats, rows});
        // A round starts on a new page when it fits one but not the rest of
        // this one, so its tables stay together.
        double whole = 0.0;
        for (qsizetype t = 0; t < tables.size(); ++t)
            whole += tableHeight(tables[t], chosen.fontSize, captions && t == 0) + gap;
        if (!titles.isEmpty() &&
            (!m_style.sharePages ||
             (top + whole - gap > body.bottom() && whole - gap <= body.height())))
            finishPage();
        bool roundOnPage = false;
        for (const Table& table : tables) {
            if (!titles.isEmpty() &&
                top + tableHeight(table, chosen.fontSize, captions && !roundOnPage) > body.bottom()) {
                finishPage();
                roundOnPage = false;
            }
            if (!roundOnPage && !titles.isEmpty() && m_style.cutLines)
                page.lines.append({QPointF(body.left(), top - gap / 2.0),
                                   QPointF(body.right(), top - gap / 2.0), true});
            const bool caption = captions && !roundOnPage;
            addTable(page, rounds[index], chosen, table, top, caption);
            top += tableHeight(table, chosen.fontSize, caption) + gap;
            if (!roundOnPage)
                titles.append(rounds[index].title);
            roundOnPage = true;
        }
    }
    if (!titles.isEmpty() || document.pages.isEmpty())
        finishPage();
    return document;
}

} // namespace rostrix
