#include "paper/widgets/PaperSetupWindow.h"

#include "paper/widgets/PageRenderer.h"
#include "paper/widgets/PaperSetupDialog.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace rostrix {

QPageLayout PaperSetupWindow::toLayout(const PageSetup& setup) {
    return QPageLayout(PageRenderer::pageSize(setup),
                       setup.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait,
                       QMarginsF(setup.margins.left, setup.margins.top, setup.margins.right,
                                 setup.margins.bottom),
                       QPageLayout::Millimeter);
}

PageSetup PaperSetupWindow::fromLayout(const QPageLayout& layout) {
    PageSetup setup;
    const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    setup.paperName = layout.pageSize().name();
    setup.paperWidth = size.width();
    setup.paperHeight = size.height();
    setup.orientation = layout.orientation() == QPageLayout::Landscape
                            ? PageOrientation::Landscape
                            : PageOrientation::Portrait;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    setup.margins = {margins.left(), margins.top(), margins.right(), margins.bottom()};
    return setup;
}

std::optional<PageSetup> PaperSetupWindow::edit(const PageSetup& current, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    // Qt's dialog works on installed printers only; without one the
    // program's own asks for the same settings.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        PaperSetupDialog own(current, parent);
        if (own.exec() != QDialog::Accepted)
            return std::nullopt;
        return own.pageSetup();
    }
    printer.setPageLayout(toLayout(current));
    QPageSetupDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPageSetup"));
    dialog.setWindowTitle(QStringLiteral("Page Setup"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromLayout(printer.pageLayout());
}

} // namespace rostrix
