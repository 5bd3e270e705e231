#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

// The lines of an INI text: "[SECTION]" lines, "key=value" lines, comments
// (";" or "#") and anything else, kept in order so a rewrite changes only the
// line it must. Names match without regard to letter case; the first
// matching section and the first matching key in it are the ones used.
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

    // The lines joined with CR LF, ending in CR LF (empty for no lines).
    QString toText() const;

private:
    struct KeyPlace {
        qsizetype sectionLine = -1;
        qsizetype insertLine = -1; // after the section's last non-blank line
        qsizetype keyLine = -1;
    };
    KeyPlace find(const QString& section, const QString& key) const;

    QStringList m_lines;
};

} // namespace rostrix
