#include "paper/PageFrame.h"

#include <algorithm>

namespace rostrix {

namespace {

const PaperFont titleFont = PaperFont::proportional(PageFrame::TitleSize, true);
const PaperFont subtitleFont = PaperFont::proportional(PageFrame::SubtitleSize);
const PaperFont footerFont = PaperFont::proportional(PageFrame::FooterSize);

} // namespace

PageFrame::PageFrame(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

double PageFrame::headerHeight() const {
    return m_metrics.lineHeight(titleFont) + m_metrics.lineHeight(subtitleFont) + Gap;
}

double PageFrame::footerHeight() const {
    return m_metrics.lineHeight(footerFont) + Gap;
}

QRectF PageFrame::body(PageOrientation orientation) const {
    return m_setup.printableRect(orientation).adjusted(0.0, headerHeight(), 0.0, -footerHeight());
}

void PageFrame::decorate(PrintedDocument& document, const QString& subtitle) const {
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        PrintedPage& page = document.pages[index];
        const QRectF area = m_setup.printableRect(page.orientation);
        const double titleHeight = m_metrics.lineHeight(titleFont);
        const double subtitleHeight = m_metrics.lineHeight(subtitleFont);
        const double footerHeight = m_metrics.lineHeight(footerFont);
        // The header lines may run wider than the page's body; they are
        // never cut, so their boxes take the width they need.
        const auto lineBox = [](const QRectF& a, double top, double height, double width) {
            return QRectF(a.left(), top, std::max(a.width(), width), height);
        };
        page.texts.prepend({lineBox(area, area.top() + titleHeight, subtitleHeight,
                                    m_metrics.width(subtitle, subtitleFont)),
                            subtitle, subtitleFont, TextAlign::Left});
        page.texts.prepend({lineBox(area, area.top(), titleHeight,
                                    m_metrics.width(page.title, titleFont)),
                            page.title, titleFont, TextAlign::Left});
        page.texts.append({QRectF(area.left(), area.bottom() - footerHeight, area.width(),
                                  footerHeight),
                           pageNumberText(index + 1, pages), footerFont, TextAlign::Centre});
    }
}

QString PageFrame::subtitleFor(const ContestInfo& info) {
    return info.name + QLatin1Char(' ') + info.contestClass + QLatin1Char(' ') + info.director +
           info.date;
}

QString PageFrame::pageNumberText(int page, int pages) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

} // namespace rostrix
