#pragma once

#include "paper/PrintedDocument.h"

#include <functional>

class QWidget;
class QPrintPreviewDialog;
class QPrinter;

namespace rostrix {

// Qt's print preview of laid-out pages, with an "Export PDF..." button
// beside its own print button.
class PrintPreview {
public:
    // A printer set to the document's paper, whole pages, first page's turn.
    static void preparePrinter(QPrinter& printer, const PrintedDocument& document);

    // The dialog for the pages (not shown); exportPdf runs from its button.
    static QPrintPreviewDialog* create(QPrinter& printer, const PrintedDocument& document,
                                       const std::function<void()>& exportPdf, QWidget* parent);
    // Shows the preview modally.
    static void show(const PrintedDocument& document, const std::function<void()>& exportPdf,
                     QWidget* parent);
};

} // namespace rostrix
