// Pilot list entries ("[A01] - {North} - Ann Lee"): the parsers on any text,
// and an entry built from typed parts that must give those parts back.
#include "FuzzInput.h"

#include "core/PilotEntry.h"

using namespace rostrix;

namespace {

bool hasBrace(const QString& text) {
    return text.contains(QLatin1Char('{')) || text.contains(QLatin1Char('}'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::typedText(data, size);
    (void)PilotEntry::frequency(text);
    (void)PilotEntry::zone(text);
    (void)PilotEntry::firstName(text);
    (void)PilotEntry::lastName(text);

    // The same text as the four boxes of the add/edit panel, one per line.
    const QStringList parts = text.split(QLatin1Char('\n'));
    if (parts.size() != 4)
        return 0;
    const QString& frequency = parts[0];
    const QString& zone = parts[1];
    const QString firstName = PilotEntry::normaliseFirstName(parts[2]);
    const QString lastName = PilotEntry::normaliseLastName(parts[3]);
    if (frequency.size() != 3 || hasBrace(frequency) || hasBrace(zone))
        return 0;
    const QString entry = PilotEntry::build(frequency, zone, firstName, lastName);
    ROSTRIX_FUZZ_CHECK(PilotEntry::frequency(entry) == frequency);
    ROSTRIX_FUZZ_CHECK(PilotEntry::zone(entry) == zone);
    ROSTRIX_FUZZ_CHECK(PilotEntry::firstName(entry) == firstName);
    ROSTRIX_FUZZ_CHECK(PilotEntry::lastName(entry) == lastName);
    return 0;
}
