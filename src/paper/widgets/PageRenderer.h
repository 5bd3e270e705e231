#pragma once

#include "paper/PrintedDocument.h"

#include <QPageLayout>

class QPagedPaintDevice;

namespace rostrix {

// Paints laid-out pages on a printer, the preview's printer or a PDF
// writer. Pages are placed on the whole paper (the layout keeps the
// margins), each page turned as it was laid out.
class PageRenderer {
public:
    // The device's layout for a page: the paper, the turn and the margins,
    // painted on the whole paper (the pages hold the margins themselves).
    static QPageLayout pageLayout(const PageSetup& setup, PageOrientation orientation);
    static QPageSize pageSize(const PageSetup& setup);

    // Paints every page; false when the device would not start painting.
    static bool render(const PrintedDocument& document, QPagedPaintDevice& device);
};

} // namespace rostrix
