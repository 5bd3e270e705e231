#pragma once

#include "core/ContestInfo.h"
#include "core/ContestSchedule.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

namespace rostrix {

// One start number: the number, the pilot's name and frequency.
struct StartNumber {
    int number = 0;
    QString name;
    QString frequency;
    QString zone;
};

// Start numbers to pin on: two to a page, one above the other with a
// dashed cut line, in order of number; each a number as large as its half
// page allows, the pilot's name under it and the contest above.
class StartNumberLayout {
public:
    static constexpr int PerPage = 2;

    StartNumberLayout(const TextMetrics& metrics, const PageSetup& setup);

    static QList<StartNumber> numbers(const ContestSchedule& schedule);
    // Pages without the header lines and page numbers (PageFrame adds those).
    PrintedDocument layout(const QList<StartNumber>& numbers, const ContestInfo& info,
                           const QString& title) const;
    // The size the numbers are printed in: the widest number fills at most
    // the card's width and about half its height.
    double numberSize(const QList<StartNumber>& numbers, const QSizeF& card) const;

private:
    void addNumber(PrintedPage& page, const StartNumber& number, const ContestInfo& info,
                   const QRectF& card, double size) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
