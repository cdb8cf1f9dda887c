// The rules of the authentication dialog ADRMailOptFrm: which controls are
// enabled for the ticked box and the chosen log-on, and the check of OK.
#pragma once

#include <QString>

#include "mail/core/MailEinstellungen.h"

namespace zk::mail {

struct AuthEnabled {
    bool options = false;  // both log-on options
    bool smtp = false;     // L(0), L(1), txt(0), txt(1), chkSavePassword(0)
    bool pop = false;      // L(2)..L(4), txt(2)..txt(4), chkSavePassword(1)
};

// `mode` is the selected option (0, 1, or -1 for none).
AuthEnabled UpdateControlStates(bool authenticationTicked, int mode);

// 0 when OK may close the dialog, else the number of the warning (29375,
// 29385 or 29390; title 29380). Blanks count as empty; passwords may be empty.
int ValidateInputs(const MailAuth& values);

// The dialog's property rule: only 0 and 1 are taken.
inline int TakeAuthenticationMode(int previous, int value) {
    return value == 0 || value == 1 ? value : previous;
}

}  // namespace zk::mail
