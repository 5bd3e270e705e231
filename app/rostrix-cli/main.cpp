#include "cli/BatchCommand.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = rostrix::BatchCommand::run(QCoreApplication::arguments().mid(1), out, err,
                                                  QCoreApplication::applicationDirPath());
    out.flush();
    err.flush();
    return status;
}
