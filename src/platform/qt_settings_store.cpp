#include "platform/qt_settings_store.h"

namespace qvl {

namespace {
// Texts stay bytes in core; the INI file holds them as Latin-1.
QString fromBytes(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string toBytes(const QString& s) { return s.toLatin1().toStdString(); }
}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, "Quorvel Basic", "Quorvel Basic") {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {}

QString QtSettingsStore::fullKey(std::string_view section, std::string_view key) const {
    // A key names an employee in "NoCo"; slashes would open sub-groups.
    QString k = fromBytes(key);
    k.replace('/', '_').replace('\\', '_');
    return fromBytes(section) + "/" + k;
}

std::optional<std::string> QtSettingsStore::read(std::string_view section, std::string_view key) const {
    const QVariant v = settings_.value(fullKey(section, key));
    if (!v.isValid()) return std::nullopt;
    return toBytes(v.toString());
}

void QtSettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    settings_.setValue(fullKey(section, key), fromBytes(value));
    settings_.sync();
}

void QtSettingsStore::remove(std::string_view section, std::string_view key) {
    settings_.remove(fullKey(section, key));
    settings_.sync();
}

}  // namespace qvl
