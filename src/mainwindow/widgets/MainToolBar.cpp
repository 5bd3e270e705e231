#include "mainwindow/widgets/MainToolBar.h"

#include "mainwindow/ToolbarModel.h"
#include "ui/widgets/ProgramIcons.h"

#include <QAction>
#include <QIcon>

namespace rostrix {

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
        QAction* button = addAction(ProgramIcons::toolbarIcon(entry.key), entry.key);
        button->setObjectName(QStringLiteral("tb") + entry.key);
        button->setToolTip(entry.key);
        button->setData(entry.key);
        const QString key = entry.key;
        connect(button, &QAction::triggered, this, [this, key] { Q_EMIT buttonPressed(key); });
        m_buttons.append(button);
    }
}

} // namespace rostrix
