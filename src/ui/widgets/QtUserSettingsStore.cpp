#include "ui/widgets/QtUserSettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <memory>
#include <utility>

namespace rostrix {

namespace {

const QString organisation = QStringLiteral("Rostrix");

} // namespace

QtUserSettingsStore::QtUserSettingsStore() = default;

QtUserSettingsStore::QtUserSettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString QtUserSettingsStore::executableName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("rostrix") : name;
}

namespace {

// A settings object for one read or write, so every access finds the file
// as it stands.
std::unique_ptr<QSettings> openSettings(const QString& filePath) {
    if (!filePath.isEmpty())
        return std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organisation,
                                       QtUserSettingsStore::executableName());
}

QString settingsKey(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

std::optional<QString> QtUserSettingsStore::readSetting(const QString& section,
                                                        const QString& key) const {
    const std::unique_ptr<QSettings> settings = openSettings(m_filePath);
    const QVariant value = settings->value(settingsKey(section, key));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void QtUserSettingsStore::saveSetting(const QString& section, const QString& key,
                                      const QString& value) {
    const std::unique_ptr<QSettings> settings = openSettings(m_filePath);
    settings->setValue(settingsKey(section, key), value);
    settings->sync();
}

} // namespace rostrix
