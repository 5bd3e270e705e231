#pragma once

#include "core/MessageBoxService.h"

#include <QPointer>
#include <QWidget>

namespace rostrix {

// Message boxes as QMessageBox: text, title (the application title when the
// request names none), icon, buttons and default button as requested.
class QtMessageBoxService : public MessageBoxService {
public:
    explicit QtMessageBoxService(QWidget* parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget* parent) { m_parent = parent; }
    MessageAnswer show(const MessageRequest& request) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace rostrix
