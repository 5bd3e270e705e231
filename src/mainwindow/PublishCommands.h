#pragma once

#include "contest/Contest.h"
#include "mainwindow/FileDialogService.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"
#include "publish/ContestOutputSource.h"
#include "scoring/Standings.h"

#include <QByteArray>
#include <functional>

namespace rostrix {

// File → Export Contest Page… and File → Export CSV…: the contest page (one
// HTML file for phones and the web) and the draw as CSV, of the matrix the
// window shows, written through the program's one file writer to the file
// the user chooses. The page carries the draw's fingerprint, as the
// printouts do; once the contest has results, the page shows the standings
// and round scores and the CSV the results.
class PublishCommands {
public:
    // contest: the contest as it stands (its history gives the seed of the
    // fingerprint, its record the withdrawn pilots).
    PublishCommands(MainFormState& state, const FormServices& services,
                    std::function<Contest()> contest);

    void exportPageClicked();
    void exportCsvClicked();

    // What the two commands write, for the matrix the window shows.
    QByteArray pageBytes() const;
    QByteArray csvBytes() const;
    // The draw's fingerprint ("Rostrix V2 2.0.0 · draw 1A2B-3C4D-5E6F").
    QString fingerprint() const;

    static FileDialogRequest pageSaveRequest(const MainFormState& state);
    static FileDialogRequest csvSaveRequest(const MainFormState& state);
    static QString savedStatus(const QString& what, const QString& file);

private:
    std::optional<Standings> standingsOf(const Contest& contest) const;
    // The window's draw as the page and the CSV show it; standings must
    // outlive the source.
    ContestOutputSource sourceOf(const Contest& contest,
                                 const std::optional<Standings>& standings) const;
    void exportFile(const FileDialogRequest& request, const QByteArray& bytes, const QString& what);

    MainFormState& m_state;
    const FormServices& m_services;
    std::function<Contest()> m_contest;
};

} // namespace rostrix
