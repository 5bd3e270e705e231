#include "paper/PilotSheetLayout.h"

#include "paper/CardGrid.h"
#include "paper/PageFrame.h"
#include "paper/QrCode.h"
#include "paper/TextFit.h"

#include <algorithm>
#include <deque>
#include <cmath>

namespace rostrix {

namespace {

constexpr double Padding = 10.0;
constexpr double Gap = 8.0;
constexpr double CellPadding = 3.0;
constexpr double NumberBoxWidth = 64.0;
constexpr double NumberBoxHeight = 48.0;
constexpr double ResultWidth = 64.0;
// The table's columns that wrap: whom he flies with, his timekeeper.
constexpr int MatesColumn = 3;
constexpr int TimerColumn = 4;
// The most of the wrapped columns' room the timekeeper's column takes.
constexpr double TimerShare = 0.4;
constexpr double LargestTableSize = 9.0;
constexpr double SmallestTableSize = 7.0;
// Modules of light margin around a QR code, as readers expect.
constexpr int QuietZone = 4;
constexpr RgbColour HeadingColour{224, 224, 224};
constexpr RgbColour Dark{0, 0, 0};

QString separator() {
    return QStringLiteral(" \u00b7 ");
}

QStringList headings(bool timekeepers) {
    QStringList list{QStringLiteral("Flies in"), QStringLiteral("Call"), QStringLiteral("Place"),
                     QStringLiteral("Flies with")};
    if (timekeepers)
        list.append(QStringLiteral("Timekeeper"));
    list.append(QStringLiteral("Result"));
    return list;
}

QStringList cellsOf(const PilotSheetFlight& flight, bool timekeepers) {
    QStringList cells{flight.heat, flight.call, flight.place, flight.mates};
    if (timekeepers)
        cells.append(flight.timekeeper);
    cells.append(QString());
    return cells;
}

bool withTimekeepers(const PilotSheet& sheet) {
    return std::any_of(sheet.flights.cbegin(), sheet.flights.cend(),
                       [](const PilotSheetFlight& flight) { return !flight.timekeeper.isEmpty(); });
}

// The code as filled boxes, one per run of dark modules in a row.
void addQrCode(PrintedPage& page, const QString& text, const QRectF& box) {
    const std::optional<QrCode> code = QrCode::encode(text);
    if (!code)
        return;
    const double module = box.width() / (code->size() + 2 * QuietZone);
    for (int row = 0; row < code->size(); ++row)
        for (int column = 0; column < code->size();) {
            if (!code->dark(row, column)) {
                ++column;
                continue;
            }
            int end = column;
            while (end < code->size() && code->dark(row, end))
                ++end;
            page.boxes.append({QRectF(box.left() + (QuietZone + column) * module,
                                      box.top() + (QuietZone + row) * module,
                                      (end - column) * module, module),
                               Dark, false});
            column = end;
        }
}

} // namespace

PilotSheetLayout::PilotSheetLayout(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

QString PilotSheetLayout::checkText(const QString& fingerprint, int number, const QString& name) {
    return fingerprint + separator() + QStringLiteral("No. ") + QString::number(number) +
           separator() + name;
}

QList<PilotSheet> PilotSheetLayout::sheets(const ContestSchedule& schedule,
                                           const QString& fingerprint) {
    const GeneratedContest& contest = schedule.contest();
    const auto nameOf = [&](int pilot) {
        return pilot >= 0 ? contest.pilots[pilot].name : QString();
    };
    QList<PilotSheet> sheets;
    for (int pilot : schedule.pilotsByName()) {
        const PilotRecord& record = contest.pilots[pilot];
        PilotSheet sheet;
        sheet.number = ContestSchedule::startNumber(pilot);
        sheet.name = record.name;
        sheet.frequency = record.frequency;
        sheet.zone = ContestSchedule::zoneShown(record.zone);
        for (const ScheduledFlight& flight : schedule.flightsOf(pilot)) {
            QStringList mates;
            for (int mate : flight.mates)
                mates.append(nameOf(mate));
            sheet.flights.append({ContestSchedule::heatOfRound(flight.heat, flight.round),
                                  QStringLiteral("%1 of %2").arg(flight.call).arg(schedule.calls()),
                                  QString::number(flight.slot), mates.join(QStringLiteral(", ")),
                                  nameOf(flight.timekeeper)});
        }
        for (const TimingDuty& duty : schedule.dutiesOf(pilot))
            sheet.duties.append(QStringLiteral("%1 (call %2 of %3): times %4, place %5")
                                    .arg(ContestSchedule::heatOfRound(duty.heat, duty.round))
                                    .arg(duty.call)
                                    .arg(schedule.calls())
                                    .arg(contest.pilots[duty.pilot].nameWithFrequency())
                                    .arg(duty.slot));
        sheet.check = checkText(fingerprint, sheet.number, sheet.name);
        sheets.append(sheet);
    }
    return sheets;
}

double PilotSheetLayout::drawSheet(PrintedPage* page, const PilotSheet& sheet,
                                   const ContestInfo& info, const QRectF& area,
                                   double tableSize, const NextPage& nextPage) const {
    const double left = area.left() + Padding;
    const double right = area.right() - Padding;
    double top = area.top() + Padding;
    // Room for a block of this height, on the next page when this one is
    // full (only while drawing; measuring counts the whole height).
    double carried = 0.0;
    const auto room = [&](double height) {
        if (page == nullptr || !nextPage || top + height <= area.bottom() - Padding ||
            top <= area.top() + Padding)
            return;
        carried += top - area.top();
        page = nextPage();
        top = area.top() + Padding;
        // The pilot's name heads the page his sheet goes on to.
        const PaperFont heading = PaperFont::proportional(12.0, true);
        const QString continued = sheet.name + QStringLiteral(" (No. %1, continued)").arg(sheet.number);
        page->texts.append({QRectF(left, top, right - left, m_metrics.lineHeight(heading)),
                            continued, heading, TextAlign::Left});
        top += m_metrics.lineHeight(heading) + Gap;
    };
    const auto text = [&](const QRectF& box, const QString& line, const PaperFont& font,
                          TextAlign align = TextAlign::Left) {
        if (page != nullptr && !line.isEmpty())
            page->texts.append(
                {QRectF(box.left(), box.top(), std::max(box.width(), m_metrics.width(line, font)),
                        box.height()),
                 line, font, align});
    };
    const auto frame = [&](const QRectF& box, std::optional<RgbColour> fill) {
        if (page != nullptr)
            page->boxes.append({box, fill, true});
    };

    // The heading band: start number, contest and pilot, the QR code.
    const QRectF numberBox(left, top, NumberBoxWidth, NumberBoxHeight);
    frame(numberBox, std::nullopt);
    const PaperFont numberLabel = PaperFont::proportional(7.0);
    text(QRectF(left, top + 2.0, NumberBoxWidth, m_metrics.lineHeight(numberLabel)),
         QStringLiteral("Start No."), numberLabel, TextAlign::Centre);
    const QString number = QString::number(sheet.number);
    const PaperFont numberFont = TextFit::shrunk(m_metrics, number, PaperFont::proportional(26.0, true),
                                                 NumberBoxWidth - 2 * CellPadding, 10.0);
    text(numberBox.adjusted(0, m_metrics.lineHeight(numberLabel), 0, 0), number, numberFont,
         TextAlign::Centre);
    const QRectF qrBox(right - QrSize, top, QrSize, QrSize);
    if (page != nullptr)
        addQrCode(*page, sheet.check, qrBox);
    const double textLeft = left + NumberBoxWidth + Gap;
    const double textWidth = qrBox.left() - Gap - textLeft;
    double y = top;
    const auto lines = [&](const FittedText& fitted) {
        for (const QString& line : fitted.lines) {
            const double height = m_metrics.lineHeight(fitted.font);
            text(QRectF(textLeft, y, textWidth, height), line, fitted.font);
            y += height;
        }
    };
    lines(TextFit::fit(m_metrics, info.name, PaperFont::proportional(10.0, true), textWidth, 2, 7.0));
    QStringList details;
    for (const QString& part : {info.contestClass, info.date})
        if (!part.trimmed().isEmpty())
            details.append(part.trimmed());
    if (!details.isEmpty())
        lines(TextFit::fit(m_metrics, details.join(separator()), PaperFont::proportional(9.0),
                           textWidth, 1, 7.0));
    y += 4.0;
    lines(TextFit::fit(m_metrics, sheet.name, PaperFont::proportional(16.0, true), textWidth, 2,
                       10.0));
    QStringList about{QLatin1Char('[') + sheet.frequency + QLatin1Char(']')};
    if (!sheet.zone.trimmed().isEmpty())
        about.append(QStringLiteral("Zone ") + sheet.zone.trimmed());
    lines(TextFit::fit(m_metrics, about.join(separator()), PaperFont::proportional(10.0),
                       textWidth, 1, 7.0));
    top = std::max({y, top + QrSize, top + NumberBoxHeight}) + Gap;

    // The table of flights: measured columns, whom he flies with and his
    // timekeeper wrapped into the width left over, an empty column for his
    // results.
    const bool timekeepers = withTimekeepers(sheet);
    const QStringList heads = headings(timekeepers);
    const PaperFont font = PaperFont::proportional(tableSize);
    const PaperFont bold = PaperFont::proportional(tableSize, true);
    QList<QStringList> rows;
    for (const PilotSheetFlight& flight : sheet.flights)
        rows.append(cellsOf(flight, timekeepers));
    const QList<double> widths = columnWidths(heads, rows, tableSize, right - left, timekeepers);
    const auto wraps = [&](qsizetype column) {
        return column == MatesColumn || (timekeepers && column == TimerColumn);
    };
    const double lineHeight = m_metrics.lineHeight(font);
    const auto row = [&](const QStringList& cells, const PaperFont& cellFont,
                         std::optional<RgbColour> fill) {
        QList<QStringList> wrapped;
        int most = 1;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            wrapped.append(wraps(column)
                               ? TextFit::wrapped(m_metrics, cells[column], cellFont,
                                                  widths[column] - 2 * CellPadding)
                               : QStringList{cells[column]});
            most = std::max(most, static_cast<int>(wrapped.last().size()));
        }
        const double height = most * lineHeight + 2 * CellPadding;
        room(height);
        double x = left;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            frame(QRectF(x, top, widths[column], height), fill);
            double lineTop = top + CellPadding;
            for (const QString& line : wrapped[column]) {
                text(QRectF(x + CellPadding, lineTop, widths[column] - 2 * CellPadding, lineHeight),
                     line, cellFont);
                lineTop += lineHeight;
            }
            x += widths[column];
        }
        top += height;
    };
    row(heads, bold, HeadingColour);
    for (const QStringList& cells : rows)
        row(cells, font, std::nullopt);
    top += Gap;

    if (!sheet.duties.isEmpty()) {
        // Two columns when every duty fits half the width: a duty in every
        // round would otherwise make a long contest's sheet much longer.
        const double half = (right - left - Gap) / 2.0;
        double widest = 0.0;
        for (const QString& duty : sheet.duties)
            widest = std::max(widest, m_metrics.width(duty, font));
        const int columns = sheet.duties.size() > 1 && widest <= half ? 2 : 1;
        const double columnWidth = columns == 2 ? half : right - left;
        const qsizetype perColumn = (sheet.duties.size() + columns - 1) / columns;
        int longest = 0;
        for (int column = 0; column < columns; ++column) {
            int count = 0;
            for (qsizetype i = column * perColumn;
                 i < std::min<qsizetype>((column + 1) * perColumn, sheet.duties.size()); ++i)
                count += static_cast<int>(
                    TextFit::wrapped(m_metrics, sheet.duties[i], font, columnWidth).size());
            longest = std::max(longest, count);
        }
        const double height = m_metrics.lineHeight(bold);
        room(height + longest * lineHeight);
        text(QRectF(left, top, right - left, height), QStringLiteral("Timing duties"), bold);
        top += height;
        double bottom = top;
        for (int column = 0; column < columns; ++column) {
            double lineTop = top;
            const double x = left + column * (columnWidth + Gap);
            for (qsizetype i = column * perColumn;
                 i < std::min<qsizetype>((column + 1) * perColumn, sheet.duties.size()); ++i)
                for (const QString& line :
                     TextFit::wrapped(m_metrics, sheet.duties[i], font, columnWidth)) {
                    text(QRectF(x, lineTop, columnWidth, lineHeight), line, font);
                    lineTop += lineHeight;
                }
            bottom = std::max(bottom, lineTop);
        }
        top = bottom + Gap;
    }

    const PaperFont checkFont =
        TextFit::shrunk(m_metrics, sheet.check, PaperFont::proportional(7.0), right - left, 5.0);
    const double checkHeight = m_metrics.lineHeight(checkFont);
    room(checkHeight);
    text(QRectF(left, top, right - left, checkHeight), sheet.check, checkFont);
    top += checkHeight + Padding;
    return carried + top - area.top();
}

QList<double> PilotSheetLayout::columnWidths(const QStringList& heads,
                                             const QList<QStringList>& rows, double tableSize,
                                             double width, bool timekeepers) const {
    const PaperFont font = PaperFont::proportional(tableSize);
    const PaperFont bold = PaperFont::proportional(tableSize, true);
    const int resultColumn = static_cast<int>(heads.size()) - 1;
    const auto wraps = [&](qsizetype column) {
        return column == MatesColumn || (timekeepers && column == TimerColumn);
    };
    // Each column's widest text, and for the wrapped ones their widest word,
    // the narrowest they can be without a word running over the rule.
    QList<double> widths;
    QList<double> narrowest;
    for (qsizetype column = 0; column < heads.size(); ++column) {
        double widest = m_metrics.width(heads[column], bold);
        double word = widest;
        for (const QStringList& cells : rows) {
            widest = std::max(widest, m_metrics.width(cells[column], font));
            if (wraps(column))
                for (const QString& part : cells[column].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    word = std::max(word, m_metrics.width(part, font));
        }
        widths.append(std::ceil(widest + 2 * CellPadding));
        narrowest.append(std::ceil(word + 2 * CellPadding));
    }
    widths[resultColumn] = std::max(widths[resultColumn], ResultWidth);
    double others = 0.0;
    for (qsizetype column = 0; column < widths.size(); ++column)
        if (!wraps(column))
            others += widths[column];
    const double room = std::max(0.0, width - others);
    if (!timekeepers) {
        widths[MatesColumn] = std::max(room, narrowest[MatesColumn]);
        return widths;
    }
    // The timekeeper's name whole while it takes at most a share of the
    // room (whom he flies with, several names, wraps first); a longer name
    // wraps within that share, never below its widest word.
    const double timer = widths[TimerColumn];
    const double mates = widths[MatesColumn];
    if (timer + mates > room)
        widths[TimerColumn] = std::max(narrowest[TimerColumn],
                                       std::min(timer, std::floor(room * TimerShare)));
    widths[MatesColumn] = std::max(narrowest[MatesColumn], room - widths[TimerColumn]);
    return widths;
}

double PilotSheetLayout::tallest(const QList<PilotSheet>& sheets, const ContestInfo& info,
                                 double width, double tableSize) const {
    double tallest = 0.0;
    for (const PilotSheet& sheet : sheets)
        tallest = std::max(tallest, drawSheet(nullptr, sheet, info, QRectF(0, 0, width, 0), tableSize));
    return tallest;
}

bool PilotSheetLayout::halfPages(const QList<PilotSheet>& sheets, const ContestInfo& info) const {
    const QRectF body = PageFrame(m_metrics, m_setup).body(m_setup.orientation);
    return tallest(sheets, info, body.width(), LargestTableSize) <= body.height() / 2.0;
}

PrintedDocument PilotSheetLayout::layout(const QList<PilotSheet>& sheets, const ContestInfo& info,
                                         const QString& title) const {
    const QRectF body = PageFrame(m_metrics, m_setup).body(m_setup.orientation);
    const bool half = halfPages(sheets, info);
    // A sheet longer than a page is set in a smaller table font first.
    double tableSize = LargestTableSize;
    while (!half && tableSize > SmallestTableSize &&
           tallest(sheets, info, body.width(), tableSize) > body.height())
        tableSize -= 0.5;
    const CardGrid grid = CardGrid::fit(body, body.width(), half ? body.height() / 2.0 : body.height(), 1);
    PrintedDocument document;
    document.title = title;
    document.setup = m_setup;
    for (qsizetype first = 0; first < sheets.size() || first == 0; first += grid.perPage()) {
        PrintedPage page;
        page.orientation = m_setup.orientation;
        page.title = title;
        const int onPage = static_cast<int>(std::min<qsizetype>(grid.perPage(), sheets.size() - first));
        if (half)
            grid.addCutLines(page, onPage);
        // A whole-page sheet still too long in the smallest font goes on
        // over the next pages.
        std::deque<PrintedPage> continued;
        const NextPage nextPage = [&]() {
            continued.push_back(PrintedPage{});
            continued.back().orientation = m_setup.orientation;
            continued.back().title = title;
            return &continued.back();
        };
        for (int k = 0; k < onPage; ++k)
            drawSheet(&page, sheets[first + k], info, grid.cardRect(k), tableSize,
                      half ? NextPage() : nextPage);
        document.pages.append(page);
        for (const PrintedPage& more : continued)
            document.pages.append(more);
        if (sheets.isEmpty())
            break;
    }
    return document;
}

} // namespace rostrix
