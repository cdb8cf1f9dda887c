// A secret store that keeps its secrets in memory for the life of the object.
//
// Used by the tests (the fixture installs a fresh one for every test) and
// usable wherever secrets should last only for one run.
#pragma once

#include <map>

#include "base/secrets/SecretStore.h"

namespace zk {

class MemorySecretStore : public SecretStore {
public:
    bool available() const override { return true; }
    std::optional<QString> readSecret(const QString& name) override;
    bool writeSecret(const QString& name, const QString& value) override;
    bool deleteSecret(const QString& name) override;

    // What is stored, for tests that check nothing else was kept.
    const std::map<QString, QString>& entries() const { return entries_; }

private:
    std::map<QString, QString> entries_;
};

}  // namespace zk
