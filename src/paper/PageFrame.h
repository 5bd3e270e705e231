#pragma once

#include "core/ContestInfo.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

namespace rostrix {

// What every printed page carries around its content: the title line and
// the subtitle line at the top, "Page p of n" at the foot with the
// document's footnote (the draw's fingerprint) beside it. The content goes
// into the body between them.
class PageFrame {
public:
    static constexpr double TitleSize = 12.0;
    static constexpr double SubtitleSize = 10.0;
    static constexpr double FooterSize = 9.0;
    static constexpr double FootnoteSize = 7.0;
    // Header lines too long for the width are set smaller, down to this.
    static constexpr double SmallestHeaderSize = 6.0;
    // Space between the header lines and the body, and the body and the foot.
    static constexpr double Gap = 8.0;

    PageFrame(const TextMetrics& metrics, const PageSetup& setup);

    // The part of a page that holds the content, in points.
    QRectF body(PageOrientation orientation) const;

    // Puts both header lines and the page numbers on every page of the
    // document; run it once all pages are laid out.
    void decorate(PrintedDocument& document, const QString& subtitle) const;

    // The second header line: contest name, class, "Director: " and the
    // director's name, and the date, the parts there are kept apart by
    // separator().
    static QString subtitleFor(const ContestInfo& info);
    static QString separator() { return QStringLiteral(" \u00b7 "); }
    static QString pageNumberText(int page, int pages);

private:
    double headerHeight() const;
    double footerHeight() const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
