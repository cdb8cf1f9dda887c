// Getting a secret when it is needed: from the store, else from the user.
//
// When the store holds no secret under the name, the user is asked through the
// interaction layer; an answer is kept in the store only when the caller says
// so and the store can keep it. Nothing is ever written to the settings.
#pragma once

#include <optional>

#include <QString>

namespace zk {

struct SecretQuestion {
    QString prompt;
    QString title;
    bool keep = true;  // store the answer when the store can keep it
};

// The secret stored under `name`, or the user's answer; nothing when the user
// cancelled.
std::optional<QString> SecretOrAsk(const QString& name, const SecretQuestion& question);

}  // namespace zk
