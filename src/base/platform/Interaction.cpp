/*
 * Derives message box answers from the style bits and routes each box to the installed Interaction
 * layer.
 */
#include "base/platform/Interaction.h"

namespace zk {

QList<int> AnswersOfStyle(int style) {
    using namespace MsgAnswer;
    switch (MsgStyle::ButtonsOf(style)) {
        case MsgStyle::vbOKCancel: return {vbOK, vbCancel};
        case MsgStyle::vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case MsgStyle::vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case MsgStyle::vbYesNo: return {vbYes, vbNo};
        case MsgStyle::vbRetryCancel: return {vbRetry, vbCancel};
        // Also takes button values 6 to 15, so the list is never empty and first() in
        // NoUserInteraction::messageBox is valid.
        default: return {vbOK};
    }
}

int NoUserInteraction::messageBox(const MessageRequest& request) {
    const QList<int> answers = AnswersOfStyle(request.style);
    const int index = MsgStyle::DefaultButtonOf(request.style);
    // vbYesNo | vbDefaultButton2 is 260: index 1, so vbNo. An index past the list, such as 1 with
    // vbOKOnly, falls back to the first answer.
    return answers.value(index, answers.first());
}

QString FirstFilterOf(const QString& filter) { return filter.section(QStringLiteral(";;"), 0, 0).trimmed(); }

int MsgBox(const QString& text, int style, const QString& title) {
    return Interaction::current().messageBox({text, title, style});
}

int MsgBox(const MessageRequest& request) { return Interaction::current().messageBox(request); }

bool ShowMessages(const WithMessages& outcome) {
    for (const MessageRequest& message : outcome.messages) MsgBox(message);
    return outcome.ok;
}

}  // namespace zk
