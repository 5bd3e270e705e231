#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace rostrix {

// Which of the start-up's waiting windows to show. Tests and scripts skip
// the three-second start-up window and the modal tip window, with
// "--no-splash" / "--no-tip" or ROSTRIX_NO_SPLASH=1 / ROSTRIX_NO_TIP=1.
//
// A further argument that is no option names a roster file to load once the
// main window is up (how the desktop opens a double-clicked .rx2 file).
struct StartupOptions {
    bool showStartupWindow = true;
    bool showTipWindow = true;
    QString rosterFile;

    static StartupOptions fromCommandLine(const QStringList& arguments,
                                          const QProcessEnvironment& environment);

    bool operator==(const StartupOptions&) const = default;
};

} // namespace rostrix
