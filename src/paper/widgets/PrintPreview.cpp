#include "paper/widgets/PrintPreview.h"

#include "paper/widgets/PageRenderer.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <cmath>

namespace rostrix {

namespace {

// Margins closer than this (millimetres) are the same margins: the page
// layout converts them back and forth.
constexpr double MarginTolerance = 0.05;

bool sameMargins(const QMarginsF& a, const PageMargins& b) {
    return std::abs(a.left() - b.left) < MarginTolerance &&
           std::abs(a.top() - b.top) < MarginTolerance &&
           std::abs(a.right() - b.right) < MarginTolerance &&
           std::abs(a.bottom() - b.bottom) < MarginTolerance;
}

} // namespace

void PrintPreview::preparePrinter(QPrinter& printer, const PrintedDocument& document) {
    printer.setFullPage(true);
    printer.setDocName(document.title);
    const PageOrientation first = document.pages.isEmpty() ? document.setup.orientation
                                                           : document.pages.first().orientation;
    printer.setPageLayout(PageRenderer::pageLayout(document.setup, first));
}

PageSetup PrintPreview::setupOf(const QPageLayout& layout, const PageSetup& current) {
    PageSetup setup = current;
    if (!layout.pageSize().isEquivalentTo(PageRenderer::pageSize(current))) {
        const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
        setup.paperName = layout.pageSize().name();
        setup.paperWidth = size.width();
        setup.paperHeight = size.height();
    }
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                       : PageOrientation::Portrait;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    if (!sameMargins(margins, current.margins))
        setup.margins = {margins.left(), margins.top(), margins.right(), margins.bottom()};
    return setup;
}

QPrintPreviewDialog* PrintPreview::create(QPrinter& printer, std::shared_ptr<PreviewPages> pages,
                                          const ExportPdf& exportPdf, QWidget* parent) {
    preparePrinter(printer, pages->document());
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setObjectName(QStringLiteral("frmPrintPreview"));
    dialog->setWindowTitle(QStringLiteral("Print Preview - ") + pages->document().title);
    // The layout the pages were last painted with: a printer whose layout
    // differs from it was changed by the preview's own buttons.
    auto painted = std::make_shared<QPageLayout>(printer.pageLayout());
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [pages, painted](QPrinter* target) {
                         const QPageLayout now = target->pageLayout();
                         if (!now.isEquivalentTo(*painted) ||
                             now.orientation() != painted->orientation())
                             pages->follow(setupOf(now, pages->setup()));
                         PageRenderer::render(pages->document(), *target);
                         *painted = target->pageLayout();
                     });
    if (QToolBar* toolBar = dialog->findChild<QToolBar*>()) {
        toolBar->addSeparator();
        QAction* action = toolBar->addAction(QStringLiteral("Export PDF..."));
        action->setObjectName(QStringLiteral("actExportPdf"));
        QObject::connect(action, &QAction::triggered, dialog,
                         [exportPdf, pages] { exportPdf(pages->document()); });
    }
    return dialog;
}

void PrintPreview::show(const PrintedDocument& document, const PreviewPages::Relayout& relayout,
                        const ExportPdf& exportPdf, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    auto pages = std::make_shared<PreviewPages>(document, relayout);
    QPrintPreviewDialog* dialog = create(printer, pages, exportPdf, parent);
    dialog->resize(1000, 720);
    dialog->exec();
    delete dialog;
}

} // namespace rostrix
