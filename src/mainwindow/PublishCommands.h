#pragma once

#include "contest/Contest.h"
#include "document/ContestDocument.h"
#include "draw/MeetingsTable.h"
#include "mainwindow/FileDialogService.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"
#include "publish/ContestOutputSource.h"
#include "scoring/Standings.h"

#include <QByteArray>
#include <functional>

namespace rostrix {

// File → Export Contest Page…, Export CSV… and Export Meetings CSV…: the
// contest page (one HTML file for phones and the web), the draw as CSV and
// the Meetings tab's table as CSV, of the matrix the window shows, written
// through the program's one file writer to the file the user chooses. The
// page carries the draw's fingerprint, as the printouts do; once the
// contest has results, the page shows the standings and round scores and
// the CSV the results.
class PublishCommands {
public:
    PublishCommands(MainFormState& state, const ContestDocument& document,
                    const FormServices& services);

    // The table the Meetings tab shows (the pilots still on the roster,
    // the rules in force), for the Meetings CSV.
    void setMeetingsSource(std::function<MeetingsTable()> meetings) {
        m_meetings = std::move(meetings);
    }

    void exportPageClicked();
    void exportCsvClicked();
    void exportMeetingsCsvClicked();

    // What the three commands write, for the matrix the window shows.
    QByteArray pageBytes() const;
    QByteArray csvBytes() const;
    QByteArray meetingsCsvBytes() const;
    // The draw's fingerprint ("Rostrix V2 2.0.0 · draw 1A2B-3C4D-5E6F").
    QString fingerprint() const;

    static FileDialogRequest pageSaveRequest(const MainFormState& state, const ContestInfo& texts);
    static FileDialogRequest csvSaveRequest(const MainFormState& state, const ContestInfo& texts);
    static FileDialogRequest meetingsCsvSaveRequest(const MainFormState& state,
                                                    const ContestInfo& texts);
    static QString savedStatus(const QString& what, const QString& file);

private:
    std::optional<Standings> standingsOf(const Contest& contest) const;
    // The window's draw as the page and the CSV show it; standings must
    // outlive the source.
    ContestOutputSource sourceOf(const Contest& contest,
                                 const std::optional<Standings>& standings) const;
    void exportFile(const FileDialogRequest& request, const QByteArray& bytes, const QString& what);

    MainFormState& m_state;
    const ContestDocument& m_document;
    const FormServices& m_services;
    std::function<MeetingsTable()> m_meetings;
};

} // namespace rostrix
