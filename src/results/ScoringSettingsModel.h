#pragma once

#include "results/ScoreDocument.h"
#include "scoring/ScoringSettings.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace rostrix {

// The scoring settings dialog's fields as typed.
struct ScoringSettingsForm {
    QString className;
    bool timed = false;
    QString flights;
    QString bestFlights;
    QString workingTime; // m:ss, empty for none
    QString flightCap;   // m:ss, empty for the working time
    QString pointsPerSecond;
    int landing = 0;      // 0 none, 1 from the table, 2 as entered
    QString landingTable; // "1=50, 2=45, ..." (metres up to = points)
    bool heightPenalty = false;
    QString heightRate;
    QString heightThreshold;
    QString heightRateAbove;
    bool breakTies = false;
    QString discards;
    bool normalise = true;
    bool teams = false;
    QString teamSize;

    bool operator==(const ScoringSettingsForm&) const = default;
};

// The scoring settings dialog without the window: a class picked from the
// presets fills every number of it, each of which the director may change;
// OK checks them all and makes one change of the contest document.
class ScoringSettingsModel {
public:
    explicit ScoringSettingsModel(ScoreDocument& document);

    QStringList presetNames() const;
    ScoringSettingsForm current() const;
    // The form with the class's numbers taken from the preset (the contest's
    // discards and teams stay as typed).
    static ScoringSettingsForm withPreset(const ScoringSettingsForm& form, const QString& preset);

    static ScoringSettingsForm formOf(const ScoringSettings& settings);
    // The settings the form makes, or the first field that is wrong.
    std::variant<ScoringSettings, QString> read(const ScoringSettingsForm& form) const;
    // Nothing when taken (or nothing changed), else the reason.
    std::optional<QString> apply(const ScoringSettingsForm& form);

    static QString landingTableText(const QList<LandingStep>& steps);
    static std::variant<QList<LandingStep>, QString> readLandingTable(const QString& text);

private:
    ScoreDocument& m_document;
};

} // namespace rostrix
