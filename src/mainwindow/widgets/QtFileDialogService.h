#pragma once

#include "mainwindow/FileDialogService.h"

class QWidget;

namespace rostrix {

// File choosers as Qt file dialogs: title, filters with the preselected one,
// proposed name in the initial folder, default extension and, for saving, a
// question before an existing file is replaced.
class QtFileDialogService : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    std::optional<QString> choose(const FileDialogRequest& request) override;

private:
    QWidget* m_parent;
};

} // namespace rostrix
