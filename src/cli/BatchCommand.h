#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace rostrix {

class PdfRenderer;

// The batch program's command line: picks the command and prints usage.
class BatchCommand {
public:
    // arguments excludes the program name. Returns the exit status. Without
    // a PDF renderer, --pdf is refused.
    static int run(const QStringList& arguments, QTextStream& out, QTextStream& err,
                   const QString& programFolder, const PdfRenderer* pdf = nullptr);

    // Whether the arguments ask for a PDF file (the program then starts its
    // font and painting support first).
    static bool wantsPdf(const QStringList& arguments);

    static QString usage();

private:
    // "files": each shipped file with the place it was found or missed.
    static int listDataFiles(QTextStream& out, const QString& programFolder);
};

} // namespace rostrix
