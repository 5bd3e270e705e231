#include "paper/TimekeeperCardLayout.h"

#include "paper/CardGrid.h"
#include "paper/PageFrame.h"
#include "paper/TextFit.h"

#include <QMap>
#include <algorithm>

namespace rostrix {

namespace {

constexpr double Padding = 8.0;
constexpr double BoxHeight = 22.0;
constexpr double Gap = 4.0;
constexpr double SmallestTimeBox = 40.0;

const PaperFont smallFont = PaperFont::proportional(8.0);
const PaperFont nameFont = PaperFont::proportional(11.0, true);
const PaperFont textFont = PaperFont::proportional(9.0);
const PaperFont labelFont = PaperFont::proportional(6.0);

} // namespace

TimekeeperCardLayout::TimekeeperCardLayout(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

QList<TimekeeperCard> TimekeeperCardLayout::cards(const ContestSchedule& schedule,
                                                  const ContestInfo& info) {
    QList<TimekeeperCard> cards;
    if (!schedule.hasTimekeepers())
        return cards;
    const GeneratedContest& contest = schedule.contest();
    const QString contestLine = info.contestClass.trimmed().isEmpty()
                                    ? info.name
                                    : info.name + QStringLiteral(" \u00b7 ") + info.contestClass;
    for (int round = 1; round <= schedule.rounds(); ++round)
        for (int heat = 1; heat <= schedule.heats(); ++heat) {
            // One card per timekeeper, in the order of the first place he times.
            QList<int> order;
            QMap<int, QStringList> timed;
            for (int slot = 1; slot <= contest.matrix.slotsPerHeat(); ++slot) {
                const int timekeeper = schedule.timekeeperAt(round, heat, slot);
                if (timekeeper < 0)
                    continue;
                if (!timed.contains(timekeeper))
                    order.append(timekeeper);
                timed[timekeeper].append(
                    QStringLiteral("Place %1: %2")
                        .arg(slot)
                        .arg(contest.pilots[schedule.pilotAt(round, heat, slot)].nameWithFrequency()));
            }
            for (int timekeeper : order)
                cards.append({contestLine, contest.pilots[timekeeper].name,
                              ContestSchedule::heatOfRound(heat, round),
                              QStringLiteral("Call %1 of %2")
                                  .arg(ContestSchedule::callOf(round, heat, schedule.heats()))
                                  .arg(schedule.calls()),
                              timed.value(timekeeper)});
        }
    return cards;
}

double TimekeeperCardLayout::cardHeight(const QList<TimekeeperCard>& cards) const {
    qsizetype most = 1;
    for (const TimekeeperCard& card : cards)
        most = std::max(most, card.timed.size());
    const double perPilot = m_metrics.lineHeight(textFont) + m_metrics.lineHeight(labelFont) + BoxHeight + Gap;
    return 2 * Padding + m_metrics.lineHeight(smallFont) + m_metrics.lineHeight(nameFont) +
           m_metrics.lineHeight(textFont) + Gap + static_cast<double>(most) * perPilot;
}

double TimekeeperCardLayout::smallestWidth(const QList<TimekeeperCard>& cards) const {
    double widest = TimeBoxes * SmallestTimeBox;
    for (const TimekeeperCard& card : cards) {
        widest = std::max({widest, m_metrics.width(card.timekeeper, nameFont),
                           m_metrics.width(card.heat + QStringLiteral(" \u00b7 ") + card.call, textFont)});
        for (const QString& timed : card.timed)
            widest = std::max(widest, m_metrics.width(timed, textFont));
    }
    return widest + 2 * Padding;
}

void TimekeeperCardLayout::addCard(PrintedPage& page, const TimekeeperCard& card,
                                   const QRectF& area) const {
    const double left = area.left() + Padding;
    const double width = area.width() - 2 * Padding;
    double top = area.top() + Padding;
    const auto line = [&](const QString& text, const PaperFont& font) {
        const PaperFont fitted = TextFit::shrunk(m_metrics, text, font, width, 6.0);
        const double height = m_metrics.lineHeight(font);
        page.texts.append({QRectF(left, top, std::max(width, m_metrics.width(text, fitted)), height),
                           text, fitted, TextAlign::Left});
        top += height;
    };
    line(QStringLiteral("Timekeeper card \u00b7 ") + card.contest, smallFont);
    line(card.timekeeper, nameFont);
    line(card.heat + QStringLiteral(" \u00b7 ") + card.call, textFont);
    top += Gap;
    const double boxWidth = width / TimeBoxes;
    for (const QString& timed : card.timed) {
        line(timed, textFont);
        for (int box = 0; box < TimeBoxes; ++box) {
            const QRectF label(left + box * boxWidth, top, boxWidth, m_metrics.lineHeight(labelFont));
            page.texts.append({label.adjusted(2, 0, -2, 0),
                               box + 1 < TimeBoxes ? QStringLiteral("Time %1").arg(box + 1)
                                                   : QStringLiteral("Remarks"),
                               labelFont, TextAlign::Left});
            page.boxes.append({QRectF(label.left(), label.bottom(), boxWidth, BoxHeight),
                               std::nullopt, true});
        }
        top += m_metrics.lineHeight(labelFont) + BoxHeight + Gap;
    }
}

PrintedDocument TimekeeperCardLayout::layout(const QList<TimekeeperCard>& cards,
                                             const QString& title) const {
    const QRectF body = PageFrame(m_metrics, m_setup).body(m_setup.orientation);
    const CardGrid grid = CardGrid::fit(body, smallestWidth(cards), cardHeight(cards), MostAcross);
    PrintedDocument document;
    document.title = title;
    document.setup = m_setup;
    for (qsizetype first = 0; first < cards.size() || first == 0; first += grid.perPage()) {
        PrintedPage page;
        page.orientation = m_setup.orientation;
        page.title = title;
        const int onPage = static_cast<int>(std::min<qsizetype>(grid.perPage(), cards.size() - first));
        grid.addCutLines(page, onPage);
        for (int k = 0; k < onPage; ++k)
            addCard(page, cards[first + k], grid.cardRect(k));
        document.pages.append(page);
        if (cards.isEmpty())
            break;
    }
    return document;
}

} // namespace rostrix
