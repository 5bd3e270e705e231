#include "mainwindow/widgets/QtDesktopService.h"

#include <QDesktopServices>
#include <QUrl>

namespace rostrix {

bool QtDesktopService::openFile(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace rostrix
