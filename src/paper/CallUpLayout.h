#pragma once

#include "core/ContestSchedule.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

namespace rostrix {

// One place as the flight line calls it.
struct CallUpPlace {
    QString place;      // "3"
    QString pilot;      // "[A01] Ann Lee"
    QString timekeeper; // "Timer: Bob Ray", empty without timekeepers
};

// One heat in flying order.
struct CallUpHeat {
    QString heading; // "Round 2 · Heat 3"
    QString call;    // "Call 8 of 60"
    QList<CallUpPlace> places;
};

// The call-up list: the whole contest in flying order, what the flight
// line reads out. Each heat is a block under a shaded heading (round, heat
// and its call), its places in as many columns as the widest place allows
// (long names are set a little smaller where that puts two columns side by
// side); a block is never split over two pages.
class CallUpLayout {
public:
    static constexpr double FontSize = 10.0;
    static constexpr double SmallestFontSize = 8.0;
    static constexpr double SizeStep = 0.5;
    static constexpr int MostColumns = 4;

    CallUpLayout(const TextMetrics& metrics, const PageSetup& setup);

    static QList<CallUpHeat> heats(const ContestSchedule& schedule);
    // Pages without the header lines and page numbers (PageFrame adds those).
    PrintedDocument layout(const QList<CallUpHeat>& heats, const QString& title) const;
    // Columns of places side by side on the page.
    int columns(const QList<CallUpHeat>& heats) const;

private:
    // The size the places are printed in: FontSize, or the largest smaller
    // size down to SmallestFontSize that gives two columns where FontSize
    // gives one.
    double fontSize(const QList<CallUpHeat>& heats) const;
    int columnsAt(const QList<CallUpHeat>& heats, double size) const;
    double placeWidth(const QList<CallUpHeat>& heats, double size) const;
    double blockHeight(const CallUpHeat& heat, int columns, double size) const;
    void addBlock(PrintedPage& page, const CallUpHeat& heat, int columns, double top,
                  double size) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
