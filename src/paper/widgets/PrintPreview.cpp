#include "paper/widgets/PrintPreview.h"

#include "paper/widgets/PageRenderer.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace rostrix {

void PrintPreview::preparePrinter(QPrinter& printer, const PrintedDocument& document) {
    printer.setFullPage(true);
    printer.setDocName(document.title);
    const PageOrientation first = document.pages.isEmpty() ? document.setup.orientation
                                                           : document.pages.first().orientation;
    printer.setPageLayout(PageRenderer::pageLayout(document.setup, first));
}

QPrintPreviewDialog* PrintPreview::create(QPrinter& printer, const PrintedDocument& document,
                                          const std::function<void()>& exportPdf,
                                          QWidget* parent) {
    preparePrinter(printer, document);
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setObjectName(QStringLiteral("frmPrintPreview"));
    dialog->setWindowTitle(QStringLiteral("Print Preview - ") + document.title);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [document](QPrinter* target) { PageRenderer::render(document, *target); });
    if (QToolBar* toolBar = dialog->findChild<QToolBar*>()) {
        toolBar->addSeparator();
        QAction* action = toolBar->addAction(QStringLiteral("Export PDF..."));
        action->setObjectName(QStringLiteral("actExportPdf"));
        QObject::connect(action, &QAction::triggered, dialog, [exportPdf] { exportPdf(); });
    }
    return dialog;
}

void PrintPreview::show(const PrintedDocument& document, const std::function<void()>& exportPdf,
                        QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog* dialog = create(printer, document, exportPdf, parent);
    dialog->resize(1000, 720);
    dialog->exec();
    delete dialog;
}

} // namespace rostrix
