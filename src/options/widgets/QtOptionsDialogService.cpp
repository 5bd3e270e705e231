#include "options/widgets/QtOptionsDialogService.h"

#include "options/widgets/OptionsDialog.h"

namespace rostrix {

void QtOptionsDialogService::showOptions(const QString& configurationPath) {
    OptionsDialog dialog(configurationPath, m_messageBoxes, nullptr, m_owner);
    dialog.exec();
}

} // namespace rostrix
