#pragma once

#include "core/MessageBoxService.h"
#include "display/TextMeasurer.h"
#include "mainwindow/ClipboardService.h"
#include "mainwindow/Clock.h"
#include "mainwindow/DesktopService.h"
#include "mainwindow/FileDialogService.h"
#include "mainwindow/IntegerInputService.h"
#include "mainwindow/OptionsDialogService.h"

#include <QString>
#include <optional>

namespace rostrix {

// The outside world as the main window's concerns see it: message boxes,
// the clock, text measuring and the program's folder. The window program
// passes Qt implementations; tests pass scripted fakes.
struct FormServices {
    MessageBoxService& messageBoxes;
    Clock& clock;
    TextMeasurer& textMeasurer;
    // Folder holding the program and the files it ships with.
    QString programFolder;
    // File choosers, the clipboard and the desktop's default applications;
    // commands that need one and find none take their failure path.
    FileDialogService* fileDialogs = nullptr;
    ClipboardService* clipboard = nullptr;
    DesktopService* desktop = nullptr;
    // The settings dialog; without one, Options only reads the settings again.
    OptionsDialogService* optionsDialog = nullptr;
    // Number questions (the round to redraw from); without one they count
    // as cancelled.
    IntegerInputService* integerInput = nullptr;

    // The chosen file; nothing when the user cancelled or there is no chooser.
    std::optional<QString> chooseFile(const FileDialogRequest& request) const {
        return fileDialogs != nullptr ? fileDialogs->choose(request) : std::nullopt;
    }
};

} // namespace rostrix
