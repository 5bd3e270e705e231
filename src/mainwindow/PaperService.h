#pragma once

#include "paper/PageSetup.h"
#include "paper/PaperCatalog.h"
#include "paper/PdfRenderer.h"
#include "paper/PreviewPages.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace rostrix {

// The windows and the rendering the paper commands need: the choice of
// printout, the print preview, the page set-up and the PDF maker. The
// window program passes Qt's; tests pass scripted fakes.
class PaperService {
public:
    virtual ~PaperService() = default;

    virtual const PdfRenderer& renderer() const = 0;
    // Which printout; nothing when the user cancelled.
    virtual std::optional<PaperKind> choosePrintout(const QString& title,
                                                    const QList<PaperKind>& offered,
                                                    PaperKind preselected) = 0;
    // Shows the pages until the user closes the preview; relayout makes
    // them again for the paper the preview's own buttons choose, exportPdf
    // saves the pages shown to a file.
    virtual void showPreview(const PrintedDocument& document, const PreviewPages::Relayout& relayout,
                             const std::function<void(const PrintedDocument&)>& exportPdf) = 0;
    // The edited set-up; nothing when the user cancelled.
    virtual std::optional<PageSetup> editPageSetup(const PageSetup& current) = 0;
};

} // namespace rostrix
