/*
 * Presents one round of the contest as an entry table and turns typed text into changes of the
 * score document. Rounds are numbered from 1 across the drawn preliminary rounds and then the
 * fly-off rounds, and m_round is the only state kept. Columns, rows and cell texts are rebuilt
 * from the document on each call, so a change made through enter() shows on the next read. Typed
 * columns read the stored RoundResult from the round's result table, and worked-out columns read
 * the ScoreCell list from RoundScores. enter() parses the text through edited(), changes a copy of
 * the scores and hands that copy to changeScores().
 */
#include "results/ScoreEntryModel.h"

#include "scoring/ResultText.h"
#include "scoring/ScoreRounding.h"
#include "scoring/Standings.h"

namespace rostrix {

namespace {

// The name every entry passes to changeScores(), which the document uses to label the change for
// Undo.
const QString ChangeName = QStringLiteral("Score");

// A result with nothing in it is no result.
bool isBlank(const RoundResult& result) {
    // enter() uses this to decide whether a cleared cell still leaves a result; a mark on its own
    // is not blank.
    return !result.hasMark() && result.flights.isEmpty() && result.raw == 0 && result.penalty == 0;
}

// The number is added only when the class flies more than one flight: Time, flight 0 of 2 gives
// "Time 1"; of 1 it gives "Time"; with unit "m", Landing, flight 1 of 2 gives "Landing 2 (m)".
QString flightHeading(const QString& part, int flight, int flights, const QString& unit = {}) {
    QString heading = flights > 1 ? QStringLiteral("%1 %2").arg(part).arg(flight + 1) : part;
    if (!unit.isEmpty())
        heading += QStringLiteral(" (%1)").arg(unit);
    return heading;
}

} // namespace

// The model holds only a reference, so the document must outlive it; m_round starts at 1, the
// first preliminary round.
ScoreEntryModel::ScoreEntryModel(ScoreDocument& document) : m_document(document) {}

int ScoreEntryModel::roundCount() const {
    // Preliminary rounds come from the drawn matrix and fly-off rounds from the scores, so 6 drawn
    // rounds and 2 fly-off rounds give 8.
    return m_document.drawn().matrix.rounds() + m_document.scores().flyOff.rounds();
}

QStringList ScoreEntryModel::roundCaptions() const {
    QStringList captions;
    const int preliminary = m_document.drawn().matrix.rounds();
    for (int round = 1; round <= preliminary; ++round)
        captions.append(QStringLiteral("Round %1").arg(round));
    for (int round = 1; round <= m_document.scores().flyOff.rounds(); ++round)
        captions.append(QStringLiteral("Fly-off %1").arg(round));
    return captions;
}

void ScoreEntryModel::selectRound(int round) {
    // An out-of-range round leaves the current selection as it was.
    if (round >= 1 && round <= roundCount())
        m_round = round;
}

bool ScoreEntryModel::isFlyOffRound() const {
    // With 6 preliminary rounds, m_round 7 is fly-off round 1.
    return m_round > m_document.drawn().matrix.rounds();
}

// Column order matters to next() and firstEntryColumn(). A points class gives Raw, Penalty, Score.
// A timed class with 2 flights, table landing and a height penalty gives Time 1, Landing 1 (m),
// Height 1 (m), Time 2, Landing 2 (m), Height 2 (m), Penalty, Raw, Score. Column 0 is always Raw
// or the first flight's Time, the cell where a mark is typed.
QList<EntryColumn> ScoreEntryModel::columns() const {
    using Part = EntryColumn::Part;
    const ScoringClass& scoringClass = m_document.scores().settings.scoringClass;
    QList<EntryColumn> columns;
    if (!scoringClass.isTimed()) {
        columns.append({Part::Raw, 0, QStringLiteral("Raw")});
    } else {
        const int flights = scoringClass.flights;
        for (int flight = 0; flight < flights; ++flight) {
            columns.append(
                {Part::Time, flight, flightHeading(QStringLiteral("Time"), flight, flights)});
            // A class with no landing scoring gets no landing column; landing distances are in
            // metres and entered landings in points.
            if (scoringClass.landing == ScoringClass::Landing::Table)
                columns.append({Part::Landing, flight,
                                flightHeading(QStringLiteral("Landing"), flight, flights,
                                              QStringLiteral("m"))});
            else if (scoringClass.landing == ScoringClass::Landing::Entered)
                columns.append({Part::Landing, flight,
                                flightHeading(QStringLiteral("Landing"), flight, flights,
                                              QStringLiteral("pts"))});
            if (scoringClass.heightPenalty)
                columns.append({Part::Height, flight,
                                flightHeading(QStringLiteral("Height"), flight, flights,
                                              QStringLiteral("m"))});
        }
    }
    // The penalty comes after every typed part of a result, so moving along a row reaches it last.
    columns.append({Part::Penalty, 0, QStringLiteral("Penalty")});
    // Only a timed class gets a worked-out raw column, because a points class already types its
    // raw score in the Raw column.
    if (scoringClass.isTimed())
        columns.append({Part::RawScore, 0, QStringLiteral("Raw")});
    columns.append({Part::Score, 0, QStringLiteral("Score")});
    return columns;
}

// Pilots are listed heat by heat in the order RoundScores::heatsOf gives them, from the fly-off
// matrix when a fly-off round is selected. Rows are not tied to the result table, so a pilot with
// no result still gets a row.
QList<EntryRow> ScoreEntryModel::rows() const {
    const int preliminary = m_document.drawn().matrix.rounds();
    const ContestMatrix& matrix =
        isFlyOffRound() ? m_document.scores().flyOff.matrix : m_document.drawn().matrix;
    // Fly-off rounds are counted within the fly-off, so with 6 preliminary rounds, m_round 8 reads
    // round 2 of the fly-off matrix.
    const int round = isFlyOffRound() ? m_round - preliminary : m_round;
    QList<EntryRow> rows;
    const QList<QList<int>> heats = RoundScores::heatsOf(matrix, round);
    for (qsizetype heat = 0; heat < heats.size(); ++heat)
        for (const int pilot : heats[heat]) {
            const PilotRecord* record = m_document.drawn().pilot(static_cast<qint16>(pilot));
            // A pilot number with no record in the draw gets no row.
            if (record == nullptr)
                continue;
            QString name = record->nameWithFrequency();
            // The withdrawn list may be shorter than the pilot numbers; a pilot past its end
            // counts as not withdrawn.
            if (pilot < m_document.withdrawn().size() && m_document.withdrawn()[pilot])
                name += QStringLiteral(" (withdrawn)");
            rows.append({static_cast<int>(heat) + 1, pilot, name});
        }
    return rows;
}

const ResultTable& ScoreEntryModel::table() const {
    // Preliminary and fly-off results live in separate tables, so their round numbers in keys can
    // overlap without clashing.
    return isFlyOffRound() ? m_document.scores().flyOff.results : m_document.scores().results;
}

ResultKey ScoreEntryModel::keyOf(const EntryRow& row) const {
    // Uses the same round numbering as rows(), relative to the fly-off for fly-off rounds, so a
    // key matches the table that table() picks.
    const int round = isFlyOffRound() ? m_round - m_document.drawn().matrix.rounds() : m_round;
    return {round, row.pilot};
}

// Works out the cells of the whole round, indexed by pilot number as cellText() reads them. The
// last argument says whether this round lies within the rounds Standings counts as flown.
std::vector<ScoreCell> ScoreEntryModel::roundCells() const {
    const ScoredContest contest = m_document.view();
    if (isFlyOffRound()) {
        const int round = m_round - contest.preliminaryRounds();
        return RoundScores::flyOff(contest, round,
                                   round <= Standings::flownFlyOffRoundsOf(contest));
    }
    return RoundScores::preliminary(contest, m_round, m_round <= Standings::flownRoundsOf(contest));
}

QString ScoreEntryModel::entryText(const RoundResult& result, const EntryColumn& column) const {
    using Part = EntryColumn::Part;
    // The penalty is shown whether or not the result carries a mark; zero shows as an empty cell.
    if (column.part == Part::Penalty)
        return result.penalty != 0 ? ResultText::amountText(result.penalty) : QString();
    // A mark is shown once, in the mark column, and blanks every other part of the row.
    if (result.hasMark())
        return column.part == Part::Raw || (column.part == Part::Time && column.flight == 0)
                   ? ResultText::markText(result.mark)
                   : QString();
    if (column.part == Part::Raw)
        return result.flights.isEmpty() ? ResultText::amountText(result.raw) : QString();
    // A flight the result does not have yet shows as empty.
    if (column.flight >= result.flights.size())
        return {};
    const Flight& flight = result.flights[column.flight];
    switch (column.part) {
    case Part::Time:
        // A stored flight shows its time even when it is 0; a landing shows only when one was set,
        // and a height only when it is not 0.
        return ResultText::timeText(flight.seconds);
    case Part::Landing:
        return flight.landing ? ResultText::amountText(*flight.landing) : QString();
    case Part::Height:
        return flight.height != 0 ? ResultText::amountText(flight.height) : QString();
    default:
        return {};
    }
}

QString ScoreEntryModel::cellText(const EntryRow& row, const EntryColumn& column,
                                  const std::vector<ScoreCell>& cells) const {
    // Worked-out columns read the pilot's cell from the round's cells. An unset value shows as
    // empty, and the score is rounded as the standings round it.
    if (!column.editable()) {
        const ScoreCell& cell = cells[static_cast<std::size_t>(row.pilot)];
        const bool score = column.part == EntryColumn::Part::Score;
        const std::optional<double>& value = score ? cell.score : cell.raw;
        if (!value)
            return {};
        return score ? ScoreRounding::text(*value) : ResultText::amountText(*value);
    }
    const auto found = table().find(keyOf(row));
    // A pilot with no stored result shows empty typed cells.
    return found == table().end() ? QString() : entryText(found->second, column);
}

QString ScoreEntryModel::text(int row, int column) const {
    // Each call rebuilds the rows, the columns and the whole round's cells for a single cell;
    // texts() builds the cells once for the whole table.
    const QList<EntryRow> lines = rows();
    const QList<EntryColumn> heads = columns();
    if (row < 0 || row >= lines.size() || column < 0 || column >= heads.size())
        return {};
    return cellText(lines[row], heads[column], roundCells());
}

QList<QStringList> ScoreEntryModel::texts() const {
    const QList<EntryRow> lines = rows();
    const QList<EntryColumn> heads = columns();
    const std::vector<ScoreCell> cells = roundCells();
    QList<QStringList> table;
    for (const EntryRow& line : lines) {
        QStringList texts;
        for (const EntryColumn& head : heads)
            texts.append(cellText(line, head, cells));
        table.append(texts);
    }
    return table;
}

// Returns the changed result or the reason the text was refused; current is never modified.
std::variant<RoundResult, QString> ScoreEntryModel::edited(const RoundResult& current,
                                                           const EntryColumn& column,
                                                           const QString& text) const {
    using Part = EntryColumn::Part;
    const ScoringClass& scoringClass = m_document.scores().settings.scoringClass;
    RoundResult result = current;
    const bool clear = text.trimmed().isEmpty();
    const bool markColumn =
        column.part == Part::Raw || (column.part == Part::Time && column.flight == 0);
    // In the mark column a text that reads as a mark replaces the whole result and keeps only its
    // penalty. Any other text falls through and is read as a number.
    if (markColumn && !clear)
        if (const std::optional<ResultMark> mark = ResultText::mark(text)) {
            RoundResult marked = RoundResult::marked(*mark, result.penalty);
            return marked;
        }
    if (column.part == Part::Penalty) {
        // Clearing the penalty keeps the rest of the result.
        if (clear) {
            result.penalty = 0;
            return result;
        }
        const auto penalty = ResultText::amount(text, QStringLiteral("The penalty"));
        if (const QString* reason = std::get_if<QString>(&penalty))
            return *reason;
        result.penalty = std::get<double>(penalty);
        return result;
    }
    if (column.part == Part::Raw) {
        // Clearing the raw score leaves a result of 0 points; enter() decides whether that blank
        // result is removed.
        if (clear)
            return RoundResult::points(0, result.penalty);
        const auto raw = ResultText::amount(text, QStringLiteral("The score"));
        // A wrong raw entry gets a hint that a mark would also have been taken there.
        if (const QString* reason = std::get_if<QString>(&raw))
            return *reason + QStringLiteral(" Type a number, DNS or NF.");
        return RoundResult::points(std::get<double>(raw), result.penalty);
    }
    // A part of a flight: a mark gives way to the flights.
    if (result.hasMark())
        result = RoundResult::points(0, result.penalty);
    std::optional<double> value;
    if (!clear) {
        std::variant<double, QString> read;
        // The time is read against the class's working time.
        if (column.part == Part::Time)
            read = ResultText::time(text, scoringClass.workingTime);
        else if (column.part == Part::Landing)
            read = ResultText::amount(text, scoringClass.landing == ScoringClass::Landing::Table
                                                ? QStringLiteral("The landing distance")
                                                : QStringLiteral("The landing points"));
        else
            read = ResultText::amount(text, QStringLiteral("The start height"));
        if (const QString* reason = std::get_if<QString>(&read))
            return *reason;
        value = std::get<double>(read);
    }
    // Clearing a part of a flight the result does not have returns the result without adding a
    // flight. For example, clearing Time 2 when only flight 1 exists returns the result as it was,
    // less any mark it had.
    if (!value && column.flight >= result.flights.size())
        return result;
    // Typing into a later flight first adds empty flights: a Time 3 entry on a result with no
    // flights gives two empty flights and then the typed one.
    while (result.flights.size() <= column.flight)
        result.flights.append(Flight{});
    Flight& flight = result.flights[column.flight];
    // A cleared time or height becomes 0, while a cleared landing becomes unset, which entryText()
    // shows as empty.
    if (column.part == Part::Time)
        flight.seconds = value.value_or(0);
    else if (column.part == Part::Landing)
        flight.landing = value;
    else
        flight.height = value.value_or(0);
    // Flights left empty at the end are no flights.
    while (!result.flights.isEmpty() && result.flights.back() == Flight{})
        result.flights.removeLast();
    return result;
}

// The result is checked in full before anything changes, so a refused text leaves the document as
// it was.
std::optional<QString> ScoreEntryModel::enter(int row, int column, const QString& text) {
    const QList<EntryRow> lines = rows();
    const QList<EntryColumn> heads = columns();
    if (row < 0 || row >= lines.size() || column < 0 || column >= heads.size() ||
        !heads[column].editable())
        return QStringLiteral("This cell takes no entry.");
    const ResultKey key = keyOf(lines[row]);
    const auto found = table().find(key);
    const bool exists = found != table().end();
    const RoundResult current = exists ? found->second : RoundResult{};
    std::variant<RoundResult, QString> result = edited(current, heads[column], text);
    if (const QString* reason = std::get_if<QString>(&result))
        return *reason;
    const RoundResult& next = std::get<RoundResult>(result);
    ContestScores scores = m_document.scores();
    // A reference into the copied scores, so the document changes only through changeScores()
    // below.
    ResultTable& results = isFlyOffRound() ? scores.flyOff.results : scores.results;
    // A typed value is a result even when it scores nothing (a flight of 0
    // points is not a missing result). Clearing the score leaves no result
    // when nothing else is left in it; clearing only the penalty keeps the
    // score it belongs to.
    const bool cleared = text.trimmed().isEmpty();
    const bool scoreCleared = cleared && heads[column].part != EntryColumn::Part::Penalty;
    // Typing "0" into Raw of a pilot with no result stores a blank result, which progressText()
    // then counts as entered. Clearing Raw down to a blank result removes it. Clearing the penalty
    // of a pilot with no result stores nothing.
    if (isBlank(next) && (scoreCleared || (cleared && !exists)))
        results.erase(key);
    else
        results[key] = next;
    // The document reports false when nothing changed; the entry is still taken, so nullopt is
    // returned either way.
    m_document.changeScores(ChangeName, scores);
    return std::nullopt;
}

// Walks right from a typed part of a flight to the next editable column other than the penalty.
// With Time 1, Landing 1, Time 2, Penalty, Raw, Score, Enter on Time 2 finds no such column and
// moves to the next row's column 0.
std::optional<std::pair<int, int>> ScoreEntryModel::next(int row, int column) const {
    const QList<EntryColumn> heads = columns();
    const qsizetype rowCount = rows().size();
    if (column < 0 || column >= heads.size())
        return std::nullopt;
    if (heads[column].part != EntryColumn::Part::Penalty)
        for (int later = column + 1; later < heads.size(); ++later)
            if (heads[later].editable() && heads[later].part != EntryColumn::Part::Penalty)
                return std::make_pair(row, later);
    // Both the end of a row and the penalty lead to the next pilot's first entry column; past the
    // last row there is nowhere to go.
    if (row + 1 < rowCount)
        return std::make_pair(row + 1, firstEntryColumn());
    return std::nullopt;
}

QString ScoreEntryModel::progressText() const {
    const QList<EntryRow> lines = rows();
    int entered = 0;
    // A pilot counts as entered when any result is stored under his key, even a blank one.
    for (const EntryRow& line : lines)
        if (table().contains(keyOf(line)))
            ++entered;
    // The count is empty for a round without pilots, which gets its own message.
    if (lines.isEmpty())
        return QStringLiteral("Nobody flies in this round.");
    if (entered == lines.size())
        return QStringLiteral("All %1 results are in.").arg(lines.size());
    return QStringLiteral("%1 of %2 results are in.").arg(entered).arg(lines.size());
}

} // namespace rostrix
