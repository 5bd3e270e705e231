#include "mainwindow/ToolbarModel.h"

#include <QPair>

namespace rostrix {

const QList<ToolbarButton>& ToolbarModel::buttons() {
    static const QList<ToolbarButton> all = {
        {QStringLiteral("New")}, {QStringLiteral("Open")},    {QStringLiteral("Save")},
        {QString(), true},       {QStringLiteral("Print")},   {QString(), true},
        {QStringLiteral("Cut")}, {QStringLiteral("Copy")},    {QStringLiteral("Paste")},
        {QString(), true},       {QStringLiteral("Options")},
    };
    return all;
}

QString ToolbarModel::menuItemFor(const QString& key) {
    // Compared in this order; the first equal key wins.
    static const QList<QPair<QString, QString>> routes = {
        {QStringLiteral("New"), QStringLiteral("mnuFileNew")},
        {QStringLiteral("Open"), QStringLiteral("mnuFileOpen")},
        {QStringLiteral("Save"), QStringLiteral("mnuFileSave")},
        {QStringLiteral("Print"), QStringLiteral("mnuFilePrint")},
        {QStringLiteral("Cut"), QStringLiteral("mnuEditCut")},
        {QStringLiteral("Copy"), QStringLiteral("mnuEditCopy")},
        {QStringLiteral("Paste"), QStringLiteral("mnuEditPaste")},
        {QStringLiteral("Options"), QStringLiteral("mnuViewOptions")},
    };
    for (const auto& route : routes)
        if (route.first == key)
            return route.second;
    return {};
}

} // namespace rostrix
