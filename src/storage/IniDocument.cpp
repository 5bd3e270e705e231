#include "storage/IniDocument.h"

#include "storage/TextLines.h"

namespace rostrix {

namespace {

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    const qsizetype end = close < 0 ? trimmed.size() : close;
    return trimmed.mid(1, end - 1).trimmed();
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<QString> keyName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || isComment(trimmed) || trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return std::nullopt;
    return trimmed.left(equals).trimmed();
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// CR and LF each become a blank, so a value never spans lines.
QString flattenValue(const QString& value) {
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat;
}

} // namespace

IniDocument IniDocument::parse(const QString& text) {
    IniDocument document;
    document.m_lines = TextLines::split(text);
    return document;
}

IniDocument::KeyPlace IniDocument::find(const QString& section, const QString& key) const {
    KeyPlace place;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const std::optional<QString> name = sectionName(m_lines[i])) {
            if (place.sectionLine >= 0)
                break; // only the first matching section counts
            if (sameName(*name, section)) {
                place.sectionLine = i;
                place.insertLine = i + 1;
            }
            continue;
        }
        if (place.sectionLine < 0)
            continue;
        if (!m_lines[i].trimmed().isEmpty())
            place.insertLine = i + 1;
        const std::optional<QString> name = keyName(m_lines[i]);
        if (place.keyLine < 0 && name && sameName(*name, key))
            place.keyLine = i;
    }
    return place;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const KeyPlace place = find(section, key);
    if (place.keyLine < 0)
        return std::nullopt;
    const QString& line = m_lines[place.keyLine];
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

QString IniDocument::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    return value(section, key).value_or(defaultValue).left(MaxValueLength);
}

void IniDocument::writeString(const QString& section, const QString& key, const QString& value) {
    const KeyPlace place = find(section, key);
    const QString setting = key + QLatin1Char('=') + flattenValue(value);
    if (place.keyLine >= 0) {
        m_lines[place.keyLine] = setting;
    } else if (place.sectionLine >= 0) {
        m_lines.insert(place.insertLine, setting);
    } else {
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(setting);
    }
}

QString IniDocument::toText() const {
    QString text;
    for (const QString& line : m_lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace rostrix
