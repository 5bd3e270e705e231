#pragma once

#include "paper/PrintedDocument.h"

#include <functional>
#include <optional>

namespace rostrix {

// The pages a print preview shows, following the preview's own paper
// buttons: when the preview turns the paper or sets another paper or other
// margins, the printout is laid out again for them, so the pages shown (and
// printed, and exported from there) are the ones made for that paper.
class PreviewPages {
public:
    // Lays the printout out for a set-up; nothing when it cannot be made.
    using Relayout = std::function<std::optional<PrintedDocument>(const PageSetup&)>;

    PreviewPages(PrintedDocument document, Relayout relayout);

    const PrintedDocument& document() const { return m_document; }
    // The set-up the pages are laid out for.
    const PageSetup& setup() const { return m_document.setup; }

    // The preview's paper, turn and margins now: lays the pages out again
    // when they differ from the set-up they were made for (without a way
    // to lay them out again, the pages stay). True when the pages changed.
    bool follow(const PageSetup& wanted);

private:
    PrintedDocument m_document;
    Relayout m_relayout;
};

} // namespace rostrix
