#pragma once

#include "document/ContestDocument.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/ViewCommands.h"

#include <QSize>
#include <functional>
#include <vector>

namespace rostrix {

struct Settings;

// LoadConfiguration into the main window: the frequency picker, the contest
// boxes (at start-up only), the file boxes, the layout and the settings in
// force (MainFormState::settings). Also the Options command, which shows the
// settings dialog and reads the configuration again once it has closed.
// These two reads are the only ones: every command takes its settings from
// the form state, and whoever keeps something that follows them (the
// roster's conflict groups, the Meetings tab) hears of each change.
class ConfigurationView {
public:
    ConfigurationView(MainFormState& state, ContestDocument& document, ViewCommands& view, const FormServices& services,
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

    // Runs after every read of the settings that changed them, with the
    // settings as they were and as they are now (already in the form state).
    using SettingsListener = std::function<void(const Settings& before, const Settings& now)>;
    void addSettingsListener(SettingsListener listener) {
        m_listeners.push_back(std::move(listener));
    }

    // "&Options..." (F3): shows the settings dialog modally, then reloads
    // the settings without touching the contest information boxes, so
    // whatever the dialog wrote (by OK or Apply) takes effect.
    void optionsClicked(QSize screen);

    // Adds the frequencies to the settings' frequency list through the
    // settings dialog's own writer, without showing the dialog and without
    // touching any other setting, then reads the settings again. Returns the frequencies added, or the text of a
    // failed write (the settings file then stays as it was).
    struct FrequencyAddition {
        QStringList added;
        QString failure;
    };
    FrequencyAddition addFrequencies(const QStringList& frequencies, QSize screen);

private:
    // Takes over the shared list and, when it changed, regroups the roster.
    void applySharedFrequencies(const QStringList& shared);

    MainFormState& m_state;
    ContestDocument& m_document;
    QStringList m_problems;
    ViewCommands& m_view;
    const FormServices& m_services;
    QString m_path;
    std::vector<SettingsListener> m_listeners;
};

} // namespace rostrix
