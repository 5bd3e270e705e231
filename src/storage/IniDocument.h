#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace rostrix {

// One value to store under a section and key.
struct IniSetting {
    QString section;
    QString key;
    QString value;
};

// The lines of an INI text: "[SECTION]" lines, "key=value" lines, comments
// (";" or "#") and anything else, kept in order so a rewrite changes only the
// line it must. Names match without regard to letter case; the first
// matching section and the first matching key in it are the ones used.
// Lookups go through an index of sections and keys built once per change
// of the line layout, so reading every key of a long file takes linear time.
class IniDocument {
public:
    // The longest value a read returns; longer ones are cut to this length.
    static constexpr int MaxValueLength = 254;

    IniDocument() = default;
    static IniDocument parse(const QString& text);

    // The stored value (blanks around it trimmed, not cut), if the key is there.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // The stored value or the default, cut to MaxValueLength characters.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Replaces the key's line in place, or adds the key at the end of its
    // section, or the section at the end. CR and LF in the value each become
    // a blank, so a value never spans lines.
    void writeString(const QString& section, const QString& key, const QString& value);
    // The same for many settings at once, in one pass over the lines: each
    // as writeString would place it, in the order given.
    void writeStrings(const QList<IniSetting>& settings);

    // The lines joined with CR LF, ending in CR LF (empty for no lines).
    QString toText() const;

private:
    struct SectionIndex {
        qsizetype sectionLine = -1;
        qsizetype insertLine = -1; // after the section's last non-blank line
        QHash<QString, qsizetype> keyLines; // folded key: its first line
    };
    struct Index {
        QHash<QString, std::size_t> sectionOf; // folded name: first such section
        std::vector<SectionIndex> sections;
    };
    const Index& index() const;
    const SectionIndex* findSection(const QString& section) const;
    qsizetype findKey(const QString& section, const QString& key) const;

    QStringList m_lines;
    mutable std::optional<Index> m_index; // built on first lookup
};

} // namespace rostrix
