/*
 * Writes a draw as CSV text, and reads one back into a GeneratedContest that is then checked
 * against the frequency rule. write walks the matrix round, heat, place and puts out one line per
 * filled slot, adding the timekeeper and score columns when present. read takes the text line by
 * line through splitLine, collects the valid rows, numbers the pilots, fills a fresh matrix and
 * timekeeper matrix, and passes the finished draw to breaks. Problems stop the import and empty
 * its draw, while breaks are only listed. field and splitLine are the two halves of the quoting.
 */
#include "publish/DrawCsv.h"

#include "generation/GenerationDriver.h"
#include "scoring/ResultText.h"
#include "scoring/ScoreRounding.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <limits>

namespace rostrix {

namespace {

// Every written line ends in CR LF, the header included; reading also accepts LF alone.
const QString LineEnd = QStringLiteral("\r\n");

// The problems listed before reading stops.
constexpr qsizetype MostProblemsListed = 100;

// The round score as the printouts and the page show it.
QString number(std::optional<double> value) {
    // Empty when the cell has no score, so an unscored round leaves the column blank rather than
    // showing 0.
    return value ? ScoreRounding::text(*value) : QString();
}

// The result as entered: the raw score or the mark.
QString resultText(const ScoreCell& cell) {
    // A mark takes precedence over any raw amount, and a result with neither writes an empty
    // field.
    if (!cell.hasResult)
        return QString();
    if (cell.mark != ResultMark::None)
        return ResultText::markText(cell.mark);
    return cell.raw ? ResultText::amountText(*cell.raw) : QString();
}

// One accepted data line, kept until every line is read, because the pilot numbering and the
// matrix size are only known at the end; line is kept for later messages.
struct Row {
    int line = 0;
    int round = 0;
    int heat = 0;
    int place = 0;
    int number = 0; // 0: none given
    PilotRecord pilot;
    QString timekeeper;
};

// A whole number from 1 to the largest a matrix holds.
std::optional<int> whole(const QString& text) {
    // Trims first, so " 3 " reads as 3; "0", "-2", "1.5", text and anything above 32767 (the
    // largest qint16) give nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return value;
}

} // namespace

// The order here is the column order write uses: the timekeeper column comes before the three
// result columns, which are only added together.
QStringList DrawCsv::columns(bool timekeepers, bool results) {
    QStringList names{QStringLiteral("round"), QStringLiteral("heat"),
                      QStringLiteral("place"), QStringLiteral("number"),
                      QStringLiteral("pilot"), QStringLiteral("frequency"),
                      QStringLiteral("zone")};
    if (timekeepers)
        names.append(QStringLiteral("timekeeper"));
    if (results)
        names += {QStringLiteral("result"), QStringLiteral("penalty"), QStringLiteral("score")};
    return names;
}

QString DrawCsv::field(const QString& text) {
    // Only text holding a comma, quote, CR or LF is quoted, so plain names go out unchanged.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled: Ann "Ace" Lee becomes "Ann ""Ace"" Lee".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Walks the line once with a quoted state: inside quotes a doubled quote is one quote character
// and commas are kept, while outside a comma ends the field. Example: a,"b,""c""",d gives a, then
// b,"c", then d. A quote in the middle of an unquoted field also switches quoting on, so ab"c,d"e
// is the single field abc,de. Fields are not trimmed here; read trims them.
std::optional<QStringList> DrawCsv::splitLine(const QString& line) {
    QStringList fields;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                current += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // A line that ends inside a quoted field is refused as a whole rather than guessing where the
    // field ends.
    if (quoted)
        return std::nullopt;
    // The last field is added after the loop, so an empty line gives one empty field and a
    // trailing comma gives an empty last field.
    fields.append(current);
    return fields;
}

QByteArray DrawCsv::write(const GeneratedContest& drawn, const Standings* standings) {
    // The optional columns depend only on the timekeepers and on whether standings were passed, so
    // every line has as many fields as the header.
    const bool timed = drawn.hasTimekeepers();
    const bool results = standings != nullptr;
    QString text = columns(timed, results).join(QLatin1Char(',')) + LineEnd;
    const ContestMatrix& matrix = drawn.matrix;
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const qint16 index = matrix.at(round, heat, slot);
                const PilotRecord* pilot = drawn.pilot(index);
                // Empty slots write no line, so the line count can be below rounds × heats ×
                // places.
                if (pilot == nullptr)
                    continue;
                // The start number is the pilot index plus one, so a file written here reads back
                // with every row numbered and the same pilot order.
                QStringList fields{QString::number(round), QString::number(heat),
                                   QString::number(slot),  QString::number(index + 1),
                                   field(pilot->name),     field(pilot->frequency),
                                   field(pilot->zone)};
                if (timed) {
                    const PilotRecord* timer = drawn.timekeeperAt(round, heat, slot);
                    fields.append(timer != nullptr ? field(timer->name) : QString());
                }
                if (results) {
                    // Cells are indexed by pilot, then by round minus one; a pilot or round
                    // outside the standings takes its fields from a default-constructed ScoreCell.
                    const auto pilotCells = static_cast<std::size_t>(index);
                    const bool known =
                        pilotCells < standings->cells.size() &&
                        static_cast<std::size_t>(round - 1) < standings->cells[pilotCells].size();
                    ScoreCell cell;
                    if (known)
                        cell = standings->cells[pilotCells][static_cast<std::size_t>(round - 1)];
                    // The penalty is written only when the cell has a result, and the score only
                    // when it has one.
                    fields += {field(resultText(cell)),
                               cell.hasResult ? ResultText::amountText(cell.penalty) : QString(),
                               number(cell.score)};
                }
                text += fields.join(QLatin1Char(',')) + LineEnd;
            }
    return text.toUtf8();
}

DrawCsvImport DrawCsv::read(const QByteArray& bytes, const FrequencyRule& rule) {
    DrawCsvImport import;
    // A leading byte-order mark is dropped, so the first header name still matches "round".
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The lines are taken one at a time, so a file far too large is not
    // held twice over before it is refused. A line ends at LF; a CR before
    // it is no part of the line.
    qsizetype lineStart = 0;
    const auto nextLine = [&]() -> std::optional<QString> {
        // lineStart passes the size only after the last line, so a text ending in LF yields one
        // last empty line, which the row loop skips as blank. Example: "a\r\nb" gives "a" (end 2,
        // less the CR), then "b" (no LF left, so end is the size), then nothing.
        if (lineStart > text.size())
            return std::nullopt;
        qsizetype end = text.indexOf(QLatin1Char('\n'), lineStart);
        const bool ended = end >= 0;
        if (!ended)
            end = text.size();
        const qsizetype length =
            end - lineStart - (ended && end > lineStart && text[end - 1] == QLatin1Char('\r'));
        const QString line = text.mid(lineStart, length);
        lineStart = end + 1;
        return line;
    };
    const auto problem = [&](int line, const QString& what) {
        import.problems.append(QStringLiteral("line %1: %2").arg(line).arg(what));
    };
    const std::optional<QString> firstLine = nextLine();
    // An empty file still yields one empty line here, so it fails on the missing header names.
    const std::optional<QStringList> header = firstLine ? splitLine(*firstLine) : std::nullopt;
    QHash<QString, int> at;
    // Header names are trimmed and lower-cased, so " Round" matches; a name given twice keeps the
    // later column.
    if (header)
        for (qsizetype i = 0; i < header->size(); ++i)
            at.insert((*header)[i].trimmed().toLower(), static_cast<int>(i));
    for (const char* needed : {"round", "heat", "place", "pilot", "frequency"})
        if (!at.contains(QString::fromLatin1(needed)))
            problem(1, QStringLiteral("the header line has no \"%1\" column")
                           .arg(QString::fromLatin1(needed)));
    // A missing needed column ends the read before any row is looked at.
    if (!import.ok())
        return import;

    // The pilots in order of first appearance, each with his position,
    // found by his fields (a list search per row would take minutes on a
    // large file).
    QList<PilotRecord> order;
    QHash<QString, int> positionOf;
    // The three fields joined by a control character, so two rows are the same pilot only when
    // name, frequency and zone all match.
    const auto keyOf = [](const PilotRecord& pilot) {
        return pilot.name + QChar(0x1f) + pilot.frequency + QChar(0x1f) + pilot.zone;
    };
    QList<Row> rows;
    int line = 1;
    while (const std::optional<QString> lineText = nextLine()) {
        ++line;
        // A file of thousands of bad rows is a wrong file: the first ones
        // tell what is wrong with it.
        if (import.problems.size() >= MostProblemsListed) {
            problem(line,
                    QStringLiteral("reading stopped after %1 problems").arg(MostProblemsListed));
            return import;
        }
        // Blank and whitespace-only lines are skipped without a problem, but still count in the
        // line numbers.
        if (lineText->trimmed().isEmpty())
            continue;
        const std::optional<QStringList> fields = splitLine(*lineText);
        if (!fields) {
            problem(line, QStringLiteral("a quote is left open"));
            continue;
        }
        // A column the header lacks, or a line with too few fields, gives an empty value rather
        // than a failure.
        const auto value = [&](const char* name) {
            const int column = at.value(QString::fromLatin1(name), -1);
            return column >= 0 ? fields->value(column).trimmed() : QString();
        };
        Row row;
        row.line = line;
        const std::optional<int> round = whole(value("round"));
        const std::optional<int> heat = whole(value("heat"));
        const std::optional<int> place = whole(value("place"));
        if (!round || !heat || !place) {
            problem(line, QStringLiteral("round, heat and place must be whole numbers from 1 to %1")
                              .arg(std::numeric_limits<qint16>::max()));
            continue;
        }
        row.round = *round;
        row.heat = *heat;
        row.place = *place;
        // The start number is optional per row: left empty, row.number stays 0, while a bad number
        // refuses the row.
        if (!value("number").isEmpty()) {
            const std::optional<int> start = whole(value("number"));
            if (!start) {
                problem(line, QStringLiteral("the start number \"%1\" is not a whole number")
                                  .arg(value("number")));
                continue;
            }
            row.number = *start;
        }
        row.pilot = {value("pilot"), value("frequency"), value("zone")};
        if (row.pilot.name.isEmpty()) {
            problem(line, QStringLiteral("the pilot has no name"));
            continue;
        }
        // Checked before the pilot is counted, so a refused row adds no pilot to the order.
        if (!FrequencyRule::isWellFormed(row.pilot.frequency)) {
            problem(line, QStringLiteral("\"%1\" is not a frequency of three characters")
                              .arg(row.pilot.frequency));
            continue;
        }
        row.timekeeper = value("timekeeper");
        const QString key = keyOf(row.pilot);
        if (!positionOf.contains(key)) {
            // A pilot is a 16-bit index in the matrix: a file with more is
            // refused at the first pilot too many, before the rest is read.
            if (order.size() == GenerationDriver::LargestCount) {
                problem(line, QStringLiteral("%1 is one pilot more than a contest can hold (%2); "
                                             "reading stopped here")
                                  .arg(row.pilot.name)
                                  .arg(GenerationDriver::LargestCount));
                return import;
            }
            // positionOf keeps each pilot's first-appearance index, which places the rows when
            // they are not all numbered.
            positionOf.insert(key, static_cast<int>(order.size()));
            order.append(row.pilot);
        }
        rows.append(row);
    }
    import.rows = static_cast<int>(rows.size());
    if (rows.isEmpty() && import.ok())
        problem(line > 1 ? 2 : 1, QStringLiteral("there is no place to import"));

    // The pilots: by start number when every row has one, else in order of
    // first appearance.
    const bool numbered =
        !rows.isEmpty() &&
        std::all_of(rows.cbegin(), rows.cend(), [](const Row& row) { return row.number > 0; });
    // A single row without a start number makes every given start number ignored.
    QMap<int, PilotRecord> byNumber;
    for (const Row& row : rows) {
        if (!numbered)
            break;
        const auto known = byNumber.constFind(row.number);
        // One number used for two different pilots is reported at the row that differs; the later
        // pilot then replaces the stored one.
        if (known != byNumber.constEnd() && *known != row.pilot)
            problem(row.line, QStringLiteral("start number %1 is %2 here, %3 before")
                                  .arg(row.number)
                                  .arg(row.pilot.name, known->name));
        byNumber.insert(row.number, row.pilot);
    }
    if (numbered) {
        // QMap keeps the numbers sorted, so they must read 1, 2, 3 and so on; keys 1, 2, 4 stop at
        // 4 with "3 is missing". Only the first gap is reported.
        int expected = 1;
        for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it, ++expected)
            if (it.key() != expected) {
                problem(1, QStringLiteral("the start numbers must run from 1 without a gap; %1 is "
                                          "missing")
                               .arg(expected));
                break;
            }
        // In number order, so a pilot's index is his start number minus one, which is how the rows
        // are placed below.
        order = byNumber.values();
    }
    // Any row problem stops the read here, before a matrix is allocated.
    if (!import.ok())
        return import;

    // The matrix is sized by the largest round, heat and place seen, and gaps in between stay
    // empty. The product below is taken in qint64, where 32767³ still fits, so huge values cannot
    // overflow past the limit.
    int rounds = 0, heats = 0, places = 0;
    for (const Row& row : rows) {
        rounds = std::max(rounds, row.round);
        heats = std::max(heats, row.heat);
        places = std::max(places, row.place);
    }
    // A mistyped round, heat or place must not ask for more memory than
    // the machine has.
    if (static_cast<qint64>(rounds) * heats * places > GenerationDriver::LargestMatrixCells) {
        problem(1, QStringLiteral("%1 rounds of %2 heats of %3 places are more than a contest "
                                  "can hold (%4 places)")
                       .arg(rounds)
                       .arg(heats)
                       .arg(places)
                       .arg(GenerationDriver::LargestMatrixCells));
        return import;
    }
    import.drawn.pilots = order;
    import.drawn.matrix = ContestMatrix(rounds, heats, places);
    // Timekeepers go into a second matrix of the same shape, attached to the draw only if some row
    // names one.
    ContestMatrix timers(rounds, heats, places);
    // The pilots of each name, for the timekeeper column.
    QHash<QString, QList<int>> pilotsNamed;
    // Timekeepers are matched by name alone; the list per name shows when a name is ambiguous.
    for (qsizetype i = 0; i < order.size(); ++i)
        pilotsNamed[order[i].name].append(static_cast<int>(i));
    bool anyTimer = false;
    for (const Row& row : rows) {
        const int pilot = numbered ? row.number - 1 : positionOf.value(keyOf(row.pilot));
        // A place can be filled once: the first row keeps it, and every later row for the same
        // place is reported.
        if (import.drawn.matrix.at(row.round, row.heat, row.place) != EmptySlot) {
            problem(row.line, QStringLiteral("round %1, heat %2, place %3 is taken twice")
                                  .arg(row.round)
                                  .arg(row.heat)
                                  .arg(row.place));
            continue;
        }
        import.drawn.matrix.set(row.round, row.heat, row.place, static_cast<qint16>(pilot));
        if (row.timekeeper.isEmpty())
            continue;
        const QList<int> named = pilotsNamed.value(row.timekeeper);
        // A name that matches no pilot, or matches pilots differing in frequency or zone, is
        // refused; the pilot placed in this row stays set.
        if (named.size() != 1) {
            problem(row.line,
                    named.isEmpty()
                        ? QStringLiteral("the timekeeper \"%1\" is not a pilot of the draw")
                              .arg(row.timekeeper)
                        : QStringLiteral("the timekeeper \"%1\" names more than one pilot")
                              .arg(row.timekeeper));
            continue;
        }
        timers.set(row.round, row.heat, row.place, static_cast<qint16>(named.first()));
        anyTimer = true;
    }
    // A placement problem discards the whole draw, so a caller never gets a partly filled matrix.
    if (!import.ok()) {
        import.drawn = GeneratedContest();
        return import;
    }
    if (anyTimer)
        import.drawn.timekeepers = timers;
    import.breaks = breaks(import.drawn, rule);
    return import;
}

// Works round by round: heatOf maps each pilot index to the heat he was last seen in during the
// round. In each heat, onFrequency holds the first pilot on each non-shared frequency key, and
// flying collects the heat's pilots for the timekeeper check.
QStringList DrawCsv::breaks(const GeneratedContest& drawn, const FrequencyRule& rule) {
    QStringList found;
    const ContestMatrix& matrix = drawn.matrix;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        QHash<int, int> heatOf;
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            QHash<QString, QString> onFrequency;
            QSet<int> flying;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const qint16 index = matrix.at(round, heat, slot);
                const PilotRecord* pilot = drawn.pilot(index);
                if (pilot == nullptr)
                    continue;
                flying.insert(index);
                // Seeing a pilot again in the same round is a break, even in the same heat, where
                // the message names that heat twice.
                if (heatOf.contains(index))
                    found.append(QStringLiteral("Round %1: %2 flies in heat %3 and heat %4.")
                                     .arg(round)
                                     .arg(pilot->name)
                                     .arg(heatOf.value(index))
                                     .arg(heat));
                heatOf.insert(index, heat);
                // Shared frequencies never clash, and the others are compared by
                // FrequencyRule::key rather than as typed. A third pilot on a taken frequency is
                // reported against the first, whose name stays in onFrequency.
                if (rule.isShared(pilot->frequency))
                    continue;
                const QString key = FrequencyRule::key(pilot->frequency);
                if (onFrequency.contains(key))
                    found.append(QStringLiteral("Round %1, heat %2: %3 and %4 share frequency %5.")
                                     .arg(round)
                                     .arg(heat)
                                     .arg(onFrequency.value(key), pilot->name, pilot->frequency));
                else
                    onFrequency.insert(key, pilot->name);
            }
            // Without timekeepers the heat's checks end here; the missing-pilot check for the
            // round still runs.
            if (!drawn.hasTimekeepers())
                continue;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const PilotRecord* timer = drawn.timekeeperAt(round, heat, slot);
                // The timekeeper is checked only against the pilots of this heat, so timing
                // another heat of the same round is no break.
                if (timer != nullptr && flying.contains(drawn.timekeepers.at(round, heat, slot)))
                    found.append(
                        QStringLiteral("Round %1, heat %2: timekeeper %3 flies in the heat.")
                            .arg(round)
                            .arg(heat)
                            .arg(timer->name));
            }
        }
        // Every pilot of the draw must appear in each round, so one absent from heatOf does not
        // fly.
        for (int pilot = 0; pilot < drawn.pilotCount(); ++pilot)
            if (!heatOf.contains(pilot))
                found.append(QStringLiteral("Round %1: %2 does not fly.")
                                 .arg(round)
                                 .arg(drawn.pilots[pilot].name));
    }
    return found;
}

} // namespace rostrix
