#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace rostrix {

class PdfRenderer;

// The batch program's command line: picks the command from CommandTable and
// runs it, or prints the overview.
class BatchCommand {
public:
    // arguments excludes the program name. Returns the exit status. Without
    // a PDF renderer, --pdf is refused.
    static int run(const QStringList& arguments, QTextStream& out, QTextStream& err,
                   const QString& programFolder, const PdfRenderer* pdf = nullptr);

    // Whether the arguments ask for a PDF file (the program then starts its
    // font and painting support first).
    static bool wantsPdf(const QStringList& arguments);

    // The overview of every command.
    static QString usage();
};

} // namespace rostrix
