/*
 * Moves the scoring settings between the contest and the dialog's typed fields. formOf() writes
 * the settings as text, withPreset() puts a preset class's numbers over the class fields of a
 * form, and read() parses a form back into ScoringSettings. Parsing goes through FormReader, which
 * keeps only the first problem, so a form is either taken whole or refused with one reason.
 * apply() reads the form and, only when it reads without a problem, makes a single "Scoring
 * Settings" change of the score document.
 */
#include "results/ScoringSettingsModel.h"

#include "scoring/ClassPresets.h"
#include "scoring/ResultText.h"

#include <QRegularExpression>

namespace rostrix {

namespace {

QString timeOrEmpty(double seconds) {
    // Zero or less shows as an empty field, and time() reads an empty field back as 0, so an unset
    // time survives a round trip.
    return seconds > 0 ? ResultText::timeText(seconds) : QString();
}

// Reads the typed fields one after another and keeps the first problem.
class FormReader {
public:
    const std::optional<QString>& problem() const { return m_problem; }

    // Out of range and unreadable text both record a problem. The value returned is the parsed
    // number when there is one and lowest otherwise (e.g. "25" for 1 to 20 gives 25, "abc" gives
    // 1); once a problem is recorded, read() discards the settings anyway.
    int whole(const QString& text, const QString& what, int lowest, int highest) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok || value < lowest || value > highest)
            fail(QStringLiteral("%1 must be a whole number from %2 to %3.")
                     .arg(what)
                     .arg(lowest)
                     .arg(highest));
        return ok ? value : lowest;
    }

    // On a wrong amount, records the reason and returns 0 so reading can go on to the next field.
    double amount(const QString& text, const QString& what) {
        const auto read = ResultText::amount(text, what);
        if (const QString* reason = std::get_if<QString>(&read)) {
            fail(*reason);
            return 0;
        }
        return std::get<double>(read);
    }

    double time(const QString& text, const QString& what) {
        // An empty time field means no time and is not an error.
        if (text.trimmed().isEmpty())
            return 0;
        // Passes 0 where score entry passes the class's working time, and prefixes the reason with
        // the field name.
        const auto read = ResultText::time(text, 0);
        if (const QString* reason = std::get_if<QString>(&read)) {
            fail(what + QStringLiteral(": ") + *reason);
            return 0;
        }
        return std::get<double>(read);
    }

    void fail(const QString& why) {
        // Only the first failure is kept, so the reason shown is for the earliest wrong field in
        // reading order.
        if (!m_problem)
            m_problem = why;
    }

private:
    std::optional<QString> m_problem;
};

} // namespace

ScoringSettingsModel::ScoringSettingsModel(ScoreDocument& document) : m_document(document) {}

QStringList ScoringSettingsModel::presetNames() const {
    return ClassPresets::names();
}

ScoringSettingsForm ScoringSettingsModel::current() const {
    return formOf(m_document.scores().settings);
}

// Writes steps in their stored order as "metres=points" joined by ", ", the form
// readLandingTable() reads back.
QString ScoringSettingsModel::landingTableText(const QList<LandingStep>& steps) {
    QStringList parts;
    for (const LandingStep& step : steps)
        parts.append(QStringLiteral("%1=%2").arg(ResultText::amountText(step.upTo),
                                                 ResultText::amountText(step.points)));
    return parts.join(QStringLiteral(", "));
}

std::variant<QList<LandingStep>, QString>
ScoringSettingsModel::readLandingTable(const QString& text) {
    QList<LandingStep> steps;
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("[;\\n]|,\\s")), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList pair = part.split(QLatin1Char('='));
        if (pair.size() != 2)
            return QStringLiteral(
                       "Each step of the landing table is \"metres=points\", not \"%1\".")
                .arg(part.trimmed());
        const auto upTo = ResultText::amount(pair[0], QStringLiteral("A landing distance"));
        if (const QString* reason = std::get_if<QString>(&upTo))
            return *reason;
        const auto points = ResultText::amount(pair[1], QStringLiteral("Landing points"));
        if (const QString* reason = std::get_if<QString>(&points))
            return *reason;
        steps.append({std::get<double>(upTo), std::get<double>(points)});
    }
    return steps;
}

// Fills every field, including the flight fields of a points class, so switching the dialog to
// timed shows the class's stored numbers.
ScoringSettingsForm ScoringSettingsModel::formOf(const ScoringSettings& settings) {
    const ScoringClass& scoringClass = settings.scoringClass;
    ScoringSettingsForm form;
    form.className = scoringClass.name;
    form.timed = scoringClass.isTimed();
    form.flights = QString::number(scoringClass.flights);
    form.bestFlights = QString::number(scoringClass.bestFlights);
    form.workingTime = timeOrEmpty(scoringClass.workingTime);
    form.flightCap = timeOrEmpty(scoringClass.flightCap);
    form.pointsPerSecond = ResultText::amountText(scoringClass.pointsPerSecond);
    // The landing choice is the enum's value as an int, in the order the form's field describes.
    form.landing = static_cast<int>(scoringClass.landing);
    form.landingTable = landingTableText(scoringClass.landingTable);
    form.heightPenalty = scoringClass.heightPenalty;
    form.heightRate = ResultText::amountText(scoringClass.heightRate);
    form.heightThreshold = ResultText::amountText(scoringClass.heightThreshold);
    form.heightRateAbove = ResultText::amountText(scoringClass.heightRateAbove);
    form.breakTies = scoringClass.breakTies;
    form.discards = QString::number(settings.discards);
    form.normalise = settings.normalise;
    form.teams = settings.teams;
    form.teamSize = QString::number(settings.teamSize);
    return form;
}

ScoringSettingsForm ScoringSettingsModel::withPreset(const ScoringSettingsForm& form,
                                                     const QString& preset) {
    const std::optional<ScoringClass> chosen = ClassPresets::named(preset);
    // An unknown preset name returns the form unchanged.
    if (!chosen)
        return form;
    ScoringSettings settings;
    settings.scoringClass = *chosen;
    // Default ScoringSettings only carry the preset class into formOf(); the contest-wide fields
    // are then copied back from the form as typed.
    ScoringSettingsForm filled = formOf(settings);
    filled.discards = form.discards;
    filled.normalise = form.normalise;
    filled.teams = form.teams;
    filled.teamSize = form.teamSize;
    return filled;
}

// Fields are read in dialog order so the first wrong one gives the reason.
std::variant<ScoringSettings, QString>
ScoringSettingsModel::read(const ScoringSettingsForm& form) const {
    FormReader reader;
    ScoringSettings settings;
    ScoringClass& scoringClass = settings.scoringClass;
    scoringClass.name = form.className.trimmed();
    scoringClass.kind = form.timed ? ScoringClass::Kind::Timed : ScoringClass::Kind::Points;
    // A points class leaves every flight, landing and height number at its default, whatever the
    // form holds.
    if (form.timed) {
        scoringClass.flights =
            reader.whole(form.flights, QStringLiteral("Flights per round"), 1, 20);
        scoringClass.bestFlights =
            reader.whole(form.bestFlights, QStringLiteral("Flights counted"), 1, 20);
        scoringClass.workingTime = reader.time(form.workingTime, QStringLiteral("Working time"));
        scoringClass.flightCap =
            reader.time(form.flightCap, QStringLiteral("Longest flight scored"));
        scoringClass.pointsPerSecond =
            reader.amount(form.pointsPerSecond, QStringLiteral("Points per second"));
        // The landing choice is clamped into the three known values before the cast.
        scoringClass.landing = static_cast<ScoringClass::Landing>(std::clamp(form.landing, 0, 2));
        // The landing table is read even when landings are not scored from it, so a malformed
        // table is refused in any landing mode.
        const auto table = readLandingTable(form.landingTable);
        if (const QString* reason = std::get_if<QString>(&table))
            reader.fail(*reason);
        else
            scoringClass.landingTable = std::get<QList<LandingStep>>(table);
        scoringClass.heightPenalty = form.heightPenalty;
        if (form.heightPenalty) {
            scoringClass.heightRate =
                reader.amount(form.heightRate, QStringLiteral("The height rate"));
            scoringClass.heightThreshold =
                reader.amount(form.heightThreshold, QStringLiteral("The height threshold"));
            scoringClass.heightRateAbove =
                reader.amount(form.heightRateAbove, QStringLiteral("The rate above the threshold"));
        }
    }
    scoringClass.breakTies = form.breakTies;
    // At least one round is assumed, so 6 drawn rounds allow 0 to 5 discards, and a contest with
    // no draw allows only 0.
    const int rounds = std::max(m_document.drawn().matrix.rounds(), 1);
    settings.discards = reader.whole(form.discards, QStringLiteral("Discards"), 0, rounds - 1);
    settings.normalise = form.normalise;
    settings.teams = form.teams;
    settings.teamSize = reader.whole(form.teamSize, QStringLiteral("Pilots per team"), 1, 999);
    // The class's own consistency check runs only when every field read, so a wrong field is
    // reported before a clash between fields.
    if (!reader.problem())
        if (const std::optional<QString> problem = scoringClass.problem())
            reader.fail(QStringLiteral("The class: %1.").arg(*problem));
    if (reader.problem())
        return *reader.problem();
    return settings;
}

std::optional<QString> ScoringSettingsModel::apply(const ScoringSettingsForm& form) {
    std::variant<ScoringSettings, QString> settings = read(form);
    if (const QString* reason = std::get_if<QString>(&settings))
        return *reason;
    // withSettings() builds the scores with the new settings, and the whole change is recorded as
    // one Undo step.
    const ContestScores next =
        m_document.scores().withSettings(std::get<ScoringSettings>(settings));
    m_document.changeScores(QStringLiteral("Scoring Settings"), next);
    return std::nullopt;
}

} // namespace rostrix
