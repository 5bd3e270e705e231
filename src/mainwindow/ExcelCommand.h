#pragma once

#include "document/ContestDocument.h"
#include "excel/ExportProgress.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/SpreadsheetExport.h"

namespace rostrix {

// The progress window of an export, as the command drives it.
class ExcelProgressView {
public:
    virtual ~ExcelProgressView() = default;
    virtual void open(const QString& caption, const QString& message, const QString& fileName) = 0;
    virtual void showProgress(const ExportProgress& progress) = 0;
    virtual void close() = 0;
};

// The "MS Excel" command: names the workbook after the matrix folder and the
// contest, opens the progress window, runs the export with the window's
// bars fed by its progress, closes the window and, when the user chose so,
// opens the saved workbook with the desktop's default application.
class ExcelCommand {
public:
    ExcelCommand(MainFormState& state, const ContestDocument& document,
                 const FormServices& services, SpreadsheetExport& exporter);

    // ExcelAvailable follows whether the export can run.
    void detectAvailability();

    // cmdExportExcel_Click. The view may be nullptr (no progress shown).
    ExportResult clicked(ExcelProgressView* view);

    static QString caption() { return QStringLiteral("Generating Excel Spread Sheet"); }
    static QString waitMessage() {
        return QStringLiteral("Please wait.\r\n\r\nGenerating Exel WorkBook");
    }
    static QString noMatrixStatus();
    static QString unavailableStatus();
    static QString openFailedStatus(const QString& fileName);

private:
    MainFormState& m_state;
    const ContestDocument& m_document;
    const FormServices& m_services;
    SpreadsheetExport& m_exporter;
};

} // namespace rostrix
