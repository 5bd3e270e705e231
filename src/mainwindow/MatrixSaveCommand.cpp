#include "mainwindow/MatrixSaveCommand.h"

#include "core/FileError.h"
#include "output/MatrixFileWriter.h"

#include <QDir>

namespace rostrix {

namespace {

const QString commandName = QStringLiteral("mnuMatrixSave_Click");

} // namespace

MatrixSaveCommand::MatrixSaveCommand(MainFormState& state, const ContestDocument& document,
                                     const FormServices& services)
    : m_state(state), m_document(document), m_services(services) {}

FileDialogRequest MatrixSaveCommand::saveRequest(const MainFormState& state,
                                                 const ContestInfo& texts) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Save the Matrix");
    request.filter = QStringLiteral("Matrix files (*.txt)|*.txt");
    request.defaultExtension = QStringLiteral("*.txt");
    request.proposedName = MatrixFileWriter::proposedFileName(texts);
    request.initialFolder = state.contestStartFolder(state.txtFileIO[0].text);
    request.overwritePrompt = true;
    return request;
}

QString MatrixSaveCommand::noMatrixStatus() {
    return QStringLiteral("There is no matrix to save yet: press Generate! first.");
}

QString MatrixSaveCommand::savedStatus(const QString& matrixFile, const QString& heatCardFile) {
    return QStringLiteral("Matrix saved as ") + QDir::toNativeSeparators(matrixFile) +
           QStringLiteral(" and ") + QDir::toNativeSeparators(heatCardFile);
}

bool MatrixSaveCommand::saveClicked() {
    if (!m_document.drawn().hasMatrix()) {
        m_state.setStatus(noMatrixStatus());
        return false;
    }
    const std::optional<QString> fileName = m_services.chooseFile(saveRequest(m_state, m_document.texts()));
    if (!fileName) {
        m_state.setStatus(FileError::cancelSelected().textFor(commandName));
        return false;
    }
    const MatrixSaveResult result =
        MatrixFileWriter::save(m_document.drawn(), m_document.texts(), *fileName, m_state);
    // The writer reports failures itself; a success is confirmed here.
    if (result.succeeded())
        m_state.setStatus(savedStatus(*fileName, result.heatCardPath));
    return result.succeeded();
}

} // namespace rostrix
