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

// One pilot's partners (the pilots he may meet) and his counts with them.
struct PartnerFigures {
    long long partners = 0;
    double sum = 0;
    double squares = 0;
    int min = 0;
    int max = 0;

    void add(int count) {
        min = partners == 0 ? count : std::min(min, count);
        max = partners == 0 ? count : std::max(max, count);
        sum += count;
        squares += static_cast<double>(count) * count;
        ++partners;
    }
};

// Every pair a < b that may meet, in the order a, then b, with its count.
template <class Visit>
void forEachCountedPair(const PairMeetings& meetings, const DrawRoster& roster, Visit visit) {
    PairMeetings::Walk walk(meetings);
    const int pilots = meetings.pilotCount();
    for (int a = 0; a < pilots; ++a)
        for (int b = a + 1; b < pilots; ++b)
            if (roster.mayMeet(a, b))
                visit(a, b, walk.count(a, b));
}

// Keeps the pairs met most often: the first of equal counts stays first.
void keepIfMostMet(std::vector<FairnessReport::Pair>& mostMet, const FairnessReport::Pair& pair) {
    if (pair.count == 0)
        return;
    const auto place = std::find_if(mostMet.begin(), mostMet.end(),
                                    [&](const FairnessReport::Pair& kept) {
                                        return kept.count < pair.count;
                                    });
    if (static_cast<std::size_t>(place - mostMet.begin()) >= FairnessReport::MostMetListed)
        return;
    mostMet.insert(place, pair);
    if (mostMet.size() > FairnessReport::MostMetListed)
        mostMet.pop_back();
}

} // namespace

FairnessReport FairnessReport::measure(const DrawLayout& layout, const DrawRoster& roster) {
    FairnessReport report;
    report.pilots = roster.pilotCount();
    report.rounds = layout.roundCount();
    const PairMeetings meetings(layout, report.pilots);
    // One pass over the pairs, keeping counts instead of a list of them:
    // the memory stays in proportion to the meetings and the pilots.
    std::vector<PartnerFigures> partners(static_cast<std::size_t>(report.pilots));
    forEachCountedPair(meetings, roster, [&](int a, int b, int count) {
        if (report.pairs == 0)
            report.min = count;
        ++report.pairs;
        report.meetings += count;
        report.max = std::max(report.max, count);
        report.min = std::min(report.min, count);
        if (static_cast<std::size_t>(count) >= report.histogram.size())
            report.histogram.resize(static_cast<std::size_t>(count) + 1, 0);
        ++report.histogram[static_cast<std::size_t>(count)];
        partners[static_cast<std::size_t>(a)].add(count);
        partners[static_cast<std::size_t>(b)].add(count);
        keepIfMostMet(report.mostMet, {a, b, count});
    });
    for (const PartnerFigures& figures : partners) {
        PilotSpread spread;
        if (figures.partners > 0) {
            spread.min = figures.min;
            spread.max = figures.max;
            spread.mean = figures.sum / static_cast<double>(figures.partners);
            spread.sd = std::sqrt(std::max(0.0, figures.squares / static_cast<double>(figures.partners) -
                                                    spread.mean * spread.mean));
        }
        report.perPilot.push_back(spread);
    }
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
