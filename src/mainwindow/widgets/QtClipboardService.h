#pragma once

#include "mainwindow/ClipboardService.h"

namespace rostrix {

// The system clipboard through QGuiApplication::clipboard().
class QtClipboardService : public ClipboardService {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace rostrix
