#include "mainwindow/widgets/QtIntegerInputService.h"

#include <QInputDialog>

namespace rostrix {

std::optional<int> QtIntegerInputService::askInteger(const IntegerRequest& request) {
    bool ok = false;
    const int value = QInputDialog::getInt(m_parent, request.title, request.label, request.value,
                                           request.minimum, request.maximum, 1, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace rostrix
