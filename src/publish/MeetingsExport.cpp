/*
 * Turns a MeetingsTable into a CSV grid and into printable ScoreTables. csv writes the square of
 * meeting counts, with the names as both the heading and the first column. tables cuts the same
 * square into pages of at most `across` count columns, each page carrying every pilot's row, and
 * colours the cells through colourOf. colourName and legend supply the words for the printed
 * title, so they must name the colours that colourOf gives.
 */
#include "publish/MeetingsExport.h"

#include "publish/DrawCsv.h"

#include <QStringList>
#include <algorithm>

namespace rostrix {

namespace {

// Column widths of the printed table, in twips (the print scales the table
// to the page's width).
constexpr int NameWidth = 2600;
// The name column is five count columns wide: a page of 20 pilots is 2600 + 20 × 520 = 13000 twips
// before scaling.
constexpr int CountWidth = 520;

// Usual is called white because it prints with no background; Self, the diagonal, gets no name.
QString colourName(MeetingsTable::Mark mark) {
    switch (mark) {
    case MeetingsTable::Mark::Never:
        return QStringLiteral("pink");
    case MeetingsTable::Mark::Often:
        return QStringLiteral("orange");
    case MeetingsTable::Mark::NotCounted:
        return QStringLiteral("grey");
    case MeetingsTable::Mark::Usual:
        return QStringLiteral("white");
    case MeetingsTable::Mark::Self:
        break;
    }
    return {};
}

} // namespace

QByteArray MeetingsExport::csv(const MeetingsTable& table) {
    const QString lineEnd = QStringLiteral("\r\n");
    QStringList heading{QStringLiteral("Pilot")};
    for (const QString& name : table.names)
        heading.append(DrawCsv::field(name));
    QString text = heading.join(QLatin1Char(',')) + lineEnd;
    for (int row = 0; row < table.size(); ++row) {
        QStringList fields{DrawCsv::field(table.names[row])};
        for (int column = 0; column < table.size(); ++column)
            fields.append(row == column ? QString() : QString::number(table.count(row, column)));
        text += fields.join(QLatin1Char(',')) + lineEnd;
    }
    return text.toUtf8();
}

// Self is a darker grey than NotCounted, so the diagonal stands out from pairs that can never
// meet.
std::optional<RgbColour> MeetingsExport::colourOf(MeetingsTable::Mark mark) {
    switch (mark) {
    case MeetingsTable::Mark::Self:
        return RgbColour{128, 128, 128};
    case MeetingsTable::Mark::NotCounted:
        return RgbColour{217, 217, 217};
    case MeetingsTable::Mark::Never:
        return RgbColour{244, 182, 176};
    case MeetingsTable::Mark::Often:
        return RgbColour{249, 203, 124};
    case MeetingsTable::Mark::Usual:
        break;
    }
    return std::nullopt;
}

QString MeetingsExport::pageTitle(const MeetingsTable& table) {
    return QStringLiteral("Meetings (%1)").arg(legend(table));
}

QString MeetingsExport::legend(const MeetingsTable& table) {
    QStringList parts;
    for (const MeetingsTable::Mark mark : MeetingsTable::legendMarks())
        parts.append(colourName(mark) + QStringLiteral(": ") + table.legendText(mark));
    return parts.join(QStringLiteral(" \u00b7 "));
}

std::vector<ScoreTable> MeetingsExport::tables(const MeetingsTable& table, int across) {
    // At least one across, because first += across with 0 would never end.
    across = std::max(1, across);
    std::vector<ScoreTable> tables;
    const int pilots = table.size();
    for (int first = 0; first < pilots; first += across) {
        // Example: 45 pilots at 20 across give pilots 1 to 20, 21 to 40 and 41 to 45, the last
        // page five count columns wide.
        const int last = std::min(pilots, first + across);
        ScoreTable printed;
        // The pilot range goes in the title only when the table spans more than one page.
        printed.title = pilots > across ? QStringLiteral("Meetings, pilots %1 to %2")
                                              .arg(first + 1)
                                              .arg(last)
                                        : QStringLiteral("Meetings");
        RoundGrid& grid = printed.grid;
        // One heading row plus a row per pilot, and one name column plus the page's count columns.
        grid = RoundGrid(pilots + 1, last - first + 1);
        grid.setColumnWidth(0, NameWidth);
        grid.setText(0, 0, QStringLiteral("Pilot"));
        grid.setBold(0, 0, true);
        for (int column = first; column < last; ++column) {
            const int at = column - first + 1;
            grid.setColumnWidth(at, CountWidth);
            // The pilots across by their row numbers: names do not fit a
            // narrow column.
            grid.setText(0, at, QString::number(column + 1));
            grid.setBold(0, at, true);
            grid.setCentred(0, at, true);
        }
        for (int row = 0; row < pilots; ++row) {
            grid.setText(row + 1, 0, QStringLiteral("%1 %2").arg(row + 1).arg(table.names[row]));
            for (int column = first; column < last; ++column) {
                const int at = column - first + 1;
                // The diagonal gets no number, but it is still centred and coloured, so the Self
                // grey marks it.
                if (row != column)
                    grid.setText(row + 1, at, QString::number(table.count(row, column)));
                grid.setCentred(row + 1, at, true);
                if (const auto colour = colourOf(table.mark(row, column)))
                    grid.setBackground(row + 1, at, *colour);
            }
        }
        tables.push_back(printed);
    }
    return tables;
}

} // namespace rostrix
