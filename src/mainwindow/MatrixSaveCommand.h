#pragma once

#include "document/ContestDocument.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"

namespace rostrix {

// "Save Matrix": asks for the matrix text file's name and writes it with the
// heat-card file beside it. Before any generation nothing is asked and the
// status line says there is no matrix yet; the matrix is always read within
// its own bounds, whatever the parameter fields say now.
class MatrixSaveCommand {
public:
    MatrixSaveCommand(MainFormState& state, const ContestDocument& document,
                      const FormServices& services);

    // mnuMatrixSave_Click. True when both files were written.
    bool saveClicked();

    static FileDialogRequest saveRequest(const MainFormState& state, const ContestInfo& texts);
    static QString noMatrixStatus();
    static QString savedStatus(const QString& matrixFile, const QString& heatCardFile);

private:
    MainFormState& m_state;
    const ContestDocument& m_document;
    const FormServices& m_services;
};

} // namespace rostrix
