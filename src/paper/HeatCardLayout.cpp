#include "paper/HeatCardLayout.h"

#include "output/HeatCardBuilder.h"
#include "paper/PageFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rostrix {

namespace {

constexpr double CellPadding = 4.0;
constexpr double TableRowSpacing = 1.4;
constexpr double PilotLineSpacing = 1.3;
constexpr double SectionGap = 4.0;

const PaperFont contestFont = PaperFont::proportional(HeatCardLayout::ContestSize, true);
const PaperFont dateFont = PaperFont::proportional(HeatCardLayout::ContestSize);
const PaperFont tableFont = PaperFont::proportional(HeatCardLayout::TableSize);
const PaperFont labelFont = PaperFont::proportional(HeatCardLayout::TableSize, true);
const PaperFont timingFont = PaperFont::proportional(HeatCardLayout::TableSize);

QString roundLabel() {
    return QStringLiteral("Round");
}

QString heatLabel() {
    return QStringLiteral("Heat");
}

QString heatText(int heat) {
    return heat > 0 ? QString::number(heat) : QStringLiteral("-");
}

int roundCount(const QList<HeatCard>& cards) {
    qsizetype rounds = 0;
    for (const HeatCard& card : cards)
        rounds = std::max(rounds, card.heats.size());
    return static_cast<int>(rounds);
}

// Where a broken timer line goes on: indented under its start.
const QString ContinuationIndent = QStringLiteral("      ");

} // namespace

HeatCardLayout::HeatCardLayout(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

QList<HeatCard> HeatCardLayout::cards(const GeneratedContest& contest, const ContestInfo& info) {
    QList<HeatCard> cards;
    for (qsizetype index = 0; index < contest.pilots.size(); ++index) {
        HeatCard card{info.name + QLatin1Char(' ') + info.contestClass, info.date,
                      contest.pilots[index].nameWithFrequency(), {}, {}};
        const bool indexed = index <= std::numeric_limits<qint16>::max();
        for (int round = 1; round <= contest.matrix.rounds(); ++round) {
            card.heats.append(
                indexed ? contest.matrix.heatOf(round, static_cast<qint16>(index)) : 0);
            if (indexed && contest.hasTimekeepers())
                card.timing.append(
                    HeatCardBuilder::timingLine(contest, static_cast<qint16>(index), round));
        }
        cards.append(card);
    }
    return cards;
}

double HeatCardLayout::labelWidth() const {
    return std::ceil(std::max(m_metrics.width(roundLabel(), labelFont),
                              m_metrics.width(heatLabel(), labelFont)) +
                     2.0 * CellPadding);
}

double HeatCardLayout::roundWidth(const QList<HeatCard>& cards) const {
    double widest = m_metrics.width(QStringLiteral("00"), tableFont);
    for (const HeatCard& card : cards)
        for (qsizetype round = 0; round < card.heats.size(); ++round) {
            widest = std::max(widest, m_metrics.width(QString::number(round + 1), tableFont));
            widest = std::max(widest, m_metrics.width(heatText(card.heats[round]), tableFont));
        }
    return std::ceil(widest + 2.0 * CellPadding);
}

double HeatCardLayout::tableRowHeight() const {
    return std::ceil(m_metrics.lineHeight(tableFont) * TableRowSpacing);
}

double HeatCardLayout::cardHeight(const HeatCardPlan& plan, int tableRows,
                                  double timingHeight) const {
    return std::ceil(2.0 * Padding + plan.contestLines * m_metrics.lineHeight(contestFont) +
                     m_metrics.lineHeight(dateFont) + SectionGap +
                     plan.pilotLines *
                         m_metrics.lineHeight(PaperFont::proportional(plan.pilotSize, true)) *
                         PilotLineSpacing +
                     SectionGap + tableRows * 2 * tableRowHeight() +
                     (timingHeight > 0.0 ? SectionGap + timingHeight : 0.0));
}

bool HeatCardLayout::namesFit(const QList<HeatCard>& cards, double pilotSize,
                              double inner) const {
    const PaperFont font = PaperFont::proportional(pilotSize, true);
    return std::all_of(cards.cbegin(), cards.cend(), [&](const HeatCard& card) {
        return m_metrics.width(card.pilot, font) <= inner;
    });
}

bool HeatCardLayout::timingFits(const QList<HeatCard>& cards, double inner) const {
    const PaperFont smallest = PaperFont::proportional(SmallestWrappedSize);
    return std::all_of(cards.cbegin(), cards.cend(), [&](const HeatCard& card) {
        return std::all_of(card.timing.cbegin(), card.timing.cend(), [&](const QString& line) {
            return m_metrics.width(line, smallest) <= inner;
        });
    });
}

FittedText HeatCardLayout::timingText(const HeatCard& card, double inner) const {
    FittedText text{timingFont, {}};
    if (card.timing.isEmpty())
        return text;
    const QString longest = *std::max_element(
        card.timing.cbegin(), card.timing.cend(), [this](const QString& a, const QString& b) {
            return m_metrics.width(a, timingFont) < m_metrics.width(b, timingFont);
        });
    text.font = TextFit::shrunk(m_metrics, longest, timingFont, inner, SmallestWrappedSize);
    const double indent = m_metrics.width(ContinuationIndent, text.font);
    for (const QString& timing : card.timing) {
        if (m_metrics.width(timing, text.font) <= inner) {
            text.lines.append(timing);
            continue;
        }
        const QStringList parts = TextFit::wrapped(m_metrics, timing, text.font, inner - indent);
        for (qsizetype part = 0; part < parts.size(); ++part)
            text.lines.append(part == 0 ? parts[part] : ContinuationIndent + parts[part]);
    }
    return text;
}

double HeatCardLayout::timingHeight(const QList<HeatCard>& cards, double inner) const {
    double height = 0.0;
    for (const HeatCard& card : cards) {
        const FittedText timing = timingText(card, inner);
        height = std::max(height, timing.lineCount() * m_metrics.lineHeight(timing.font));
    }
    return height;
}

FittedText HeatCardLayout::contestText(const HeatCard& card, double inner) const {
    return TextFit::fit(m_metrics, card.contestLine, contestFont, inner, MostLines,
                        SmallestWrappedSize);
}

FittedText HeatCardLayout::pilotText(const HeatCard& card, const HeatCardPlan& plan) const {
    const double inner = plan.cardSize.width() - 2.0 * Padding;
    return TextFit::fit(m_metrics, card.pilot, PaperFont::proportional(plan.pilotSize, true),
                        inner, plan.pilotLines, SmallestWrappedSize);
}

HeatCardPlan HeatCardLayout::plan(const QList<HeatCard>& cards) const {
    HeatCardPlan plan;
    const double label = labelWidth();
    const double column = roundWidth(cards);
    plan.orientation = m_setup.orientation;
    const QRectF body = PageFrame(m_metrics, m_setup).body(plan.orientation);
    const auto innerAt = [&](int across) { return body.width() / across - 2.0 * Padding; };
    // The name as large as still puts two cards side by side, three when
    // they fit at that size; longer names wrap on cards two across.
    plan.across = 2;
    plan.pilotSize = SmallestPilotSize;
    bool oneLine = false;
    for (double size = PilotSize; size >= SmallestPilotSize && !oneLine; size -= 1.0)
        if (namesFit(cards, size, innerAt(2))) {
            plan.pilotSize = size;
            oneLine = true;
        }
    if (oneLine && namesFit(cards, plan.pilotSize, innerAt(MostAcross)) &&
        label + column <= innerAt(MostAcross) && timingFits(cards, innerAt(MostAcross)))
        plan.across = MostAcross;
    const double width = body.width() / plan.across;
    const double inner = width - 2.0 * Padding;
    plan.cardSize = QSizeF(width, 0.0);
    plan.roundsPerRow = std::max(1, static_cast<int>((inner - label) / column));
    plan.contestLines = 1;
    plan.pilotLines = oneLine ? 1 : MostLines;
    for (const HeatCard& card : cards)
        plan.contestLines = std::max(plan.contestLines, contestText(card, inner).lineCount());
    const int rounds = roundCount(cards);
    const int tableRows = std::max(1, (rounds + plan.roundsPerRow - 1) / plan.roundsPerRow);
    plan.cardSize.setHeight(cardHeight(plan, tableRows, timingHeight(cards, inner)));
    plan.down = std::max(1, static_cast<int>(body.height() / plan.cardSize.height()));
    return plan;
}

void HeatCardLayout::addCard(PrintedPage& page, const HeatCard& card, const HeatCardPlan& plan,
                             QPointF corner, double roundColumn) const {
    const double left = corner.x() + Padding;
    const double inner = plan.cardSize.width() - 2.0 * Padding;
    double top = corner.y() + Padding;
    const auto line = [&](const QString& text, const PaperFont& font, double height) {
        page.texts.append({QRectF(left, top, std::max(inner, m_metrics.width(text, font)), height),
                           text, font, TextAlign::Left});
        top += height;
    };
    // Each part starts at the same height on every card, however many
    // lines the texts of this card take.
    const auto lines = [&](const FittedText& text, double spacing, double partHeight) {
        const double end = top + partHeight;
        for (const QString& each : text.lines)
            line(each, text.font, m_metrics.lineHeight(text.font) * spacing);
        top = end;
    };
    lines(contestText(card, inner), 1.0, plan.contestLines * m_metrics.lineHeight(contestFont));
    line(card.date, TextFit::shrunk(m_metrics, card.date, dateFont, inner, SmallestWrappedSize),
         m_metrics.lineHeight(dateFont));
    top += SectionGap;
    lines(pilotText(card, plan), PilotLineSpacing,
          plan.pilotLines * m_metrics.lineHeight(PaperFont::proportional(plan.pilotSize, true)) *
              PilotLineSpacing);
    top += SectionGap;
    const double label = labelWidth();
    const double rowHeight = tableRowHeight();
    const auto cell = [&](QRectF box, const QString& text, const PaperFont& font) {
        page.boxes.append({box, std::nullopt, true});
        page.texts.append({box.adjusted(CellPadding, 0.0, -CellPadding, 0.0), text, font,
                           TextAlign::Centre});
    };
    for (qsizetype first = 0; first < card.heats.size(); first += plan.roundsPerRow) {
        cell(QRectF(left, top, label, rowHeight), roundLabel(), labelFont);
        cell(QRectF(left, top + rowHeight, label, rowHeight), heatLabel(), labelFont);
        double x = left + label;
        const qsizetype last = std::min(card.heats.size(), first + plan.roundsPerRow);
        for (qsizetype round = first; round < last; ++round) {
            cell(QRectF(x, top, roundColumn, rowHeight), QString::number(round + 1), tableFont);
            cell(QRectF(x, top + rowHeight, roundColumn, rowHeight), heatText(card.heats[round]),
                 tableFont);
            x += roundColumn;
        }
        top += 2.0 * rowHeight;
    }
    // The timer lines under the table.
    if (card.timing.isEmpty())
        return;
    top += SectionGap;
    const FittedText timing = timingText(card, inner);
    for (const QString& each : timing.lines)
        line(each, timing.font, m_metrics.lineHeight(timing.font));
}

PrintedDocument HeatCardLayout::layout(const QList<HeatCard>& cards, const QString& title) const {
    const HeatCardPlan chosen = plan(cards);
    const QRectF body = PageFrame(m_metrics, m_setup).body(chosen.orientation);
    const double column = roundWidth(cards);
    const double width = chosen.cardSize.width();
    const double inner = width - 2.0 * Padding;
    const int tableRows =
        std::max(1, (roundCount(cards) + chosen.roundsPerRow - 1) / chosen.roundsPerRow);
    PrintedDocument document;
    document.title = title;
    document.setup = m_setup;
    PrintedPage page;
    double top = body.top();
    const auto finishPage = [&] {
        // The cut lines down the used rows of the page.
        for (int across = 0; across <= chosen.across && top > body.top(); ++across)
            page.lines.append({QPointF(body.left() + across * width, body.top()),
                               QPointF(body.left() + across * width, top), true});
        page.orientation = chosen.orientation;
        page.title = title;
        document.pages.append(page);
        page = PrintedPage();
        top = body.top();
    };
    // Each row of cards is as tall as its own tallest card: one pilot with
    // many timing duties makes his row taller, not every card.
    for (qsizetype first = 0; first < cards.size(); first += chosen.across) {
        const QList<HeatCard> row = cards.mid(first, chosen.across);
        const double height = std::min(cardHeight(chosen, tableRows, timingHeight(row, inner)),
                                       chosen.cardSize.height());
        if (top > body.top() && top + height > body.bottom() + 0.01)
            finishPage();
        const QPointF rowLeft(body.left(), top);
        const QPointF rowRight(body.left() + chosen.across * width, top);
        if (top <= body.top())
            page.lines.append({rowLeft, rowRight, true});
        for (qsizetype k = 0; k < row.size(); ++k)
            addCard(page, row[k], chosen, QPointF(body.left() + static_cast<double>(k) * width, top),
                    column);
        top += height;
        page.lines.append({QPointF(body.left(), top),
                           QPointF(body.left() + chosen.across * width, top), true});
    }
    if (top > body.top() || document.pages.isEmpty())
        finishPage();
    return document;
}

} // namespace rostrix
