#pragma once

#include "core/FileError.h"
#include "paper/PageSetup.h"
#include "storage/IniFile.h"

#include <optional>

namespace rostrix {

// The page set-up kept in the configuration file.
class PaperSetupStore {
public:
    // The stored set-up; missing or unusable values take the defaults.
    static PageSetup read(const IniFile& file);
    // Stores paper, size, orientation and margins with one rewrite.
    static std::optional<FileError> write(const IniFile& file, const PageSetup& setup);
};

} // namespace rostrix
