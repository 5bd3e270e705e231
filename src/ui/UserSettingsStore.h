#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// The per-user settings store: texts under a section and a key, kept
// across program runs. The window program keeps them in the user's
// settings; tests keep them in memory.
class UserSettingsStore {
public:
    virtual ~UserSettingsStore() = default;
    // The stored text, or nothing when the key was never written.
    virtual std::optional<QString> readSetting(const QString& section,
                                               const QString& key) const = 0;
    virtual void saveSetting(const QString& section, const QString& key, const QString& value) = 0;
};

} // namespace rostrix
