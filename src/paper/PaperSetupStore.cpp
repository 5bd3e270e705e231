#include "paper/PaperSetupStore.h"

#include "storage/ConfigurationKeys.h"

namespace rostrix {

PageSetup PaperSetupStore::read(const IniFile& file) {
    const IniDocument document = file.snapshot();
    return PageSetup::fromTexts(ConfigurationKeys::read(document, ConfigKey::PaperName),
                                ConfigurationKeys::read(document, ConfigKey::PaperSize),
                                ConfigurationKeys::read(document, ConfigKey::PageOrientation),
                                ConfigurationKeys::read(document, ConfigKey::PageMargins));
}

std::optional<FileError> PaperSetupStore::write(const IniFile& file, const PageSetup& setup) {
    return ConfigurationKeys::write(file, {{ConfigKey::PaperName, setup.paperName},
                                           {ConfigKey::PaperSize, setup.sizeText()},
                                           {ConfigKey::PageOrientation, setup.orientationText()},
                                           {ConfigKey::PageMargins, setup.marginsText()}});
}

} // namespace rostrix
