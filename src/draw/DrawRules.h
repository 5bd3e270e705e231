#pragma once

#include <QString>

namespace rostrix {

// The rules of the field a draw can be asked to keep on top of the
// frequency rule. Every rule is off by default, and a draw made with every
// rule off is the one the program has always made.
struct DrawRules {
    // Rest k >= 1: between two flights of one pilot at least k heats are
    // flown, in flying order (round by round, heat by heat). 0 is off.
    int rest = 0;
    // Every pilot in the air gets a timekeeper: another pilot who flies
    // neither in that heat nor in the heats just before and after it.
    bool timekeepers = false;
    // A pilot's timekeeper is from his own zone wherever the zone has
    // someone free (implies timekeepers).
    bool teamTimekeepers = false;
    // Spacing s >= 1: two frequencies conflict when their positions in the
    // sorted frequency list differ by less than s; 1 is only equal ones.
    int channelSpacing = 1;
    // No pilot has the same place of his heat more often than
    // ceil(rounds / places) times, where heat sizes allow.
    bool fairPlaces = false;

    // The largest rest and spacing the settings and command line take.
    static constexpr int LargestRest = 99;
    static constexpr int LargestSpacing = 99;

    bool wantsTimekeepers() const { return timekeepers || teamTimekeepers; }
    // True when any rule asks more than the plain frequency rule.
    bool anyOn() const { return rest > 0 || wantsTimekeepers() || channelSpacing > 1 || fairPlaces; }
    // The most times a pilot may have one place number: ceil(rounds / places).
    static int placeCap(int rounds, int places) {
        return places <= 0 ? rounds : (rounds + places - 1) / places;
    }
    // "rest 1, timekeepers (team), channel spacing 2, fair places", or
    // "no rules" when every rule is off.
    QString summary() const;

    bool operator==(const DrawRules&) const = default;
};

// The names rule breaks go by, as the command line's JSON and the rules
// report give them.
namespace RuleName {
inline const QString Frequency = QStringLiteral("frequency");
inline const QString ChannelSpacing = QStringLiteral("channelSpacing");
inline const QString Zone = QStringLiteral("zone");
inline const QString Rest = QStringLiteral("rest");
inline const QString Timekeepers = QStringLiteral("timekeepers");
inline const QString FairPlaces = QStringLiteral("fairPlaces");
} // namespace RuleName

} // namespace rostrix
