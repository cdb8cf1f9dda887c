#include "ui/core/DialogRegistry.h"

namespace zk {

void DialogRegistry::add(const QString& className, Factory factory) {
    factories_.insert(className, std::move(factory));
}

QStringList DialogRegistry::names() const {
    QStringList out = factories_.keys();
    out.sort();
    return out;
}

std::unique_ptr<QObject> DialogRegistry::create(const QString& className) const {
    const auto it = factories_.constFind(className);
    if (it == factories_.constEnd() || !*it) return nullptr;
    std::unique_ptr<QObject> window = (*it)();
    if (window && window->objectName().isEmpty()) window->setObjectName(className);
    return window;
}

}  // namespace zk
