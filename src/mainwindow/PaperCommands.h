#pragma once

#include "document/ContestDocument.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/PaperService.h"
#include "mainwindow/PrintCommand.h"

#include <functional>
#include <optional>

namespace rostrix {

// Print preview, PDF export and page set-up of the File menu: which
// printouts the last generation offers, their pages in the page set-up kept
// in the configuration file, and the PDF written through the program's one
// file writer.
class PaperCommands {
public:
    PaperCommands(MainFormState& state, const ContestDocument& document,
                  const FormServices& services, QString configurationPath);

    // Without a service the commands say they are unavailable.
    void setService(PaperService* service) { m_service = service; }
    // Per pilot record of the matrix: no longer on the roster (the fairness
    // report leaves them out, as the window's does).
    void setWithdrawnSource(std::function<QList<bool>()> source) {
        m_withdrawn = std::move(source);
    }
    // The draw's fingerprint, printed at the foot of every page and in the
    // pilot sheets' QR codes.
    void setFingerprintSource(std::function<QString()> source) {
        m_fingerprint = std::move(source);
    }

    // The standings of the contest's results, for the results printouts;
    // nothing while there are no results.
    void setStandingsSource(std::function<std::optional<Standings>()> source) {
        m_standingsSource = std::move(source);
    }

    // The day of the pilot picked to be looked at ("Pilot's day" is offered
    // while there is one), and whether the window shows it in front (then
    // the choice starts at it).
    void setPilotDaySource(std::function<std::optional<QString>()> day,
                           std::function<bool()> showing) {
        m_pilotDay = std::move(day);
        m_pilotDayShowing = std::move(showing);
    }

    void printPreviewClicked();
    void exportPdfClicked();
    void pageSetupClicked();

    // The pages of the print command's job: its round under its two header
    // lines (today's date as DD.MM.YYYY when the second is empty).
    std::optional<PrintedDocument> printJobDocument(const PrintJob& job,
                                                    const TextMetrics& metrics) const;

    PageSetup pageSetup() const;
    // What the printouts are made of now: the last generation, its rounds
    // filled as the round tabs show them after Generate (a grid emptied by
    // a parameter change since still prints what the cards print).
    PaperSource source() const;
    QList<PaperKind> offered() const;

    static MessageRequest nothingToPrintMessage();
    static QString pdfSavedStatus(const QString& file, int pages);
    static QString pdfFailedStatus();
    static FileDialogRequest pdfSaveRequest(const MainFormState& state, const ContestInfo& texts,
                                            const QString& title);

private:
    // The printout the user picks, or nothing.
    std::optional<PaperKind> choose(const QString& dialogTitle);
    std::optional<PrintedDocument> build(PaperKind kind, const PageSetup& setup);
    std::optional<PrintedDocument> chooseAndBuild(const QString& dialogTitle);
    void exportDocument(const PrintedDocument& document);

    MainFormState& m_state;
    const ContestDocument& m_document;
    const FormServices& m_services;
    QString m_configurationPath;
    PaperService* m_service = nullptr;
    std::function<QList<bool>()> m_withdrawn;
    std::function<QString()> m_fingerprint;
    std::function<std::optional<Standings>()> m_standingsSource;
    std::function<std::optional<QString>()> m_pilotDay;
    std::function<bool()> m_pilotDayShowing;
    // The standings as last worked out for a printout.
    mutable std::optional<Standings> m_standings;
    // The rounds of the last generation, refilled for every printout.
    mutable std::vector<RoundGrid> m_grids;
    // The Meetings tab's table as printed tables.
    mutable std::vector<ScoreTable> m_meetings;
};

} // namespace rostrix
