#include "ui/widgets/ProgramIcons.h"

#include <QMap>

// The icons are compiled into this static library; naming the resource here
// keeps the linker from dropping it.
static void initialiseIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace rostrix {

QString ProgramIcons::resourcePath(const QString& key) {
    static const QMap<QString, QString> files = {
        {QStringLiteral("New"), QStringLiteral("new")},
        {QStringLiteral("Open"), QStringLiteral("open")},
        {QStringLiteral("Save"), QStringLiteral("save")},
        {QStringLiteral("Print"), QStringLiteral("print")},
        {QStringLiteral("Cut"), QStringLiteral("cut")},
        {QStringLiteral("Copy"), QStringLiteral("copy")},
        {QStringLiteral("Paste"), QStringLiteral("paste")},
        {QStringLiteral("Options"), QStringLiteral("options")},
        {QStringLiteral("About"), QStringLiteral("about")},
        {QStringLiteral("Rostrix"), QStringLiteral("rostrix")},
    };
    const QString file = files.value(key);
    return file.isEmpty() ? QString() : QStringLiteral(":/icons/") + file + QStringLiteral(".svg");
}

QIcon ProgramIcons::toolbarIcon(const QString& key) {
    static const bool loaded = (initialiseIconResources(), true);
    Q_UNUSED(loaded);
    const QString path = key == QStringLiteral("Rostrix") ? QString() : resourcePath(key);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QIcon ProgramIcons::applicationIcon() {
    static const bool loaded = (initialiseIconResources(), true);
    Q_UNUSED(loaded);
    return QIcon(resourcePath(QStringLiteral("Rostrix")));
}

} // namespace rostrix
