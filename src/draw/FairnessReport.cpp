#include "draw/FairnessReport.h"

#include "draw/MeetingRows.h"
#include "draw/OverlapBound.h"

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
            total +=
                static_cast<long long>(heat.size()) * static_cast<long long>(heat.size() - 1) / 2;
    const double pairs = static_cast<double>(report.pairs);
    const double mean = static_cast<double>(total) / pairs;
    const double variance = static_cast<double>(*squares) / pairs - mean * mean;
    report.boundSd = std::sqrt(std::max(0.0, variance));
    report.boundApplies = true;
}

// One pilot's partners (the pilots he may meet) and his counts with them:
// the partners he never met only counted, the others summed. The sums are
// whole numbers, so the order they are added in changes nothing.
struct PartnerFigures {
    long long neverMet = 0;
    long long met = 0;
    long long sum = 0;
    long long squares = 0;
    int minMet = 0;
    int max = 0;

    void addMet(int count) {
        minMet = met == 0 ? count : std::min(minMet, count);
        max = std::max(max, count);
        sum += count;
        squares += static_cast<long long>(count) * count;
        ++met;
    }

    FairnessReport::PilotSpread spread() const {
        FairnessReport::PilotSpread spread;
        const long long partners = neverMet + met;
        if (partners == 0)
            return spread;
        spread.min = neverMet > 0 ? 0 : minMet;
        spread.max = max;
        const auto partnerCount = static_cast<double>(partners);
        spread.mean = static_cast<double>(sum) / partnerCount;
        spread.sd = std::sqrt(
            std::max(0.0, static_cast<double>(squares) / partnerCount - spread.mean * spread.mean));
        return spread;
    }
};

// The totals read from the histogram of pairs by meeting count: the
// pairs, their meetings, the least and the most; the histogram then ends
// at the most.
void addTotals(FairnessReport& report) {
    std::vector<long long>& histogram = report.histogram;
    while (!histogram.empty() && histogram.back() == 0)
        histogram.pop_back();
    for (std::size_t count = 0; count < histogram.size(); ++count) {
        if (histogram[count] == 0)
            continue;
        if (report.pairs == 0)
            report.min = static_cast<int>(count);
        report.max = static_cast<int>(count);
        report.pairs += histogram[count];
        report.meetings += histogram[count] * static_cast<long long>(count);
    }
}

// Keeps the pairs met most often: the first of equal counts stays first.
void keepIfMostMet(std::vector<FairnessReport::Pair>& mostMet, const FairnessReport::Pair& pair) {
    if (pair.count == 0)
        return;
    // Most pairs meet no more often than the last one kept.
    if (mostMet.size() == FairnessReport::MostMetListed && mostMet.back().count >= pair.count)
        return;
    const auto place =
        std::find_if(mostMet.begin(), mostMet.end(),
                     [&](const FairnessReport::Pair& kept) { return kept.count < pair.count; });
    mostMet.insert(place, pair);
    if (mostMet.size() > FairnessReport::MostMetListed)
        mostMet.pop_back();
}

} // namespace

FairnessReport FairnessReport::measure(const DrawLayout& layout, const DrawRoster& roster) {
    FairnessReport report;
    report.pilots = roster.pilotCount();
    report.rounds = layout.roundCount();
    // One pass over the pairs, row by row, keeping sums instead of a list
    // of them: the memory stays in proportion to the pilots and the places.
    const MeetingRows meetings(layout, report.pilots);
    std::vector<PartnerFigures> partners(static_cast<std::size_t>(report.pilots));
    // A pair meets at most once a round in a sound draw; a longer histogram
    // grows as it must.
    report.histogram.assign(static_cast<std::size_t>(report.rounds) + 1, 0);
    const auto mayMeet = [&](int a, int b) { return roster.mayMeet(a, b); };
    // Most pairs never meet in a large draw: those cost a count or two.
    meetings.forEachPair(mayMeet, [&](int a, int b, int count) {
        PartnerFigures& first = partners[static_cast<std::size_t>(a)];
        PartnerFigures& second = partners[static_cast<std::size_t>(b)];
        if (count == 0) {
            ++report.histogram[0];
            ++first.neverMet;
            ++second.neverMet;
            if (report.neverMetPairs.size() < NeverMetListed)
                report.neverMetPairs.push_back({a, b, 0});
            return;
        }
        if (static_cast<std::size_t>(count) >= report.histogram.size())
            report.histogram.resize(static_cast<std::size_t>(count) + 1, 0);
        ++report.histogram[static_cast<std::size_t>(count)];
        first.addMet(count);
        second.addMet(count);
        keepIfMostMet(report.mostMet, {a, b, count});
    });
    addTotals(report);
    for (const PartnerFigures& figures : partners)
        report.perPilot.push_back(figures.spread());
    if (report.pairs == 0)
        return report;

    report.mean = static_cast<double>(report.meetings) / static_cast<double>(report.pairs);
    // The deviations summed by meeting count: pairs of one count deviate alike.
    double squares = 0;
    double deviations = 0;
    for (std::size_t count = 0; count < report.histogram.size(); ++count) {
        const double deviation = static_cast<double>(count) - report.mean;
        const auto pairs = static_cast<double>(report.histogram[count]);
        squares += pairs * deviation * deviation;
        deviations += pairs * std::abs(deviation);
    }
    report.neverMet = report.histogram[0];
    report.sd = std::sqrt(squares / static_cast<double>(report.pairs));
    report.mad = deviations / static_cast<double>(report.pairs);
    addFloor(report);
    addBound(report, layout, roster);
    return report;
}

} // namespace rostrix
