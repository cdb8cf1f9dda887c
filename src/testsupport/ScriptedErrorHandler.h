// Scripted storage error handler: answers failures as the test says, in
// order, and fails the test on an unexpected failure or an unused answer.
#pragma once

#include <deque>
#include <vector>

#include "base/platform/StorageErrorHandler.h"

namespace zk::test {

class ScriptedErrorHandler : public StorageErrorHandler {
public:
    ~ScriptedErrorHandler() override;
    // The next failure is answered with `answer` (ErrAnswer).
    ScriptedErrorHandler& expect(int answer);
    int handle(const StorageError& error) override;
    const std::vector<StorageError>& seen() const { return seen_; }
    void verifyAllUsed();

private:
    std::deque<int> answers_;
    std::vector<StorageError> seen_;
};

using ErrorHandlerScope = StorageErrorHandlerSlot::Scope<ScriptedErrorHandler>;

}  // namespace zk::test
