/*
 * Keeps secrets in a map under their exact names; an empty value is never an entry, because
 * writing one goes through deletion instead.
 */
#include "base/secrets/MemorySecretStore.h"

namespace zk {

std::optional<QString> MemorySecretStore::readSecret(const QString& name) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool MemorySecretStore::writeSecret(const QString& name, const QString& value) {
    if (value.isEmpty()) return deleteSecret(name);
    entries_[name] = value;
    return true;
}

bool MemorySecretStore::deleteSecret(const QString& name) {
    entries_.erase(name);
    return true;
}

}  // namespace zk
