#pragma once

#include "core/ContestMatrix.h"
#include "core/FrequencyRule.h"
#include "core/GeneratedContest.h"
#include "scoring/Standings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

// A draw read from CSV: the pilots (numbered by the CSV's start numbers,
// else in order of first appearance), the matrix and the timekeepers when
// the CSV names any, the rows that could not be used (nothing is imported
// then) and the rule breaks found in the draw (listed; the draw is still
// taken, so a draw made elsewhere can be printed here).
struct DrawCsvImport {
    GeneratedContest drawn;
    QStringList problems;
    QStringList breaks;
    int rows = 0;

    bool ok() const { return problems.isEmpty(); }
};

// The draw as comma-separated text (UTF-8, CR LF, a header line): one line
// per place in flying order, with the columns round, heat, place, number
// (the start number), pilot, frequency, zone, timekeeper, and once there are
// results, result (the raw score or mark), penalty and score (the round
// score). Fields holding a comma, a quote or a line end are quoted.
//
// Read back, the columns are found by their header names in any order;
// round, heat, place, pilot and frequency are needed, the others are used
// when present. Every row is checked (whole numbers, a place used once,
// one start number per pilot), then the draw against the rules: two pilots
// on one frequency in a heat (unless it is a shared frequency), a pilot
// twice in a round or missing from one, a timekeeper flying in the heat he
// times.
class DrawCsv {
public:
    static QStringList columns(bool timekeepers, bool results);

    // The draw with its timekeepers when it has them, and the results when
    // there are standings.
    static QByteArray write(const GeneratedContest& drawn, const Standings* standings);
    static DrawCsvImport read(const QByteArray& bytes, const FrequencyRule& rule);

    // The rule breaks of a draw, a sentence each.
    static QStringList breaks(const GeneratedContest& drawn, const FrequencyRule& rule);

    // One field as CSV writes it; the fields of one line (nothing when a
    // quote is left open).
    static QString field(const QString& text);
    static std::optional<QStringList> splitLine(const QString& line);
};

} // namespace rostrix
