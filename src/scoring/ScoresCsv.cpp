/*
 * Reads and writes a contest's results as comma-separated text, checked against the drawn contest.
 * read drops a leading byte-order mark, splits the text into lines, takes the first non-blank line
 * as the header, and passes each later row to RowReader. RowReader resolves the pilot through
 * PilotNames and checks the round, the place, the raw score or mark, and the penalty. Accepted
 * rows are split into preliminary and fly-off tables, with fly-off rounds renumbered from 1.
 * Problems are collected with their line numbers and reading goes on, up to MostProblemsListed;
 * applied merges an Import into a copy of the scores, and write emits rows that read can take
 * back.
 */
#include "scoring/ScoresCsv.h"

#include "scoring/ResultText.h"

#include <QMap>
#include <QRegularExpression>

namespace rostrix {

namespace {

// Collapses runs of inner whitespace, trims and case-folds, so "  ann   LEE " and "Ann Lee" share
// one key; both lookups and the uniqueness test go through it.
QString nameKey(const QString& name) {
    return name.simplified().toCaseFolded();
}

// How the rows name pilots: by name, when no other pilot has the same one.
class PilotNames {
public:
    // Pilots whose names fold to the same key all stay in the multimap, so find can report the
    // name as ambiguous instead of picking one.
    explicit PilotNames(const GeneratedContest& drawn) : m_count(drawn.pilotCount()) {
        for (int pilot = 0; pilot < drawn.pilotCount(); ++pilot)
            m_byName.insert(nameKey(drawn.pilots[pilot].name), pilot);
    }

    std::variant<int, QString> find(const QString& text) const {
        const QString trimmed = text.trimmed();
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        // A field of digits only is always read as a pilot number, even if some pilot has that
        // name; this is why write falls back to the number for any name that starts with a digit.
        if (digits.match(trimmed).hasMatch()) {
            bool ok = false;
            const int number = trimmed.toInt(&ok);
            // toInt also fails on digit strings too long for an int, such as "99999999999", so
            // those get the same message. With 10 pilots, "3" gives index 2, while "0" and "11"
            // are refused.
            if (!ok || number < 1 || number > m_count)
                return QStringLiteral("there is no pilot number %1 (1 to %2)")
                    .arg(trimmed, QString::number(m_count));
            return number - 1;
        }
        // values returns every pilot stored under the folded key: none means the name is unknown,
        // and two or more mean it cannot say which pilot is meant.
        const QList<int> found = m_byName.values(nameKey(trimmed));
        if (found.isEmpty())
            return QStringLiteral("no pilot is called \"%1\"").arg(trimmed);
        if (found.size() > 1)
            return QStringLiteral("more than one pilot is called \"%1\"; give his number")
                .arg(trimmed);
        return found.front();
    }

    // True only when exactly one pilot has this folded name; a name nobody has gives a count of 0
    // and is not unique.
    bool isUnique(const QString& name) const { return m_byName.count(nameKey(name)) == 1; }

private:
    int m_count = 0;
    QMultiMap<QString, int> m_byName;
};

// A heat number above 0 is taken to mean that the pilot stands in some heat of that round; round
// is numbered within the given matrix.
bool hasPlace(const ContestMatrix& matrix, int round, int pilot) {
    return matrix.heatOf(round, static_cast<qint16>(pilot)) > 0;
}

// Quotes a field that holds a comma or a quote, or that has leading or trailing whitespace, which
// read would otherwise trim away. Inner quotes are doubled: Lee "Al" becomes "Lee ""Al""".
QString quoted(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        field.trimmed() == field)
        return field;
    QString inner = field;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// The problems listed before reading stops.
constexpr qsizetype MostProblemsListed = 100;

// seen is filled by read, not by RowReader itself, and maps each key to the line of its first
// result. Because it spans the whole file, a duplicate is caught wherever it stands.
struct RowReader {
    const ScoredContest& contest;
    const PilotNames& names;
    QMap<ResultKey, int> seen; // over all rounds, fly-off after preliminary

    // The result of one row, or why it cannot be used.
    std::variant<std::pair<ResultKey, RoundResult>, QString> read(const QStringList& fields) {
        // Three fields are accepted because the penalty column may be left off. Checking the count
        // first keeps the indexing below in range.
        if (fields.size() < 3 || fields.size() > 4)
            return QStringLiteral("a row holds round, pilot, raw and penalty (%1 fields found)")
                .arg(fields.size());
        const int allRounds = contest.allRounds();
        bool ok = false;
        const int round = fields[0].trimmed().toInt(&ok);
        // Rounds run over preliminary and fly-off together: with 5 preliminary and 2 fly-off
        // rounds, 1 to 7 are accepted.
        if (!ok || round < 1 || round > allRounds)
            return QStringLiteral("the round must be 1 to %1, not \"%2\"")
                .arg(QString::number(allRounds), fields[0].trimmed());
        const std::variant<int, QString> pilot = names.find(fields[1]);
        if (const QString* problem = std::get_if<QString>(&pilot))
            return *problem;
        const int index = std::get<int>(pilot);
        // Round 7 with 5 preliminary rounds is fly-off round 2, so it is checked against the
        // fly-off matrix.
        const bool flyOffRound = round > contest.preliminaryRounds();
        const bool placed = flyOffRound ? hasPlace(contest.scores.flyOff.matrix,
                                                   round - contest.preliminaryRounds(), index)
                                        : hasPlace(contest.drawn.matrix, round, index);
        if (!placed)
            return QStringLiteral("%1 has no place in round %2")
                .arg(contest.drawn.pilots[index].name, QString::number(round));
        RoundResult result;
        // The mark is tried first, so "DNS" is not rejected as a number; if the number fails too,
        // the hint about marks is added.
        if (const std::optional<ResultMark> mark = ResultText::mark(fields[2])) {
            result.mark = *mark;
        } else {
            const auto raw = ResultText::amount(fields[2], QStringLiteral("The raw score"));
            if (const QString* problem = std::get_if<QString>(&raw))
                return *problem + QStringLiteral(" (or DNS, NF)");
            result.raw = std::get<double>(raw);
        }
        // An empty fourth field leaves the penalty as RoundResult starts it.
        if (fields.size() == 4 && !fields[3].trimmed().isEmpty()) {
            const auto penalty = ResultText::amount(fields[3], QStringLiteral("The penalty"));
            if (const QString* problem = std::get_if<QString>(&penalty))
                return *problem;
            result.penalty = std::get<double>(penalty);
        }
        // The key still holds the combined round number; read splits it into preliminary and
        // fly-off.
        return std::make_pair(ResultKey{round, index}, result);
    }
};

} // namespace

// A quote opens quoting anywhere in a field, not only at its start, and "" inside quotes gives one
// quote: a,"b,""c""",d gives a, then b,"c", then d. Fields are not trimmed, and an empty line
// gives one empty field.
std::optional<QStringList> ScoresCsv::splitLine(const QString& line) {
    QStringList fields;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // A quote still open at the end of the line rejects the whole line rather than guessing where
    // the field ends.
    if (inQuotes)
        return std::nullopt;
    fields.append(field);
    return fields;
}

ScoresCsv::Import ScoresCsv::read(const QString& text, const ScoredContest& contest) {
    Import import;
    QString content = text;
    // Without this, the mark would stick to the first header word and the header check would fail.
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    // \r\n is listed first so that it counts as one break, not two. Blank lines are kept, so the
    // numbers given in problems match the lines of the file.
    const QStringList lines = content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const PilotNames names(contest.drawn);
    RowReader reader{contest, names, {}};
    bool headerSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        // A file of thousands of bad rows is a wrong file: the first ones
        // tell what is wrong with it.
        if (import.problems.size() >= MostProblemsListed) {
            import.problems.append(
                {line,
                 QStringLiteral("reading stopped after %1 problems").arg(MostProblemsListed)});
            // The stop notice itself carries a line number, so the list can hold
            // MostProblemsListed plus one entries.
            break;
        }
        // Blank lines are skipped everywhere, including before the header, so the header is the
        // first non-blank line.
        if (lines[i].trimmed().isEmpty())
            continue;
        const std::optional<QStringList> fields = splitLine(lines[i]);
        if (!fields) {
            import.problems.append({line, QStringLiteral("a quote is not closed")});
            continue;
        }
        // Each header field is trimmed and lowercased, so " Round, PILOT ,raw,penalty" passes. A
        // wrong header is reported, but the line is still used up as the header and reading goes
        // on.
        if (!headerSeen) {
            headerSeen = true;
            QStringList words;
            for (const QString& field : *fields)
                words.append(field.trimmed().toLower());
            if (words.join(QLatin1Char(',')) != header())
                import.problems.append({line, QStringLiteral("the first line must be the header "
                                                             "\"%1\"")
                                                  .arg(header())});
            continue;
        }
        // Counts every row after the header that split cleanly, good or bad; lines with an open
        // quote are not counted.
        ++import.rows;
        auto row = reader.read(*fields);
        if (const QString* problem = std::get_if<QString>(&row)) {
            import.problems.append({line, *problem});
            continue;
        }
        const auto& [key, result] = std::get<std::pair<ResultKey, RoundResult>>(row);
        // The first result stands, and each later one for the same key is reported along with the
        // line of the first.
        if (reader.seen.contains(key)) {
            import.problems.append(
                {line, QStringLiteral("a second result for %1 in round %2 (line %3 has the first)")
                           .arg(contest.drawn.pilots[key.pilot].name, QString::number(key.round),
                                QString::number(reader.seen.value(key)))});
            continue;
        }
        reader.seen.insert(key, line);
        // Splits the combined round back: with 5 preliminary rounds, round 6 is stored as fly-off
        // round 1.
        if (key.round > contest.preliminaryRounds())
            import.flyOffResults[{key.round - contest.preliminaryRounds(), key.pilot}] = result;
        else
            import.results[key] = result;
    }
    // With no header seen, every line was blank or had an open quote.
    if (!headerSeen)
        import.problems.append({1, QStringLiteral("the file is empty; the first line must be the "
                                                  "header \"%1\"")
                                       .arg(header())});
    return import;
}

// Imported results overwrite those with the same pilot and round; results the import does not name
// are kept.
ContestScores ScoresCsv::applied(const ContestScores& scores, const Import& import) {
    ContestScores result = scores;
    for (const auto& [key, value] : import.results)
        result.results[key] = value;
    for (const auto& [key, value] : import.flyOffResults)
        result.flyOff.results[key] = value;
    return result;
}

QString ScoresCsv::write(const ScoredContest& contest) {
    const PilotNames names(contest.drawn);
    const ScoringClass& scoringClass = contest.settings().scoringClass;
    QString text = header() + QStringLiteral("\r\n");
    const auto writeTable = [&](const ResultTable& results, int firstRound) {
        for (const auto& [key, result] : results) {
            // Keys whose pilot lies outside the drawn pilots are skipped, since there is no name
            // or valid number to write for them.
            if (key.pilot < 0 || key.pilot >= contest.pilotCount())
                continue;
            const QString& name = contest.drawn.pilots[key.pilot].name;
            // The name is used only when read would map it back to this pilot: it must be unique
            // under the folded key, not blank, and not start with a digit. Otherwise the 1-based
            // number is written.
            const QString pilot = names.isUnique(name) && !name.trimmed().isEmpty() &&
                                          !name.trimmed().front().isDigit()
                                      ? quoted(name)
                                      : QString::number(key.pilot + 1);
            // The raw score is worked out by the class, so a result entered as flights is written
            // as one raw number and is read back as a raw score, not as flights.
            const QString raw = result.hasMark()
                                    ? ResultText::markText(result.mark)
                                    : ResultText::amountText(scoringClass.rawScore(result));
            text += QStringLiteral("%1,%2,%3,%4\r\n")
                        .arg(key.round + firstRound)
                        .arg(pilot, raw, ResultText::amountText(result.penalty));
        }
    };
    // Preliminary keys are written as they are; fly-off keys, numbered from 1, are shifted past
    // the preliminary rounds, which matches how read splits them.
    writeTable(contest.scores.results, 0);
    writeTable(contest.scores.flyOff.results, contest.preliminaryRounds());
    return text;
}

} // namespace rostrix
