#include "document/ContestDocument.h"

#include "contest/ContestRoster.h"

namespace rostrix {

namespace {

// The parts of a contest the director makes on the day and only the
// contest file keeps; the texts and the roster live in the window and in
// the roster file.
bool sameWork(const Contest& a, const Contest& b) {
    return a.drawn == b.drawn && a.flownRounds == b.flownRounds && a.steps == b.steps &&
           a.scores == b.scores && a.rules == b.rules && a.channelList == b.channelList;
}

} // namespace

void ContestDocument::change(const QString& what, const Contest& next) {
    m_history.record(what, m_state);
    m_state.contest = next;
    changed();
}

void ContestDocument::amend(const Contest& next) {
    m_state.contest = next;
    changed();
}

void ContestDocument::reset(const Contest& contest) {
    m_history.clear();
    m_state.contest = contest;
    changed();
}

void ContestDocument::beginRosterEdit(const QString& what,
                                      const std::optional<ContestInfo>& textsBefore) {
    State before = m_state;
    before.texts = textsBefore;
    m_history.record(what, before);
    changed();
}

ContestDocument::State ContestDocument::current(const State* next,
                                                const ContestInfo& textsNow) const {
    State now = m_state;
    now.texts = next != nullptr && next->texts ? std::optional<ContestInfo>(textsNow)
                                               : std::nullopt;
    return now;
}

bool ContestDocument::undo(const ContestInfo& textsNow) {
    std::optional<State> earlier = m_history.undo(current(m_history.nextUndo(), textsNow));
    if (!earlier)
        return false;
    restore(std::move(*earlier));
    return true;
}

bool ContestDocument::redo(const ContestInfo& textsNow) {
    std::optional<State> later = m_history.redo(current(m_history.nextRedo(), textsNow));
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
    PilotLists roster = m_state.roster;
    roster.takeOver(state.roster);
    if (roster.size() > 0)
        roster.rebuild();
    m_state.roster = roster;
    m_state.contest = std::move(state.contest);
    m_restoredTexts = state.texts;
    changed();
}

void ContestDocument::identifyPilots() {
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
    if (m_revision == m_savedRevision || !m_state.contest.drawn.hasMatrix())
        return false;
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
