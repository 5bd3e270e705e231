#include "mainwindow/widgets/MainToolBar.h"

#include "mainwindow/ToolbarModel.h"

#include <QAction>
#include <QIcon>
#include <QMap>
#include <QStyle>

namespace rostrix {

namespace {

QIcon iconFor(const QString& key, QStyle* style) {
    struct IconChoice {
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    static const QMap<QString, IconChoice> icons = {
        {QStringLiteral("New"), {"document-new", QStyle::SP_FileIcon}},
        {QStringLiteral("Open"), {"document-open", QStyle::SP_DialogOpenButton}},
        {QStringLiteral("Save"), {"document-save", QStyle::SP_DialogSaveButton}},
        {QStringLiteral("Print"), {"document-print", QStyle::SP_FileDialogDetailedView}},
        {QStringLiteral("Cut"), {"edit-cut", QStyle::SP_DialogDiscardButton}},
        {QStringLiteral("Copy"), {"edit-copy", QStyle::SP_FileDialogNewFolder}},
        {QStringLiteral("Paste"), {"edit-paste", QStyle::SP_DialogApplyButton}},
        {QStringLiteral("Options"), {"preferences-system", QStyle::SP_FileDialogInfoView}},
    };
    const IconChoice choice = icons.value(key, {"", QStyle::SP_CustomBase});
    const QIcon fallback =
        choice.fallback == QStyle::SP_CustomBase ? QIcon() : style->standardIcon(choice.fallback);
    return QIcon::fromTheme(QString::fromLatin1(choice.theme), fallback);
}

} // namespace

MainToolBar::MainToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("tbToolBar"));
    setMovable(false);
    int separators = 0;
    for (const ToolbarButton& entry : ToolbarModel::buttons()) {
        if (entry.separator) {
            QAction* separator = addSeparator();
            separator->setObjectName(QStringLiteral("tbSeparator%1").arg(++separators));
            m_buttons.append(separator);
            continue;
        }
        QAction* button = addAction(iconFor(entry.key, style()), entry.key);
        button->setObjectName(QStringLiteral("tb") + entry.key);
        button->setToolTip(entry.key);
        button->setData(entry.key);
        const QString key = entry.key;
        connect(button, &QAction::triggered, this, [this, key] { Q_EMIT buttonPressed(key); });
        m_buttons.append(button);
    }
}

} // namespace rostrix
