/*
 * Stands in for the user by playing back one queue of expectations shared by message boxes, input
 * boxes, choosers and windows. The expect functions append to it, and each question the program
 * asks takes the front entry through next(), which checks its kind and text. Order therefore
 * counts across all kinds: an input box asked before a scripted message is a failure. After a
 * failure the question still gets an answer, mostly a cancel, so the code under test runs on.
 */
#include "testsupport/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace zk::test {

namespace {
// The index is an Expectation::Kind, so the names must stay in the order of that enum and a new
// kind needs its name here.
const char* KindName(int kind) {
    static const char* names[] = {"message box", "input box", "file chooser", "window"};
    return names[kind];
}
}  // namespace

ScriptedInteraction::~ScriptedInteraction() { verifyAllUsed(); }

ScriptedInteraction& ScriptedInteraction::expectMessage(const QString& textPart, int answer) {
    // The values fill Expectation by position: kind, match, answer, text, fill, filter,
    // whileShown. A field added in the middle shifts them in every expect function.
    expected_.push_back({Expectation::Message, textPart, answer, std::nullopt, {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::expectMessage(const QString& textPart, int answer,
                                                        std::function<void()> whileShown) {
    expected_.push_back(
        {Expectation::Message, textPart, answer, std::nullopt, {}, {}, std::move(whileShown)});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::expectInput(const QString& promptPart,
                                                      std::optional<QString> answer) {
    expected_.push_back({Expectation::Input, promptPart, 0, std::move(answer), {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::expectFile(std::optional<QString> answer,
                                                     const QString& filterPart) {
    expected_.push_back({Expectation::File, QString(), 0, std::move(answer), {}, filterPart});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::expectFiles(std::optional<QStringList> answer) {
    // The list travels in the single text field, one path per line, and chooseFiles() splits it
    // again. An empty list becomes an empty text and comes back as an empty list, which differs
    // from a cancel.
    std::optional<QString> joined;
    if (answer) joined = answer->join(QLatin1Char('\n'));
    expected_.push_back({Expectation::File, QString(), 0, std::move(joined), {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::expectWindow(const QString& className,
                                                       std::function<int(QObject&)> fill) {
    expected_.push_back({Expectation::Window, className, 0, std::nullopt, std::move(fill)});
    return *this;
}

std::optional<ScriptedInteraction::Expectation> ScriptedInteraction::next(Expectation::Kind kind,
                                                                          const QString& what) {
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected " << KindName(kind) << ": " << what.toStdString();
        return std::nullopt;
    }
    Expectation e = expected_.front();
    expected_.pop_front();  // a mismatch uses the expectation up, so one fault is reported once
    // A window must match by its whole object name, the others by a part of their text. An empty
    // part, as expectFile() sets it, fits any title.
    const bool matches =
        e.kind == kind && (kind == Expectation::Window ? what == e.match : what.contains(e.match));
    if (!matches) {
        ADD_FAILURE() << "Expected " << KindName(e.kind) << " \"" << e.match.toStdString() << "\" but got "
                      << KindName(kind) << ": " << what.toStdString();
        return std::nullopt;
    }
    return e;
}

int ScriptedInteraction::messageBox(const MessageRequest& request) {
    shown_.push_back(request);
    const auto e = next(Expectation::Message, request.text);
    if (!e) return AnswersOfStyle(request.style).last();
    // The entry has left the queue and `e` is a copy, so the callback may script further
    // questions.
    if (e->whileShown) e->whileShown();
    return e->answer;
}

std::optional<QString> ScriptedInteraction::inputBox(const InputRequest& request) {
    inputs_.push_back(request);
    const auto e = next(Expectation::Input, request.prompt);
    return e ? e->text : std::nullopt;
}

std::optional<QString> ScriptedInteraction::chooseFile(const FileRequest& request) {
    files_.push_back(request);
    const auto e = next(Expectation::File, request.title);
    return e ? e->text : std::nullopt;
}

std::optional<FileChoice> ScriptedInteraction::chooseFileOfType(const FileRequest& request) {
    files_.push_back(request);
    const auto e = next(Expectation::File, request.title);
    if (!e || !e->text) return std::nullopt;
    // With the filter "A (*.a);;B (*.b)" and the scripted part "*.b" the type is "B (*.b)"; with
    // no part, or one that is not found, the first entry stays.
    QString typ = FirstFilterOf(request.filter);
    if (!e->filter.isEmpty()) {
        const QStringList typen = request.filter.split(QStringLiteral(";;"));
        for (const QString& t : typen)
            if (t.contains(e->filter)) {
                typ = t.trimmed();
                break;
            }
    }
    return FileChoice{*e->text, typ};
}

std::optional<QStringList> ScriptedInteraction::chooseFiles(const FileRequest& request) {
    const auto e = next(Expectation::File, request.title);
    if (!e || !e->text) return std::nullopt;
    return e->text->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The result is 0 when the window was not expected or has no `fill`.
int ScriptedInteraction::runWindow(QObject& window) {
    const auto e = next(Expectation::Window, window.objectName());
    if (!e || !e->fill) return 0;
    return e->fill(window);
}

void ScriptedInteraction::verifyAllUsed() {
    for (const Expectation& e : expected_)
        ADD_FAILURE() << "Scripted " << KindName(e.kind) << " \"" << e.match.toStdString()
                      << "\" was never asked";
    expected_.clear();
}

}  // namespace zk::test
