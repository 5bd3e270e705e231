// The settings file: the INI text as read, the settings the loader takes
// from it, and a rewrite of one key that must read back as written.
#include "FuzzInput.h"

#include "storage/ConfigurationLoader.h"
#include "storage/IniDocument.h"

using namespace rostrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniDocument document = IniDocument::parse(fuzz::fileText(data, size));
    const Settings settings = ConfigurationLoader::read(document, true);
    ROSTRIX_FUZZ_CHECK(settings.iterationLimit >= 1 && settings.iterationLimit <= 32767);
    (void)ConfigurationLoader::problemsText(settings);

    const QString value = QStringLiteral("fuzzed value");
    document.writeString(QStringLiteral("PROGRAM"), QStringLiteral("MAXI"), value);
    const IniDocument reread = IniDocument::parse(document.toText());
    ROSTRIX_FUZZ_CHECK(reread.readString(QStringLiteral("program"), QStringLiteral("maxi"),
                                         QString()) == value);
    return 0;
}
