#pragma once

#include "core/ContestInfo.h"
#include "core/ContestSchedule.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

namespace rostrix {

// One timekeeper's card for one heat: whom he times there, when, with room
// for the times.
struct TimekeeperCard {
    QString contest;    // "Spring Cup · F3K"
    QString timekeeper; // his name
    QString heat;       // "3rd heat of round 2"
    QString call;       // "Call 8 of 60"
    QStringList timed;  // "Place 4: [A01] Ann Lee", one per pilot he times
};

// Cut-ready timekeeper cards: per heat one card per timekeeper, in flying
// order, cards of equal size in a grid with dashed cut lines around each,
// as the heat cards are. Each timed pilot gets a row of boxes for the
// times.
class TimekeeperCardLayout {
public:
    static constexpr int MostAcross = 3;
    static constexpr int TimeBoxes = 3;

    TimekeeperCardLayout(const TextMetrics& metrics, const PageSetup& setup);

    // No cards without timekeepers in the draw.
    static QList<TimekeeperCard> cards(const ContestSchedule& schedule, const ContestInfo& info);
    // Pages without the header lines and page numbers (PageFrame adds those).
    PrintedDocument layout(const QList<TimekeeperCard>& cards, const QString& title) const;

private:
    double cardHeight(const QList<TimekeeperCard>& cards) const;
    double smallestWidth(const QList<TimekeeperCard>& cards) const;
    void addCard(PrintedPage& page, const TimekeeperCard& card, const QRectF& area) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
