// The redraw path: a contest file read, some rounds drawn again for a
// changed roster, the rules checked, the contest written and read back.
//
// The first two bytes steer the redraw, the rest is the contest file:
//   byte 0: the round the redraw starts from (0 .. rounds + 1, so a round
//           out of range is tried too);
//   byte 1: bit 0 the balanced draw (a small budget), bits 1-3 how many
//           pilots withdraw, bit 4 a late pilot joins, bits 5-6 the
//           iteration limit (the contest's, 1, 200 or 2000).
// A redraw that completes must leave the kept rounds as they were, put
// every pilot of the new roster once into every redrawn round and no one
// else, keep pilots who may not share a heat apart there, and give a
// contest that writes and reads back to itself.
#include "FuzzInput.h"

#include "contest/ContestFile.h"
#include "contest/ContestRedraw.h"
#include "core/MessageLog.h"
#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/RuleCheck.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

using namespace rostrix;

namespace {

RedrawRequest requestFor(const Contest& contest, std::uint8_t round, std::uint8_t flags) {
    RedrawRequest request;
    request.fromRound = round % (contest.rounds() + 2);
    request.roster = contest.roster;
    const int leaving = (flags >> 1) & 7;
    for (int i = 0; i < leaving && !request.roster.isEmpty(); ++i)
        request.roster.removeAt((i * 7) % request.roster.size());
    if (flags & 0x10)
        request.roster.append(QStringLiteral("[Z9Z] - {Late} - Late Comer"));
    const std::optional<int> limits[] = {std::nullopt, 1, 200, 2000};
    request.iterationLimit = limits[(flags >> 5) & 3];
    request.balanced = (flags & 1) != 0;
    request.budget = 20'000;
    request.sharedFrequencies = contest.sharedFrequencies;
    return request;
}

// Every pilot still on the roster once in every redrawn round, nobody else,
// and no heat there holding two pilots who may not meet.
bool redrawnRoundsKeepTheRules(const Contest& after, int fromRound,
                               const QStringList& sharedFrequencies) {
    const DrawLayout layout = DrawLayout::fromMatrix(after.drawn.matrix);
    const DrawRoster roster =
        DrawRoster::fromPilots(after.drawn.pilots, sharedFrequencies, ZoneMode::None);
    for (std::size_t round = static_cast<std::size_t>(fromRound - 1); round < layout.rounds.size();
         ++round) {
        std::vector<int> seen(static_cast<std::size_t>(roster.pilotCount()), 0);
        for (const DrawLayout::Heat& heat : layout.rounds[round])
            for (const int pilot : heat) {
                if (pilot < 0 || pilot >= roster.pilotCount() || after.isWithdrawn(pilot))
                    return false;
                ++seen[static_cast<std::size_t>(pilot)];
            }
        for (int pilot = 0; pilot < roster.pilotCount(); ++pilot)
            if (seen[static_cast<std::size_t>(pilot)] != (after.isWithdrawn(pilot) ? 0 : 1))
                return false;
    }
    for (const RuleBreak& ruleBreak : RuleCheck::check(layout, roster, DrawRules{}, Timekeepers{}))
        if (ruleBreak.round >= fromRound)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::variant<Contest, QString> read = ContestFile::fromBytes(fuzz::bytesOf(data + 2, size - 2));
    if (std::holds_alternative<QString>(read))
        return 0;
    const Contest& contest = std::get<Contest>(read);
    const RedrawRequest request = requestFor(contest, data[0], data[1]);
    MessageLog log;
    const RedrawResult result = ContestRedraw::redraw(contest, request, log);
    ROSTRIX_FUZZ_CHECK(!result.message.isEmpty());
    if (result.outcome == RedrawResult::Outcome::Refused) {
        ROSTRIX_FUZZ_CHECK(result.contest == contest);
        return 0;
    }
    if (result.outcome != RedrawResult::Outcome::Completed)
        return 0;
    const Contest& after = result.contest;
    // The kept rounds stay exactly as they were.
    ROSTRIX_FUZZ_CHECK(after.rounds() == contest.rounds());
    // (A place outside a matrix reads as empty: places added to the kept
    // rounds stay empty.)
    const int heats = std::max(after.heats(), contest.heats());
    const int places = std::max(after.contestants(), contest.contestants());
    for (int round = 1; round < request.fromRound; ++round)
        for (int heat = 1; heat <= heats; ++heat)
            for (int place = 1; place <= places; ++place)
                ROSTRIX_FUZZ_CHECK(after.drawn.matrix.at(round, heat, place) ==
                                   contest.drawn.matrix.at(round, heat, place));
    ROSTRIX_FUZZ_CHECK(redrawnRoundsKeepTheRules(after, request.fromRound,
                                                 request.sharedFrequencies));
    // What is written reads back as the same contest, and writes the same.
    const QByteArray written = ContestFile::toBytes(after);
    const std::variant<Contest, QString> again = ContestFile::fromBytes(written);
    ROSTRIX_FUZZ_CHECK(std::holds_alternative<Contest>(again));
    ROSTRIX_FUZZ_CHECK(std::get<Contest>(again) == after);
    ROSTRIX_FUZZ_CHECK(ContestFile::toBytes(std::get<Contest>(again)) == written);
    return 0;
}
