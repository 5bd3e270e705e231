/*
 * Lays out the call-up list as printed pages. heats turns the schedule into one block per heat, in
 * round order and then heat order. layout picks one font size and one column count for the whole
 * document from the widest place, then stacks the blocks down the page body and starts a new page
 * before any block that would run past the bottom. blockHeight and addBlock must agree on the
 * geometry, because layout uses the first to decide page breaks and the second to draw. The
 * metrics are held by reference, so the TextMetrics must outlive this object.
 */
#include "paper/CallUpLayout.h"

#include "paper/PageFrame.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

constexpr double CellPadding = 4.0;
constexpr double BlockGap = 6.0;
constexpr RgbColour HeadingColour{224, 224, 224};

PaperFont textFontOf(double size) {
    return PaperFont::proportional(size);
}

PaperFont boldFontOf(double size) {
    return PaperFont::proportional(size, true);
}

} // namespace

CallUpLayout::CallUpLayout(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

// Heats are built in round order and then heat order, and each block's call text comes from
// ContestSchedule::callOf.
QList<CallUpHeat> CallUpLayout::heats(const ContestSchedule& schedule) {
    QList<CallUpHeat> heats;
    const GeneratedContest& contest = schedule.contest();
    for (int round = 1; round <= schedule.rounds(); ++round)
        for (int heat = 1; heat <= schedule.heats(); ++heat) {
            CallUpHeat block{QStringLiteral("Round %1 \u00b7 Heat %2").arg(round).arg(heat),
                             QStringLiteral("Call %1 of %2")
                                 .arg(ContestSchedule::callOf(round, heat, schedule.heats()))
                                 .arg(schedule.calls()),
                             {}};
            for (int slot = 1; slot <= contest.matrix.slotsPerHeat(); ++slot) {
                const int pilot = schedule.pilotAt(round, heat, slot);
                // Empty places are skipped, so a heat's place numbers can have gaps, such as "1",
                // "3".
                if (pilot < 0)
                    continue;
                const int timekeeper = schedule.timekeeperAt(round, heat, slot);
                block.places.append(
                    {QString::number(slot), contest.pilots[pilot].nameWithFrequency(),
                     timekeeper >= 0 ? QStringLiteral("Timer: ") + contest.pilots[timekeeper].name
                                     : QString()});
            }
            heats.append(block);
        }
    return heats;
}

// Measures the widest bold place number and the widest pilot or timer text over all heats, so
// every block shares one column width. Four paddings are added and the result is rounded up.
double CallUpLayout::placeWidth(const QList<CallUpHeat>& heats, double size) const {
    double number = 0.0;
    double widest = 0.0;
    for (const CallUpHeat& heat : heats)
        for (const CallUpPlace& place : heat.places) {
            number = std::max(number, m_metrics.width(place.place, boldFontOf(size)));
            widest = std::max({widest, m_metrics.width(place.pilot, textFontOf(size)),
                               m_metrics.width(place.timekeeper, textFontOf(size))});
        }
    return std::ceil(number + widest + 4 * CellPadding);
}

// Floors the body width divided by the place width, then clamps the result to 1 through
// MostColumns. For example, a 500-wide body with 180-wide places gives 2. The 1.0 floor avoids a
// division by zero when all texts are empty.
int CallUpLayout::columnsAt(const QList<CallUpHeat>& heats, double size) const {
    const QRectF body = PageFrame(m_metrics, m_setup).body(m_setup.orientation);
    return std::clamp(static_cast<int>(body.width() / std::max(placeWidth(heats, size), 1.0)), 1,
                      MostColumns);
}

int CallUpLayout::columns(const QList<CallUpHeat>& heats) const {
    return columnsAt(heats, fontSize(heats));
}

// Tries 9.5, 9.0 and so on down to 8.0; the 0.01 allowance keeps 8.0 in range despite rounding in
// the repeated subtraction. If no size gives two columns, the full size is kept, because shrinking
// would not help.
double CallUpLayout::fontSize(const QList<CallUpHeat>& heats) const {
    if (columnsAt(heats, FontSize) > 1)
        return FontSize;
    for (double size = FontSize - SizeStep; size >= SmallestFontSize - 0.01; size -= SizeStep)
        if (columnsAt(heats, size) > 1)
            return size;
    return FontSize;
}

// The height is the heading line with its padding, plus ceil(places / columns) rows, plus bottom
// padding. A row is two lines if any place has a timer. For example, 5 places in 2 columns give 3
// rows.
double CallUpLayout::blockHeight(const CallUpHeat& heat, int columns, double size) const {
    const bool timers = std::any_of(heat.places.cbegin(), heat.places.cend(),
                                    [](const CallUpPlace& place) { return !place.timekeeper.isEmpty(); });
    const double line = m_metrics.lineHeight(textFontOf(size));
    const auto rows = (heat.places.size() + columns - 1) / columns;
    return std::ceil(line + 2 * CellPadding + static_cast<double>(rows) * (timers ? 2 : 1) * line +
                     2 * CellPadding);
}

void CallUpLayout::addBlock(PrintedPage& page, const CallUpHeat& heat, int columns, double top,
                            double size) const {
    const PaperFont textFont = textFontOf(size);
    const PaperFont boldFont = boldFontOf(size);
    const QRectF body = PageFrame(m_metrics, m_setup).body(m_setup.orientation);
    const double line = m_metrics.lineHeight(textFont);
    const QRectF heading(body.left(), top, body.width(), line + 2 * CellPadding);
    page.boxes.append({heading, HeadingColour, true});
    // The heading and the call share one inset rectangle, one aligned left and the other right.
    const QRectF inner = heading.adjusted(CellPadding, 0, -CellPadding, 0);
    page.texts.append({inner, heat.heading, boldFont, TextAlign::Left});
    page.texts.append({inner, heat.call, textFont, TextAlign::Right});
    const bool timers = std::any_of(heat.places.cbegin(), heat.places.cend(),
                                    [](const CallUpPlace& place) { return !place.timekeeper.isEmpty(); });
    const double columnWidth = body.width() / columns;
    double numberWidth = 0.0;
    for (const CallUpPlace& place : heat.places)
        numberWidth = std::max(numberWidth, m_metrics.width(place.place, boldFont));
    const double rowHeight = (timers ? 2 : 1) * line;
    // Places fill row by row: column k % columns, row k / columns.
    for (qsizetype k = 0; k < heat.places.size(); ++k) {
        const CallUpPlace& place = heat.places[k];
        const double x = body.left() + static_cast<double>(k % columns) * columnWidth + CellPadding;
        const double y = heading.bottom() + CellPadding + static_cast<double>(k / columns) * rowHeight;
        const double nameLeft = x + numberWidth + 2 * CellPadding;
        const double nameWidth = columnWidth - (nameLeft - x) - CellPadding;
        page.texts.append({QRectF(x, y, numberWidth, line), place.place, boldFont, TextAlign::Right});
        // The rectangle is never narrower than the text, so a long name spills past its column
        // rather than being clipped.
        page.texts.append({QRectF(nameLeft, y, std::max(nameWidth, m_metrics.width(place.pilot, textFont)),
                                  line),
                           place.pilot, textFont, TextAlign::Left});
        if (!place.timekeeper.isEmpty())
            page.texts.append(
                {QRectF(nameLeft, y + line,
                        std::max(nameWidth, m_metrics.width(place.timekeeper, textFont)), line),
                 place.timekeeper, textFont, TextAlign::Left});
    }
    const double bottom = top + blockHeight(heat, columns, size);
    page.lines.append({QPointF(body.left(), bottom), QPointF(body.right(), bottom), false});
}

PrintedDocument CallUpLayout::layout(const QList<CallUpHeat>& heats, const QString& title) const {
    const QRectF body = PageFrame(m_metrics, m_setup).body(m_setup.orientation);
    const double size = fontSize(heats);
    const int across = columnsAt(heats, size);
    PrintedDocument document;
    document.title = title;
    document.setup = m_setup;
    PrintedPage page;
    double top = body.top();
    const auto finishPage = [&] {
        page.orientation = m_setup.orientation;
        page.title = title;
        document.pages.append(page);
        page = PrintedPage();
        top = body.top();
    };
    for (const CallUpHeat& heat : heats) {
        const double height = blockHeight(heat, across, size);
        // A page break happens only when the page already holds a block. A block taller than the
        // body is still placed on an empty page and is never split.
        if (top > body.top() && top + height > body.bottom())
            finishPage();
        addBlock(page, heat, across, top, size);
        top += height + BlockGap;
    }
    // The last page is kept if it holds anything. A document with no heats still gets one page.
    if (top > body.top() || document.pages.isEmpty())
        finishPage();
    return document;
}

} // namespace rostrix
