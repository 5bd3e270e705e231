/*
 * Converts contest scores to and from a JSON object. write stores the settings with the scoring
 * class from classObject, the preliminary results and, when there is one, the fly-off with its
 * finalists, draw matrix, seed and results. read walks the same layout through JsonFieldReader;
 * each helper works with its own reader and hands that reader's problem to the outer one through
 * take, and read returns the problem text instead of scores when one is recorded. Out-of-range
 * values, unknown names for kind, landing and mark, duplicate results and a fly-off draw that does
 * not fit its finalists all become problems. The seed is written as text.
 */
#include "scoring/ScoresJson.h"

#include "core/JsonFieldReader.h"
#include "scoring/ResultText.h"

#include <QJsonArray>
#include <QSet>

namespace rostrix {

namespace {

// Upper bound for counts such as discards, team size and the fly-off dimensions; it equals the
// largest qint16, the type the matrix places are stored in.
constexpr int LargestCount = 32767;

// Any kind other than Timed is written as "points"; readClass accepts only these two words.
QString kindName(ScoringClass::Kind kind) {
    return kind == ScoringClass::Kind::Timed ? QStringLiteral("timed") : QStringLiteral("points");
}

// Names shared by the writer and readClass, which matches the text against each mode. The empty
// return is reached only by a value outside the three enumerators.
QString landingName(ScoringClass::Landing landing) {
    switch (landing) {
    case ScoringClass::Landing::None:
        return QStringLiteral("none");
    case ScoringClass::Landing::Table:
        return QStringLiteral("table");
    case ScoringClass::Landing::Entered:
        return QStringLiteral("entered");
    }
    return {};
}

// Each result gets one of mark, flights or raw, preferred in that order, so a marked result keeps
// neither its flights nor its raw in the file. The penalty is always written, and readResults
// reads the same three choices in the same order.
QJsonArray resultsArray(const ResultTable& results) {
    QJsonArray array;
    for (const auto& [key, result] : results) {
        QJsonObject object{{QStringLiteral("round"), key.round},
                           {QStringLiteral("pilot"), key.pilot}};
        if (result.hasMark()) {
            object.insert(QStringLiteral("mark"), ResultText::markText(result.mark));
        } else if (!result.flights.isEmpty()) {
            QJsonArray flights;
            for (const Flight& flight : result.flights) {
                QJsonObject parts{{QStringLiteral("time"), flight.seconds},
                                  {QStringLiteral("height"), flight.height}};
                // The landing is written only when set, so on reading its absence leaves it unset
                // rather than 0.
                if (flight.landing)
                    parts.insert(QStringLiteral("landing"), *flight.landing);
                flights.append(parts);
            }
            object.insert(QStringLiteral("flights"), flights);
        } else {
            object.insert(QStringLiteral("raw"), result.raw);
        }
        object.insert(QStringLiteral("penalty"), result.penalty);
        array.append(object);
    }
    return array;
}

// Nested arrays of round, then heat, then slot: 1-based in the matrix and 0-based in JSON. Each
// entry is whatever at() holds, empty slots included, and readFlyOff expects the same shape.
QJsonArray matrixArray(const ContestMatrix& matrix) {
    QJsonArray rounds;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        QJsonArray heats;
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            QJsonArray slots;
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                slots.append(matrix.at(round, heat, slot));
            heats.append(slots);
        }
        rounds.append(heats);
    }
    return rounds;
}

QJsonArray integers(const QList<int>& values) {
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

// A non-object fails the outer reader directly. Otherwise a bad time or height becomes 0 here
// while the problem goes to the outer reader through take, so the whole read still fails.
std::optional<Flight> readFlight(const QJsonValue& value, JsonFieldReader& outer,
                                 const QString& where) {
    if (!value.isObject()) {
        outer.fail(where + QStringLiteral(": each flight must be an object"));
        return std::nullopt;
    }
    JsonFieldReader reader(value.toObject(), where);
    Flight flight;
    flight.seconds = reader.number(QStringLiteral("time"), 0, ResultText::Largest).value_or(0);
    if (reader.has(QStringLiteral("landing")))
        flight.landing = reader.number(QStringLiteral("landing"), 0, ResultText::Largest);
    flight.height = reader.number(QStringLiteral("height"), 0, ResultText::Largest).value_or(0);
    outer.take(reader.problem());
    return flight;
}

void readResults(const QJsonArray& array, const QString& name, int pilotCount, int rounds,
                 ResultTable& results, JsonFieldReader& outer) {
    // The loop stops once the outer reader holds a problem, so later results are not examined.
    for (qsizetype i = 0; i < array.size() && !outer.problem(); ++i) {
        // Gives places such as "result 3", with 1-based positions, for the messages.
        const QString where = QStringLiteral("%1 %2").arg(name).arg(i + 1);
        if (!array[i].isObject()) {
            outer.fail(where + QStringLiteral(" must be an object"));
            return;
        }
        JsonFieldReader reader(array[i].toObject(), where);
        ResultKey key;
        // std::max keeps each range from being inverted when rounds or pilotCount is 0. Pilots are
        // 0-based here, unlike the 1-based numbers in the CSV.
        key.round = reader.integer(QStringLiteral("round"), 1, std::max(rounds, 1)).value_or(0);
        key.pilot =
            reader.integer(QStringLiteral("pilot"), 0, std::max(pilotCount - 1, 0)).value_or(0);
        RoundResult result;
        // A mark takes precedence over flights and raw, matching what resultsArray writes.
        if (reader.has(QStringLiteral("mark"))) {
            const std::optional<ResultMark> mark =
                ResultText::mark(reader.text(QStringLiteral("mark")));
            if (!mark)
                reader.fail(QStringLiteral("\"mark\" must be DNS or NF"));
            result.mark = mark.value_or(ResultMark::None);
        } else if (reader.has(QStringLiteral("flights"))) {
            const QJsonArray flights = reader.array(QStringLiteral("flights"));
            // The limit of 20 matches the range readClass allows for a class's flights. Flights
            // that read with problems are still appended, but their problems reach the outer
            // reader.
            if (flights.isEmpty() || flights.size() > 20)
                reader.fail(QStringLiteral("\"flights\" must hold 1 to 20 flights"));
            for (const QJsonValue& flight : flights)
                if (const auto read = readFlight(flight, reader, where))
                    result.flights.append(*read);
        } else {
            result.raw = reader.number(QStringLiteral("raw"), 0, ResultText::Largest).value_or(0);
        }
        result.penalty =
            reader.number(QStringLiteral("penalty"), 0, ResultText::Largest).value_or(0);
        // The duplicate check runs only for an otherwise sound result, so the message reported is
        // always that result's own first problem.
        if (!reader.problem() && results.contains(key))
            reader.fail(QStringLiteral("a second result for pilot %1 in round %2")
                            .arg(key.pilot)
                            .arg(key.round));
        // The problem is handed over before the result is stored; the loop condition then ends the
        // read.
        outer.take(reader.problem());
        results.emplace(key, result);
    }
}

// Problems are scoped to "scoring settings", and a class that does not read turns its message into
// a failure here.
ScoringSettings readSettings(const QJsonObject& object, JsonFieldReader& outer) {
    JsonFieldReader reader(object, QStringLiteral("scoring settings"));
    ScoringSettings settings;
    std::variant<ScoringClass, QString> scoringClass =
        ScoresJson::readClass(reader.object(QStringLiteral("class")));
    if (const QString* problem = std::get_if<QString>(&scoringClass))
        reader.fail(*problem);
    else
        settings.scoringClass = std::get<ScoringClass>(scoringClass);
    settings.discards = reader.integer(QStringLiteral("discards"), 0, LargestCount).value_or(0);
    settings.normalise = reader.flag(QStringLiteral("normalise"));
    settings.teams = reader.flag(QStringLiteral("teams"));
    // A team size of at least 1 is required, and it defaults to 1 when missing.
    settings.teamSize = reader.integer(QStringLiteral("teamSize"), 1, LargestCount).value_or(1);
    outer.take(reader.problem());
    return settings;
}

FlyOff readFlyOff(const QJsonObject& object, int pilotCount, JsonFieldReader& outer) {
    JsonFieldReader reader(object, QStringLiteral("fly-off"));
    FlyOff flyOff;
    flyOff.requested = reader.integer(QStringLiteral("requested"), 0, LargestCount).value_or(0);
    bool seedRead = false;
    // The seed travels as text because JSON numbers are doubles, which cannot hold every 64-bit
    // value. Text that is not an unsigned whole number fails.
    flyOff.seed = reader.text(QStringLiteral("seed")).toULongLong(&seedRead);
    if (!seedRead)
        reader.fail(QStringLiteral("\"seed\" must be a whole number as text"));
    QSet<int> chosen;
    // Finalists keep their file order; chosen catches duplicates and later limits who may stand in
    // the matrix.
    for (const QJsonValue& value : reader.array(QStringLiteral("finalists"))) {
        const int pilot =
            reader.integerOf(value, QStringLiteral("finalists"), 0, std::max(pilotCount - 1, 0))
                .value_or(0);
        if (chosen.contains(pilot))
            reader.fail(QStringLiteral("a pilot stands twice among the finalists"));
        chosen.insert(pilot);
        flyOff.finalists.append(pilot);
    }
    const int rounds = reader.integer(QStringLiteral("rounds"), 0, LargestCount).value_or(0);
    const int heats = reader.integer(QStringLiteral("heats"), 0, LargestCount).value_or(0);
    const int slots = reader.integer(QStringLiteral("contestants"), 0, LargestCount).value_or(0);
    // The product is formed in 64 bits, because three values up to 32767 would overflow an int.
    // For example, 100 rounds, 100 heats and 200 contestants make 2,000,000, which is above
    // 1,048,576 and is refused.
    if (!reader.problem() && static_cast<qint64>(rounds) * heats * slots > 1024 * 1024)
        reader.fail(QStringLiteral("the fly-off draw is too large"));
    // The matrix is built only from sizes that passed, so it is never allocated from rejected
    // values.
    if (!reader.problem())
        flyOff.matrix = ContestMatrix(rounds, heats, slots);
    const QJsonArray roundArray = reader.array(QStringLiteral("matrix"));
    // Requiring exactly rounds entries keeps roundArray[round - 1] in range in the loop below.
    if (!reader.problem() && roundArray.size() != rounds)
        reader.fail(QStringLiteral("\"matrix\" must hold %1 rounds").arg(rounds));
    for (int round = 1; round <= rounds && !reader.problem(); ++round) {
        const QJsonArray heatArray = roundArray[round - 1].toArray();
        QSet<int> placed;
        for (int heat = 1; heat <= heats && !reader.problem(); ++heat) {
            const QJsonArray slotArray = heatArray.at(heat - 1).toArray();
            // The heat count of a round is checked on its first heat, and every heat's slot count
            // on that heat, before any slot is read.
            if (heatArray.size() != heats || slotArray.size() != slots) {
                reader.fail(QStringLiteral("round %1 of \"matrix\" must hold %2 heats of %3 places")
                                .arg(round)
                                .arg(heats)
                                .arg(slots));
                break;
            }
            for (int slot = 1; slot <= slots && !reader.problem(); ++slot) {
                // The range starts at EmptySlot, so an empty place is accepted, while a pilot
                // index must lie below pilotCount.
                const int pilot = reader
                                      .integerOf(slotArray[slot - 1], QStringLiteral("matrix"),
                                                 EmptySlot, pilotCount - 1)
                                      .value_or(EmptySlot);
                // placed is reset for each round, so a finalist may appear once per round across
                // all its heats. EmptySlot is exempt, so a round may hold several empty places.
                if (pilot != EmptySlot && (!chosen.contains(pilot) || placed.contains(pilot)))
                    reader.fail(QStringLiteral("round %1 of \"matrix\" places pilot %2 who is no "
                                               "finalist or stands twice")
                                    .arg(round)
                                    .arg(pilot));
                // EmptySlot is inserted too, but the test above skips it, so this does no harm.
                placed.insert(pilot);
                flyOff.matrix.set(round, heat, slot, static_cast<qint16>(pilot));
            }
        }
    }
    // Fly-off results are bounded by the fly-off round count, so their rounds are numbered from 1
    // within the fly-off.
    readResults(reader.array(QStringLiteral("results")), QStringLiteral("fly-off result"),
                pilotCount, rounds, flyOff.results, reader);
    outer.take(reader.problem());
    return flyOff;
}

} // namespace

// The landing table is written as [upTo, points] pairs, the form readClass expects.
QJsonObject ScoresJson::classObject(const ScoringClass& scoringClass) {
    QJsonArray table;
    for (const LandingStep& step : scoringClass.landingTable)
        table.append(QJsonArray{step.upTo, step.points});
    return QJsonObject{{QStringLiteral("name"), scoringClass.name},
                       {QStringLiteral("kind"), kindName(scoringClass.kind)},
                       {QStringLiteral("flights"), scoringClass.flights},
                       {QStringLiteral("bestFlights"), scoringClass.bestFlights},
                       {QStringLiteral("workingTime"), scoringClass.workingTime},
                       {QStringLiteral("flightCap"), scoringClass.flightCap},
                       {QStringLiteral("pointsPerSecond"), scoringClass.pointsPerSecond},
                       {QStringLiteral("landing"), landingName(scoringClass.landing)},
                       {QStringLiteral("landingTable"), table},
                       {QStringLiteral("heightPenalty"), scoringClass.heightPenalty},
                       {QStringLiteral("heightRate"), scoringClass.heightRate},
                       {QStringLiteral("heightThreshold"), scoringClass.heightThreshold},
                       {QStringLiteral("heightRateAbove"), scoringClass.heightRateAbove},
                       {QStringLiteral("breakTies"), scoringClass.breakTies}};
}

// Every field is read even after a failure, with defaults filled in. The class's own problem() is
// consulted only when all fields were sound, so its message never masks a field error.
std::variant<ScoringClass, QString> ScoresJson::readClass(const QJsonObject& object) {
    JsonFieldReader reader(object, QStringLiteral("class"));
    ScoringClass scoringClass;
    const double largest = ResultText::Largest;
    scoringClass.name = reader.text(QStringLiteral("name"));
    const QString kind = reader.text(QStringLiteral("kind"));
    // Only "timed" changes the kind; "points" leaves it as ScoringClass starts it, and any other
    // word fails.
    if (kind == kindName(ScoringClass::Kind::Timed))
        scoringClass.kind = ScoringClass::Kind::Timed;
    else if (kind != kindName(ScoringClass::Kind::Points))
        reader.fail(QStringLiteral("\"kind\" must be points or timed"));
    scoringClass.flights = reader.integer(QStringLiteral("flights"), 1, 20).value_or(1);
    scoringClass.bestFlights = reader.integer(QStringLiteral("bestFlights"), 1, 20).value_or(1);
    scoringClass.workingTime = reader.number(QStringLiteral("workingTime"), 0, largest).value_or(0);
    scoringClass.flightCap = reader.number(QStringLiteral("flightCap"), 0, largest).value_or(0);
    scoringClass.pointsPerSecond =
        reader.number(QStringLiteral("pointsPerSecond"), 0, largest).value_or(0);
    const QString landing = reader.text(QStringLiteral("landing"));
    bool landingKnown = false;
    // The text is compared against each of the three names; if none matches, the read fails.
    for (const auto mode : {ScoringClass::Landing::None, ScoringClass::Landing::Table,
                            ScoringClass::Landing::Entered})
        if (landingName(mode) == landing) {
            scoringClass.landing = mode;
            landingKnown = true;
        }
    if (!landingKnown)
        reader.fail(QStringLiteral("\"landing\" must be none, table or entered"));
    for (const QJsonValue& value : reader.array(QStringLiteral("landingTable"))) {
        const QJsonArray step = value.toArray();
        // Each step must be two numbers; the first bad step stops the loop, so a single message is
        // given.
        if (step.size() != 2 || !step[0].isDouble() || !step[1].isDouble()) {
            reader.fail(QStringLiteral("each step of \"landingTable\" must hold a distance and "
                                       "its points"));
            break;
        }
        scoringClass.landingTable.append({step[0].toDouble(), step[1].toDouble()});
    }
    scoringClass.heightPenalty = reader.flag(QStringLiteral("heightPenalty"));
    scoringClass.heightRate = reader.number(QStringLiteral("heightRate"), 0, largest).value_or(0);
    scoringClass.heightThreshold =
        reader.number(QStringLiteral("heightThreshold"), 0, largest).value_or(0);
    scoringClass.heightRateAbove =
        reader.number(QStringLiteral("heightRateAbove"), 0, largest).value_or(0);
    scoringClass.breakTies = reader.flag(QStringLiteral("breakTies"));
    // Cross-field rules of the class are checked only after each field passed on its own.
    if (!reader.problem())
        if (const std::optional<QString> problem = scoringClass.problem())
            reader.fail(*problem);
    if (reader.problem())
        return *reader.problem();
    return scoringClass;
}

QJsonObject ScoresJson::write(const ContestScores& scores) {
    const ScoringSettings& settings = scores.settings;
    QJsonObject object{
        {QStringLiteral("settings"),
         QJsonObject{{QStringLiteral("class"), classObject(settings.scoringClass)},
                     {QStringLiteral("discards"), settings.discards},
                     {QStringLiteral("normalise"), settings.normalise},
                     {QStringLiteral("teams"), settings.teams},
                     {QStringLiteral("teamSize"), settings.teamSize}}},
        {QStringLiteral("results"), resultsArray(scores.results)},
    };
    // The flyOff key is written only when there is a fly-off; read treats a missing key as none.
    if (!scores.flyOff.isEmpty()) {
        const FlyOff& flyOff = scores.flyOff;
        object.insert(QStringLiteral("flyOff"),
                      QJsonObject{{QStringLiteral("requested"), flyOff.requested},
                                  {QStringLiteral("finalists"), integers(flyOff.finalists)},
                                  {QStringLiteral("rounds"), flyOff.matrix.rounds()},
                                  {QStringLiteral("heats"), flyOff.matrix.heats()},
                                  {QStringLiteral("contestants"), flyOff.matrix.slotsPerHeat()},
                                  {QStringLiteral("matrix"), matrixArray(flyOff.matrix)},
                                  {QStringLiteral("seed"), QString::number(flyOff.seed)},
                                  {QStringLiteral("results"), resultsArray(flyOff.results)}});
    }
    return object;
}

// pilotCount and rounds bound the preliminary results. The fly-off is read only when nothing has
// failed so far and the key exists, and any recorded problem is returned in place of the scores.
std::variant<ContestScores, QString> ScoresJson::read(const QJsonObject& object, int pilotCount,
                                                      int rounds) {
    JsonFieldReader reader(object, QStringLiteral("scores"));
    ContestScores scores;
    scores.settings = readSettings(reader.object(QStringLiteral("settings")), reader);
    readResults(reader.array(QStringLiteral("results")), QStringLiteral("result"), pilotCount,
                rounds, scores.results, reader);
    if (!reader.problem() && object.contains(QStringLiteral("flyOff")))
        scores.flyOff = readFlyOff(reader.object(QStringLiteral("flyOff")), pilotCount, reader);
    if (reader.problem())
        return *reader.problem();
    return scores;
}

} // namespace rostrix
