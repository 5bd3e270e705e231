#pragma once

#include "paper/PageSetup.h"

#include <QPageLayout>
#include <optional>

class QWidget;

namespace rostrix {

// Qt's page set-up dialog over the program's page set-up.
class PageSetupWindow {
public:
    // The Qt page layout of a set-up, margins included, and back.
    static QPageLayout toLayout(const PageSetup& setup);
    static PageSetup fromLayout(const QPageLayout& layout);

    // Shows the dialog titled "Page Setup"; nothing when cancelled.
    static std::optional<PageSetup> edit(const PageSetup& current, QWidget* parent);
};

} // namespace rostrix
