// A message box as a value: its text, title and style.
//
// The interaction layer (Interaction.h) shows it. A layer that never talks to
// the user itself (the storage layer, the e-invoice writer) builds one and
// hands it up in its result, and the caller that talks to the user shows it;
// this header lets it do so without reaching the interaction layer.
#pragma once

#include <iterator>
#include <vector>

#include <QString>

namespace zk {

// Message box style: one button set plus one icon plus one default button.
namespace MsgStyle {
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
constexpr int ButtonsOf(int style) { return style & 0x0F; }
constexpr int IconOf(int style) { return style & 0xF0; }
constexpr int DefaultButtonOf(int style) { return (style & 0xF00) >> 8; }  // 0-based
}  // namespace MsgStyle

// The button a message box answers with.
namespace MsgAnswer {
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
}

struct MessageRequest {
    QString text;
    QString title;
    int style = MsgStyle::vbOKOnly;
};

// The outcome of a routine that asks nothing itself: whether it succeeded and
// what it has to tell the user, in the order it arose. Its caller shows the
// messages once (ShowMessages, Interaction.h) or hands them on in its own
// result.
struct [[nodiscard]] WithMessages {
    bool ok = false;
    std::vector<MessageRequest> messages;

    explicit operator bool() const { return ok; }
    // Takes `other`'s messages after its own and returns `other`'s outcome.
    bool take(WithMessages other) {
        messages.insert(messages.end(), std::make_move_iterator(other.messages.begin()),
                        std::make_move_iterator(other.messages.end()));
        return other.ok;
    }
};

}  // namespace zk
