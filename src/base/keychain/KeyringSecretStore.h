// The secret store on the desktop keyring.
//
// Each call runs one keyring job in a local event loop and waits for it, at
// most `timeoutMs`; a job that does not finish in time counts as failed. The
// plain-text fallback of the keyring library is switched off, so a machine
// without a secret service keeps nothing. Probe() tells at start-up whether a
// keyring answers; the shell installs this store only then.
#pragma once

#include "base/secrets/SecretStore.h"

namespace zk {

class KeyringSecretStore : public SecretStore {
public:
    // `service`: the name under which the keyring groups this program's secrets.
    explicit KeyringSecretStore(QString service, int timeoutMs = 10000);

    // Asks the keyring once; true when it answered (found or not found).
    bool Probe();

    bool available() const override { return available_; }
    std::optional<QString> readSecret(const QString& name) override;
    bool writeSecret(const QString& name, const QString& value) override;
    bool deleteSecret(const QString& name) override;

private:
    QString service_;
    int timeoutMs_;
    bool available_ = false;
};

}  // namespace zk
