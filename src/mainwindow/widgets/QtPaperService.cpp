#include "mainwindow/widgets/QtPaperService.h"

#include "paper/widgets/PaperSetupWindow.h"
#include "paper/widgets/PrintPreview.h"
#include "paper/widgets/PrintoutDialog.h"

namespace rostrix {

std::optional<PaperKind> QtPaperService::choosePrintout(const QString& title,
                                                        const QList<PaperKind>& offered,
                                                        PaperKind preselected) {
    return PrintoutDialog::ask(title, offered, preselected, m_parent);
}

void QtPaperService::showPreview(const PrintedDocument& document,
                                 const PreviewPages::Relayout& relayout,
                                 const std::function<void(const PrintedDocument&)>& exportPdf) {
    PrintPreview::show(document, relayout, exportPdf, m_parent);
}

std::optional<PageSetup> QtPaperService::editPageSetup(const PageSetup& current) {
    return PaperSetupWindow::edit(current, m_parent);
}

} // namespace rostrix
