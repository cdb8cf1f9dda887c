// The secret store: where passwords (mail, web services, price database) live.
//
// Secrets never go to the settings or to a shared file, neither in the clear
// nor scrambled with a built-in key. A caller reads and writes a secret by the
// name of the value under which the settings would have held it. The store is
// synchronous to its callers. The default instance keeps nothing (a machine
// without a secret service): reading finds nothing, writing keeps nothing, and
// callers ask the user when they need the secret (SecretOrAsk). The shell
// installs the desktop keyring store when one answers; tests install the
// in-memory store.
#pragma once

#include <optional>

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // True when a written secret is kept beyond this call.
    virtual bool available() const = 0;
    // The stored secret, or nothing when none is stored under `name` (or the
    // store cannot be reached).
    virtual std::optional<QString> readSecret(const QString& name) = 0;
    // Stores `value` under `name`, replacing an earlier one; false when it was
    // not kept. An empty value deletes the secret.
    virtual bool writeSecret(const QString& name, const QString& value) = 0;
    // Removes the secret; true when none is stored under `name` afterwards.
    virtual bool deleteSecret(const QString& name) = 0;

    static SecretStore& current();
};

// The store of a machine without a secret service: nothing is kept.
class NoSecretStore : public SecretStore {
public:
    bool available() const override { return false; }
    std::optional<QString> readSecret(const QString&) override { return std::nullopt; }
    bool writeSecret(const QString&, const QString& value) override { return value.isEmpty(); }
    bool deleteSecret(const QString&) override { return true; }
};

using SecretStoreSlot = ProcessWide<SecretStore, NoSecretStore>;
inline SecretStore& SecretStore::current() { return SecretStoreSlot::get(); }

}  // namespace zk
