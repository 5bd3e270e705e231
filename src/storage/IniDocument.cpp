#include "storage/IniDocument.h"

#include "storage/TextLines.h"

#include <deque>
#include <map>
#include <utility>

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

// Names match without regard to letter case.
QString folded(const QString& name) {
    return name.toCaseFolded();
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

const IniDocument::Index& IniDocument::index() const {
    if (m_index)
        return *m_index;
    Index built;
    SectionIndex* current = nullptr;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const std::optional<QString> name = sectionName(m_lines[i])) {
            // Only the first section of a name counts; later ones are skipped.
            const QString sectionKey = folded(*name);
            current = nullptr;
            if (!built.sectionOf.contains(sectionKey)) {
                built.sectionOf.insert(sectionKey, built.sections.size());
                built.sections.push_back({i, i + 1, {}});
                current = &built.sections.back();
            }
            continue;
        }
        if (!current)
            continue;
        if (!m_lines[i].trimmed().isEmpty())
            current->insertLine = i + 1;
        if (const std::optional<QString> name = keyName(m_lines[i])) {
            const QString key = folded(*name);
            if (!current->keyLines.contains(key)) // the first one counts
                current->keyLines.insert(key, i);
        }
    }
    m_index = std::move(built);
    return *m_index;
}

const IniDocument::SectionIndex* IniDocument::findSection(const QString& section) const {
    const Index& all = index();
    const auto found = all.sectionOf.constFind(folded(section));
    return found == all.sectionOf.constEnd() ? nullptr : &all.sections[*found];
}

qsizetype IniDocument::findKey(const QString& section, const QString& key) const {
    const SectionIndex* found = findSection(section);
    return found ? found->keyLines.value(folded(key), -1) : -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const qsizetype keyLine = findKey(section, key);
    if (keyLine < 0)
        return std::nullopt;
    const QString& line = m_lines[keyLine];
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

QString IniDocument::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    return value(section, key).value_or(defaultValue).left(MaxValueLength);
}

void IniDocument::writeString(const QString& section, const QString& key, const QString& value) {
    writeStrings({{section, key, value}});
}

void IniDocument::writeStrings(const QList<IniSetting>& settings) {
    // Keys already there change in place; new keys gather at the end of
    // their section (or of a new section) and go in with one rebuild.
    // Node-based containers: the pending places point into them.
    std::map<qsizetype, QStringList> insertedBefore; // line number: new lines
    std::deque<std::pair<QString, QStringList>> newSections;
    QHash<QString, std::size_t> newSectionOf;                        // folded name
    QHash<QString, std::pair<QStringList*, qsizetype>> pending;      // folded section, key
    for (const IniSetting& setting : settings) {
        const QString line = setting.key + QLatin1Char('=') + flattenValue(setting.value);
        const qsizetype keyLine = findKey(setting.section, setting.key);
        if (keyLine >= 0) {
            m_lines[keyLine] = line;
            continue;
        }
        const QString sectionKey = folded(setting.section);
        const QString pendingKey = sectionKey + QLatin1Char('\n') + folded(setting.key);
        if (const auto found = pending.constFind(pendingKey); found != pending.constEnd()) {
            (*found->first)[found->second] = line;
            continue;
        }
        QStringList* target = nullptr;
        if (const SectionIndex* section = findSection(setting.section)) {
            target = &insertedBefore[section->insertLine];
        } else if (const auto made = newSectionOf.constFind(sectionKey);
                   made != newSectionOf.constEnd()) {
            target = &newSections[*made].second;
        } else {
            newSectionOf.insert(sectionKey, newSections.size());
            newSections.emplace_back(setting.section, QStringList());
            target = &newSections.back().second;
        }
        target->append(line);
        pending.insert(pendingKey, {target, target->size() - 1});
    }
    if (insertedBefore.empty() && newSections.empty())
        return;
    QStringList lines;
    lines.reserve(m_lines.size() + settings.size() + static_cast<qsizetype>(newSections.size()));
    auto next = insertedBefore.begin();
    for (qsizetype i = 0; i <= m_lines.size(); ++i) {
        if (next != insertedBefore.end() && next->first == i)
            lines.append((next++)->second);
        if (i < m_lines.size())
            lines.append(m_lines[i]);
    }
    for (const auto& [name, keys] : newSections) {
        lines.append(QLatin1Char('[') + name + QLatin1Char(']'));
        lines.append(keys);
    }
    m_lines = std::move(lines);
    m_index.reset();
}

QString IniDocument::toText() const {
    QString text;
    for (const QString& line : m_lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace rostrix
