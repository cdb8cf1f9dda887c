#include "mail/core/ADRMailOptLogik.h"

namespace zk::mail {

AuthEnabled UpdateControlStates(bool ticked, int mode) {
    AuthEnabled e;
    if (!ticked) return e;
    e.options = true;
    e.smtp = mode == 0;
    e.pop = mode == 1;
    return e;
}

int ValidateInputs(const MailAuth& v) {
    if (!v.AuthenticationNeeded) return 0;
    if (v.AuthenticationMode == 0) return v.SmtpUserName.trimmed().isEmpty() ? 29375 : 0;
    if (v.PopServer.trimmed().isEmpty()) return 29385;
    if (v.PopUserName.trimmed().isEmpty()) return 29390;
    return 0;
}

}  // namespace zk::mail
