#include "paper/PreviewPages.h"

namespace rostrix {

PreviewPages::PreviewPages(PrintedDocument document, Relayout relayout)
    : m_document(std::move(document)), m_relayout(std::move(relayout)) {}

bool PreviewPages::follow(const PageSetup& wanted) {
    if (wanted == m_document.setup || !m_relayout)
        return false;
    std::optional<PrintedDocument> again = m_relayout(wanted);
    if (!again)
        return false;
    again->setup = wanted;
    m_document = std::move(*again);
    return true;
}

} // namespace rostrix
