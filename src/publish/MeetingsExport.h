#pragma once

#include "draw/MeetingsTable.h"
#include "paper/ScorePrintouts.h"

#include <QByteArray>
#include <vector>

namespace rostrix {

// The Meetings tab's table of how often each pair of pilots meets, for a
// spreadsheet and for paper: the same table the window shows, without a
// window.
class MeetingsExport {
public:
    // Pilots across a printed page; more pilots go on further pages, each
    // with every pilot down its side.
    static constexpr int PilotsAcross = 20;

    // "Pilot,Ann Lee,Bob Roe,..." then one line per pilot with his name and
    // his meetings with each pilot in the heading's order, his own place
    // empty; lines end in CRLF.
    static QByteArray csv(const MeetingsTable& table);

    // The table as printed tables of at most `across` pilots across, the
    // cells coloured as the tab colours them.
    static std::vector<ScoreTable> tables(const MeetingsTable& table, int across = PilotsAcross);

    // The printed background of a mark (nothing for pairs met as usual).
    static std::optional<RgbColour> colourOf(MeetingsTable::Mark mark);
    // "pink: never met · orange: met more than 2 times · grey: can never meet".
    static QString legend(const MeetingsTable& table);
    // The printed pages' title: "Meetings (<legend>)".
    static QString pageTitle(const MeetingsTable& table);
};

} // namespace rostrix
