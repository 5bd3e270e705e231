#pragma once

#include <QString>
#include <vector>

namespace rostrix {

// One piece of a formula written in R1C1 notation with absolute references.
struct FormulaToken {
    enum class Kind { Number, Text, Reference, Name, Operator, Colon, Comma, Open, Close };

    Kind kind = Kind::Operator;
    QString text; // the source text; for Text the unquoted value
    double number = 0;
    int row = 0;    // for Reference
    int column = 0; // for Reference
};

// Splits a formula ("=Sum(R5C2:R5C4)") into tokens. The leading "=" is not
// a token. Supports numbers, quoted texts, absolute references RnCm, names
// and the operators + - * /.
class FormulaLexer {
public:
    // The tokens, or false when the text holds anything else (relative
    // references such as R[1]C, unknown characters, an open quote).
    static bool tokenize(const QString& formula, std::vector<FormulaToken>& tokens);
};

} // namespace rostrix
