// The scripted answerer: the interaction layer of the tests.
//
// A test says in advance which questions the code under test will ask and how
// the user answers them, in order. A question that was not expected, or that
// differs from the next expected one, fails the test; so does an answer that
// was never asked for when the answerer is destroyed.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "base/platform/Interaction.h"

namespace zk::test {

class ScriptedInteraction : public Interaction {
public:
    ~ScriptedInteraction() override;

    // A message box whose text contains `textPart`, answered with `answer`.
    ScriptedInteraction& expectMessage(const QString& textPart, int answer = MsgAnswer::vbOK);
    // The same; `whileShown` runs while the box stands, before the answer
    // (another desk acting while this user reads the question).
    ScriptedInteraction& expectMessage(const QString& textPart, int answer, std::function<void()> whileShown);
    // An input box whose prompt contains `promptPart`; nothing means cancel.
    ScriptedInteraction& expectInput(const QString& promptPart, std::optional<QString> answer);
    // A file or folder chooser; nothing means cancel. `filterPart` picks the
    // type: the first entry of the offered filter that contains it (without
    // one, or when none contains it, the first entry, as a chooser starts).
    ScriptedInteraction& expectFile(std::optional<QString> answer, const QString& filterPart = {});
    // A choice of several files (chooseFiles); nothing: cancelled.
    ScriptedInteraction& expectFiles(std::optional<QStringList> answer);
    // A modal window of class `className`; `fill` works the window (through
    // QTest or its members) and returns the window's result.
    ScriptedInteraction& expectWindow(const QString& className, std::function<int(QObject&)> fill);

    int messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const InputRequest& request) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    std::optional<FileChoice> chooseFileOfType(const FileRequest& request) override;
    std::optional<QStringList> chooseFiles(const FileRequest& request) override;
    int runWindow(QObject& window) override;

    // Every message box shown so far.
    const std::vector<MessageRequest>& shownMessages() const { return shown_; }
    const std::vector<InputRequest>& askedInputs() const { return inputs_; }
    const std::vector<FileRequest>& askedFiles() const { return files_; }
    // Reports each answer never asked for and forgets it.
    void verifyAllUsed();

private:
    struct Expectation {
        enum Kind { Message, Input, File, Window } kind;
        QString match{};
        int answer = 0;
        std::optional<QString> text{};
        std::function<int(QObject&)> fill{};
        QString filter{};                    // a file chooser's picked type
        std::function<void()> whileShown{};  // a message box's
    };
    std::optional<Expectation> next(Expectation::Kind kind, const QString& what);

    std::deque<Expectation> expected_;
    std::vector<MessageRequest> shown_;
    std::vector<InputRequest> inputs_;
    std::vector<FileRequest> files_;
};

// Installs a fresh scripted answerer for the life of the scope.
using InteractionScope = InteractionSlot::Scope<ScriptedInteraction>;

}  // namespace zk::test
