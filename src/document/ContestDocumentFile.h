#pragma once

#include "contest/Contest.h"
#include "core/FileStamp.h"
#include "document/ContestDocument.h"

#include <QString>
#include <optional>

namespace rostrix {

// Opens a contest file into the document and saves the document's contest
// to one: the document then knows it holds nothing its file does not.
class ContestDocumentFile {
public:
    // The document starts afresh from the file (nothing to undo, nothing
    // unsaved); stamp, when given, receives what the file held. The reason
    // when the file cannot be opened; the document is then unchanged.
    static std::optional<QString> open(ContestDocument& document, const QString& path,
                                       FileStamp* stamp = nullptr);
    // Writes `contest` (the document's, as the window completes it with its
    // texts and roster) to path; with `unchangedSince` only when the file
    // still holds what it held then. The reason when it was not written;
    // else the document's contest counts as saved.
    static std::optional<QString> save(ContestDocument& document, const QString& path,
                                       const Contest& contest,
                                       const std::optional<FileStamp>& unchangedSince = std::nullopt);
    static std::optional<QString> save(ContestDocument& document, const QString& path,
                                       const std::optional<FileStamp>& unchangedSince = std::nullopt) {
        return save(document, path, document.contest(), unchangedSince);
    }
};

} // namespace rostrix
