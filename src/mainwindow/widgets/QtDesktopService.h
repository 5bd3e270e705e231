#pragma once

#include "mainwindow/DesktopService.h"

namespace rostrix {

// Opens files with the desktop's default application (QDesktopServices).
class QtDesktopService : public DesktopService {
public:
    bool openFile(const QString& path) override;
};

} // namespace rostrix
