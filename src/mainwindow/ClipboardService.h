#pragma once

#include <QString>

namespace rostrix {

// The system clipboard, as plain text.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

} // namespace rostrix
