#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace rostrix::testing {

// A roster of plain ids: pilot i has conflict class classes[i] and team
// teams[i] (DrawRoster::NoTeam for none).
inline DrawRoster rosterOf(std::vector<int> classes, std::vector<int> teams, ZoneMode mode) {
    DrawRoster roster;
    roster.conflictClass = std::move(classes);
    roster.team = std::move(teams);
    roster.zoneMode = mode;
    for (std::size_t i = 0; i < roster.conflictClass.size(); ++i)
        roster.names.append(QStringLiteral("Pilot %1").arg(i));
    return roster;
}

// n pilots, each on a frequency of his own, in groups of groupSize sharing
// a frequency, teams of teamSize (0: no teams).
inline DrawRoster groupedRoster(int pilots, int groupSize, int teamSize, ZoneMode mode) {
    std::vector<int> classes;
    std::vector<int> teams;
    for (int i = 0; i < pilots; ++i) {
        classes.push_back(i / groupSize);
        teams.push_back(teamSize > 0 ? i / teamSize : DrawRoster::NoTeam);
    }
    return rosterOf(classes, teams, mode);
}

// Rounds of heats filled with pilots 0, 1, 2, ... in order: the same round
// every time (only its shape matters to some tests).
inline DrawLayout orderedLayout(int rounds, std::vector<int> heatSizes) {
    DrawLayout layout;
    for (int r = 0; r < rounds; ++r) {
        DrawLayout::Round round;
        int next = 0;
        for (const int size : heatSizes) {
            DrawLayout::Heat heat;
            for (int i = 0; i < size; ++i)
                heat.push_back(next++);
            round.push_back(heat);
        }
        layout.rounds.push_back(round);
    }
    return layout;
}

// Fails unless every round holds every pilot once, no heat holds two pilots
// of one conflict class, and (strict mode) no zone exceeds its cap.
inline ::testing::AssertionResult keepsTheRules(const DrawLayout& layout,
                                                const DrawRoster& roster) {
    if (!layout.isComplete(roster.pilotCount()))
        return ::testing::AssertionFailure() << "a round misses a pilot or holds one twice";
    const std::vector<int> teamSizes = roster.teamSizes();
    for (int r = 0; r < layout.roundCount(); ++r)
        for (const DrawLayout::Heat& heat : layout.rounds[static_cast<std::size_t>(r)]) {
            std::map<int, int> classes;
            std::map<int, int> teams;
            for (const int pilot : heat) {
                if (++classes[roster.conflictClass[static_cast<std::size_t>(pilot)]] > 1)
                    return ::testing::AssertionFailure()
                           << "round " << r << " puts one frequency together";
                const int team = roster.team[static_cast<std::size_t>(pilot)];
                const int heats = layout.heatCount();
                if (roster.zoneMode == ZoneMode::Strict && team != DrawRoster::NoTeam &&
                    ++teams[team] > (teamSizes[static_cast<std::size_t>(team)] + heats - 1) / heats)
                    return ::testing::AssertionFailure()
                           << "round " << r << " overfills zone " << team;
            }
        }
    return ::testing::AssertionSuccess();
}

inline std::vector<std::vector<int>> heatSizesOf(const DrawLayout& layout) {
    std::vector<std::vector<int>> sizes;
    for (const DrawLayout::Round& round : layout.rounds) {
        std::vector<int> row;
        for (const DrawLayout::Heat& heat : round)
            row.push_back(static_cast<int>(heat.size()));
        sizes.push_back(row);
    }
    return sizes;
}

} // namespace rostrix::testing
