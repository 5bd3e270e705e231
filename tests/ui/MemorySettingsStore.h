#pragma once

#include "ui/UserSettingsStore.h"

#include <QMap>
#include <QPair>

namespace rostrix::testing {

// A per-user store in memory that counts its writes.
class MemorySettingsStore : public UserSettingsStore {
public:
    std::optional<QString> readSetting(const QString& section, const QString& key) const override {
        const auto found = values.find({section, key});
        if (found == values.end())
            return std::nullopt;
        return *found;
    }
    void saveSetting(const QString& section, const QString& key, const QString& value) override {
        values.insert({section, key}, value);
        ++writes;
    }

    QMap<QPair<QString, QString>, QString> values;
    int writes = 0;
};

} // namespace rostrix::testing
