#pragma once

#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/ViewCommands.h"

#include <QSize>

namespace rostrix {

struct Settings;

// LoadConfiguration into the main window: the frequency picker, the contest
// boxes (at start-up only), the file boxes, the layout and the settings
// record. Also the Options command, which shows the settings dialog and
// reads the configuration again once it has closed.
class ConfigurationView {
public:
    ConfigurationView(MainFormState& state, ViewCommands& view, const FormServices& services,
                      QString configurationPath);

    const QString& configurationPath() const { return m_path; }

    // Reads the configuration file (writing the first-run defaults when they
    // are due) and fills the window. Values that do not convert take their
    // defaults and are named in the status line.
    void loadConfiguration(bool loadContestInfo, QSize screen);
    // Lists the problems of the last load in the info log (nothing when none).
    void appendProblemsToInfo();

    // Fills the window from settings already read.
    void apply(const Settings& settings, bool loadContestInfo, QSize screen);

    // "&Options..." (F3): shows the settings dialog modally, then reloads
    // the settings without touching the contest information boxes, so
    // whatever the dialog wrote (by OK or Apply) takes effect.
    void optionsClicked(QSize screen);

private:
    // Takes over the shared list and, when it changed, regroups the roster.
    void applySharedFrequencies(const QStringList& shared);

    MainFormState& m_state;
    QStringList m_problems;
    ViewCommands& m_view;
    const FormServices& m_services;
    QString m_path;
};

} // namespace rostrix
