#include "draw/FairnessReport.h"

#include "draw/OverlapBound.h"
#include "draw/PairMeetings.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

// Zone mates kept out of the figures in the strict mode may still have to
// meet when their zone has more members than there are heats; the bound,
// which counts every pair, then says nothing about the pairs measured.
bool excludedPairsNeverMeet(const DrawRoster& roster, int heats) {
    if (roster.zoneMode != ZoneMode::Strict)
        return true;
    for (const int size : roster.teamSizes())
        if (size > heats)
            return false;
    return true;
}

void addFloor(FairnessReport& report) {
    const double fraction = report.mean - std::floor(report.mean);
    report.floorSd = std::sqrt(fraction * (1 - fraction));
    report.floorMad = 2 * fraction * (1 - fraction);
}

void addBound(FairnessReport& report, const DrawLayout& layout, const DrawRoster& roster) {
    if (report.pairs == 0 || !excludedPairsNeverMeet(roster, layout.heatCount()))
        return;
    const std::optional<std::int64_t> squares = OverlapBound::pairSquareSum(layout, report.pilots);
    if (!squares)
        return;
    // Every meeting falls on a pair that may meet when the others never do.
    long long total = 0;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            total += static_cast<long long>(heat.size()) * static_cast<long long>(heat.size() - 1) / 2;
    const double pairs = static_cast<double>(report.pairs);
    const double mean = static_cast<double>(total) / pairs;
    const double variance = static_cast<double>(*squares) / pairs - mean * mean;
    report.boundSd = std::sqrt(std::max(0.0, variance));
    report.boundApplies = true;
}

void addPerPilot(FairnessReport& report, const PairMeetings& meetings, const DrawRoster& roster) {
    for (int a = 0; a < report.pilots; ++a) {
        FairnessReport::PilotSpread spread;
        long long partners = 0;
        double sum = 0;
        double squares = 0;
        for (int b = 0; b < report.pilots; ++b) {
            if (a == b || !roster.mayMeet(a, b))
                continue;
            const int count = meetings.count(a, b);
            spread.min = partners == 0 ? count : std::min(spread.min, count);
            spread.max = partners == 0 ? count : std::max(spread.max, count);
            sum += count;
            squares += static_cast<double>(count) * count;
            ++partners;
        }
        if (partners > 0) {
            spread.mean = sum / static_cast<double>(partners);
            spread.sd = std::sqrt(
                std::max(0.0, squares / static_cast<double>(partners) - spread.mean * spread.mean));
        }
        report.perPilot.push_back(spread);
    }
}

} // namespace

FairnessReport FairnessReport::measure(const DrawLayout& layout, const DrawRoster& roster) {
    FairnessReport report;
    report.pilots = roster.pilotCount();
    report.rounds = layout.roundCount();
    const PairMeetings meetings(layout, report.pilots);
    std::vector<Pair> pairs;
    for (int a = 0; a < report.pilots; ++a)
        for (int b = a + 1; b < report.pilots; ++b)
            if (roster.mayMeet(a, b))
                pairs.push_back({a, b, meetings.count(a, b)});
    report.pairs = static_cast<long long>(pairs.size());
    addPerPilot(report, meetings, roster);
    if (pairs.empty())
        return report;

    report.min = pairs.front().count;
    for (const Pair& pair : pairs) {
        report.meetings += pair.count;
        report.max = std::max(report.max, pair.count);
        report.min = std::min(report.min, pair.count);
    }
    report.mean = static_cast<double>(report.meetings) / static_cast<double>(report.pairs);
    report.histogram.assign(static_cast<std::size_t>(report.max) + 1, 0);
    double squares = 0;
    double deviations = 0;
    for (const Pair& pair : pairs) {
        ++report.histogram[static_cast<std::size_t>(pair.count)];
        const double deviation = pair.count - report.mean;
        squares += deviation * deviation;
        deviations += std::abs(deviation);
    }
    report.neverMet = report.histogram[0];
    report.sd = std::sqrt(squares / static_cast<double>(report.pairs));
    report.mad = deviations / static_cast<double>(report.pairs);

    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& x, const Pair& y) { return x.count > y.count; });
    for (const Pair& pair : pairs) {
        if (pair.count == 0 || report.mostMet.size() == MostMetListed)
            break;
        report.mostMet.push_back(pair);
    }
    addFloor(report);
    addBound(report, layout, roster);
    return report;
}

} // namespace rostrix
