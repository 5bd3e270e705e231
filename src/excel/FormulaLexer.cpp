#include "excel/FormulaLexer.h"

#include "excel/Worksheet.h"

namespace rostrix {

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

// Reads the digits at position i into value; false when there are none or
// the number is too large for a row or column.
bool readIndex(const QString& text, qsizetype& i, int& value) {
    const qsizetype start = i;
    qint64 result = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        result = result * 10 + (text[i].unicode() - '0');
        if (result > Worksheet::MaxRows)
            return false;
        ++i;
    }
    value = static_cast<int>(result);
    return i > start && value > 0;
}

// An absolute reference RnCm starting at i and not followed by a name
// character.
bool readReference(const QString& text, qsizetype& i, FormulaToken& token) {
    qsizetype at = i;
    if (at >= text.size() || text[at].toUpper() != QLatin1Char('R'))
        return false;
    ++at;
    int row = 0;
    if (!readIndex(text, at, row))
        return false;
    if (at >= text.size() || text[at].toUpper() != QLatin1Char('C'))
        return false;
    ++at;
    int column = 0;
    if (!readIndex(text, at, column) || column > Worksheet::MaxColumns)
        return false;
    if (at < text.size() && (isNameChar(text[at]) || text[at] == QLatin1Char('(')))
        return false;
    token = {FormulaToken::Kind::Reference, text.mid(i, at - i), 0, row, column};
    i = at;
    return true;
}

bool readText(const QString& text, qsizetype& i, FormulaToken& token) {
    QString value;
    ++i; // opening quote
    while (i < text.size()) {
        if (text[i] == QLatin1Char('"')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                value += QLatin1Char('"');
                i += 2;
                continue;
            }
            ++i;
            token = {FormulaToken::Kind::Text, value, 0, 0, 0};
            return true;
        }
        value += text[i++];
    }
    return false;
}

bool readNumber(const QString& text, qsizetype& i, FormulaToken& token) {
    const qsizetype start = i;
    while (i < text.size() && (text[i].isDigit() || text[i] == QLatin1Char('.')))
        ++i;
    bool ok = false;
    const QString source = text.mid(start, i - start);
    const double value = source.toDouble(&ok);
    token = {FormulaToken::Kind::Number, source, value, 0, 0};
    return ok;
}

} // namespace

bool FormulaLexer::tokenize(const QString& formula, std::vector<FormulaToken>& tokens) {
    tokens.clear();
    qsizetype i = formula.startsWith(QLatin1Char('=')) ? 1 : 0;
    while (i < formula.size()) {
        const QChar c = formula[i];
        FormulaToken token;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (!readText(formula, i, token))
                return false;
        } else if (c.isDigit() || c == QLatin1Char('.')) {
            if (!readNumber(formula, i, token))
                return false;
        } else if (readReference(formula, i, token)) {
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype start = i;
            while (i < formula.size() && isNameChar(formula[i]))
                ++i;
            token = {FormulaToken::Kind::Name, formula.mid(start, i - start), 0, 0, 0};
        } else {
            static const QString operators = QStringLiteral("+-*/");
            FormulaToken::Kind kind = FormulaToken::Kind::Operator;
            if (c == QLatin1Char(':'))
                kind = FormulaToken::Kind::Colon;
            else if (c == QLatin1Char(','))
                kind = FormulaToken::Kind::Comma;
            else if (c == QLatin1Char('('))
                kind = FormulaToken::Kind::Open;
            else if (c == QLatin1Char(')'))
                kind = FormulaToken::Kind::Close;
            else if (!operators.contains(c))
                return false;
            token = {kind, QString(c), 0, 0, 0};
            ++i;
        }
        tokens.push_back(token);
    }
    return true;
}

} // namespace rostrix
