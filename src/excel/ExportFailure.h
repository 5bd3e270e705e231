#pragma once

#include "core/FileError.h"

#include <QString>
#include <stdexcept>

namespace rostrix {

// Ends a workbook export at the failing step; the exporter turns it into the
// error text of the status line and the message box.
class ExportFailure : public std::runtime_error {
public:
    explicit ExportFailure(FileError error)
        : std::runtime_error("workbook export failed"), m_error(std::move(error)) {}
    ExportFailure(int number, const QString& description)
        : ExportFailure(FileError{number, description}) {}

    const FileError& error() const { return m_error; }
    // Whether the failure is a file another program holds open, the one
    // failure closing that program mends.
    bool isHeldFile() const { return m_heldFile; }

    // A save refused because a spreadsheet program has the file open.
    static ExportFailure heldFile(const QString& description) {
        ExportFailure failure(FailedOperation, description);
        failure.m_heldFile = true;
        return failure;
    }

    // The number the spreadsheet reports for a failed operation.
    static constexpr int FailedOperation = 1004;

private:
    FileError m_error;
    bool m_heldFile = false;
};

} // namespace rostrix
