#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace rostrix {

// The roster as the two pilot lists of the main window hold it: the master
// list, kept in ascending code-unit order of the entry texts (so equal
// frequencies stand together), and the visible list, rebuilt from it with
// every conflict group first. Positions in the visible list are the pilot
// indices of a generation.
class PilotLists {
public:
    const QStringList& master() const { return m_master; }
    const QStringList& visible() const { return m_visible; }
    int size() const { return static_cast<int>(m_master.size()); }

    // Adds an entry to the master list at its sorted place; equal entries
    // are all kept. The visible list is not rebuilt.
    void addToMaster(const QString& entry);
    // Adds many entries as one addToMaster each would, in n log n time.
    void addToMaster(const QStringList& entries);
    void clearMaster() { m_master.clear(); }

    // Refills the visible list: conflict groups first (each in master
    // order), then the other pilots; sets the conflict boundary and label.
    void rebuild();

    // Removes the first master entry equal to the text; rebuilds the visible
    // list when entries remain, otherwise only empties it. False when no
    // entry matched.
    bool removeEntry(const QString& entry);

    // Visible position of the last conflict pilot; 0 when there is none.
    qint16 conflictBoundary() const { return m_conflictBoundary; }
    // The count the conflict label shows; nothing until first set.
    std::optional<int> conflictLabelCount() const { return m_conflictLabelCount; }
    // "N pilots with conflicts." (empty until first set).
    QString conflictLabelText() const;

    // Replaces both lists at once (a roster loaded into a fresh list).
    void takeOver(const PilotLists& other) { *this = other; }

private:
    QStringList m_master;
    QStringList m_visible;
    qint16 m_conflictBoundary = 0;
    std::optional<int> m_conflictLabelCount;
};

} // namespace rostrix
