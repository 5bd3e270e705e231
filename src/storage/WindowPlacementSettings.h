#pragma once

#include "core/FileError.h"
#include "storage/IniFile.h"
#include "storage/SplitterPositions.h"

#include <QRect>
#include <optional>

namespace rostrix {

// The main window's place, size and maximised state as kept in the
// configuration file (section WINDOW). A place is only read back when all
// four numbers are there and the size is not empty. Splitter positions
// that are missing, not numbers or negative read as 0 (the panels' own).
struct WindowPlacementSettings {
    std::optional<QRect> normalGeometry;
    bool maximized = false;
    SplitterPositions splitters;

    static WindowPlacementSettings read(const IniFile& file);
    std::optional<FileError> write(const IniFile& file) const;

    bool operator==(const WindowPlacementSettings&) const = default;
};

} // namespace rostrix
