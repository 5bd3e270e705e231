#pragma once

#include "ui/UserSettingsStore.h"

#include <QString>

namespace rostrix {

// The per-user store in the user's own settings file, kept under the
// program's executable name.
class QtUserSettingsStore : public UserSettingsStore {
public:
    // The user's settings of this program.
    QtUserSettingsStore();
    // A settings file of its own (tests).
    explicit QtUserSettingsStore(QString filePath);

    std::optional<QString> readSetting(const QString& section, const QString& key) const override;
    void saveSetting(const QString& section, const QString& key, const QString& value) override;

    // The executable's name without folder or extension.
    static QString executableName();

private:
    QString m_filePath;
};

} // namespace rostrix
