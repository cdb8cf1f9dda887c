#include "base/keychain/KeyringSecretStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include "base/diag/Trace.h"

namespace zk {

namespace KeyringSecretStoreDetail {

// Runs `job` and waits for it; false when it did not finish in time.
bool RunJob(QKeychain::Job& job, int timeoutMs) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

}  // namespace KeyringSecretStoreDetail

KeyringSecretStore::KeyringSecretStore(QString service, int timeoutMs)
    : service_(std::move(service)), timeoutMs_(timeoutMs) {}

bool KeyringSecretStore::Probe() {
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(QStringLiteral("zk-keyring-probe"));
    const bool finished = KeyringSecretStoreDetail::RunJob(job, timeoutMs_);
    available_ = finished && (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
    return available_;
}

std::optional<QString> KeyringSecretStore::readSecret(const QString& name) {
    if (!available_) return std::nullopt;
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(name);
    if (!KeyringSecretStoreDetail::RunJob(job, timeoutMs_) || job.error() != QKeychain::NoError) {
        if (job.error() != QKeychain::EntryNotFound)
            BIBModul01::TraceWrite(QStringLiteral("KeyringSecretStore"),
                                   QStringLiteral("read failed: ") + job.errorString());
        return std::nullopt;
    }
    return job.textData();
}

bool KeyringSecretStore::writeSecret(const QString& name, const QString& value) {
    if (value.isEmpty()) return deleteSecret(name);
    if (!available_) return false;
    QKeychain::WritePasswordJob job(service_);
    job.setKey(name);
    job.setTextData(value);
    return KeyringSecretStoreDetail::RunJob(job, timeoutMs_) && job.error() == QKeychain::NoError;
}

bool KeyringSecretStore::deleteSecret(const QString& name) {
    if (!available_) return true;
    QKeychain::DeletePasswordJob job(service_);
    job.setKey(name);
    return KeyringSecretStoreDetail::RunJob(job, timeoutMs_) &&
           (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
}

}  // namespace zk
