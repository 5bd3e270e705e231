#pragma once

#include "draw/BalancedDraw.h"

#include <QCommandLineOption>
#include <QList>

namespace rostrix {

// The options that mean the same in every command that takes them, each
// defined once with its value name and help line. A command lists the ones
// it takes beside its own; CommandLine reads and checks their values.
class CommonOptions {
public:
    // The most evaluations a balanced draw may be given.
    static constexpr long long LargestBudget = BalanceSettings::LargestBudget;

    static QCommandLineOption config();
    static QCommandLineOption seed();
    static QCommandLineOption budget();
    static QCommandLineOption zoneMode();
    static QCommandLineOption sharedFrequencies();
    static QCommandLineOption maxIterations();
    static QCommandLineOption json();
    // The rules of the field the draw keeps: --rest K, --timekeepers,
    // --team-timekeepers, --channel-spacing S, --fair-places.
    static QList<QCommandLineOption> rules();
    // -h, --help: every command's help text.
    static QCommandLineOption help();
};

} // namespace rostrix
