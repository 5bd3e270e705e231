#pragma once

#include "mainwindow/IntegerInputService.h"

class QWidget;

namespace rostrix {

// Number questions as Qt input dialogs.
class QtIntegerInputService : public IntegerInputService {
public:
    explicit QtIntegerInputService(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<int> askInteger(const IntegerRequest& request) override;

private:
    QWidget* m_parent;
};

} // namespace rostrix
