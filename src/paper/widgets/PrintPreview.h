#pragma once

#include "paper/PreviewPages.h"

#include <QPageLayout>
#include <functional>
#include <memory>

class QWidget;
class QPrintPreviewDialog;
class QPrinter;

namespace rostrix {

// Qt's print preview of laid-out pages, with an "Export PDF..." button
// beside its own print button. The preview's orientation and page set-up
// buttons lay the printout out again for the paper they choose.
class PrintPreview {
public:
    using ExportPdf = std::function<void(const PrintedDocument&)>;

    // A printer set to the document's paper, whole pages, first page's turn.
    static void preparePrinter(QPrinter& printer, const PrintedDocument& document);

    // The dialog for the pages (not shown); exportPdf runs from its button
    // with the pages shown at the time.
    static QPrintPreviewDialog* create(QPrinter& printer, std::shared_ptr<PreviewPages> pages,
                                       const ExportPdf& exportPdf, QWidget* parent);
    // Shows the preview modally.
    static void show(const PrintedDocument& document, const PreviewPages::Relayout& relayout,
                     const ExportPdf& exportPdf, QWidget* parent);

    // The set-up a printer's page layout asks for: its paper, turn and
    // margins, the rest kept from the current set-up.
    static PageSetup setupOf(const QPageLayout& layout, const PageSetup& current);
};

} // namespace rostrix
