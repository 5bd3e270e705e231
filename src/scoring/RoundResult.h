#pragma once

#include <QList>
#include <compare>
#include <map>
#include <optional>

namespace rostrix {

// One flight of a round in a class that makes the raw score from its parts.
struct Flight {
    double seconds = 0; // flight time
    // Metres from the spot, or the landing points themselves; nothing when
    // no landing was noted (no landing points).
    std::optional<double> landing;
    double height = 0; // launch or start height in metres

    bool operator==(const Flight&) const = default;
};

// What the director notes instead of a score.
enum class ResultMark {
    None,       // a score was flown
    NoFlight,   // "no flight": scores 0
    DidNotStart // "did not start": scores 0
};

// One pilot's result in one round: the raw score as entered, or the flights
// it is made from; penalty points are kept apart because they are never
// normalised or discarded.
struct RoundResult {
    ResultMark mark = ResultMark::None;
    double raw = 0;        // the raw score, when there are no flights
    QList<Flight> flights; // the parts, for classes that make the raw score
    double penalty = 0;

    bool hasMark() const { return mark != ResultMark::None; }

    static RoundResult points(double raw, double penalty = 0) {
        RoundResult result;
        result.raw = raw;
        result.penalty = penalty;
        return result;
    }
    static RoundResult marked(ResultMark mark, double penalty = 0) {
        RoundResult result;
        result.mark = mark;
        result.penalty = penalty;
        return result;
    }

    bool operator==(const RoundResult&) const = default;
};

// Where a result belongs: the round (1-based) and the pilot's index in the
// contest's pilot records.
struct ResultKey {
    int round = 0;
    int pilot = 0;

    auto operator<=>(const ResultKey&) const = default;
};

// The results of a set of rounds, in round and pilot order.
using ResultTable = std::map<ResultKey, RoundResult>;

} // namespace rostrix
