#pragma once

#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"
#include "paper/PrintedDocument.h"
#include "paper/TextFit.h"
#include "paper/TextMetrics.h"

namespace rostrix {

// The heat card of one pilot: the contest, the pilot and the heat he flies
// in each round (0 where he has no place), and with timekeepers his timer
// and his timing duties round by round.
struct HeatCard {
    QString contestLine;
    QString date;
    QString pilot; // "[F06] First Last"
    QList<int> heats;
    // With timekeepers, one line per round as the text cards give it:
    // "Round 2  heat 3  Timer: Ann Lee  Times: heat 1 Bob Roe".
    QStringList timing;
};

// How the cards go onto a page.
struct HeatCardPlan {
    PageOrientation orientation = PageOrientation::Portrait;
    int across = 1;
    int down = 1;
    QSizeF cardSize;
    // Rounds in one row of a card's round and heat table.
    int roundsPerRow = 1;
    // The pilot's name: smaller than PilotSize only where that puts two
    // cards side by side; names too long even then wrap onto a second line.
    double pilotSize = 12.0;
    // Lines the contest's name and the pilot's name take on every card.
    int contestLines = 1;
    int pilotLines = 1;

    int cardsPerPage() const { return across * down; }
};

// Cut-ready heat cards: cards of equal size in a grid filling the page
// width, dashed cut lines around each, as many on a page as fit. At least
// two cards go side by side: long contest and pilot names wrap onto a
// second line and shrink rather than widen the cards.
class HeatCardLayout {
public:
    static constexpr int MostAcross = 3;
    static constexpr double Padding = 8.0;
    static constexpr double ContestSize = 9.0;
    static constexpr double PilotSize = 12.0;
    static constexpr double SmallestPilotSize = 9.0;
    static constexpr double TableSize = 9.0;
    // Wrapped names shrink down to this size.
    static constexpr double SmallestWrappedSize = 7.0;
    static constexpr int MostLines = 2;

    HeatCardLayout(const TextMetrics& metrics, const PageSetup& setup);

    static QList<HeatCard> cards(const GeneratedContest& contest, const ContestInfo& info);

    HeatCardPlan plan(const QList<HeatCard>& cards) const;
    // Pages without the header lines and page numbers (PageFrame adds those).
    PrintedDocument layout(const QList<HeatCard>& cards, const QString& title) const;

private:
    double labelWidth() const;
    double roundWidth(const QList<HeatCard>& cards) const;
    double tableRowHeight() const;
    double cardHeight(const HeatCardPlan& plan, int tableRows, double timingHeight) const;
    // True when every pilot's name fits on one line of that width.
    bool namesFit(const QList<HeatCard>& cards, double pilotSize, double inner) const;
    // True when every timer line fits that width at the smallest size.
    bool timingFits(const QList<HeatCard>& cards, double inner) const;
    // A card's timer lines, all in the size the longest of them fits the
    // width in; a line still too wide at the smallest size is broken between
    // words, its later parts indented, so it never runs into the next card.
    FittedText timingText(const HeatCard& card, double inner) const;
    // The height the tallest card's timer lines take, in their own size.
    double timingHeight(const QList<HeatCard>& cards, double inner) const;
    FittedText contestText(const HeatCard& card, double inner) const;
    FittedText pilotText(const HeatCard& card, const HeatCardPlan& plan) const;
    void addCard(PrintedPage& page, const HeatCard& card, const HeatCardPlan& plan,
                 QPointF corner, double roundColumn) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
