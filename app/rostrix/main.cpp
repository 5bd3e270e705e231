#include "roster/widgets/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rostrix V2"));
    rostrix::MainWindow window;
    window.load();
    window.show();
    return QApplication::exec();
}
