#include "contest/ContestJson.h"

#include "core/FrequencyRule.h"
#include "draw/BalancedDraw.h"
#include "generation/GenerationDriver.h"
#include "scoring/ScoresJson.h"

#include <QJsonArray>
#include <QSet>
#include <cmath>
#include <optional>

namespace rostrix {

namespace {

const QList<DrawStep::Kind> AllKinds = {DrawStep::Kind::Generate, DrawStep::Kind::Balance,
                                        DrawStep::Kind::Redraw, DrawStep::Kind::Swap,
                                        DrawStep::Kind::Import};

QJsonArray stringArray(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

// What a balanced step needs beyond its seed to be made again, written only
// where it differs from the defaults so files of default draws keep their
// bytes.
void insertBalanceSettings(QJsonObject& object, const DrawStep& step) {
    if (step.zoneMode != ZoneMode::None)
        object.insert(QStringLiteral("zoneMode"), ContestJson::zoneModeName(step.zoneMode));
    if (step.budget > 0)
        object.insert(QStringLiteral("budget"), QString::number(step.budget));
    if (step.fixedRounds > 0)
        object.insert(QStringLiteral("fixedRounds"), step.fixedRounds);
    if (step.revision != 1)
        object.insert(QStringLiteral("revision"), step.revision);
}

QJsonObject stepObject(const DrawStep& step) {
    QJsonObject object{{QStringLiteral("step"), ContestJson::stepName(step.kind)}};
    switch (step.kind) {
    case DrawStep::Kind::Generate:
    case DrawStep::Kind::Import:
        break;
    case DrawStep::Kind::Balance:
        object.insert(QStringLiteral("seed"), QString::number(step.seed));
        insertBalanceSettings(object, step);
        break;
    case DrawStep::Kind::Redraw:
        object.insert(QStringLiteral("fromRound"), step.fromRound);
        object.insert(QStringLiteral("balanced"), step.balanced);
        if (step.balanced) {
            object.insert(QStringLiteral("seed"), QString::number(step.seed));
            insertBalanceSettings(object, step);
        }
        break;
    case DrawStep::Kind::Swap:
        object.insert(QStringLiteral("round"), step.round);
        object.insert(QStringLiteral("from"), QJsonArray{step.fromHeat, step.fromSlot});
        object.insert(QStringLiteral("to"), QJsonArray{step.toHeat, step.toSlot});
        break;
    }
    return object;
}

// Reads the fields of one object, remembering the first problem met.
class FieldReader {
public:
    FieldReader(const QJsonObject& object, QString where)
        : m_object(object), m_where(std::move(where)) {}

    const std::optional<QString>& problem() const { return m_problem; }

    std::optional<int> integer(const QString& key, int lowest, int highest) {
        return integerOf(m_object.value(key), key, lowest, highest);
    }

    std::optional<int> integerOf(const QJsonValue& value, const QString& key, int lowest,
                                 int highest) {
        if (m_problem)
            return std::nullopt;
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || std::floor(number) != number || number < lowest ||
            number > highest) {
            fail(QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                     .arg(key)
                     .arg(lowest)
                     .arg(highest));
            return std::nullopt;
        }
        return static_cast<int>(number);
    }

    QString text(const QString& key) {
        const QJsonValue value = m_object.value(key);
        if (!m_problem && !value.isString())
            fail(QStringLiteral("\"%1\" must be a text").arg(key));
        return textOf(value, key);
    }

    // A text no longer than the program can use; a longer one is refused
    // and not kept.
    QString textOf(const QJsonValue& value, const QString& key) {
        if (!value.isString())
            return {};
        QString text = value.toString();
        if (text.size() > ContestJson::LongestText) {
            fail(QStringLiteral("\"%1\" is longer than %2 characters")
                     .arg(key)
                     .arg(ContestJson::LongestText));
            return {};
        }
        return text;
    }

    bool flag(const QString& key) {
        const QJsonValue value = m_object.value(key);
        if (!m_problem && !value.isBool())
            fail(QStringLiteral("\"%1\" must be true or false").arg(key));
        return value.toBool();
    }

    QJsonArray array(const QString& key) {
        const QJsonValue value = m_object.value(key);
        if (!m_problem && !value.isArray())
            fail(QStringLiteral("\"%1\" must be a list").arg(key));
        return value.toArray();
    }

    QJsonObject object(const QString& key) {
        const QJsonValue value = m_object.value(key);
        if (!m_problem && !value.isObject())
            fail(QStringLiteral("\"%1\" must be an object").arg(key));
        return value.toObject();
    }

    void fail(const QString& what) {
        if (!m_problem)
            m_problem = m_where.isEmpty() ? what : m_where + QStringLiteral(": ") + what;
    }
    void take(const std::optional<QString>& other) {
        if (!m_problem && other)
            m_problem = other;
    }

private:
    QJsonObject m_object;
    QString m_where;
    std::optional<QString> m_problem;
};

std::optional<DrawStep> readStep(const QJsonValue& value, int position, int rounds, int heats,
                                 int slots, FieldReader& outer) {
    const QString where = QStringLiteral("history step %1").arg(position + 1);
    if (!value.isObject()) {
        outer.fail(where + QStringLiteral(" must be an object"));
        return std::nullopt;
    }
    FieldReader reader(value.toObject(), where);
    DrawStep step;
    const QString name = reader.text(QStringLiteral("step"));
    bool known = false;
    for (const DrawStep::Kind kind : AllKinds)
        if (ContestJson::stepName(kind) == name) {
            step.kind = kind;
            known = true;
        }
    if (!known)
        reader.fail(QStringLiteral("unknown step \"%1\"").arg(name));
    const auto readSeed = [&] {
        bool ok = false;
        step.seed = reader.text(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok)
            reader.fail(QStringLiteral("\"seed\" must be a whole number as text"));
    };
    const auto readPlace = [&](const QString& key, int& heat, int& slot) {
        const QJsonArray place = reader.array(key);
        if (place.size() != 2)
            reader.fail(QStringLiteral("\"%1\" must hold a heat and a slot").arg(key));
        heat = reader.integerOf(place.at(0), key, 1, heats).value_or(0);
        slot = reader.integerOf(place.at(1), key, 1, slots).value_or(0);
    };
    // The balance settings beyond the seed, each only when written.
    const auto readBalanceSettings = [&](bool fixedRounds) {
        const QJsonObject& fields = value.toObject();
        if (fields.contains(QStringLiteral("zoneMode"))) {
            const std::optional<ZoneMode> mode =
                ContestJson::zoneModeOf(reader.text(QStringLiteral("zoneMode")));
            if (!mode)
                reader.fail(QStringLiteral("\"zoneMode\" must be \"loose\" or \"strict\""));
            step.zoneMode = mode.value_or(ZoneMode::None);
        }
        if (fields.contains(QStringLiteral("budget"))) {
            bool ok = false;
            step.budget = reader.text(QStringLiteral("budget")).toLongLong(&ok);
            // A replay of the history runs with this budget: the limit of
            // the command line holds here too.
            if (!ok || step.budget < 1 || step.budget > BalanceSettings::LargestBudget)
                reader.fail(QStringLiteral("\"budget\" must be a whole number from 1 to %1 as text")
                                .arg(BalanceSettings::LargestBudget));
        }
        if (fixedRounds && fields.contains(QStringLiteral("fixedRounds")))
            step.fixedRounds =
                reader.integer(QStringLiteral("fixedRounds"), 1, rounds).value_or(0);
        // Files from before the revision was kept were balanced by the first.
        step.revision = fields.contains(QStringLiteral("revision"))
                            ? reader.integer(QStringLiteral("revision"), 1, 1000).value_or(1)
                            : 1;
    };
    if (known) {
        switch (step.kind) {
        case DrawStep::Kind::Generate:
        case DrawStep::Kind::Import:
            break;
        case DrawStep::Kind::Balance:
            readSeed();
            readBalanceSettings(true);
            break;
        case DrawStep::Kind::Redraw:
            step.fromRound = reader.integer(QStringLiteral("fromRound"), 1, rounds).value_or(0);
            step.balanced = reader.flag(QStringLiteral("balanced"));
            if (step.balanced) {
                readSeed();
                readBalanceSettings(false);
            }
            break;
        case DrawStep::Kind::Swap:
            step.round = reader.integer(QStringLiteral("round"), 1, rounds).value_or(0);
            readPlace(QStringLiteral("from"), step.fromHeat, step.fromSlot);
            readPlace(QStringLiteral("to"), step.toHeat, step.toSlot);
            break;
        }
    }
    outer.take(reader.problem());
    if (reader.problem())
        return std::nullopt;
    return step;
}

void readPilots(const QJsonArray& array, Contest& contest, FieldReader& outer) {
    if (array.size() > GenerationDriver::LargestCount)
        outer.fail(QStringLiteral("\"pilots\" holds more than %1 pilots")
                       .arg(GenerationDriver::LargestCount));
    for (qsizetype i = 0; i < array.size() && !outer.problem(); ++i) {
        const QString where = QStringLiteral("pilot %1").arg(i + 1);
        if (!array[i].isObject()) {
            outer.fail(where + QStringLiteral(" must be an object"));
            return;
        }
        FieldReader reader(array[i].toObject(), where);
        PilotRecord pilot;
        pilot.name = reader.text(QStringLiteral("name"));
        pilot.frequency = reader.text(QStringLiteral("frequency"));
        pilot.zone = reader.text(QStringLiteral("zone"));
        const bool withdrawn = reader.flag(QStringLiteral("withdrawn"));
        outer.take(reader.problem());
        contest.drawn.pilots.append(pilot);
        contest.withdrawn.append(withdrawn);
    }
}

void readMatrix(const QJsonArray& rounds, Contest& contest, FieldReader& reader) {
    ContestMatrix& matrix = contest.drawn.matrix;
    const int pilotCount = contest.drawn.pilotCount();
    if (rounds.size() != matrix.rounds()) {
        reader.fail(QStringLiteral("\"matrix\" must hold %1 rounds").arg(matrix.rounds()));
        return;
    }
    for (int round = 1; round <= matrix.rounds(); ++round) {
        const QJsonArray heats = rounds[round - 1].toArray();
        if (heats.size() != matrix.heats()) {
            reader.fail(QStringLiteral("round %1 of \"matrix\" must hold %2 heats")
                            .arg(round)
                            .arg(matrix.heats()));
            return;
        }
        QSet<int> placed;
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            const QJsonArray slots = heats[heat - 1].toArray();
            if (slots.size() != matrix.slotsPerHeat()) {
                reader.fail(QStringLiteral("heat %1 of round %2 must hold %3 places")
                                .arg(heat)
                                .arg(round)
                                .arg(matrix.slotsPerHeat()));
                return;
            }
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const std::optional<int> pilot = reader.integerOf(
                    slots[slot - 1], QStringLiteral("matrix"), EmptySlot, pilotCount - 1);
                if (!pilot)
                    return;
                if (*pilot != EmptySlot && placed.contains(*pilot)) {
                    reader.fail(QStringLiteral("pilot %1 stands twice in round %2")
                                    .arg(*pilot + 1)
                                    .arg(round));
                    return;
                }
                placed.insert(*pilot);
                matrix.set(round, heat, slot, static_cast<qint16>(*pilot));
            }
        }
    }
}

// The rules of the field and the timekeepers, each under its own key and
// only when the contest uses it, so a contest without them is written
// exactly as before.
void writeRules(const Contest& contest, QJsonObject& object) {
    if (contest.rules.anyOn()) {
        const DrawRules& rules = contest.rules;
        QJsonObject written{{QStringLiteral("rest"), rules.rest},
                            {QStringLiteral("timekeepers"), rules.timekeepers},
                            {QStringLiteral("teamTimekeepers"), rules.teamTimekeepers},
                            {QStringLiteral("channelSpacing"), rules.channelSpacing},
                            {QStringLiteral("fairPlaces"), rules.fairPlaces}};
        if (rules.channelSpacing > 1)
            written.insert(QStringLiteral("channelList"), stringArray(contest.channelList));
        object.insert(QStringLiteral("rules"), written);
    }
    if (contest.drawn.hasTimekeepers())
        object.insert(QStringLiteral("timekeepers"),
                      ContestJson::matrixArray(contest.drawn.timekeepers));
}

void readRuleSettings(Contest& contest, FieldReader& reader) {
    const QJsonObject object = reader.object(QStringLiteral("rules"));
    FieldReader rules(object, QStringLiteral("rules"));
    contest.rules.rest = rules.integer(QStringLiteral("rest"), 0, DrawRules::LargestRest).value_or(0);
    contest.rules.timekeepers = rules.flag(QStringLiteral("timekeepers"));
    contest.rules.teamTimekeepers = rules.flag(QStringLiteral("teamTimekeepers"));
    contest.rules.channelSpacing =
        rules.integer(QStringLiteral("channelSpacing"), 1, DrawRules::LargestSpacing).value_or(1);
    contest.rules.fairPlaces = rules.flag(QStringLiteral("fairPlaces"));
    if (object.contains(QStringLiteral("channelList")))
        for (const QJsonValue& frequency : rules.array(QStringLiteral("channelList"))) {
            if (!frequency.isString() || !FrequencyRule::isWellFormed(frequency.toString()))
                rules.fail(QStringLiteral("\"channelList\" must hold frequencies of three "
                                          "characters"));
            contest.channelList.append(frequency.toString());
        }
    reader.take(rules.problem());
}

// The timekeepers in the matrix's shape: a pilot index or the empty-place
// mark at every place.
void readTimekeepers(const QJsonArray& rounds, Contest& contest, FieldReader& reader) {
    const ContestMatrix& matrix = contest.drawn.matrix;
    ContestMatrix table(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
    const auto shapeProblem = [&] {
        reader.fail(QStringLiteral("\"timekeepers\" must have the shape of \"matrix\""));
    };
    if (rounds.size() != matrix.rounds())
        return shapeProblem();
    for (int round = 1; round <= matrix.rounds(); ++round) {
        const QJsonArray heats = rounds[round - 1].toArray();
        if (heats.size() != matrix.heats())
            return shapeProblem();
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            const QJsonArray slots = heats[heat - 1].toArray();
            if (slots.size() != matrix.slotsPerHeat())
                return shapeProblem();
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const std::optional<int> keeper =
                    reader.integerOf(slots[slot - 1], QStringLiteral("timekeepers"), EmptySlot,
                                     contest.drawn.pilotCount() - 1);
                if (!keeper)
                    return;
                table.set(round, heat, slot, static_cast<qint16>(*keeper));
            }
        }
    }
    contest.drawn.timekeepers = table;
}

void readRules(const QJsonObject& object, Contest& contest, FieldReader& reader) {
    if (object.contains(QStringLiteral("rules")))
        readRuleSettings(contest, reader);
    if (!reader.problem() && object.contains(QStringLiteral("timekeepers")))
        readTimekeepers(reader.array(QStringLiteral("timekeepers")), contest, reader);
}

// The scores are kept under their own key, and only when the contest has
// any, so a contest without scores is written exactly as before.
void writeScores(const Contest& contest, QJsonObject& object) {
    if (!contest.scores.isEmpty())
        object.insert(QStringLiteral("scores"), ScoresJson::write(contest.scores));
}

void readScores(const QJsonObject& object, Contest& contest, FieldReader& reader) {
    if (!object.contains(QStringLiteral("scores")))
        return;
    std::variant<ContestScores, QString> scores = ScoresJson::read(
        reader.object(QStringLiteral("scores")), contest.drawn.pilotCount(), contest.rounds());
    if (const QString* problem = std::get_if<QString>(&scores))
        reader.fail(*problem);
    else
        contest.scores = std::get<ContestScores>(std::move(scores));
}

} // namespace

QJsonArray ContestJson::matrixArray(const ContestMatrix& matrix) {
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

QString ContestJson::zoneModeName(ZoneMode mode) {
    switch (mode) {
    case ZoneMode::None:
        return QStringLiteral("none");
    case ZoneMode::Loose:
        return QStringLiteral("loose");
    case ZoneMode::Strict:
        return QStringLiteral("strict");
    }
    return {};
}

std::optional<ZoneMode> ContestJson::zoneModeOf(const QString& name) {
    for (ZoneMode mode : {ZoneMode::Loose, ZoneMode::Strict})
        if (name == zoneModeName(mode))
            return mode;
    return std::nullopt;
}

QString ContestJson::stepName(DrawStep::Kind kind) {
    switch (kind) {
    case DrawStep::Kind::Generate:
        return QStringLiteral("generate");
    case DrawStep::Kind::Balance:
        return QStringLiteral("balance");
    case DrawStep::Kind::Redraw:
        return QStringLiteral("redraw");
    case DrawStep::Kind::Swap:
        return QStringLiteral("swap");
    case DrawStep::Kind::Import:
        return QStringLiteral("import");
    }
    return {};
}

QJsonObject ContestJson::write(const Contest& contest) {
    QJsonArray pilots;
    for (int i = 0; i < contest.drawn.pilotCount(); ++i) {
        const PilotRecord& pilot = contest.drawn.pilots[i];
        pilots.append(QJsonObject{{QStringLiteral("name"), pilot.name},
                                  {QStringLiteral("frequency"), pilot.frequency},
                                  {QStringLiteral("zone"), pilot.zone},
                                  {QStringLiteral("withdrawn"), contest.isWithdrawn(i)}});
    }
    QJsonArray steps;
    for (const DrawStep& step : contest.steps)
        steps.append(stepObject(step));
    QJsonObject object{
        {QStringLiteral("contest"),
         QJsonObject{{QStringLiteral("name"), contest.info.name},
                     {QStringLiteral("class"), contest.info.contestClass},
                     {QStringLiteral("director"), contest.info.director},
                     {QStringLiteral("date"), contest.info.date}}},
        {QStringLiteral("iterationLimit"), contest.iterationLimit},
        {QStringLiteral("rounds"), contest.rounds()},
        {QStringLiteral("heats"), contest.heats()},
        {QStringLiteral("contestants"), contest.contestants()},
        {QStringLiteral("roster"), stringArray(contest.roster)},
        {QStringLiteral("pilots"), pilots},
        {QStringLiteral("matrix"), matrixArray(contest.drawn.matrix)},
        {QStringLiteral("flownRounds"), contest.flownRounds},
        {QStringLiteral("redrawDue"), contest.redrawDue},
        {QStringLiteral("history"), steps},
    };
    // Only written when there is one, so files without it read as before.
    if (!contest.sharedFrequencies.isEmpty())
        object.insert(QStringLiteral("sharedFrequencies"), stringArray(contest.sharedFrequencies));
    writeRules(contest, object);
    writeScores(contest, object);
    return object;
}

std::variant<Contest, QString> ContestJson::read(const QJsonObject& object) {
    FieldReader reader(object, QString());
    Contest contest;
    const QJsonObject info = reader.object(QStringLiteral("contest"));
    FieldReader infoReader(info, QStringLiteral("contest"));
    contest.info.name = infoReader.text(QStringLiteral("name"));
    contest.info.contestClass = infoReader.text(QStringLiteral("class"));
    contest.info.director = infoReader.text(QStringLiteral("director"));
    contest.info.date = infoReader.text(QStringLiteral("date"));
    reader.take(infoReader.problem());

    const int largest = GenerationDriver::LargestCount;
    contest.iterationLimit =
        reader.integer(QStringLiteral("iterationLimit"), 1, largest).value_or(0);
    const int rounds = reader.integer(QStringLiteral("rounds"), 1, largest).value_or(0);
    const int heats = reader.integer(QStringLiteral("heats"), 1, largest).value_or(0);
    const int slots = reader.integer(QStringLiteral("contestants"), 1, largest).value_or(0);
    if (!reader.problem() &&
        static_cast<qint64>(rounds) * heats * slots > GenerationDriver::LargestMatrixCells)
        reader.fail(QStringLiteral("the matrix is too large"));
    if (reader.problem())
        return *reader.problem();
    contest.drawn.matrix = ContestMatrix(rounds, heats, slots);

    const QJsonArray roster = reader.array(QStringLiteral("roster"));
    if (roster.size() > largest)
        reader.fail(QStringLiteral("\"roster\" holds more than %1 pilots").arg(largest));
    for (qsizetype i = 0; i < roster.size() && !reader.problem(); ++i) {
        if (!roster[i].isString())
            reader.fail(QStringLiteral("\"roster\" must hold pilot entries as texts"));
        contest.roster.append(reader.textOf(roster[i], QStringLiteral("roster")));
    }
    readPilots(reader.array(QStringLiteral("pilots")), contest, reader);
    if (!reader.problem())
        readMatrix(reader.array(QStringLiteral("matrix")), contest, reader);
    contest.flownRounds = reader.integer(QStringLiteral("flownRounds"), 0, rounds).value_or(0);
    contest.redrawDue = reader.flag(QStringLiteral("redrawDue"));
    const QJsonArray steps = reader.array(QStringLiteral("history"));
    for (qsizetype i = 0; i < steps.size() && !reader.problem(); ++i)
        if (const auto step = readStep(steps[i], static_cast<int>(i), rounds, heats, slots, reader))
            contest.steps.append(*step);
    if (object.contains(QStringLiteral("sharedFrequencies")))
        for (const QJsonValue& frequency : reader.array(QStringLiteral("sharedFrequencies"))) {
            if (!frequency.isString() || !FrequencyRule::isWellFormed(frequency.toString()))
                reader.fail(QStringLiteral("\"sharedFrequencies\" must hold frequencies of three "
                                           "characters"));
            contest.sharedFrequencies.append(frequency.toString());
        }
    if (!reader.problem())
        readRules(object, contest, reader);
    if (!reader.problem())
        readScores(object, contest, reader);
    if (reader.problem())
        return *reader.problem();
    return contest;
}

} // namespace rostrix
