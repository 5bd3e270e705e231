#pragma once

#include "mainwindow/PaperService.h"
#include "paper/widgets/QtPdfRenderer.h"

class QWidget;

namespace rostrix {

// The paper windows of the main window: the printout choice, Qt's print
// preview and page set-up dialogs, and Qt's PDF writer.
class QtPaperService : public PaperService {
public:
    explicit QtPaperService(QWidget* parent) : m_parent(parent) {}

    const PdfRenderer& renderer() const override { return m_renderer; }
    std::optional<PaperKind> choosePrintout(const QString& title, const QList<PaperKind>& offered,
                                            PaperKind preselected) override;
    void showPreview(const PrintedDocument& document, const PreviewPages::Relayout& relayout,
                     const std::function<void(const PrintedDocument&)>& exportPdf) override;
    std::optional<PageSetup> editPageSetup(const PageSetup& current) override;

private:
    QWidget* m_parent;
    QtPdfRenderer m_renderer;
};

} // namespace rostrix
