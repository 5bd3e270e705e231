#include "excel/R1C1Formula.h"

#include "excel/FormulaLexer.h"

namespace rostrix {

QString R1C1Formula::columnLetters(int column) {
    QString letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

std::optional<QString> R1C1Formula::toA1(const QString& formula) {
    std::vector<FormulaToken> tokens;
    if (!FormulaLexer::tokenize(formula, tokens))
        return std::nullopt;
    QString result = QStringLiteral("=");
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FormulaToken& token = tokens[i];
        switch (token.kind) {
        case FormulaToken::Kind::Reference:
            result += QLatin1Char('$') + columnLetters(token.column) + QLatin1Char('$') +
                      QString::number(token.row);
            break;
        case FormulaToken::Kind::Name:
            // Only function names: a bare name would be an A1 reference or a
            // defined name, neither of which the export writes.
            if (i + 1 >= tokens.size() || tokens[i + 1].kind != FormulaToken::Kind::Open)
                return std::nullopt;
            result += token.text.toUpper();
            break;
        case FormulaToken::Kind::Text: {
            QString quoted = token.text;
            quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            result += QLatin1Char('"') + quoted + QLatin1Char('"');
            break;
        }
        default:
            result += token.text;
            break;
        }
    }
    return result;
}

} // namespace rostrix
