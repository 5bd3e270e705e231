#include "mainwindow/widgets/QtClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rostrix {

void QtClipboardService::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboardService::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboardService::text() const {
    return QGuiApplication::clipboard()->text();
}

} // namespace rostrix
