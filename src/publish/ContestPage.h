#pragma once

#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"
#include "scoring/Standings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rostrix {

// What the contest page shows.
struct ContestPageInput {
    ContestInfo info;
    // The draw, with its timekeepers when it has them.
    const GeneratedContest* drawn = nullptr;
    // The standings, once there are results.
    const Standings* standings = nullptr;
    // The draw's fingerprint, printed under the title.
    QString fingerprint;
    // The rules and the fairness figures, a sentence each.
    QStringList facts;
};

// The contest page: one self-contained HTML file (its style and script
// inside, no file, script or font from elsewhere), to open from a USB stick
// or put on any web server. It shows the draw round by round, each pilot's
// day behind a search box (part of a name, or a start number), the
// standings once there are results (provisional while results of flown
// rounds are missing, those listed; the teams when they are on) and every
// scored round's scores heat by heat, as the results printouts lay them
// out, and the rules and fairness figures; it reads on a 360-pixel phone as on a desktop and
// prints without the search. The draw is written into the page as HTML;
// the pilots' days are made by the page's script from the same draw,
// carried as JSON, so the page stays small.
class ContestPage {
public:
    static QByteArray html(const ContestPageInput& input);

    // Text made safe to stand inside HTML.
    static QString escaped(const QString& text);
};

} // namespace rostrix
