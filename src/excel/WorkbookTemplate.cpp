#include "excel/WorkbookTemplate.h"

#include "core/FileErrorCause.h"
#include "core/TextFile.h"
#include "excel/ExportFailure.h"
#include "excel/PrintSettingsReader.h"
#include "excel/R1C1Formula.h"
#include "excel/TemplateWords.h"
#include "storage/TextLines.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace rostrix {

namespace {

// Error number of a template the program cannot use.
constexpr int MalformedTemplate = 1;
constexpr qsizetype MaxLineLength = 4096;

struct Place {
    int row = 0;
    int column = 0;
};

int columnNumber(const QString& letters) {
    int column = 0;
    for (const QChar c : letters) {
        column = column * 26 + (c.toUpper().unicode() - 'A' + 1);
        if (column > Worksheet::MaxColumns)
            return 0;
    }
    return column;
}

Place placeOf(const QString& reference) {
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]{1,3})([0-9]{1,7})$"));
    const auto match = pattern.match(reference);
    if (!match.hasMatch())
        throw TemplateLineError{QStringLiteral("\"%1\" is not a cell such as B5").arg(reference)};
    const int column = columnNumber(match.captured(1));
    const int row = match.captured(2).toInt();
    if (column < 1 || row < 1 || row > Worksheet::MaxRows)
        throw TemplateLineError{QStringLiteral("cell %1 lies outside a sheet").arg(reference)};
    if (column > WorkbookTemplate::MaxColumn || row > WorkbookTemplate::MaxRow)
        throw TemplateLineError{QStringLiteral("cell %1 lies outside the template area %2")
                                    .arg(reference, WorkbookTemplate::areaText())};
    return {row, column};
}

CellFormat::Align alignmentOf(const QString& value) {
    if (value == QStringLiteral("left"))
        return CellFormat::Align::Left;
    if (value == QStringLiteral("center"))
        return CellFormat::Align::Center;
    if (value == QStringLiteral("right"))
        return CellFormat::Align::Right;
    if (value == QStringLiteral("general"))
        return CellFormat::Align::General;
    throw TemplateLineError{QStringLiteral("align must be left, center, right or general")};
}

CellFormat::Border borderOf(const QString& value) {
    if (value == QStringLiteral("thin"))
        return CellFormat::Border::Thin;
    if (value == QStringLiteral("medium"))
        return CellFormat::Border::Medium;
    if (value == QStringLiteral("none"))
        return CellFormat::Border::None;
    throw TemplateLineError{QStringLiteral("border must be thin, medium or none")};
}

int colorOf(const QString& value) {
    static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const auto match = pattern.match(value);
    if (!match.hasMatch())
        throw TemplateLineError{QStringLiteral("fill must be a colour such as D9D9D9")};
    return match.captured(1).toInt(nullptr, 16);
}

CellFormat styleOf(const QStringList& words) {
    CellFormat format;
    for (const QString& word : words) {
        const QString attribute = TemplateWords::bare(word);
        const qsizetype equals = attribute.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? attribute : attribute.left(equals);
        QString value = equals < 0 ? QString() : attribute.mid(equals + 1);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        if (key == QStringLiteral("bold"))
            format.bold = true;
        else if (key == QStringLiteral("italic"))
            format.italic = true;
        else if (key == QStringLiteral("wrap"))
            format.wrap = true;
        else if (key == QStringLiteral("size"))
            format.fontSize = TemplateWords::decimalNumber(value, 1, 409, QStringLiteral("size"));
        else if (key == QStringLiteral("align"))
            format.align = alignmentOf(value);
        else if (key == QStringLiteral("border"))
            format.border = borderOf(value);
        else if (key == QStringLiteral("fill"))
            format.fillColor = colorOf(value);
        else if (key == QStringLiteral("numformat") && !value.isEmpty())
            format.numberFormat = value;
        else
            throw TemplateLineError{
                QStringLiteral("unknown style attribute \"%1\"").arg(attribute)};
    }
    return format;
}

bool isValidSheetName(const QString& name) {
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    return !name.isEmpty() && name.size() <= 31 && !name.contains(forbidden) &&
           !name.startsWith(QLatin1Char('\'')) && !name.endsWith(QLatin1Char('\''));
}

// Reads the lines of a template into a workbook.
class TemplateParser {
public:
    Workbook workbook;

    void line(const QStringList& words) {
        const QString command = TemplateWords::bare(words.first());
        const QStringList rest = words.mid(1);
        if (command == QStringLiteral("style"))
            style(rest);
        else if (command == QStringLiteral("sheet"))
            sheet(rest);
        else if (command == QStringLiteral("width"))
            width(rest);
        else if (command == QStringLiteral("height"))
            height(rest);
        else if (command == QStringLiteral("cell"))
            cell(rest);
        else if (command == QStringLiteral("break"))
            pageBreak(rest);
        else if (PrintSettingsReader::reads(command))
            PrintSettingsReader::read(command, rest, current().printSetup());
        else
            throw TemplateLineError{QStringLiteral("unknown command \"%1\"").arg(command)};
    }

private:
    void requireCount(const QStringList& words, int minimum, int maximum, const char* usage) {
        if (words.size() < minimum || words.size() > maximum)
            throw TemplateLineError{QStringLiteral("expected %1").arg(QLatin1String(usage))};
    }

    Worksheet& current() {
        if (m_sheetIndex < 0)
            throw TemplateLineError{QStringLiteral("a \"sheet\" line must come first")};
        return workbook.sheet(m_sheetIndex);
    }

    void style(const QStringList& words) {
        if (words.isEmpty() || TemplateWords::isQuoted(words.first()) ||
            words.first() == QStringLiteral("-"))
            throw TemplateLineError{QStringLiteral("expected style NAME ATTRIBUTES")};
        m_styles.insert(words.first(), styleOf(words.mid(1)));
    }

    void sheet(const QStringList& words) {
        requireCount(words, 1, 3, "sheet NAME [hidden] [landscape]");
        const QString name = TemplateWords::bare(words.first());
        if (!isValidSheetName(name))
            throw TemplateLineError{QStringLiteral("\"%1\" is not a usable sheet name").arg(name)};
        if (workbook.contains(name))
            throw TemplateLineError{
                QStringLiteral("the sheet \"%1\" is described twice").arg(name)};
        Worksheet& added = workbook.appendSheet(name);
        for (const QString& option : words.mid(1)) {
            if (option == QStringLiteral("hidden"))
                added.setHidden(true);
            else if (option == QStringLiteral("landscape"))
                added.printSetup().orientation = SheetPrintSetup::Orientation::Landscape;
            else
                throw TemplateLineError{QStringLiteral("unknown sheet option \"%1\"").arg(option)};
        }
        m_sheetIndex = workbook.sheetCount() - 1;
    }

    void width(const QStringList& words) {
        requireCount(words, 2, 2, "width COLUMN WIDTH");
        static const QRegularExpression letters(QStringLiteral("^[A-Za-z]+$"));
        const int column = words[0].contains(letters) ? columnNumber(words[0]) : 0;
        if (column < 1)
            throw TemplateLineError{
                QStringLiteral("\"%1\" is not a column such as B").arg(words[0])};
        if (column > WorkbookTemplate::MaxColumn)
            throw TemplateLineError{QStringLiteral("column %1 lies outside the template area %2")
                                        .arg(words[0], WorkbookTemplate::areaText())};
        current().setColumnWidth(
            column, TemplateWords::decimalNumber(words[1], 0, 255, QStringLiteral("width")));
    }

    void height(const QStringList& words) {
        requireCount(words, 2, 2, "height ROW HEIGHT");
        const int row = TemplateWords::wholeNumber(words[0], 1, WorkbookTemplate::MaxRow,
                                                   QStringLiteral("row"));
        current().setRowHeight(
            row, TemplateWords::decimalNumber(words[1], 0, 409, QStringLiteral("height")));
    }

    void pageBreak(const QStringList& words) {
        requireCount(words, 1, 1, "break ROW");
        current().setPageBreakAbove(
            TemplateWords::wholeNumber(words[0], 2, Worksheet::MaxRows, QStringLiteral("row")));
    }

    void cell(const QStringList& words) {
        requireCount(words, 2, 3, "cell CELL STYLE [VALUE]");
        Worksheet& target = current();
        const QStringList corners = words[0].split(QLatin1Char(':'));
        if (corners.size() > 2)
            throw TemplateLineError{QStringLiteral("\"%1\" is not a cell or range").arg(words[0])};
        const Place first = placeOf(corners.first());
        const Place last = placeOf(corners.last());
        if (last.row < first.row || last.column < first.column ||
            static_cast<qint64>(last.row - first.row + 1) * (last.column - first.column + 1) >
                10000)
            throw TemplateLineError{
                QStringLiteral("the range %1 is reversed or too large").arg(words[0])};
        const Cell value = valueOf(words);
        for (int row = first.row; row <= last.row; ++row)
            for (int column = first.column; column <= last.column; ++column)
                target.setCell(row, column, value);
    }

    Cell valueOf(const QStringList& words) const {
        Cell value;
        if (words[1] != QStringLiteral("-")) {
            const auto found = m_styles.constFind(words[1]);
            if (found == m_styles.constEnd())
                throw TemplateLineError{QStringLiteral("unknown style \"%1\"").arg(words[1])};
            value.format = *found;
        }
        if (words.size() < 3)
            return value;
        const QString& word = words[2];
        if (TemplateWords::isFormula(word)) {
            if (!R1C1Formula::toA1(TemplateWords::bare(word)))
                throw TemplateLineError{
                    QStringLiteral("the formula %1 uses what the export cannot "
                                   "write (use absolute references such as R5C2)")
                        .arg(TemplateWords::bare(word))};
            value.kind = Cell::Kind::Formula;
            value.text = TemplateWords::bare(word);
        } else if (TemplateWords::isQuoted(word)) {
            value.kind = TemplateWords::bare(word).isEmpty() ? Cell::Kind::Empty : Cell::Kind::Text;
            value.text = TemplateWords::bare(word);
        } else {
            value.kind = Cell::Kind::Number;
            value.number =
                TemplateWords::decimalNumber(word, -1e300, 1e300, QStringLiteral("a value"));
        }
        return value;
    }

    QHash<QString, CellFormat> m_styles;
    int m_sheetIndex = -1;
};

} // namespace

QString WorkbookTemplate::areaText() {
    QString lastColumn;
    for (int column = MaxColumn; column > 0; column = (column - 1) / 26)
        lastColumn.prepend(QChar(u'A' + (column - 1) % 26));
    return QStringLiteral("A1:%1%2").arg(lastColumn).arg(MaxRow);
}

QString WorkbookTemplate::pathIn(const QString& programFolder) {
    if (programFolder.isEmpty())
        return fileName();
    return QDir(programFolder).filePath(fileName());
}

QStringList WorkbookTemplate::requiredSheets() {
    return {QStringLiteral("MASTER_ROUND"), QStringLiteral("MASTER_SCORE"),
            QStringLiteral("MASTER_HEAT")};
}

Workbook WorkbookTemplate::load(const QString& path) {
    auto text = TextFile::readText(path);
    if (auto* error = std::get_if<FileError>(&text))
        // The file the program ships with: its cause's short name and the
        // path say enough; the advice on choosing another file does not fit.
        throw ExportFailure(error->number, FileErrorCause::shortDescription(*error) +
                                               QStringLiteral(": ") +
                                               QDir::toNativeSeparators(path));
    return parse(std::get<QString>(text), QFileInfo(path).fileName());
}

Workbook WorkbookTemplate::parse(const QString& text, const QString& sourceName) {
    TemplateParser parser;
    const QStringList lines = TextLines::split(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        try {
            if (line.size() > MaxLineLength)
                throw TemplateLineError{QStringLiteral("the line is too long")};
            parser.line(TemplateWords::split(line));
        } catch (const TemplateLineError& error) {
            throw ExportFailure(MalformedTemplate,
                                QStringLiteral("The workbook template %1, line %2: %3.")
                                    .arg(sourceName)
                                    .arg(i + 1)
                                    .arg(error.problem));
        }
    }
    for (const QString& required : requiredSheets())
        if (!parser.workbook.contains(required))
            throw ExportFailure(MalformedTemplate,
                                QStringLiteral("The workbook template %1 has no sheet %2.")
                                    .arg(sourceName, required));
    return std::move(parser.workbook);
}

} // namespace rostrix
