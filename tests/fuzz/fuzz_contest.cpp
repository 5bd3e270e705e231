// Contest files (.rxc): the JSON object read and checked field by field. A
// file that reads must write back to bytes that read to the same contest,
// and those bytes must be a fixed point of writing.
#include "FuzzInput.h"

#include "contest/ContestFile.h"

#include <variant>

using namespace rostrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::variant<Contest, QString> read = ContestFile::fromBytes(fuzz::bytesOf(data, size));
    if (const QString* reason = std::get_if<QString>(&read)) {
        ROSTRIX_FUZZ_CHECK(!reason->isEmpty());
        return 0;
    }
    const Contest& contest = std::get<Contest>(read);
    const QByteArray written = ContestFile::toBytes(contest);
    const std::variant<Contest, QString> again = ContestFile::fromBytes(written);
    ROSTRIX_FUZZ_CHECK(std::holds_alternative<Contest>(again));
    ROSTRIX_FUZZ_CHECK(std::get<Contest>(again) == contest);
    ROSTRIX_FUZZ_CHECK(ContestFile::toBytes(std::get<Contest>(again)) == written);
    return 0;
}
