#include "options/widgets/QtFolderPicker.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace rostrix {

QString QtFolderPicker::browseForFolder() {
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    // The chooser's instruction text, as the program has always shown it.
    const QString instruction = QStringLiteral("C:\\");
    return QFileDialog::getExistingDirectory(m_owner, instruction, start,
                                             QFileDialog::ShowDirsOnly);
}

} // namespace rostrix
