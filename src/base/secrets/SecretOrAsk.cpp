/*
 * Reads the current store first and asks only when that yields no text, so a stored empty secret
 * counts as missing.
 */
#include "base/secrets/SecretOrAsk.h"

#include "base/platform/Interaction.h"
#include "base/secrets/SecretStore.h"

namespace zk {

std::optional<QString> SecretOrAsk(const QString& name, const SecretQuestion& question) {
    SecretStore& store = SecretStore::current();
    if (auto stored = store.readSecret(name); stored && !stored->isEmpty()) return stored;
    InputRequest request;
    request.prompt = question.prompt;
    request.title = question.title;
    request.secret = true;
    std::optional<QString> answer = Interaction::current().inputBox(request);
    if (!answer) return std::nullopt;
    // An empty answer goes back to the caller unwritten, since writeSecret would take it as a
    // deletion.
    if (question.keep && store.available() && !answer->isEmpty()) store.writeSecret(name, *answer);
    return answer;
}

}  // namespace zk
