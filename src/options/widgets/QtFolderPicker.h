#pragma once

#include "options/FolderPicker.h"

class QWidget;

namespace rostrix {

// BrowseForFolder with Qt's folder chooser, owned by the given window,
// starting at the desktop and offering folders only.
class QtFolderPicker : public FolderPicker {
public:
    explicit QtFolderPicker(QWidget* owner) : m_owner(owner) {}
    QString browseForFolder() override;

private:
    QWidget* m_owner;
};

} // namespace rostrix
