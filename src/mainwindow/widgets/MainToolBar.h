#pragma once

#include <QList>
#include <QToolBar>

namespace rostrix {

// The main toolbar (tbToolBar): its buttons in table order, each with its
// key as text and hint and an icon of the desktop theme or the Qt style.
class MainToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolBar(QWidget* parent = nullptr);

    // The button actions in order, separators included.
    const QList<QAction*>& buttons() const { return m_buttons; }

Q_SIGNALS:
    // A button was pressed; key is its name ("New", "Print", ...).
    void buttonPressed(const QString& key);

private:
    QList<QAction*> m_buttons;
};

} // namespace rostrix
