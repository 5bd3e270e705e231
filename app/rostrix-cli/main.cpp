#include "cli/BatchCommand.h"
#include "cli/TerminalSafeDevice.h"
#include "paper/PdfRenderer.h"
#include "storage/ProgramDataFolder.h"

#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#ifdef ROSTRIX_WITH_PDF
#include "paper/widgets/QtPdfRenderer.h"

#include <QGuiApplication>
#endif

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

#ifdef ROSTRIX_WITH_PDF
// PDF pages need fonts, which need a graphical application; without a
// display it runs on Qt's offscreen platform.
std::unique_ptr<QCoreApplication> graphicalApplication(int& argc, char* argv[]) {
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool display =
        qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (!platformChosen && !display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
#endif

} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = argumentsOf(argc, argv);
    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<rostrix::PdfRenderer> pdf;
#ifdef ROSTRIX_WITH_PDF
    if (rostrix::BatchCommand::wantsPdf(arguments)) {
        application = graphicalApplication(argc, argv);
        pdf = std::make_unique<rostrix::QtPdfRenderer>();
    }
#endif
    if (!application)
        application = std::make_unique<QCoreApplication>(argc, argv);
    // Names from rosters and contest files reach the terminal only with
    // their control characters made visible.
    rostrix::TerminalSafeDevice outDevice(stdout);
    rostrix::TerminalSafeDevice errDevice(stderr);
    QTextStream out(&outDevice);
    QTextStream err(&errDevice);
    const int status = rostrix::BatchCommand::run(
        QCoreApplication::arguments().mid(1), out, err,
        rostrix::ProgramDataFolder::locateFromEnvironment(QCoreApplication::applicationDirPath()),
        pdf.get());
    out.flush();
    err.flush();
    return status;
}
