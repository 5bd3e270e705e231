#include "options/FrequencyListText.h"

#include <QRegularExpression>

namespace rostrix {

namespace {

// A frequency is three characters (one beyond 16 bits counts once).
bool isFrequency(const QString& item) {
    return item.toUcs4().size() == 3;
}

// The text before the trailing digits, and the digits.
std::pair<QString, QString> splitDigits(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 && text.at(start - 1).isDigit() && text.at(start - 1).unicode() < 128)
        --start;
    return {text.left(start), text.mid(start)};
}

} // namespace

QStringList FrequencyListText::itemsOf(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

QStringList FrequencyListText::rangeOf(const QString& item) {
    const qsizetype dash = item.indexOf(QLatin1Char('-'));
    if (dash <= 0 || dash != item.lastIndexOf(QLatin1Char('-')))
        return {};
    const QString first = item.left(dash);
    const QString last = item.mid(dash + 1);
    if (!isFrequency(first) || !isFrequency(last))
        return {};
    const auto [prefix, firstDigits] = splitDigits(first);
    const auto [lastPrefix, lastDigits] = splitDigits(last);
    if (firstDigits.isEmpty() || prefix != lastPrefix || firstDigits.size() != lastDigits.size())
        return {};
    const int from = firstDigits.toInt();
    const int to = lastDigits.toInt();
    if (from > to)
        return {};
    QStringList frequencies;
    for (int number = from; number <= to; ++number)
        frequencies.append(prefix +
                           QStringLiteral("%1").arg(number, static_cast<int>(firstDigits.size()), 10,
                                                    QLatin1Char('0')));
    return frequencies;
}

bool FrequencyListText::isList(const QString& text) {
    const QStringList items = itemsOf(text);
    return items.size() > 1 || (items.size() == 1 && !rangeOf(items.first()).isEmpty());
}

FrequencyListText::Parsed FrequencyListText::parse(const QString& text) {
    Parsed parsed;
    for (const QString& item : itemsOf(text)) {
        if (isFrequency(item)) {
            parsed.frequencies.append(item);
            continue;
        }
        const QStringList range = rangeOf(item);
        if (range.isEmpty())
            parsed.refused.append(item);
        else
            parsed.frequencies.append(range);
    }
    return parsed;
}

} // namespace rostrix
