/*
 * Turns the schedule's pilots into start-number cards and lays them out PerPage to a page. layout
 * first fits a one-column card grid into the framed page body. It then picks one number size for
 * all cards from numberSize, so every number prints alike. addNumber stacks the contest line, the
 * number, the name in up to two lines, and the frequency with zone down each card from its top
 * padding.
 */
#include "paper/StartNumberLayout.h"

#include "paper/CardGrid.h"
#include "paper/PageFrame.h"
#include "paper/TextFit.h"

#include <algorithm>

namespace rostrix {

namespace {

// Blank margin inside each card on every side, in the card rectangle's units; NumberShare is the
// part of the card height the number's line may take, and LargestNumber caps its point size.
constexpr double Padding = 12.0;
constexpr double NumberShare = 0.55;
constexpr double LargestNumber = 400.0;

} // namespace

StartNumberLayout::StartNumberLayout(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

// Cards follow the order of pilotsByNumber, and each zone is passed through zoneShown.
QList<StartNumber> StartNumberLayout::numbers(const ContestSchedule& schedule) {
    QList<StartNumber> numbers;
    for (int pilot : schedule.pilotsByNumber()) {
        const PilotRecord& record = schedule.contest().pilots[pilot];
        numbers.append({ContestSchedule::startNumber(pilot), record.name, record.frequency,
                        ContestSchedule::zoneShown(record.zone)});
    }
    return numbers;
}

// Measures every number at 100 pt bold and scales proportionally. For example, if the widest
// number measures 120 on a card 500 wide, the width bound is 100 × (500 − 24) / 120 ≈ 396.7. The
// smaller of the width and height bounds is clamped to 12–400, and with no numbers the width bound
// is LargestNumber.
double StartNumberLayout::numberSize(const QList<StartNumber>& numbers, const QSizeF& card) const {
    double widest = 0.0;
    const PaperFont unit = PaperFont::proportional(100.0, true);
    for (const StartNumber& number : numbers)
        widest = std::max(widest, m_metrics.width(QString::number(number.number), unit));
    const double byWidth = widest > 0.0 ? 100.0 * (card.width() - 2 * Padding) / widest : LargestNumber;
    const double byHeight = 100.0 * card.height() * NumberShare / m_metrics.lineHeight(unit);
    return std::clamp(std::min(byWidth, byHeight), 12.0, LargestNumber);
}

void StartNumberLayout::addNumber(PrintedPage& page, const StartNumber& number,
                                  const ContestInfo& info, const QRectF& card, double size) const {
    const double width = card.width() - 2 * Padding;
    const double left = card.left() + Padding;
    double top = card.top() + Padding;
    // Each line's box is never narrower than its measured text, and centred text of any width
    // keeps one left edge; top then advances by the line height so the lines stack.
    const auto line = [&](const QString& text, const PaperFont& font) {
        const double height = m_metrics.lineHeight(font);
        page.texts.append({QRectF(left, top, std::max(width, m_metrics.width(text, font)), height),
                           text, font, TextAlign::Centre});
        top += height;
    };
    // The contest class is appended after a middle dot only when it is not blank.
    const QString contest = info.contestClass.trimmed().isEmpty()
                                ? info.name
                                : info.name + QStringLiteral(" \u00b7 ") + info.contestClass;
    line(contest, TextFit::shrunk(m_metrics, contest, PaperFont::proportional(12.0), width, 6.0));
    line(QString::number(number.number), PaperFont::proportional(size, true));
    // Wraps the name into at most two lines, shrinking from 28 pt toward 10 pt.
    const FittedText name =
        TextFit::fit(m_metrics, number.name, PaperFont::proportional(28.0, true), width, 2, 10.0);
    for (const QString& text : name.lines)
        line(text, name.font);
    QString details = QLatin1Char('[') + number.frequency + QLatin1Char(']');
    if (!number.zone.trimmed().isEmpty())
        details += QStringLiteral(" \u00b7 ") + number.zone.trimmed();
    line(details, TextFit::shrunk(m_metrics, details, PaperFont::proportional(14.0), width, 6.0));
}

PrintedDocument StartNumberLayout::layout(const QList<StartNumber>& numbers,
                                          const ContestInfo& info, const QString& title) const {
    const QRectF body = PageFrame(m_metrics, m_setup).body(m_setup.orientation);
    const CardGrid grid = CardGrid::fit(body, body.width(), body.height() / PerPage, 1);
    const double size = numberSize(numbers, grid.card);
    PrintedDocument document;
    document.title = title;
    document.setup = m_setup;
    // The first == 0 condition makes an empty number list still give one page with no cards, and
    // the break ends the loop after it.
    for (qsizetype first = 0; first < numbers.size() || first == 0; first += grid.perPage()) {
        PrintedPage page;
        page.orientation = m_setup.orientation;
        page.title = title;
        // The last page holds only the remainder: 5 numbers at 2 per page give 2, 2 and 1 cards,
        // and cut lines are drawn for that count.
        const int onPage = static_cast<int>(std::min<qsizetype>(grid.perPage(), numbers.size() - first));
        grid.addCutLines(page, onPage);
        for (int k = 0; k < onPage; ++k)
            addNumber(page, numbers[first + k], info, grid.cardRect(k), size);
        document.pages.append(page);
        if (numbers.isEmpty())
            break;
    }
    return document;
}

} // namespace rostrix
