#include "excel/XlsxWorkbookWriter.h"

#include "core/FileErrorCause.h"
#include "core/TextFile.h"
#include "core/WriteErrors.h"
#include "excel/ExportFailure.h"
#include "excel/FormulaEvaluator.h"
#include "excel/PrintEstimate.h"
#include "excel/R1C1Formula.h"
#include "excel/XlsxPackageCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

namespace rostrix {

namespace {

// The most manual row breaks a sheet may hold.
constexpr std::size_t MaxPageBreaks = 1023;
// The spreadsheet's paper codes.
constexpr uint8_t PaperLetter = 1;
constexpr uint8_t PaperA4 = 9;

// A failure of the file itself, numbered by its cause.
[[noreturn]] void failWrite(const QString& path, const FileError& error) {
    throw ExportFailure(error.number, QStringLiteral("Cannot save %1: %2")
                                          .arg(QDir::toNativeSeparators(path), error.description));
}

[[noreturn]] void failSave(const QString& path, const QString& reason) {
    throw ExportFailure(
        ExportFailure::FailedOperation,
        QStringLiteral("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

FileError incompleteWorkbook(const QString& problem) {
    return FileErrorCause::explained(
        FileError::deviceIoError(),
        QStringLiteral("the new workbook came out incomplete (%1), so it was not saved and the "
                       "old file is unchanged.")
            .arg(problem),
        QStringLiteral("The disk may be full: free some space or save to another drive."));
}

uint8_t alignmentOf(CellFormat::Align align) {
    switch (align) {
    case CellFormat::Align::Left:
        return LXW_ALIGN_LEFT;
    case CellFormat::Align::Center:
        return LXW_ALIGN_CENTER;
    case CellFormat::Align::Right:
        return LXW_ALIGN_RIGHT;
    case CellFormat::Align::General:
        break;
    }
    return LXW_ALIGN_NONE;
}

// One libxlsxwriter workbook being written, with its formats.
class XlsxFile {
public:
    XlsxFile(const QString& path, const QString& target)
        : m_target(target), m_partsFolder(QFile::encodeName(QFileInfo(path).absolutePath())) {
        const QByteArray name = QFile::encodeName(path);
        // The library builds every part in a temporary file first. Those go
        // beside the workbook, on the disk the save is checked on, instead
        // of into the system's temporary folder, which may be full or small.
        lxw_workbook_options options{};
        options.tmpdir = m_partsFolder.data();
        m_book = workbook_new_opt(name.constData(), &options);
        if (!m_book)
            failSave(target, QStringLiteral("the file cannot be created"));
    }
    ~XlsxFile() {
        // A workbook abandoned on a failure is freed without being written.
        if (m_book)
            lxw_workbook_free(m_book);
    }
    XlsxFile(const XlsxFile&) = delete;
    XlsxFile& operator=(const XlsxFile&) = delete;

    void addSheet(const Worksheet& sheet, bool active) {
        const QByteArray name = sheet.name().toUtf8();
        lxw_worksheet* target = workbook_add_worksheet(m_book, name.constData());
        if (!target)
            failSave(m_target,
                     QStringLiteral("the sheet name \"%1\" is not allowed").arg(sheet.name()));
        if (active)
            worksheet_activate(target);
        if (sheet.isHidden())
            worksheet_hide(target);
        writeSizes(sheet, target);
        writePageSetup(sheet, target);
        writeCells(sheet, target);
        writeBreaks(sheet, target);
    }

    void close() {
        // workbook_close frees the workbook whatever its result.
        errno = 0;
        const lxw_error result = workbook_close(m_book);
        const int systemError = errno;
        m_book = nullptr;
        // A file the library could not write (a full disk) says so by cause.
        if (result != LXW_NO_ERROR && systemError != 0)
            failWrite(m_target, WriteErrors::forErrorNumber(systemError));
        check(result);
    }

private:
    void check(lxw_error result) {
        if (result != LXW_NO_ERROR)
            failSave(m_target, QString::fromUtf8(lxw_strerror(result)));
    }

    lxw_format* formatFor(const CellFormat& format) {
        if (format.isPlain())
            return nullptr;
        // A workbook uses a handful of formats: a short list searched in
        // order is quicker than building a key for every cell.
        for (const auto& [known, made] : m_formats)
            if (known == format)
                return made;
        lxw_format* made = workbook_add_format(m_book);
        if (format.bold)
            format_set_bold(made);
        if (format.italic)
            format_set_italic(made);
        if (format.wrap)
            format_set_text_wrap(made);
        if (format.fontSize > 0)
            format_set_font_size(made, format.fontSize);
        if (format.align != CellFormat::Align::General)
            format_set_align(made, alignmentOf(format.align));
        if (format.border != CellFormat::Border::None)
            format_set_border(made, format.border == CellFormat::Border::Thin ? LXW_BORDER_THIN
                                                                              : LXW_BORDER_MEDIUM);
        if (format.fillColor >= 0)
            format_set_bg_color(made, static_cast<lxw_color_t>(format.fillColor));
        if (!format.numberFormat.isEmpty())
            format_set_num_format(made, format.numberFormat.toUtf8().constData());
        m_formats.emplace_back(format, made);
        return made;
    }

    void writeSizes(const Worksheet& sheet, lxw_worksheet* target) {
        const int columns = sheet.columnCount();
        for (int column = 1; column <= columns; ++column)
            if (const double width = sheet.columnWidth(column); width > 0)
                check(worksheet_set_column(target, static_cast<lxw_col_t>(column - 1),
                                           static_cast<lxw_col_t>(column - 1), width, nullptr));
        for (int row = 1; row <= sheet.rowCount(); ++row)
            if (const double height = sheet.rowHeight(row); height > 0)
                check(worksheet_set_row(target, static_cast<lxw_row_t>(row - 1), height, nullptr));
    }

    void writeCells(const Worksheet& sheet, lxw_worksheet* target) {
        FormulaEvaluator evaluator(sheet);
        const int columns = sheet.columnCount();
        for (int row = 1; row <= sheet.rowCount(); ++row) {
            for (int column = 1; column <= columns; ++column) {
                const Cell& cell = sheet.cell(row, column);
                if (!cell.isBlank())
                    writeCell(cell, row, column, evaluator, target);
            }
        }
    }

    void writeCell(const Cell& cell, int row, int column, FormulaEvaluator& evaluator,
                   lxw_worksheet* target) {
        const auto r = static_cast<lxw_row_t>(row - 1);
        const auto c = static_cast<lxw_col_t>(column - 1);
        lxw_format* format = formatFor(cell.format);
        switch (cell.kind) {
        case Cell::Kind::Empty:
            check(worksheet_write_blank(target, r, c, format));
            break;
        case Cell::Kind::Text:
            check(worksheet_write_string(target, r, c, cell.text.toUtf8().constData(), format));
            break;
        case Cell::Kind::Number:
            check(worksheet_write_number(target, r, c, cell.number, format));
            break;
        case Cell::Kind::Formula: {
            const std::optional<QString> a1 = R1C1Formula::toA1(cell.text);
            if (!a1)
                failSave(m_target,
                         QStringLiteral("the formula %1 cannot be written").arg(cell.text));
            const QByteArray formula = a1->toUtf8();
            const FormulaResult result = evaluator.valueAt(row, column);
            if (result.isError())
                check(worksheet_write_formula_str(target, r, c, formula.constData(), format,
                                                  result.error.toUtf8().constData()));
            else
                check(worksheet_write_formula_num(target, r, c, formula.constData(), format,
                                                  result.value));
            break;
        }
        }
    }

    void writePageSetup(const Worksheet& sheet, lxw_worksheet* target) {
        const SheetPrintSetup& setup = sheet.printSetup();
        if (PrintEstimate::printsLandscape(sheet))
            worksheet_set_landscape(target);
        else if (setup.orientation != SheetPrintSetup::Orientation::Default)
            worksheet_set_portrait(target);
        if (setup.paper != SheetPrintSetup::Paper::Default)
            worksheet_set_paper(target,
                                setup.paper == SheetPrintSetup::Paper::A4 ? PaperA4 : PaperLetter);
        // Negative margins keep libxlsxwriter's defaults.
        if (setup.hasMargins())
            worksheet_set_margins(target, setup.leftMargin, setup.rightMargin, setup.topMargin,
                                  setup.bottomMargin);
        if (const auto percent = PrintEstimate::fixedScalePercent(sheet))
            worksheet_set_print_scale(target, static_cast<uint16_t>(*percent));
        else if (setup.fitToPages)
            worksheet_fit_to_pages(target, static_cast<uint16_t>(setup.pagesWide),
                                   static_cast<uint16_t>(setup.pagesTall));
        if (setup.hasRepeatRows())
            check(worksheet_repeat_rows(target, static_cast<lxw_row_t>(setup.repeatFirstRow - 1),
                                        static_cast<lxw_row_t>(setup.repeatLastRow - 1)));
        if (setup.centerHorizontally)
            worksheet_center_horizontally(target);
        if (setup.centerVertically)
            worksheet_center_vertically(target);
        if (setup.printAcross)
            worksheet_print_across(target);
        if (!setup.header.isEmpty())
            check(worksheet_set_header(target, setup.header.toUtf8().constData()));
        if (!setup.footer.isEmpty())
            check(worksheet_set_footer(target, setup.footer.toUtf8().constData()));
    }

    void writeBreaks(const Worksheet& sheet, lxw_worksheet* target) {
        if (sheet.pageBreaks().empty())
            return;
        // Zero-based row numbers of the rows below each break, ended by 0.
        std::vector<lxw_row_t> breaks;
        for (int row : sheet.pageBreaks())
            if (breaks.size() < MaxPageBreaks)
                breaks.push_back(static_cast<lxw_row_t>(row - 1));
        breaks.push_back(0);
        check(worksheet_set_h_pagebreaks(target, breaks.data()));
    }

    lxw_workbook* m_book = nullptr;
    QString m_target;
    QByteArray m_partsFolder;
    std::vector<std::pair<CellFormat, lxw_format*>> m_formats;
};

int firstShownSheet(const Workbook& workbook) {
    for (int i = 0; i < workbook.sheetCount(); ++i)
        if (!workbook.sheet(i).isHidden())
            return i;
    return -1;
}

} // namespace

bool XlsxWorkbookWriter::isHeldByAnotherProgram(const QString& path) {
    // Spreadsheet programs mark a workbook they have open with a lock file
    // beside it: LibreOffice ".~lock.NAME#", Excel "~$NAME" (for longer
    // names with the first two characters replaced).
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString name = target.fileName();
    const QString locks[] = {QStringLiteral(".~lock.") + name + QLatin1Char('#'),
                             QStringLiteral("~$") + name, QStringLiteral("~$") + name.mid(2)};
    for (const QString& lock : locks)
        if (QFileInfo(folder.filePath(lock)).isFile())
            return true;
    return false;
}

void XlsxWorkbookWriter::write(const Workbook& workbook, const QString& path) {
    const int active = firstShownSheet(workbook);
    if (active < 0)
        failSave(path, QStringLiteral("a workbook needs at least one visible sheet"));
    if (const auto error = SafeFileWriter().checkTarget(path))
        failWrite(path, *error);
    if (isHeldByAnotherProgram(path))
        throw ExportFailure(ExportFailure::heldFile(
            QStringLiteral("Cannot save %1: the file is open in another program.")
                .arg(QDir::toNativeSeparators(path))));

    const auto produce = [&](const QString& temporaryPath) -> std::optional<FileError> {
        XlsxFile file(temporaryPath, path);
        for (int i = 0; i < workbook.sheetCount(); ++i)
            file.addSheet(workbook.sheet(i), i == active);
        file.close();
        // A part the library could not write whole leaves no error behind:
        // the package is read back, and the old workbook stays unless the
        // new one is complete.
        if (const auto problem = XlsxPackageCheck::problemIn(temporaryPath))
            return incompleteWorkbook(*problem);
        return std::nullopt;
    };
    if (const auto error = TextFile::writeAtomicallyWith(path, produce))
        failWrite(path, *error);
}

} // namespace rostrix
