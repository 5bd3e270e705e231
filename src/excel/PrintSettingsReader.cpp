#include "excel/PrintSettingsReader.h"

#include "excel/TemplateWords.h"
#include "excel/Worksheet.h"

#include <QRegularExpression>

namespace rostrix {

namespace {

// Longest header or footer the spreadsheet accepts, in bytes.
constexpr qsizetype MaxHeaderLength = 255;
constexpr double MaxMarginInches = 10;
// Pages across or down a fitted sheet may span.
constexpr int MaxFitPages = 32767;

void requireCount(const QStringList& words, qsizetype minimum, qsizetype maximum,
                  const char* usage) {
    if (words.size() < minimum || words.size() > maximum)
        throw TemplateLineError{QStringLiteral("expected %1").arg(QLatin1String(usage))};
}

// The one plain word of a line, which must be one of the choices.
QString choiceOf(const QStringList& words, const QStringList& choices, const char* usage) {
    requireCount(words, 1, 1, usage);
    const QString word = words.first();
    if (TemplateWords::isQuoted(word) || !choices.contains(word))
        throw TemplateLineError{QStringLiteral("expected %1").arg(QLatin1String(usage))};
    return word;
}

void orientation(const QStringList& words, SheetPrintSetup& setup) {
    const QString word = choiceOf(
        words, {QStringLiteral("landscape"), QStringLiteral("portrait"), QStringLiteral("auto")},
        "print landscape, portrait or auto");
    if (word == QStringLiteral("landscape"))
        setup.orientation = SheetPrintSetup::Orientation::Landscape;
    else if (word == QStringLiteral("portrait"))
        setup.orientation = SheetPrintSetup::Orientation::Portrait;
    else
        setup.orientation = SheetPrintSetup::Orientation::Auto;
}

void paper(const QStringList& words, SheetPrintSetup& setup) {
    const QString word =
        choiceOf(words, {QStringLiteral("a4"), QStringLiteral("letter")}, "paper a4 or letter");
    setup.paper = word == QStringLiteral("a4") ? SheetPrintSetup::Paper::A4 : SheetPrintSetup::Paper::Letter;
}

void fit(const QStringList& words, SheetPrintSetup& setup) {
    requireCount(words, 2, 2, "fit WIDE TALL (pages, 0 for any number)");
    const int wide = TemplateWords::wholeNumber(words[0], 0, MaxFitPages, QStringLiteral("WIDE"));
    const int tall = TemplateWords::wholeNumber(words[1], 0, MaxFitPages, QStringLiteral("TALL"));
    if (wide == 0 && tall == 0)
        throw TemplateLineError{QStringLiteral("fit needs a number of pages across or down")};
    setup.fitToPages = true;
    setup.pagesWide = wide;
    setup.pagesTall = tall;
}

void repeat(const QStringList& words, SheetPrintSetup& setup) {
    requireCount(words, 1, 1, "repeat ROW or repeat FIRST:LAST");
    const QStringList rows = words[0].split(QLatin1Char(':'));
    if (rows.size() > 2 || TemplateWords::isQuoted(words[0]))
        throw TemplateLineError{QStringLiteral("expected repeat ROW or repeat FIRST:LAST")};
    const int first =
        TemplateWords::wholeNumber(rows.first(), 1, Worksheet::MaxRows, QStringLiteral("row"));
    const int last =
        TemplateWords::wholeNumber(rows.last(), 1, Worksheet::MaxRows, QStringLiteral("row"));
    if (last < first)
        throw TemplateLineError{QStringLiteral("the rows %1 are reversed").arg(words[0])};
    setup.repeatFirstRow = first;
    setup.repeatLastRow = last;
}

// A margin in inches from "0.5", "0.5in", "1.2cm" or "12mm".
double marginOf(const QString& word) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9.]+)(in|cm|mm)?$"));
    const auto match = pattern.match(word);
    const QString unit = match.captured(2);
    const double perInch = unit == QStringLiteral("cm")   ? 2.54
                           : unit == QStringLiteral("mm") ? 25.4
                                                          : 1.0;
    bool ok = false;
    const double inches = match.captured(1).toDouble(&ok) / perInch;
    if (!match.hasMatch() || !ok || inches > MaxMarginInches)
        throw TemplateLineError{
            QStringLiteral("a margin must be from 0 to 10 inches (25.4cm), not \"%1\"")
                .arg(TemplateWords::bare(word))};
    return inches;
}

void margins(const QStringList& words, SheetPrintSetup& setup) {
    requireCount(words, 4, 4, "margins LEFT RIGHT TOP BOTTOM");
    setup.leftMargin = marginOf(words[0]);
    setup.rightMargin = marginOf(words[1]);
    setup.topMargin = marginOf(words[2]);
    setup.bottomMargin = marginOf(words[3]);
}

void center(const QStringList& words, SheetPrintSetup& setup) {
    requireCount(words, 1, 2, "center horizontal, vertical or both");
    for (const QString& word : words) {
        if (word == QStringLiteral("horizontal"))
            setup.centerHorizontally = true;
        else if (word == QStringLiteral("vertical"))
            setup.centerVertically = true;
        else
            throw TemplateLineError{QStringLiteral("expected center horizontal, vertical or both")};
    }
}

void order(const QStringList& words, SheetPrintSetup& setup) {
    setup.printAcross = choiceOf(words, {QStringLiteral("across"), QStringLiteral("down")},
                                 "order across or down") == QStringLiteral("across");
}

QString headerText(const QStringList& words, const char* usage) {
    requireCount(words, 1, 1, usage);
    if (!TemplateWords::isQuoted(words.first()))
        throw TemplateLineError{QStringLiteral("expected %1").arg(QLatin1String(usage))};
    const QString text = TemplateWords::bare(words.first());
    // The file format counts the bytes of the UTF-8 text.
    if (text.toUtf8().size() > MaxHeaderLength)
        throw TemplateLineError{
            QStringLiteral("a header or footer is too long (at most %1 characters, fewer when "
                           "they are not plain letters)")
                .arg(MaxHeaderLength)};
    return text;
}

} // namespace

bool PrintSettingsReader::reads(const QString& command) {
    static const QStringList commands{
        QStringLiteral("print"),  QStringLiteral("paper"),   QStringLiteral("fit"),
        QStringLiteral("repeat"), QStringLiteral("margins"), QStringLiteral("center"),
        QStringLiteral("order"),  QStringLiteral("header"),  QStringLiteral("footer")};
    return commands.contains(command);
}

void PrintSettingsReader::read(const QString& command, const QStringList& words, SheetPrintSetup& setup) {
    if (command == QStringLiteral("print"))
        orientation(words, setup);
    else if (command == QStringLiteral("paper"))
        paper(words, setup);
    else if (command == QStringLiteral("fit"))
        fit(words, setup);
    else if (command == QStringLiteral("repeat"))
        repeat(words, setup);
    else if (command == QStringLiteral("margins"))
        margins(words, setup);
    else if (command == QStringLiteral("center"))
        center(words, setup);
    else if (command == QStringLiteral("order"))
        order(words, setup);
    else if (command == QStringLiteral("header"))
        setup.header = headerText(words, "header \"TEXT\"");
    else if (command == QStringLiteral("footer"))
        setup.footer = headerText(words, "footer \"TEXT\"");
}

} // namespace rostrix
