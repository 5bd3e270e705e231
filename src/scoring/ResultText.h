#pragma once

#include "scoring/RoundResult.h"

#include <QString>
#include <optional>
#include <variant>

namespace rostrix {

// How results are typed and shown: amounts ("12.5", also "12,5"), flight
// times ("9:58", "9:58.5" or seconds), and the marks "DNS" (did not start)
// and "NF" (no flight). A text that cannot be a value gets the reason.
class ResultText {
public:
    // Scores, penalties and parts larger than this are refused as typing
    // errors.
    static constexpr double Largest = 999999;

    // A number from 0 to Largest; `what` names it in the reason ("The penalty").
    static std::variant<double, QString> amount(const QString& text, const QString& what);
    // A flight time in seconds, at most the working time (0: no limit).
    static std::variant<double, QString> time(const QString& text, double workingTime);
    // "DNS", "NF", "did not start", "no flight" (any letter case).
    static std::optional<ResultMark> mark(const QString& text);

    static QString markText(ResultMark mark);
    // "9:58", "9:58.5"; "0:00" for 0.
    static QString timeText(double seconds);
    // "12", "12.5": as short as the value allows.
    static QString amountText(double value);
};

} // namespace rostrix
