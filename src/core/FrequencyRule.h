#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace rostrix {

// When two pilots may not fly in one heat. Frequencies are one and the same
// when their upper-cased texts are equal ("a01" is "A01"); the texts are kept
// as they were typed, so files written before read the same. A frequency on
// the shared list (spread-spectrum radios, "2.4") never conflicts: each of
// its pilots counts as if he had a frequency of his own.
class FrequencyRule {
public:
    // A frequency is exactly this many characters long.
    static constexpr int Length = 3;

    FrequencyRule() = default;
    explicit FrequencyRule(const QStringList& sharedFrequencies);

    // The text frequencies are compared by.
    static QString key(const QString& frequency) { return frequency.toUpper(); }
    static bool same(const QString& a, const QString& b) { return key(a) == key(b); }
    // Three characters (counted as the user sees them).
    static bool isWellFormed(const QString& frequency);

    bool isShared(const QString& frequency) const;
    // Two pilots on these frequencies may not share a heat.
    bool conflict(const QString& a, const QString& b) const {
        return same(a, b) && !isShared(a);
    }
    const QStringList& sharedFrequencies() const { return m_shared; }

    // One class per pilot, numbered from 0 in order of first appearance:
    // pilots with equal classes may not share a heat. Every pilot on a
    // shared frequency has a class of his own.
    std::vector<int> conflictClasses(const QStringList& frequencies) const;

    // "A01, 2.4" as a list: items trimmed, empty items dropped.
    static QStringList parseList(const QString& text);

private:
    QStringList m_shared;     // as given
    QStringList m_sharedKeys; // upper-cased
};

} // namespace rostrix
