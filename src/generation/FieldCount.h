#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// One count of a draw (rounds, heats, contestants per heat, the iteration
// limit) read from the text it was typed as: the leading number rounded half
// to even, accepted from 1 to the largest 16-bit count. A text that gives no
// such count keeps the message that refuses it, so a run can refuse it at the
// point where it reads that count.
struct FieldCount {
    // The count; nothing when the text gives none.
    std::optional<int> value;
    // The leading number as typed, before rounding (0 for a text without
    // one): fewer heats than a conflict group needs are judged on it.
    double typed = 0;
    // The text starts with a number, in range or not.
    bool startsWithNumber = false;
    // Why there is no count ("The number of heats must be a whole number
    // from 1 to 32767, not "0"."); empty when there is one.
    QString problem;

    // `what` names the count in the refusal ("number of heats").
    static FieldCount read(const QString& what, const QString& text);
    static FieldCount of(const QString& what, int count);

    // The refusal of a text that gives no count.
    static QString problemWith(const QString& what, const QString& text);
};

} // namespace rostrix
