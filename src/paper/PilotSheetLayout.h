#pragma once

#include "core/ContestInfo.h"
#include "core/ContestSchedule.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

#include <QList>
#include <functional>
#include <QString>
#include <QStringList>

namespace rostrix {

// One flight as the pilot's sheet lists it.
struct PilotSheetFlight {
    QString heat;       // "3rd heat of round 2"
    QString call;       // "8 of 60": the heat's place in flying order
    QString place;      // his place in the heat
    QString mates;      // whom he flies with
    QString timekeeper; // who times him (empty without timekeepers)
};

// What one pilot reads on the day: his start number, each round's heat,
// place and flying position, whom he flies with, his timekeeper and his
// own timing duties, with room for his results, and the check text his
// sheet's QR code carries.
struct PilotSheet {
    int number = 0;
    QString name;
    QString frequency;
    QString zone;
    QList<PilotSheetFlight> flights;
    QStringList duties;
    QString check;
};

// Pilot sheets, sorted by name: half a page each (two to a page with a
// dashed cut line) when every sheet fits half a page, else a page each.
// The QR code in the corner carries the check text printed at the sheet's
// foot: the draw's fingerprint, the start number and the name.
class PilotSheetLayout {
public:
    static constexpr double QrSize = 86.0;

    PilotSheetLayout(const TextMetrics& metrics, const PageSetup& setup);

    static QList<PilotSheet> sheets(const ContestSchedule& schedule, const QString& fingerprint);
    // "<fingerprint> · No. 12 · Ann Lee".
    static QString checkText(const QString& fingerprint, int number, const QString& name);

    // True when every sheet fits half a page.
    bool halfPages(const QList<PilotSheet>& sheets, const ContestInfo& info) const;
    // Pages without the header lines and page numbers (PageFrame adds those).
    PrintedDocument layout(const QList<PilotSheet>& sheets, const ContestInfo& info,
                           const QString& title) const;

private:
    // A fresh page for a sheet that goes on past the bottom of its area.
    using NextPage = std::function<PrintedPage*()>;

    // Draws the sheet into the area (or only measures it when page is
    // null); the height it takes. With nextPage, a sheet longer than the
    // area goes on at the top of the same area on the pages it gives.
    double drawSheet(PrintedPage* page, const PilotSheet& sheet, const ContestInfo& info,
                     const QRectF& area, double tableSize, const NextPage& nextPage = {}) const;
    // The flight table's column widths in that width: measured columns,
    // the rest shared by whom he flies with and his timekeeper.
    QList<double> columnWidths(const QStringList& heads, const QList<QStringList>& rows,
                               double tableSize, double width, bool timekeepers) const;
    double tallest(const QList<PilotSheet>& sheets, const ContestInfo& info, double width,
                   double tableSize) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
