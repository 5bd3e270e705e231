#include "scoring/ResultText.h"

#include <QRegularExpression>
#include <cmath>

namespace rostrix {

namespace {

std::optional<double> plainNumber(QString text) {
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Accepts "12", "12.", ".5" and "+3"; refuses "1e3", "1.2.3" and an empty text. A comma was
    // already turned into a point, so "12,5" reads as 12.5.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A digit string too long for a finite double is refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::variant<double, QString> ResultText::amount(const QString& text, const QString& what) {
    const std::optional<double> value = plainNumber(text);
    if (!value)
        return QStringLiteral("%1 must be a number: \"%2\" is not one.").arg(what, text.trimmed());
    // Negativity is checked first, so "-5" gets the negative reason; "+5" passes as 5.
    if (*value < 0)
        return QStringLiteral("%1 cannot be negative.").arg(what);
    if (*value > Largest)
        return QStringLiteral("%1 cannot be more than %2.").arg(what).arg(Largest, 0, 'f', 0);
    return *value;
}

std::variant<double, QString> ResultText::time(const QString& text, double workingTime) {
    const QString trimmed = text.trimmed();
    // Minutes take 1 to 4 digits, seconds 1 or 2, with an optional fraction after a point or a
    // comma; no sign is allowed.
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,4}):(\\d{1,2}(?:[.,]\\d*)?)$"));
    double seconds = 0;
    if (const QRegularExpressionMatch match = clock.match(trimmed); match.hasMatch()) {
        // A seconds part that cannot be read counts as 60 and so gets the refusal below. "9:58.5"
        // gives 9 × 60 + 58.5 = 598.5; "1:60" is refused.
        const double within = plainNumber(match.captured(2)).value_or(60);
        if (within >= 60)
            return QStringLiteral("\"%1\" is not a time: the seconds must be below 60.")
                .arg(trimmed);
        seconds = match.captured(1).toInt() * 60 + within;
    } else if (const std::optional<double> plain = plainNumber(trimmed)) {
        if (*plain < 0)
            return QStringLiteral("A flight time cannot be negative.");
        seconds = *plain;
    } else {
        return QStringLiteral("\"%1\" is not a time: type minutes:seconds (9:58) or seconds (598).")
            .arg(trimmed);
    }
    // A working time of 0 or less sets no limit. With 600 s, "10:00.5" is refused with the text
    // "10:00.5 is longer than the working time of 10:00".
    if (workingTime > 0 && seconds > workingTime)
        return QStringLiteral("%1 is longer than the working time of %2.")
            .arg(timeText(seconds), timeText(workingTime));
    if (seconds > Largest)
        return QStringLiteral("A flight time cannot be more than %1 seconds.")
            .arg(Largest, 0, 'f', 0);
    return seconds;
}

std::optional<ResultMark> ResultText::mark(const QString& text) {
    // simplified squeezes inner spaces, so "did   not  start" matches too.
    const QString word = text.simplified().toUpper();
    if (word == QStringLiteral("DNS") || word == QStringLiteral("DID NOT START"))
        return ResultMark::DidNotStart;
    if (word == QStringLiteral("NF") || word == QStringLiteral("NO FLIGHT"))
        return ResultMark::NoFlight;
    return std::nullopt;
}

QString ResultText::markText(ResultMark mark) {
    switch (mark) {
    case ResultMark::None:
        return {};
    case ResultMark::NoFlight:
        return QStringLiteral("NF");
    case ResultMark::DidNotStart:
        return QStringLiteral("DNS");
    }
    return {};
}

QString ResultText::timeText(double seconds) {
    // Rounding to tenths before splitting makes 59.96 s read "1:00", not "0:60". Minutes are not
    // capped, so 3725 s reads "62:05".
    const double tenths = std::round(seconds * 10);
    const auto wholeTenths = static_cast<qint64>(tenths);
    const qint64 minutes = wholeTenths / 600;
    const qint64 rest = wholeTenths % 600;
    QString text = QStringLiteral("%1:%2").arg(minutes).arg(rest / 10, 2, 10, QLatin1Char('0'));
    // The tenth appears only when it is not 0: 598.0 gives "9:58", 598.5 gives "9:58.5".
    if (rest % 10 != 0)
        text += QStringLiteral(".%1").arg(rest % 10);
    return text;
}

QString ResultText::amountText(double value) {
    // Fifteen digits show what was typed, without the noise of binary fractions.
    return QString::number(value, 'g', 15);
}

} // namespace rostrix
