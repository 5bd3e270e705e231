/*
 * Backs the fly-off dialog with a ScoreDocument. The suggestions come from the document's current
 * fly-off, and preview names the finalists from the preliminary standings. draw asks through
 * MessageBoxService before it drops fly-off results, then records the new scores as one change.
 */
#include "results/FlyOffModel.h"

#include "scoring/FlyOffChange.h"
#include "scoring/FlyOffDraw.h"

#include <algorithm>

namespace rostrix {

namespace {

constexpr int DefaultPlaces = 10;

} // namespace

FlyOffModel::FlyOffModel(ScoreDocument& document, MessageBoxService& messages)
    : m_document(document), m_messages(messages) {}

int FlyOffModel::suggestedPlaces() const {
    const FlyOff& flyOff = m_document.scores().flyOff;
    if (!flyOff.isEmpty())
        return flyOff.requested;
    // Clamped to 2..10: 6 pilots suggest 6, 30 suggest 10, and a single pilot still suggests 2.
    return std::max(2, std::min(DefaultPlaces, m_document.drawn().pilotCount()));
}

int FlyOffModel::suggestedRounds() const {
    const FlyOff& flyOff = m_document.scores().flyOff;
    return flyOff.isEmpty() ? DefaultRounds : flyOff.rounds();
}

QString FlyOffModel::preview(int places) const {
    const Standings preliminary = FlyOffDraw::preliminaryStandings(m_document.view());
    // With no flown preliminary round there are no standings to cut, so no finalists are listed.
    if (preliminary.flownRounds == 0)
        return QStringLiteral("No preliminary round has results yet.");
    const QList<int> finalists = FlyOffDraw::finalists(preliminary, places);
    QStringList names;
    for (const int pilot : finalists)
        names.append(m_document.drawn().pilots[pilot].name);
    if (!preliminary.complete)
        names.append(QStringLiteral("(the standings are provisional)"));
    // The pilot count is shown apart from the places, because the finalists' number is taken from
    // the list and need not equal places.
    return QStringLiteral("The top %1 places take %2: %3")
        .arg(QString::number(places),
             finalists.size() == 1 ? QStringLiteral("1 pilot")
                                   : QStringLiteral("%1 pilots").arg(finalists.size()),
             names.join(QStringLiteral(", ")));
}

QString FlyOffModel::redrawQuestion() {
    return QStringLiteral("The fly-off already has results. Draw it again and drop them?");
}

std::optional<QString> FlyOffModel::draw(int places, int rounds) {
    // Asked before anything changes, with No as the default, and only when the redraw would drop
    // fly-off results.
    const bool dropResults = FlyOffChange::dropsResults(m_document.scores());
    if (dropResults) {
        MessageRequest question;
        question.text = redrawQuestion();
        question.icon = MessageIcon::Question;
        question.buttons = MessageButtons::YesNo;
        question.defaultButton = MessageAnswer::No;
        if (m_messages.show(question) != MessageAnswer::Yes)
            return QStringLiteral("The fly-off stays as it was.");
    }
    const FlyOffChange change =
        FlyOffChange::draw(m_document.view(), places, rounds, m_document.sharedFrequencies(),
                           FlyOffDraw::DefaultSeed, dropResults);
    // A change that did not draw returns its reason, and the document is left untouched.
    if (change.outcome != FlyOffChange::Outcome::Drawn)
        return change.reason;
    // The new scores go in under FlyOffChange::editName(), as one change of the document.
    m_document.changeScores(FlyOffChange::editName(), change.scores);
    return std::nullopt;
}

} // namespace rostrix
