#pragma once

#include "results/ScoreDocument.h"
#include "scoring/RoundScores.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace rostrix {

// A column of the score entry table: a part of a result to type in, or a
// score worked out from them.
struct EntryColumn {
    enum class Part { Raw, Time, Landing, Height, Penalty, RawScore, Score };

    Part part = Part::Raw;
    int flight = 0; // 0-based: the flight a time, landing or height belongs to
    QString heading;

    bool editable() const { return part != Part::RawScore && part != Part::Score; }
};

// A line of the table: one pilot of the round, heat by heat in flying order.
struct EntryRow {
    int heat = 0; // 1-based
    int pilot = 0;
    QString name; // "[A01] Ann Lee", "(withdrawn)" after a withdrawn pilot
};

// The score entry of the window, without the window: one round at a time
// (the preliminary rounds, then the fly-off rounds), its heats with their
// pilots in flying order, a column per part of a result as the class has
// them (the raw score, or each flight's time, landing and height), the
// penalty, and the scores worked out as the heat fills. A typed value that
// cannot be (text, a negative number, a time above the working time) is
// refused with the reason and changes nothing; every value taken is a change
// of the contest document.
class ScoreEntryModel {
public:
    explicit ScoreEntryModel(ScoreDocument& document);

    // "Round 1" .. "Round R", then "Fly-off 1" ...
    QStringList roundCaptions() const;
    int roundCount() const;
    // 1-based over the preliminary and fly-off rounds; out of range is ignored.
    void selectRound(int round);
    int round() const { return m_round; }
    bool isFlyOffRound() const;

    // The columns, rows and texts of the round as the contest now has them.
    QList<EntryColumn> columns() const;
    QList<EntryRow> rows() const;
    QString text(int row, int column) const;
    // Every cell's text at once, [row][column], as text() gives them.
    QList<QStringList> texts() const;
    // The column of the row's first entry: where typing a mark (DNS, NF) goes.
    int firstEntryColumn() const { return 0; }

    // Takes a typed value into a cell; an empty text clears it and a mark
    // typed into the first entry column replaces the result. Nothing when
    // taken (the document changed), else the reason it was refused.
    std::optional<QString> enter(int row, int column, const QString& text);

    // Where Enter goes from a cell: along the row's parts of a flight, then
    // to the next pilot's first one; from the penalty to the next pilot's
    // first one too, so what is typed next is his score, never a penalty
    // taken for one. Nothing after the last pilot.
    std::optional<std::pair<int, int>> next(int row, int column) const;

    // "12 of 16 results", "All 16 results are in".
    QString progressText() const;

private:
    const ResultTable& table() const;
    ResultKey keyOf(const EntryRow& row) const;
    std::vector<ScoreCell> roundCells() const;
    std::variant<RoundResult, QString> edited(const RoundResult& result, const EntryColumn& column,
                                              const QString& text) const;
    QString entryText(const RoundResult& result, const EntryColumn& column) const;
    QString cellText(const EntryRow& row, const EntryColumn& column,
                     const std::vector<ScoreCell>& cells) const;

    ScoreDocument& m_document;
    int m_round = 1;
};

} // namespace rostrix
