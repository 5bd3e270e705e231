#include "paper/PageFrame.h"

#include "paper/TextFit.h"

#include <QStringList>
#include <algorithm>

namespace rostrix {

namespace {

const PaperFont titleFont = PaperFont::proportional(PageFrame::TitleSize, true);
const PaperFont subtitleFont = PaperFont::proportional(PageFrame::SubtitleSize);
const PaperFont footerFont = PaperFont::proportional(PageFrame::FooterSize);
const PaperFont footnoteFont = PaperFont::proportional(PageFrame::FootnoteSize);

// The part of the foot line the footnote may take, beside the page number.
constexpr double FootnoteShare = 0.4;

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
    const double titleHeight = m_metrics.lineHeight(titleFont);
    const double subtitleHeight = m_metrics.lineHeight(subtitleFont);
    const double footerHeight = m_metrics.lineHeight(footerFont);
    for (int index = 0; index < pages; ++index) {
        PrintedPage& page = document.pages[index];
        const QRectF area = m_setup.printableRect(page.orientation);
        // A long contest name or title is set smaller until it fits the
        // width; at the smallest size it runs on rather than being cut.
        const auto fitted = [&](const QString& text, const PaperFont& font) {
            return TextFit::shrunk(m_metrics, text, font, area.width(), SmallestHeaderSize);
        };
        const auto lineBox = [&](double top, double height, const QString& text,
                                 const PaperFont& font) {
            return QRectF(area.left(), top, std::max(area.width(), m_metrics.width(text, font)),
                          height);
        };
        const PaperFont subtitleFitted = fitted(subtitle, subtitleFont);
        const PaperFont titleFitted = fitted(page.title, titleFont);
        page.texts.prepend({lineBox(area.top() + titleHeight, subtitleHeight, subtitle,
                                    subtitleFitted),
                            subtitle, subtitleFitted, TextAlign::Left});
        page.texts.prepend({lineBox(area.top(), titleHeight, page.title, titleFitted), page.title,
                            titleFitted, TextAlign::Left});
        const QRectF foot(area.left(), area.bottom() - footerHeight, area.width(), footerHeight);
        if (!document.footnote.isEmpty()) {
            const double room = area.width() * FootnoteShare;
            const PaperFont font = TextFit::shrunk(m_metrics, document.footnote, footnoteFont,
                                                   room, SmallestHeaderSize);
            page.texts.append({QRectF(foot.left(), foot.top(),
                                      std::max(room, m_metrics.width(document.footnote, font)),
                                      foot.height()),
                               document.footnote, font, TextAlign::Left});
        }
        page.texts.append({foot, pageNumberText(index + 1, pages), footerFont, TextAlign::Centre});
    }
}

QString PageFrame::subtitleFor(const ContestInfo& info) {
    QStringList parts;
    for (const QString& part : {info.name, info.contestClass})
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    if (!info.director.trimmed().isEmpty())
        parts.append(QStringLiteral("Director: ") + info.director.trimmed());
    if (!info.date.trimmed().isEmpty())
        parts.append(info.date.trimmed());
    return parts.join(separator());
}

QString PageFrame::pageNumberText(int page, int pages) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

} // namespace rostrix
