// The interaction layer: every modal question the program asks goes through it.
//
// Message boxes, input boxes, file and folder choosers and the program's own
// modal windows are requested here without any widget type. The shell installs
// the Qt implementation; tests install the scripted answerer, which fails the
// test on a question it was not told to expect.
#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"
#include "base/platform/MessageRequest.h"

namespace zk {

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
    int maxLength = 0;    // 0: no limit
    bool secret = false;  // a password: the typed text is not shown
};

struct FileRequest {
    enum Kind { Open, Save, Folder } kind = Open;
    QString title;
    QString folder;    // start folder
    QString fileName;  // proposed name
    QString filter;    // "Text (*.txt);;Alle Dateien (*)"
    // Save: ask before an existing file is taken.
    bool confirmOverwrite = true;
};

// A chosen file together with the type the user picked for it: one entry of
// the request's filter as offered ("Excel (*.XLSX *.xlsx)"), empty when the
// request offered none.
struct FileChoice {
    QString path;
    QString filter;
};

// The first entry of a chooser's filter text ("Text (*.txt)" of
// "Text (*.txt);;Alle Dateien (*)"): the type a chooser starts with.
QString FirstFilterOf(const QString& filter);

class Interaction {
public:
    virtual ~Interaction() = default;

    // Shows a message and returns the pressed button (MsgAnswer).
    virtual int messageBox(const MessageRequest& request) = 0;
    // The entered text, or nothing when the user cancelled.
    virtual std::optional<QString> inputBox(const InputRequest& request) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
    // The chosen path and the type picked beside it, or nothing when the user
    // cancelled. Without a chooser of its own a layer reports the first type.
    virtual std::optional<FileChoice> chooseFileOfType(const FileRequest& request) {
        const std::optional<QString> path = chooseFile(request);
        if (!path) return std::nullopt;
        return FileChoice{*path, FirstFilterOf(request.filter)};
    }
    // Several files to open at once, in the order chosen, or nothing when the
    // user cancelled. Without a chooser of its own a layer offers one file.
    virtual std::optional<QStringList> chooseFiles(const FileRequest& request) {
        const std::optional<QString> one = chooseFile(request);
        if (!one) return std::nullopt;
        return QStringList{*one};
    }
    // Shows one of the program's own windows modally (the window runner) and
    // returns its result code (1 accepted, 0 rejected). `window` is the window
    // object; its objectName() is the window's class name.
    virtual int runWindow(QObject& window) = 0;

    static Interaction& current();
};

// Convenience for the common case.
int MsgBox(const QString& text, int style = MsgStyle::vbOKOnly, const QString& title = {});
// Shows a message a lower layer handed up as a value (MessageRequest.h).
int MsgBox(const MessageRequest& request);
// Shows the messages of `outcome` one after the other (each answered with OK)
// and returns its outcome: the call of a routine that shows nothing itself,
// by a caller that talks to the user.
bool ShowMessages(const WithMessages& outcome);

// Answers without asking anybody: the default button of a message box, no
// input, no file; windows are not shown. Installed until the shell installs
// the real layer, so that nothing blocks in a run without a user interface.
class NoUserInteraction : public Interaction {
public:
    int messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const InputRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFile(const FileRequest&) override { return std::nullopt; }
    int runWindow(QObject&) override { return 0; }
};

using InteractionSlot = ProcessWide<Interaction, NoUserInteraction>;
inline Interaction& Interaction::current() { return InteractionSlot::get(); }

// The answers each button set offers, in button order.
QList<int> AnswersOfStyle(int style);

}  // namespace zk
