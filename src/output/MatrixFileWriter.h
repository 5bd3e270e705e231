#pragma once

#include "core/ContestInfo.h"
#include "core/FileSystemCalls.h"
#include "core/GeneratedContest.h"
#include "core/StatusSink.h"

#include <QString>
#include <optional>

namespace rostrix {

// What a save of the matrix left behind, so the caller can show it.
struct MatrixSaveResult {
    bool matrixFileWritten = false;
    bool heatCardFileWritten = false;
    QString roundCardText;            // written to the matrix file (empty when the build failed)
    QString heatCardText;             // written to the heat-card file; the info log shows it
    QString heatCardPath;             // where the heat cards went (or were meant to go)
    std::optional<QString> errorText; // the status-line text of a failure

    bool succeeded() const { return matrixFileWritten && heatCardFileWritten; }
};

// Saves the generated matrix as two UTF-8 text files with CR LF line ends:
// the round cards with the file gap, and beside it the heat cards. Both are
// written through temporary files and put in place together.
class MatrixFileWriter {
public:
    // Name used in the status-line error text for failures outside the builders.
    static QString procedureName() { return QStringLiteral("SaveMatrix"); }

    // The name the save dialog proposes: contest name, "-", class and
    // "-Matrix.txt". Path separators in the texts become "_" so the name
    // stays a plain file name.
    static QString proposedFileName(const ContestInfo& info);

    // The heat-card file beside a matrix file: a name ending in "-Matrix.txt"
    // loses that ending, any other loses its extension (if it has one); then
    // "-Heat Card.txt" is appended. The folder never changes.
    static QString heatCardFileName(const QString& matrixFileName);

    // Writes the matrix file and the heat-card file together: both are
    // replaced or neither is. The info log gets the round cards once they
    // are built and the heat cards once their file could be written (or
    // failed on its own); a failure puts its error text, under the name of
    // the step it belongs to, in the status line. calls are the file steps
    // (the system's, unless a test makes one fail).
    static MatrixSaveResult save(const GeneratedContest& contest, const ContestInfo& info,
                                 const QString& fileName, StatusSink& sink,
                                 FileSystemCalls& calls = FileSystemCalls::system());
};

} // namespace rostrix
