#include "excel/FormulaEvaluator.h"

#include "excel/ExportFailure.h"
#include "excel/Worksheet.h"

#include <algorithm>

namespace rostrix {

namespace {

const QString ValueError = QStringLiteral("#VALUE!");
const QString NameError = QStringLiteral("#NAME?");
const QString DivisionError = QStringLiteral("#DIV/0!");

qint64 keyOf(int row, int column) {
    return static_cast<qint64>(row) * 100000 + column;
}

FormulaResult failure(const QString& error) {
    return {0, error};
}

// A COUNTIF criterion: a comparison with a number (">0", "<=3", "5") or,
// when the rest is not a number, an equality with a text.
struct Criterion {
    QString comparison;
    bool numeric = false;
    double number = 0;
    QString text;

    explicit Criterion(const QString& source) {
        static const QStringList prefixes = {QStringLiteral(">="), QStringLiteral("<="),
                                             QStringLiteral("<>"), QStringLiteral(">"),
                                             QStringLiteral("<"),  QStringLiteral("=")};
        QString rest = source;
        for (const QString& prefix : prefixes) {
            if (source.startsWith(prefix)) {
                comparison = prefix;
                rest = source.mid(prefix.size());
                break;
            }
        }
        number = rest.trimmed().toDouble(&numeric);
        text = rest;
    }

    bool matchesNumber(double value) const {
        if (!numeric)
            return comparison == QStringLiteral("<>");
        if (comparison == QStringLiteral(">"))
            return value > number;
        if (comparison == QStringLiteral(">="))
            return value >= number;
        if (comparison == QStringLiteral("<"))
            return value < number;
        if (comparison == QStringLiteral("<="))
            return value <= number;
        if (comparison == QStringLiteral("<>"))
            return value != number;
        return value == number;
    }

    bool matchesText(const QString& value) const {
        const bool equal = value.compare(text, Qt::CaseInsensitive) == 0;
        if (comparison == QStringLiteral("<>"))
            return !equal;
        return (comparison.isEmpty() || comparison == QStringLiteral("=")) && !numeric && equal;
    }
};

} // namespace

// One more level of parentheses or of cells waiting for the cell they
// refer to; past MaxDepth the export ends with a message naming the cell
// whose formula was being calculated.
struct FormulaEvaluator::DepthGuard {
    FormulaEvaluator& evaluator;

    explicit DepthGuard(FormulaEvaluator& owner) : evaluator(owner) {
        // Checked before counting: a guard that throws is never destroyed,
        // and the guards already made count themselves back down.
        if (evaluator.m_depth >= MaxDepth)
            throw ExportFailure(
                ExportFailure::FailedOperation,
                QStringLiteral("The formula of cell %1 on sheet %2 nests cell references and "
                               "parentheses more than %3 levels deep. Shorten the chain of "
                               "formulas in the workbook template.")
                    .arg(evaluator.m_topCell, evaluator.m_sheet.name())
                    .arg(MaxDepth));
        ++evaluator.m_depth;
    }
    ~DepthGuard() { --evaluator.m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

// Recursive descent over the tokens of one formula.
struct FormulaEvaluator::Parser {
    FormulaEvaluator& evaluator;
    const std::vector<FormulaToken>& tokens;
    std::size_t at = 0;
    bool malformed = false;

    const FormulaToken* peek() const { return at < tokens.size() ? &tokens[at] : nullptr; }
    bool peekIs(FormulaToken::Kind kind, QChar text = QChar()) const {
        const FormulaToken* token = peek();
        return token && token->kind == kind && (text.isNull() || token->text == QString(text));
    }
    bool expect(FormulaToken::Kind kind) {
        if (!peekIs(kind)) {
            malformed = true;
            return false;
        }
        ++at;
        return true;
    }

    bool peekOperatorIn(QStringView operators) const {
        const FormulaToken* token = peek();
        return token && token->kind == FormulaToken::Kind::Operator &&
               operators.contains(token->text);
    }

    // left operation right; the first error of the two spreads.
    static FormulaResult applied(const FormulaResult& left, QChar operation,
                                 const FormulaResult& right) {
        if (left.isError())
            return left;
        if (right.isError())
            return right;
        switch (operation.unicode()) {
        case u'+':
            return {left.value + right.value, QString()};
        case u'-':
            return {left.value - right.value, QString()};
        case u'*':
            return {left.value * right.value, QString()};
        default:
            if (right.value == 0)
                return failure(DivisionError);
            return {left.value / right.value, QString()};
        }
    }

    // Operands joined by any of the operators, taken left to right.
    FormulaResult chain(QStringView operators, FormulaResult (Parser::*operand)()) {
        FormulaResult left = (this->*operand)();
        while (!malformed && peekOperatorIn(operators)) {
            const QChar operation = tokens[at++].text.front();
            const FormulaResult right = (this->*operand)();
            left = applied(left, operation, right);
        }
        return left;
    }

    FormulaResult additive() { return chain(u"+-", &Parser::multiplicative); }
    FormulaResult multiplicative() { return chain(u"*/", &Parser::unary); }

    // Signs are counted in a loop: a formula of thousands of them takes no
    // stack.
    FormulaResult unary() {
        bool negative = false;
        while (peekIs(FormulaToken::Kind::Operator, u'-') ||
               peekIs(FormulaToken::Kind::Operator, u'+'))
            negative ^= tokens[at++].text == QStringLiteral("-");
        FormulaResult value = primary();
        if (negative && !value.isError())
            value.value = -value.value;
        return value;
    }

    FormulaResult primary() {
        const FormulaToken* token = peek();
        if (!token) {
            malformed = true;
            return failure(NameError);
        }
        ++at;
        switch (token->kind) {
        case FormulaToken::Kind::Number:
            return {token->number, QString()};
        case FormulaToken::Kind::Text: {
            bool ok = false;
            const double value = token->text.toDouble(&ok);
            return ok ? FormulaResult{value, QString()} : failure(ValueError);
        }
        case FormulaToken::Kind::Reference:
            if (peekIs(FormulaToken::Kind::Colon)) {
                malformed = true; // a range outside a function
                return failure(ValueError);
            }
            return evaluator.valueAt(token->row, token->column);
        case FormulaToken::Kind::Open: {
            const DepthGuard guard(evaluator);
            const FormulaResult inner = additive();
            expect(FormulaToken::Kind::Close);
            return inner;
        }
        case FormulaToken::Kind::Name:
            return function(token->text.toUpper());
        default:
            malformed = true;
            return failure(NameError);
        }
    }

    // A range argument "RaCb:RcCd" at the current position, if there is one.
    bool range(int& top, int& left, int& bottom, int& right) {
        if (at + 2 >= tokens.size() || tokens[at].kind != FormulaToken::Kind::Reference ||
            tokens[at + 1].kind != FormulaToken::Kind::Colon ||
            tokens[at + 2].kind != FormulaToken::Kind::Reference)
            return false;
        const FormulaToken& first = tokens[at];
        const FormulaToken& last = tokens[at + 2];
        top = std::min(first.row, last.row);
        bottom = std::max(first.row, last.row);
        left = std::min(first.column, last.column);
        right = std::max(first.column, last.column);
        // Cells past the used area are empty; no need to visit them.
        bottom = std::min(bottom, evaluator.m_sheet.rowCount());
        right = std::min(right, evaluator.m_sheet.columnCount());
        at += 3;
        return true;
    }

    FormulaResult function(const QString& name) {
        if (!expect(FormulaToken::Kind::Open))
            return failure(NameError);
        FormulaResult result;
        if (name == QStringLiteral("SUM"))
            result = sum();
        else if (name == QStringLiteral("COUNTIF"))
            result = countIf();
        else if (name == QStringLiteral("MAX"))
            result = largest();
        else {
            malformed = true;
            return failure(NameError);
        }
        expect(FormulaToken::Kind::Close);
        return result;
    }

    FormulaResult sum() {
        FormulaResult total;
        if (peekIs(FormulaToken::Kind::Close))
            return total;
        do {
            int top = 0, left = 0, bottom = 0, right = 0;
            if (range(top, left, bottom, right)) {
                for (int row = top; row <= bottom; ++row)
                    for (int column = left; column <= right; ++column)
                        addRangeCell(total, row, column);
            } else {
                total = applied(total, u'+', additive());
            }
            if (malformed || !peekIs(FormulaToken::Kind::Comma))
                break;
            ++at;
        } while (true);
        return total;
    }

    // The largest argument; numbers and formula results of a range count,
    // texts do not, and no number at all gives 0 as the spreadsheet does.
    FormulaResult largest() {
        FormulaResult best;
        bool any = false;
        const auto take = [&](const FormulaResult& value) {
            if (best.isError())
                return;
            if (value.isError()) {
                best = value;
                return;
            }
            if (!any || value.value > best.value)
                best.value = value.value;
            any = true;
        };
        if (peekIs(FormulaToken::Kind::Close))
            return best;
        do {
            int top = 0, left = 0, bottom = 0, right = 0;
            if (range(top, left, bottom, right)) {
                for (int row = top; row <= bottom; ++row)
                    for (int column = left; column <= right; ++column) {
                        const Cell& cell = evaluator.m_sheet.cell(row, column);
                        if (cell.kind == Cell::Kind::Number || cell.kind == Cell::Kind::Formula)
                            take(evaluator.valueAt(row, column));
                    }
            } else {
                take(additive());
            }
            if (malformed || !peekIs(FormulaToken::Kind::Comma))
                break;
            ++at;
        } while (true);
        return best;
    }

    // Numbers and formula results count in a range sum; texts do not.
    void addRangeCell(FormulaResult& total, int row, int column) {
        const Cell& cell = evaluator.m_sheet.cell(row, column);
        if (total.isError())
            return;
        if (cell.kind == Cell::Kind::Number) {
            total.value += cell.number;
        } else if (cell.kind == Cell::Kind::Formula) {
            total = applied(total, u'+', evaluator.valueAt(row, column));
        }
    }

    FormulaResult countIf() {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (!range(top, left, bottom, right) || !expect(FormulaToken::Kind::Comma) ||
            !peekIs(FormulaToken::Kind::Text)) {
            malformed = true;
            return failure(ValueError);
        }
        const Criterion criterion(tokens[at++].text);
        double count = 0;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                const Cell& cell = evaluator.m_sheet.cell(row, column);
                if (cell.kind == Cell::Kind::Number || cell.kind == Cell::Kind::Formula) {
                    const FormulaResult value = evaluator.valueAt(row, column);
                    if (!value.isError() && criterion.matchesNumber(value.value))
                        ++count;
                } else if (cell.kind == Cell::Kind::Text && criterion.matchesText(cell.text)) {
                    ++count;
                }
            }
        }
        return {count, QString()};
    }
};

FormulaResult FormulaEvaluator::evaluate(const QString& formula) {
    std::vector<FormulaToken> tokens;
    if (!FormulaLexer::tokenize(formula, tokens) || tokens.empty())
        return failure(NameError);
    Parser parser{*this, tokens};
    const FormulaResult result = parser.additive();
    if (parser.malformed || parser.at != tokens.size())
        return failure(NameError);
    return result;
}

FormulaResult FormulaEvaluator::valueAt(int row, int column) {
    const Cell& cell = m_sheet.cell(row, column);
    switch (cell.kind) {
    case Cell::Kind::Empty:
        return {};
    case Cell::Kind::Number:
        return {cell.number, QString()};
    case Cell::Kind::Text: {
        bool ok = false;
        const double value = cell.text.trimmed().toDouble(&ok);
        return ok ? FormulaResult{value, QString()} : failure(ValueError);
    }
    case Cell::Kind::Formula:
        if (m_depth == 0)
            m_topCell = QStringLiteral("R%1C%2").arg(row).arg(column);
        return evaluateCell(row, column);
    }
    return {};
}

FormulaResult FormulaEvaluator::evaluateCell(int row, int column) {
    const qint64 key = keyOf(row, column);
    if (const auto found = m_done.constFind(key); found != m_done.constEnd())
        return *found;
    // A circular reference shows 0, as the spreadsheet does after its warning.
    if (m_running.contains(key))
        return {};
    const DepthGuard guard(*this);
    m_running.insert(key);
    const FormulaResult result = evaluate(m_sheet.cell(row, column).text);
    m_running.remove(key);
    m_done.insert(key, result);
    return result;
}

} // namespace rostrix
