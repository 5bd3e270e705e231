#pragma once

#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

#include <QByteArray>
#include <optional>

namespace rostrix {

// Turns laid-out pages into PDF bytes, and measures texts in the fonts it
// will print them with. The window program and the command line pass the
// Qt one; layout tests need only the measuring.
class PdfRenderer {
public:
    virtual ~PdfRenderer() = default;
    virtual const TextMetrics& metrics() const = 0;
    // The PDF file's bytes, or nothing when it could not be made.
    virtual std::optional<QByteArray> render(const PrintedDocument& document) const = 0;
};

} // namespace rostrix
