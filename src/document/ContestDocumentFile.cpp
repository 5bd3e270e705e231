/*
 * Opens and saves a contest file through ContestFile and marks the document saved only when that
 * succeeds, so a failed open or save leaves the document as it was.
 */
#include "document/ContestDocumentFile.h"

#include "contest/ContestFile.h"

namespace rostrix {

std::optional<QString> ContestDocumentFile::open(ContestDocument& document, const QString& path,
                                                 FileStamp* stamp) {
    std::variant<Contest, QString> loaded = ContestFile::load(path, stamp);
    if (const QString* problem = std::get_if<QString>(&loaded))
        return *problem;
    // reset counts a revision, so markSaved comes after it and takes that revision as the saved
    // one.
    document.reset(std::get<Contest>(std::move(loaded)));
    document.markSaved();
    return std::nullopt;
}

std::optional<QString> ContestDocumentFile::save(ContestDocument& document, const QString& path,
                                                 const Contest& contest,
                                                 const std::optional<FileStamp>& unchangedSince) {
    std::optional<QString> error = ContestFile::save(path, contest, unchangedSince);
    if (!error)
        document.markSaved();
    return error;
}

} // namespace rostrix
