#pragma once

#include "paper/PdfRenderer.h"
#include "paper/widgets/QtTextMetrics.h"

namespace rostrix {

// PDF bytes by Qt's PDF writer into memory: the caller writes them to disk
// through the program's one file writer.
class QtPdfRenderer : public PdfRenderer {
public:
    const TextMetrics& metrics() const override { return m_metrics; }
    std::optional<QByteArray> render(const PrintedDocument& document) const override;

private:
    QtTextMetrics m_metrics;
};

} // namespace rostrix
