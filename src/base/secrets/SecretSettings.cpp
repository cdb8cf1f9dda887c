#include "base/secrets/SecretSettings.h"

#include "base/secrets/SecretStore.h"

namespace BIBModul01 {

// Key and value names are compared without regard to case, as the settings do.
QString GeheimwertName(const QString& key, const QString& name) { return (key + u'\\' + name).toLower(); }

std::optional<QString> GeheimwertLesen(const QString& key, const QString& name) {
    return zk::SecretStore::current().readSecret(GeheimwertName(key, name));
}

bool GeheimwertSchreiben(const QString& key, const QString& name, const QString& wert) {
    Reg_SetValue(HKEY_CURRENT_USER, key, name, QString());
    return zk::SecretStore::current().writeSecret(GeheimwertName(key, name), wert);
}

}  // namespace BIBModul01
