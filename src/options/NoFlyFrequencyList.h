#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// One entry of the settings dialog's frequency list; a marked entry is a
// no-fly frequency, a shared one never conflicts (spread-spectrum radios).
struct FrequencyEntry {
    QString text;
    bool marked = false;
    bool shared = false;

    bool operator==(const FrequencyEntry&) const = default;
};

// The settings dialog's frequency list: kept in the ascending order the
// frequency picker uses, every entry inserted at its sorted place, several
// entries marked at once. Marks belong to entries, so they move with them
// when an entry is inserted before them. The configuration stores marks as
// 1-based positions in this order.
class NoFlyFrequencyList {
public:
    const QList<FrequencyEntry>& entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

    // Inserts the text after every entry that sorts before or equal to it
    // (duplicates are kept, in the order added); returns its 0-based position.
    int add(const QString& text);

    // Positions outside the list are ignored.
    void setMarked(int position, bool marked);
    void toggleMark(int position);
    bool isMarked(int position) const;

    // Shared marks, kept like the no-fly marks.
    void setShared(int position, bool shared);
    bool isShared(int position) const;
    // The texts of the shared entries, in list order.
    QStringList sharedTexts() const;

    QStringList texts() const;
    // The 1-based positions of the marked entries, ascending.
    QList<int> markedPositions() const;

    bool operator==(const NoFlyFrequencyList&) const = default;

private:
    bool contains(int position) const { return position >= 0 && position < m_entries.size(); }

    QList<FrequencyEntry> m_entries;
};

} // namespace rostrix
