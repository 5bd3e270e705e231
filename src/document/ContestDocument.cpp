/*
 * Keeps the contest and the roster as one State and records the State before each change in the
 * undo history, so Undo brings back both. change records before it replaces the contest, amend
 * replaces it without recording, so Undo takes both back as one, and reset clears the history.
 * Every change counts a revision and then calls the listeners. Undo and Redo hand the history the
 * state as it stands, marked with the textsSet of the state they take, so the texts return only
 * across edits that set them. hasUnsavedWork compares the work against the copy kept by markSaved.
 */
#include "document/ContestDocument.h"

#include "contest/ContestRoster.h"

#include <algorithm>

namespace rostrix {

namespace {

// The parts of a contest the director makes on the day and only the
// contest file keeps; the texts and the roster are the roster file's too.
bool sameWork(const Contest& a, const Contest& b) {
    return a.drawn == b.drawn && a.flownRounds == b.flownRounds && a.steps == b.steps &&
           a.scores == b.scores && a.rules == b.rules && a.channelList == b.channelList;
}

// change and amend pass the next contest through here, so the texts stay as they stand, whatever
// texts it carries.
Contest withTexts(Contest contest, const ContestInfo& texts) {
    contest.info = texts;
    return contest;
}

// The rosters are compared by their pilots, not their order: {"B","A"} and {"A","B"} count as the
// same.
QStringList sortedCopy(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

QStringList ContestDocument::sharedFrequencies() const {
    return m_state.roster.frequencyRule().sharedFrequencies();
}

// With 5 rounds of which 2 are flown and a pilot added, this is true; with 0 or all 5 flown, it is
// false.
bool ContestDocument::rosterChangedAfterFlown() const {
    const Contest& record = m_state.contest;
    return record.drawn.hasMatrix() && record.flownRounds > 0 &&
           record.flownRounds < record.rounds() &&
           sortedCopy(m_state.roster.visible()) != sortedCopy(record.roster);
}

Contest ContestDocument::contestToSave() const {
    Contest contest = m_state.contest;
    // Only the copy gets the mark; once the contest holds it, it stays.
    contest.redrawDue = contest.redrawDue || rosterChangedAfterFlown();
    contest.roster = m_state.roster.visible();
    contest.sharedFrequencies = sharedFrequencies();
    return contest;
}

void ContestDocument::change(const QString& what, const Contest& next) {
    m_history.record(what, m_state);
    m_state.contest = withTexts(next, m_state.contest.info);
    changed();
}

void ContestDocument::amend(const Contest& next) {
    m_state.contest = withTexts(next, m_state.contest.info);
    changed();
}

void ContestDocument::setTexts(const ContestInfo& texts) {
    // Equal texts count no revision and call no listener.
    if (texts == m_state.contest.info)
        return;
    m_state.contest.info = texts;
    changed();
}

void ContestDocument::reset(const Contest& contest) {
    m_history.clear();
    m_state.contest = contest;
    changed();
}

void ContestDocument::beginRosterEdit(const QString& what, TextsEdit texts) {
    // The state before the edit is recorded; its lists are changed afterwards through
    // rosterToEdit, which counts a revision but calls no listener.
    State before = m_state;
    before.textsSet = texts == TextsEdit::Set;
    m_history.record(what, before);
    changed();
}

ContestDocument::State ContestDocument::current(const State* next) const {
    State now = m_state;
    // A null `next` gives false. When the Undo taken set the texts, the state kept for its Redo is
    // marked so too, and that Redo brings back the texts as they were.
    now.textsSet = next != nullptr && next->textsSet;
    return now;
}

bool ContestDocument::undo() {
    std::optional<State> earlier = m_history.undo(current(m_history.nextUndo()));
    if (!earlier)
        return false;
    restore(std::move(*earlier));
    return true;
}

bool ContestDocument::redo() {
    std::optional<State> later = m_history.redo(current(m_history.nextRedo()));
    if (!later)
        return false;
    restore(std::move(*later));
    return true;
}

void ContestDocument::restore(State state) {
    // The shared frequencies are the settings' (or the opened contest's),
    // not an edit: the restored lists are ordered by the rule in force.
    m_rosterRestored = state.roster.masterPilots() != m_state.roster.masterPilots() ||
                       state.roster.leftOut() != m_state.roster.leftOut();
    // Starting from the lists as they stand keeps the shared list in force; an empty roster is not
    // rebuilt.
    PilotLists roster = m_state.roster;
    roster.takeOver(state.roster);
    if (roster.size() > 0)
        roster.rebuild();
    m_state.roster = roster;
    if (!state.textsSet)
        state.contest.info = m_state.contest.info;
    m_state.contest = std::move(state.contest);
    changed();
}

void ContestDocument::identifyPilots() {
    // Read before changed() counts a revision, so the document can be marked saved again
    // afterwards.
    const bool saved = !hasUnsavedWork();
    ContestRoster::identify(m_state.contest.drawn.pilots, m_state.roster.visiblePilots(),
                            [this] { return m_state.roster.issueId(); });
    changed();
    // Who the records are is no work of the director's.
    if (saved)
        markSaved();
}

void ContestDocument::markSaved() {
    m_saved = m_state.contest;
    m_savedRevision = m_revision;
    m_unsavedAt.reset();
}

bool ContestDocument::hasUnsavedWork() const {
    // Without a matrix there is never unsaved work.
    if (m_revision == m_savedRevision || !m_state.contest.drawn.hasMatrix())
        return false;
    // The answer is worked out again only when the revision has moved since it was cached.
    if (!m_unsavedAt || m_unsavedAt->first != m_revision)
        m_unsavedAt = std::make_pair(m_revision, !sameWork(m_state.contest, m_saved));
    return m_unsavedAt->second;
}

void ContestDocument::changed() {
    ++m_revision;
    for (const std::function<void()>& listener : m_listeners)
        listener();
}

} // namespace rostrix
