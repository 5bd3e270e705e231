#include "ui/IniUserSettingsStore.h"

#include "storage/ConfigurationLocation.h"
#include "storage/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace rostrix {

namespace {

const QString Organisation = QStringLiteral("Rostrix");

bool isPlainNameCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'.';
}

// Characters a value may hold without quotes: those an INI reader reads back
// unchanged as one text.
bool needsQuotes(const QString& value) {
    if (value.isEmpty())
        return false;
    if (value.front().isSpace() || value.back().isSpace() || value.front() == u'@')
        return true;
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\' || c == u',' || c == u';' || c == u'=' || c.unicode() < 0x20)
            return true;
    }
    return false;
}

} // namespace

IniUserSettingsStore::IniUserSettingsStore() : m_filePath(userFilePath()) {}

IniUserSettingsStore::IniUserSettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString IniUserSettingsStore::executableName() {
    const QString name = QCoreApplication::instance() == nullptr
                             ? QString()
                             : QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("rostrix") : name;
}

QString IniUserSettingsStore::userFilePath() {
    return ConfigurationLocation::folder() + QLatin1Char('/') + Organisation + QLatin1Char('/') +
           executableName() + QStringLiteral(".ini");
}

QString IniUserSettingsStore::escapedName(const QString& name) {
    QString escaped;
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code == u'/')
            escaped += QLatin1Char('\\');
        else if (isPlainNameCharacter(code))
            escaped += c;
        else if (code <= 0xFF)
            escaped += QStringLiteral("%%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
        else
            escaped += QStringLiteral("%U%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    }
    return escaped;
}

QString IniUserSettingsStore::escapedValue(const QString& value) {
    if (!needsQuotes(value))
        return value;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            quoted += QLatin1Char('\\') + c;
        else if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else if (c == u'\r')
            quoted += QStringLiteral("\\r");
        else if (c == u'\t')
            quoted += QStringLiteral("\\t");
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString IniUserSettingsStore::unescapedValue(const QString& stored) {
    QString text = stored;
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = text.mid(1, text.size() - 2);
    else if (text.startsWith(QStringLiteral("@@")))
        text.remove(0, 1);
    QString value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            value += text[i];
            continue;
        }
        const QChar next = text[++i];
        value += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r')
                 : next == u't'                               ? QChar(u'\t')
                                                              : next;
    }
    return value;
}

std::optional<QString> IniUserSettingsStore::readSetting(const QString& section,
                                                         const QString& key) const {
    const IniDocument document = IniFile(m_filePath).snapshot();
    std::optional<QString> stored = document.value(escapedName(section), escapedName(key));
    // A name typed by hand without the escapes reads too.
    if (!stored)
        stored = document.value(section, key);
    if (!stored)
        return std::nullopt;
    return unescapedValue(*stored);
}

void IniUserSettingsStore::saveSetting(const QString& section, const QString& key,
                                       const QString& value) {
    (void)IniFile(m_filePath).writeString(escapedName(section), escapedName(key),
                                          escapedValue(value));
}

} // namespace rostrix
