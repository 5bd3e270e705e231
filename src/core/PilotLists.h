#pragma once

#include "core/FrequencyRule.h"
#include "core/RosterPilot.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <optional>

namespace rostrix {

// The roster as the two pilot lists of the main window hold it: the master
// list, kept in ascending order of the upper-cased frequency and then of the
// entry text (code units), so the pilots of one frequency stand together,
// and the visible list, rebuilt from it with every conflict group first.
// Pilots on a shared frequency form no conflict group. Positions in the visible list are the pilot
// indices of a generation.
//
// The lists hold pilots (RosterPilot): each has an identity of his own,
// given when he joins the roster and kept through a Replace, a rebuild and
// an Undo, so the draw follows the very pilot the director edits. The
// entry texts are the lists as the window shows them.
class PilotLists {
public:
    const QStringList& master() const { return m_masterEntries; }
    const QStringList& visible() const { return m_visibleEntries; }
    const QList<RosterPilot>& masterPilots() const { return m_master; }
    const QList<RosterPilot>& visiblePilots() const { return m_visible; }
    int size() const { return static_cast<int>(m_master.size()); }

    // The roster pilot of that identity; nullptr when he is not on it.
    const RosterPilot* pilot(RosterPilot::Id id) const;
    // A new identity, used by no pilot of these lists so far (nor by one
    // removed since: identities are not given twice).
    RosterPilot::Id issueId() { return m_nextId++; }

    // The rule that says which frequencies conflict (the shared list). The
    // visible list follows it at the next rebuild.
    void setFrequencyRule(const FrequencyRule& rule) { m_rule = rule; }
    const FrequencyRule& frequencyRule() const { return m_rule; }

    // The master list's order: the upper-cased frequency, then the entry
    // text (code units). For upper-case frequencies of three characters this
    // is the plain order of the entry texts.
    static bool entryLess(const QString& a, const QString& b);

    // Adds an entry to the master list at its sorted place, as a new pilot
    // with an identity of his own; equal entries are all kept. The visible
    // list is not rebuilt. Returns his identity.
    RosterPilot::Id addToMaster(const QString& entry);
    // Adds many entries as one addToMaster each would, in n log n time.
    void addToMaster(const QStringList& entries);
    // Empties the roster, the pilots left out of it included.
    void clearMaster() {
        m_master.clear();
        m_masterEntries.clear();
        m_leftOut.clear();
    }

    // Pilots of the loaded roster file kept out of the lists because their
    // frequency is not usable here. They are in no list and no draw; a save
    // of the roster writes them back, so the file loses nobody.
    const QStringList& leftOut() const { return m_leftOut; }
    void setLeftOut(const QStringList& entries) { m_leftOut = entries; }
    // The roster as a save writes it: the visible list, then the left-out pilots.
    QStringList entriesToSave() const { return m_visibleEntries + m_leftOut; }

    // Refills the visible list: conflict groups first (each in master
    // order), then the other pilots; sets the conflict boundary and label.
    void rebuild();

    // Removes the first master entry equal to the text; rebuilds the visible
    // list when entries remain, otherwise only empties it. False when no
    // entry matched.
    bool removeEntry(const QString& entry);
    // Removes the pilot of that identity, as removeEntry does; false when
    // he is not on the roster.
    bool removePilot(RosterPilot::Id id);
    // Gives the pilot of that identity another entry (a new name, frequency
    // or zone): he keeps his identity and moves to the entry's sorted place;
    // the lists are rebuilt. False when he is not on the roster.
    bool replacePilot(RosterPilot::Id id, const QString& entry);

    // Visible position of the last conflict pilot; 0 when there is none.
    qint16 conflictBoundary() const { return m_conflictBoundary; }
    // The count the conflict label shows; nothing until first set.
    std::optional<int> conflictLabelCount() const { return m_conflictLabelCount; }
    // "N pilots with conflicts." (empty until first set).
    QString conflictLabelText() const;

    // Replaces both lists at once (a roster loaded into a fresh list, a
    // roster Undo brings back); the frequency rule stays this list's own,
    // and so do the identities given so far, so none is given twice.
    void takeOver(const PilotLists& other) {
        const FrequencyRule rule = m_rule;
        const RosterPilot::Id nextId = std::max(m_nextId, other.m_nextId);
        *this = other;
        m_rule = rule;
        m_nextId = nextId;
    }

private:
    void insertSorted(const RosterPilot& pilot);
    void removeAt(qsizetype position);
    // The entry texts of the pilots, in their order.
    static QStringList entriesOf(const QList<RosterPilot>& pilots);

    QList<RosterPilot> m_master;
    QList<RosterPilot> m_visible;
    QStringList m_masterEntries;
    QStringList m_visibleEntries;
    QStringList m_leftOut;
    RosterPilot::Id m_nextId = 1;
    qint16 m_conflictBoundary = 0;
    std::optional<int> m_conflictLabelCount;
    FrequencyRule m_rule;
};

} // namespace rostrix
