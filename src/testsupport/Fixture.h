// The base fixture of the tests: fresh process-wide objects for every test.
//
// Installs fresh session values (every topic), a manual clock, the scripted
// answerer, the scripted storage error handler, an empty in-memory secret
// store and an empty channel table, and gives each test an empty folder and
// empty registry hives. A channel left open at the end fails the test.
#pragma once

#include <memory>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/secrets/MemorySecretStore.h"
#include "base/storage/ChannelTable.h"
#include "testsupport/ScriptedErrorHandler.h"
#include "testsupport/ScriptedInteraction.h"

namespace zk {
class SessionScope;
}

namespace zk::test {

class Fixture : public ::testing::Test {
protected:
    Fixture();            // starts with empty registry hives (user and machine)
    ~Fixture() override;  // fails the test when a channel is left open

    // A path inside this test's own empty folder.
    QString path(const QString& name) const { return dir_.filePath(name); }
    const QString folder() const { return dir_.path(); }

    // Every topic of the session values (a test includes the topics it uses).
    std::unique_ptr<SessionScope> session_;
    ClockScope clock_;
    InteractionScope interaction_;
    ErrorHandlerScope errors_;
    storage::ChannelTableScope channels_;
    SecretStoreSlot::Scope<MemorySecretStore> secrets_;

    ScriptedInteraction& ui() { return *interaction_; }
    ScriptedErrorHandler& errors() { return *errors_; }
    ManualClock& clock() { return *clock_; }
    storage::ChannelTable& channels() { return *channels_; }
    MemorySecretStore& secrets() { return *secrets_; }

private:
    QTemporaryDir dir_;
};

// Writes `bytes` to `path` (replacing it); fails the test on error.
void WriteFile(const QString& path, const QByteArray& bytes);
// The whole content of `path`, or an empty array when it cannot be read.
QByteArray ReadFile(const QString& path);

}  // namespace zk::test
