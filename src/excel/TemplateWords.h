#pragma once

#include <QString>
#include <QStringList>

namespace rostrix {

// A template line that cannot be used; the template parser adds the file
// name and line number to the problem.
struct TemplateLineError {
    QString problem;
};

// The words of one template line. Words are separated by blanks; a word in
// double quotes may hold blanks, with \" and \\ inside it standing for " and
// \; a word starting with "=" takes the rest of the line (a formula).
// Quoted words and formulas carry a mark so that "" stays a text and "=x"
// in quotes stays a text; bare() gives a word without its mark.
class TemplateWords {
public:
    // Throws TemplateLineError when a quoted text is not closed.
    static QStringList split(const QString& line);

    static bool isQuoted(const QString& word);
    static bool isFormula(const QString& word);
    static QString bare(const QString& word);

    // A number in the range given, or TemplateLineError naming what it is.
    static int wholeNumber(const QString& text, int minimum, int maximum, const QString& what);
    static double decimalNumber(const QString& text, double minimum, double maximum,
                                const QString& what);
};

} // namespace rostrix
