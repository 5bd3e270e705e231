#pragma once

#include "core/ContestInfo.h"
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
// the round cards with the file gap, and beside it the heat cards. Each file
// is written through a temporary file and renamed into place.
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

    // Writes the matrix file and then the heat-card file. The info log gets
    // the round cards and then the heat cards as each is built; a failure
    // puts its error text in the status line and stops. A round-card failure
    // writes neither file; a heat-card failure keeps the matrix file.
    static MatrixSaveResult save(const GeneratedContest& contest, const ContestInfo& info,
                                 const QString& fileName, StatusSink& sink);
};

} // namespace rostrix
