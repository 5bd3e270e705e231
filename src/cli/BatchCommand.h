#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace rostrix {

// The batch program's command line: picks the command and prints usage.
class BatchCommand {
public:
    // arguments excludes the program name. Returns the exit status.
    static int run(const QStringList& arguments, QTextStream& out, QTextStream& err,
                   const QString& programFolder);

    static QString usage();
};

} // namespace rostrix
