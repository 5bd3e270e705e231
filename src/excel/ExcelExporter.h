#pragma once

#include "core/ContestInfo.h"
#include "core/ExportChoices.h"
#include "core/FileError.h"
#include "core/GeneratedContest.h"
#include "core/MessageBoxService.h"
#include "core/StatusSink.h"
#include "excel/ExportProgress.h"
#include "scoring/Standings.h"

#include <QString>

namespace rostrix {

// How an export ended.
struct ExportResult {
    enum class Outcome { NoSheetChosen, Saved, Failed };

    Outcome outcome = Outcome::Failed;
    // Saved with the choice to show the workbook: the caller opens the file
    // with the desktop's default application.
    bool openSavedFile = false;
    QString fileName;
};

// The workbook export of the Excel command: builds the chosen sheets from
// the template beside the program, writes the .xlsx file and reports in the
// status line, the info log and message boxes.
class ExcelExporter {
public:
    ExcelExporter(MessageBoxService& messages, StatusSink& status)
        : m_messages(messages), m_status(status) {}

    void setProgressCallback(ExportProgressCallback callback) { m_callback = std::move(callback); }
    // The standings the score sheet is filled with; none leaves it for typing.
    void setStandings(const Standings* standings) { m_standings = standings; }

    // Exports to fileName with the template found in programFolder.
    ExportResult exportWorkbook(const GeneratedContest& contest, const ContestInfo& info,
                                const ExportChoices& choices, const QString& programFolder,
                                const QString& fileName);

    // The message shown when no sheet is chosen.
    static QString noSheetChosenText();
    // The workbook template an export reads from the program folder.
    static QString templatePath(const QString& programFolder);
    // Added to the failure message when the workbook is open in a spreadsheet
    // program.
    static QString fileOpenAdvice();

private:
    void reportFailure(const FileError& error, bool heldFile);
    void setOverall(int percent);

    MessageBoxService& m_messages;
    StatusSink& m_status;
    ExportProgressCallback m_callback;
    ExportProgress m_progress;
    const Standings* m_standings = nullptr;
};

} // namespace rostrix
