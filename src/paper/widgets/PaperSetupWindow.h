#pragma once

#include "paper/PageSetup.h"

#include <QPageLayout>
#include <optional>

class QWidget;

namespace rostrix {

// Qt's page set-up dialog over the program's page set-up.
class PaperSetupWindow {
public:
    // The Qt page layout of a set-up, margins included, and back.
    static QPageLayout toLayout(const PageSetup& setup);
    static PageSetup fromLayout(const QPageLayout& layout);

    // Shows Qt's dialog titled "Page Setup" (the program's own where no
    // printer is installed); nothing when cancelled.
    static std::optional<PageSetup> edit(const PageSetup& current, QWidget* parent);
};

} // namespace rostrix
