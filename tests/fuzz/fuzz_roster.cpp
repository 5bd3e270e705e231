// Pilot list files (.rx2): the bytes as the loader decodes and parses them,
// the lists the window and the batch command build from the entries, and the
// writer's text of the document read back to the same document.
#include "FuzzInput.h"

#include "core/PilotLists.h"
#include "storage/PilotListFile.h"

using namespace rostrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PilotListDocument document = PilotListFile::parseRx2(fuzz::fileText(data, size));

    PilotLists lists;
    for (const QString& entry : document.entries)
        lists.addToMaster(entry);
    lists.rebuild();
    ROSTRIX_FUZZ_CHECK(lists.visible().size() == document.entries.size());

    // A file past the pilot limit is refused, so only whole readings are saved.
    // The saved file holds only the entries that were read, so it reads back
    // without the problems the original had and otherwise as the same document.
    if (document.headerFieldsRead == PilotListDocument::HeaderFieldCount &&
        !document.tooManyPilots) {
        const PilotListDocument reread =
            PilotListFile::parseRx2(PilotListFile::formatDocument(document));
        ROSTRIX_FUZZ_CHECK(reread.problems.isEmpty());
        PilotListDocument withoutProblems = document;
        withoutProblems.problems.clear();
        ROSTRIX_FUZZ_CHECK(reread == withoutProblems);
    }
    return 0;
}
