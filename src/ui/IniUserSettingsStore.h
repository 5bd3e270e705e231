#pragma once

#include "ui/UserSettingsStore.h"

#include <QString>

namespace rostrix {

// The per-user store in the user's own settings file,
// <configuration folder>/Rostrix/<executable name>.ini, read with the
// program's INI reader and written through its one file write path. Section
// and key names are stored escaped as earlier versions of the program wrote
// them (a blank as "%20"), so files those versions left behind still read
// and the same keys are replaced.
class IniUserSettingsStore : public UserSettingsStore {
public:
    // The user's settings of this program.
    IniUserSettingsStore();
    // A settings file of its own (tests).
    explicit IniUserSettingsStore(QString filePath);

    const QString& filePath() const { return m_filePath; }

    std::optional<QString> readSetting(const QString& section, const QString& key) const override;
    // A failed write keeps the file as it was; the setting is then not kept.
    void saveSetting(const QString& section, const QString& key, const QString& value) override;

    // The executable's name without folder or extension.
    static QString executableName();
    // Where the user's settings of this program are kept.
    static QString userFilePath();

    // A section or key name as stored in the file, and a value as stored and
    // as read back.
    static QString escapedName(const QString& name);
    static QString escapedValue(const QString& value);
    static QString unescapedValue(const QString& stored);

private:
    QString m_filePath;
};

} // namespace rostrix
