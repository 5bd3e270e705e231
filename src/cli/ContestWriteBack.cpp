#include "cli/ContestWriteBack.h"

#include "cli/ExitCode.h"
#include "cli/RunFiles.h"
#include "core/WriteErrors.h"
#include "document/ContestDocumentFile.h"

namespace rostrix {

int ContestWriteBack::save(const Target& target, ContestDocument& document, QTextStream& note,
                           QTextStream& err) {
    const bool overItself = RunFiles::sameFile(target.outPath, target.contestPath);
    const std::optional<QString> error = ContestDocumentFile::save(
        document, target.outPath,
        overItself ? std::optional<FileStamp>(target.readStamp) : std::nullopt);
    if (overItself && error == WriteErrors::changedSinceRead().description) {
        err << QStringLiteral("rostrix-cli: cannot write \"%1\": the file changed after this run "
                              "read it (%2), so %3 were not written over it. Write them to "
                              "another file with --out FILE, or run again on the file as it is "
                              "now.")
                   .arg(target.outPath, FileStamp::changeText(FileStamp::ofFile(target.contestPath)),
                        target.what)
            << Qt::endl;
        return ExitCode::FileChanged;
    }
    if (error) {
        err << QStringLiteral("rostrix-cli: cannot write \"%1\": %2").arg(target.outPath, *error)
            << Qt::endl;
        return ExitCode::BadInput;
    }
    note << QStringLiteral("Contest saved to %1.").arg(target.outPath) << Qt::endl;
    return ExitCode::Success;
}

} // namespace rostrix
