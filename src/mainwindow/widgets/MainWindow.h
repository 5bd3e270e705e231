#pragma once

#include "mainwindow/MainFormModel.h"
#include "mainwindow/widgets/FormWidgets.h"
#include "mainwindow/widgets/QtFormServices.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

namespace rostrix {

// The main window: builds the central area's controls, hands every event to
// the form model and shows the model's state again after each one. Menus,
// the toolbar and further commands attach from outside: through the
// QMainWindow itself, commandButton(), runEvent() and addRefreshHook().
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the form's load and shows its state.
    void load();

    MainFormModel& model() { return *m_model; }
    QtFormServices& qtServices() { return m_services; }
    FormWidgets& widgets() { return *m_widgets; }

    // A button of the central area by its control name (cmdImport, ...).
    QPushButton* commandButton(const QString& name) const { return m_widgets->button(name); }
    // Any control of the central area by its name, or nullptr.
    QWidget* control(const QString& name) const { return m_widgets->control(name); }

    // Runs a model action, then shows the resulting state.
    void runEvent(const std::function<void()>& action);
    // Copies the model state into the widgets and runs the refresh hooks.
    void refresh();
    // Called at the end of every refresh (menu and toolbar states, ...).
    void addRefreshHook(std::function<void()> hook) { m_refreshHooks.push_back(std::move(hook)); }

    // The status line panel of the status bar.
    QLabel* statusPanel() const { return m_statusPanel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectRoster();
    void connectPickers();
    void connectFields();
    void connectOutput();
    void applyFocus();
    void pressButton(const QString& name);
    // The three contest size fields with the field each one is.
    QList<std::pair<QLineEdit*, ParameterFields::Field>> sizeFields() const;
    // Up or Down in a size field: one step, as the field's spinner gives.
    bool stepSizeField(QObject* watched, QEvent* event);

    QtFormServices m_services;
    std::unique_ptr<MainFormModel> m_model;
    std::unique_ptr<FormWidgets> m_widgets;
    QLabel* m_statusPanel = nullptr;
    std::vector<std::function<void()>> m_refreshHooks;
    QString m_appliedFocus;
    // A double-click on the list is followed by the release of its second
    // click, which must not act as a click on whatever entry moved there.
    bool m_ignoreNextListClick = false;
    bool m_refreshing = false;
};

} // namespace rostrix
