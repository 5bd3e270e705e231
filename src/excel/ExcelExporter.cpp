#include "excel/ExcelExporter.h"

#include "core/FileError.h"
#include "excel/ContestWorkbookBuilder.h"
#include "excel/ExportFailure.h"
#include "excel/WorkbookTemplate.h"
#include "excel/XlsxWorkbookWriter.h"

#include <optional>

namespace rostrix {

namespace {

const QString ProcedureName = QStringLiteral("Export2Excel");
const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString ExcelExporter::noSheetChosenText() {
    return QStringLiteral("All of the MS Excel Sheet options are disabled. Go to the Configuration "
                          "screen (F3) and select at least one sheet option to use this feature.");
}

QString ExcelExporter::templatePath(const QString& programFolder) {
    return WorkbookTemplate::pathIn(programFolder);
}

QString ExcelExporter::fileOpenAdvice() {
    return CrLf + CrLf +
           QStringLiteral("If the file is open in Excel, close MS Excel and regenerate the Excel "
                          "file by") +
           CrLf + QStringLiteral("clicking the MS Excel button on the main window.");
}

void ExcelExporter::setOverall(int percent) {
    m_progress.overallPercent = percent;
    if (m_callback)
        m_callback(m_progress);
}

ExportResult ExcelExporter::exportWorkbook(const GeneratedContest& contest, const ContestInfo& info,
                                           const ExportChoices& choices,
                                           const QString& programFolder, const QString& fileName) {
    ExportResult result;
    result.fileName = fileName;
    if (!choices.anySheet()) {
        m_messages.show({noSheetChosenText()});
        result.outcome = ExportResult::Outcome::NoSheetChosen;
        return result;
    }
    std::optional<FileError> failure;
    bool heldFile = false;
    try {
        Workbook workbook = WorkbookTemplate::load(WorkbookTemplate::pathIn(programFolder));
        ContestWorkbookBuilder builder(contest, info, choices);
        builder.setStandings(m_standings);
        builder.setProgressCallback([this](const ExportProgress& progress) {
            m_progress = progress;
            if (m_callback)
                m_callback(progress);
            m_status.processEvents();
        });
        builder.build(workbook);
        XlsxWorkbookWriter::write(workbook, fileName);
    } catch (const ExportFailure& exportFailure) {
        failure = exportFailure.error();
        heldFile = exportFailure.isHeldFile();
    } catch (const std::bad_alloc&) {
        failure = FileError{7, QStringLiteral("Out of memory")};
    } catch (const std::exception&) {
        failure = FileError::applicationDefined();
    }
    if (failure) {
        reportFailure(*failure, heldFile);
        setOverall(100);
        result.outcome = ExportResult::Outcome::Failed;
        return result;
    }
    setOverall(100);
    const QString saved = QStringLiteral("Excel File created. Saved as: ") + fileName;
    m_status.appendInfo(CrLf + CrLf + saved);
    m_status.showInfoEnd();
    m_status.setStatus(saved);
    result.outcome = ExportResult::Outcome::Saved;
    result.openSavedFile = choices.showWorkbook;
    return result;
}

void ExcelExporter::reportFailure(const FileError& error, bool heldFile) {
    const QString text = error.textFor(ProcedureName);
    m_status.setStatus(text);
    MessageRequest request;
    // Closing the spreadsheet program mends only a file it holds open, not a
    // missing folder or a full disk.
    request.text = heldFile ? text + fileOpenAdvice() : text;
    request.icon = MessageIcon::Exclamation;
    request.systemModal = true;
    m_messages.show(request);
}

} // namespace rostrix
