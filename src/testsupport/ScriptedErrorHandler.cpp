/*
 * Plays back a queue of answers: a test fills it in order, each storage error is recorded and
 * takes the front answer, and whatever remains fails the test at the latest on destruction.
 */
#include "testsupport/ScriptedErrorHandler.h"

#include <gtest/gtest.h>

namespace zk::test {

ScriptedErrorHandler::~ScriptedErrorHandler() { verifyAllUsed(); }

ScriptedErrorHandler& ScriptedErrorHandler::expect(int answer) {
    answers_.push_back(answer);
    return *this;
}

int ScriptedErrorHandler::handle(const StorageError& error) {
    seen_.push_back(error);
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected storage error: " << error.errInProc.toStdString() << " / "
                      << (error.hasErrObj ? error.errDescription : error.intErrMld).toStdString();
        return ErrAnswer::Cancel;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedErrorHandler::verifyAllUsed() {
    for (int answer : answers_) ADD_FAILURE() << "Scripted error answer " << answer << " was never asked for";
    // Emptied so that the destructor does not report the same answers again.
    answers_.clear();
}

}  // namespace zk::test
