#include "mainwindow/ExcelCommand.h"

#include "excel/ExportFileName.h"

#include <QDir>

namespace rostrix {

ExcelCommand::ExcelCommand(MainFormState& state, const ContestDocument& document,
                           const FormServices& services, SpreadsheetExport& exporter)
    : m_state(state), m_document(document), m_services(services), m_exporter(exporter) {}

void ExcelCommand::detectAvailability() {
    m_state.ExcelAvailable = m_exporter.available();
}

QString ExcelCommand::noMatrixStatus() {
    return QStringLiteral("There is no matrix to export yet: press Generate! first.");
}

QString ExcelCommand::unavailableStatus() {
    return QStringLiteral("The workbook export is not available.");
}

QString ExcelCommand::openFailedStatus(const QString& fileName) {
    return QStringLiteral("The workbook was saved, but no program could be started to open ") +
           QDir::toNativeSeparators(fileName);
}

ExportResult ExcelCommand::clicked(ExcelProgressView* view) {
    if (!m_state.ExcelAvailable) {
        m_state.setStatus(unavailableStatus());
        return {};
    }
    if (!m_document.drawn().hasMatrix()) {
        m_state.setStatus(noMatrixStatus());
        return {};
    }
    const ContestInfo info = m_document.texts();
    const QString fileName = ExportFileName::make(m_state.txtFileIO[0].text, info);
    if (view != nullptr)
        view->open(caption(), waitMessage(), fileName);
    const ExportResult result = m_exporter.exportWorkbook(
        m_document.drawn(), info, m_state.settings.exportChoices, m_services.programFolder,
        fileName, [view](const ExportProgress& progress) {
            if (view != nullptr)
                view->showProgress(progress);
        });
    if (view != nullptr)
        view->close();
    if (result.outcome == ExportResult::Outcome::Saved && result.openSavedFile) {
        const QString saved = result.fileName.isEmpty() ? fileName : result.fileName;
        if (m_services.desktop == nullptr || !m_services.desktop->openFile(saved))
            m_state.setStatus(openFailedStatus(saved));
    }
    return result;
}

} // namespace rostrix
