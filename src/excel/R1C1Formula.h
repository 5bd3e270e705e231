#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// Formula texts in the R1C1 notation the export writes, and their A1 form.
class R1C1Formula {
public:
    // "=Sum(R5C2:R5C4)" gives "=SUM($B$5:$D$5)": absolute references become
    // $column$row, function names are upper-cased, texts stay as they are.
    // Nothing when the formula uses anything the lexer does not know.
    static std::optional<QString> toA1(const QString& formula);

    // Column letters of a column number: 1 gives A, 27 gives AA.
    static QString columnLetters(int column);
};

} // namespace rostrix
