// Older-format rosters (.txt): records of last name, first name and channel,
// decoded and parsed as the loader does, then placed in the pilot lists.
#include "FuzzInput.h"

#include "core/PilotEntry.h"
#include "core/PilotLists.h"
#include "storage/PilotListFile.h"

using namespace rostrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PilotListDocument document = PilotListFile::parseV1(fuzz::fileText(data, size));
    ROSTRIX_FUZZ_CHECK(document.isV1);
    ROSTRIX_FUZZ_CHECK(document.entries.size() == document.importedPilots.size());

    PilotLists lists;
    for (const QString& entry : document.entries) {
        lists.addToMaster(entry);
        (void)PilotEntry::frequency(entry);
        (void)PilotEntry::zone(entry);
        (void)PilotEntry::lastName(entry);
    }
    lists.rebuild();
    return 0;
}
