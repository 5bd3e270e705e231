#pragma once

#include "core/ContestInfo.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

namespace rostrix {

// What every printed page carries around its content: the title line and
// the subtitle line at the top, "Page p of n" at the foot. The content goes
// into the body between them.
class PageFrame {
public:
    static constexpr double TitleSize = 12.0;
    static constexpr double SubtitleSize = 10.0;
    static constexpr double FooterSize = 9.0;
    // Space between the header lines and the body, and the body and the foot.
    static constexpr double Gap = 8.0;

    PageFrame(const TextMetrics& metrics, const PageSetup& setup);

    // The part of a page that holds the content, in points.
    QRectF body(PageOrientation orientation) const;

    // Puts both header lines and the page numbers on every page of the
    // document; run it once all pages are laid out.
    void decorate(PrintedDocument& document, const QString& subtitle) const;

    // The second header line the print command composes: contest name,
    // class and director's name with one blank after the name and the
    // class, the date right after the director.
    static QString subtitleFor(const ContestInfo& info);
    static QString pageNumberText(int page, int pages);

private:
    double headerHeight() const;
    double footerHeight() const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
