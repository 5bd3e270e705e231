#include "excel/TemplateWords.h"

namespace rostrix {

namespace {

const QChar FormulaMark(u'\x01');
const QChar QuotedMark(u'\x02');

} // namespace

QStringList TemplateWords::split(const QString& line) {
    QStringList words;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        if (line[i] == QLatin1Char('=')) {
            words.append(FormulaMark + line.mid(i).trimmed());
            break;
        }
        if (line[i] == QLatin1Char('"')) {
            QString word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const QChar c = line[i++];
                if (c == QLatin1Char('\\') && i < line.size()) {
                    word += line[i++];
                } else if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed)
                throw TemplateLineError{QStringLiteral("a quoted text is not closed")};
            words.append(QuotedMark + word);
            continue;
        }
        const qsizetype start = i;
        while (i < line.size() && !line[i].isSpace())
            ++i;
        words.append(line.mid(start, i - start));
    }
    return words;
}

bool TemplateWords::isQuoted(const QString& word) {
    return word.startsWith(QuotedMark);
}

bool TemplateWords::isFormula(const QString& word) {
    return word.startsWith(FormulaMark);
}

QString TemplateWords::bare(const QString& word) {
    return isQuoted(word) || isFormula(word) ? word.mid(1) : word;
}

int TemplateWords::wholeNumber(const QString& text, int minimum, int maximum, const QString& what) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        throw TemplateLineError{
            QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                .arg(what)
                .arg(minimum)
                .arg(maximum)
                .arg(text)};
    return value;
}

double TemplateWords::decimalNumber(const QString& text, double minimum, double maximum,
                                    const QString& what) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Written so that "nan", which converts, falls outside every range.
    if (!ok || !(value >= minimum && value <= maximum))
        throw TemplateLineError{QStringLiteral("%1 must be a number from %2 to %3, not \"%4\"")
                                    .arg(what)
                                    .arg(minimum)
                                    .arg(maximum)
                                    .arg(text)};
    return value;
}

} // namespace rostrix
