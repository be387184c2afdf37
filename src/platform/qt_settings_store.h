// The station's per-user settings in an INI file kept by QSettings
// (organisation and application "Quorvel Basic").
#pragma once

#include <QSettings>

#include "store/settings.h"

namespace qvl {

class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    // A store in a given INI file (for tests and tools).
    explicit QtSettingsStore(const QString& iniPath);

    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;
    void remove(std::string_view section, std::string_view key) override;

private:
    QString fullKey(std::string_view section, std::string_view key) const;
    mutable QSettings settings_;
};

}  // namespace qvl
