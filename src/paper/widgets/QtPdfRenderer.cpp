#include "paper/widgets/QtPdfRenderer.h"

#include "paper/widgets/PageRenderer.h"

#include <QBuffer>
#include <QPdfWriter>

namespace rostrix {

std::optional<QByteArray> QtPdfRenderer::render(const PrintedDocument& document) const {
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(QtTextMetrics::ReferenceDpi);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Rostrix V2"));
        if (!PageRenderer::render(document, writer))
            return std::nullopt;
    }
    buffer.close();
    return buffer.data();
}

} // namespace rostrix
