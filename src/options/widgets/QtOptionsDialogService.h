#pragma once

#include "core/MessageBoxService.h"
#include "mainwindow/OptionsDialogService.h"

class QWidget;

namespace rostrix {

// Shows the settings dialog modally, owned by the main window; the dialog
// is created for every showing and destroyed when it closes.
class QtOptionsDialogService : public OptionsDialogService {
public:
    QtOptionsDialogService(QWidget* owner, MessageBoxService& messageBoxes)
        : m_owner(owner), m_messageBoxes(messageBoxes) {}

    void showOptions(const QString& configurationPath) override;

private:
    QWidget* m_owner;
    MessageBoxService& m_messageBoxes;
};

} // namespace rostrix
