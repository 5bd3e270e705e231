#pragma once

#include <QString>
#include <QStringList>

namespace rostrix {

// A list of frequencies typed or pasted at once into the settings' frequency
// field: separated by commas, semicolons, blanks or line breaks, with ranges
// such as A01-A20 (the same letters, then numbers of the same width).
class FrequencyListText {
public:
    struct Parsed {
        QStringList frequencies; // in the order given, ranges spelled out
        QStringList refused;     // items that are neither a frequency nor a range
    };

    // Whether the text is meant as a list: several items, or one range. A
    // single item is left to the one-by-one rules and their message.
    static bool isList(const QString& text);
    static Parsed parse(const QString& text);

private:
    static QStringList itemsOf(const QString& text);
    // The frequencies of a range such as A01-A20; empty when the item is none.
    static QStringList rangeOf(const QString& item);
};

} // namespace rostrix
