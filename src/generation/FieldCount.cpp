#include "generation/FieldCount.h"

#include "core/NumericText.h"
#include "generation/GenerationDriver.h"

#include <limits>

namespace rostrix {

FieldCount FieldCount::read(const QString& what, const QString& text) {
    static_assert(GenerationDriver::LargestCount == std::numeric_limits<qint16>::max());
    FieldCount count;
    count.typed = NumericText::leadingNumber(text);
    count.startsWithNumber = NumericText::startsWithNumber(text);
    // A text without a number reads as 0 and is refused with the rest below 1.
    const std::optional<qint16> number = NumericText::toInt16(text);
    if (number && *number >= 1)
        count.value = *number;
    else
        count.problem = problemWith(what, text);
    return count;
}

FieldCount FieldCount::of(const QString& what, int count) {
    return read(what, QString::number(count));
}

QString FieldCount::problemWith(const QString& what, const QString& text) {
    return QStringLiteral("The %1 must be a whole number from 1 to %2, not \"%3\".")
        .arg(what)
        .arg(GenerationDriver::LargestCount)
        .arg(text);
}

} // namespace rostrix
