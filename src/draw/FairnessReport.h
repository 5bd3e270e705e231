#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"

#include <vector>

namespace rostrix {

// How evenly a draw lets the pilots meet: the figures over every pair of
// pilots that may meet (see DrawRoster::mayMeet), and the best figures a draw
// of this shape could reach.
struct FairnessReport {
    struct Pair {
        int a = 0; // pilot indices, a < b
        int b = 0;
        int count = 0;
        bool operator==(const Pair&) const = default;
    };
    struct PilotSpread {
        int min = 0;
        int max = 0;
        double mean = 0;
        double sd = 0;
    };

    int pilots = 0;
    int rounds = 0;
    long long pairs = 0;    // pairs that may meet
    long long meetings = 0; // their meetings together
    double mean = 0;
    double sd = 0;  // population standard deviation
    double mad = 0; // mean absolute deviation from the mean
    int max = 0;
    int min = 0;
    long long neverMet = 0;
    std::vector<long long> histogram; // pairs per meeting count 0 .. max
    std::vector<Pair> mostMet;        // the pairs met most often (at least once), most first
    std::vector<Pair> neverMetPairs;  // the first pairs that may meet and never did
    std::vector<PilotSpread> perPilot;

    // Floor: with f the fractional part of the mean, no draw has SD below
    // sqrt(f (1 - f)) or MAD below 2 f (1 - f).
    double floorSd = 0;
    double floorMad = 0;
    // The round-overlap bound on SD (see OverlapBound); 0 when it does not
    // apply (an incomplete draw, or zone mates kept out of the figures who
    // may still meet).
    double boundSd = 0;
    bool boundApplies = false;

    // The best SD a draw of this shape could reach: the larger of the two.
    double bestSd() const { return boundSd > floorSd ? boundSd : floorSd; }
    int spread() const { return max - min; }

    // Most-met pairs listed, and pairs that never met.
    static constexpr std::size_t MostMetListed = 10;
    static constexpr std::size_t NeverMetListed = 10;

    static FairnessReport measure(const DrawLayout& layout, const DrawRoster& roster);
};

} // namespace rostrix
