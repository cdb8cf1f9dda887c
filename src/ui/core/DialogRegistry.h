// The dialog registry: windows of later subsystems that the toolkit's dialog
// wrappers open by class name.
//
// A subsystem registers a factory for its window when it is built (for
// example "Tq4RTFTextFrm"); a wrapper asks the registry for a fresh window,
// hands it its parameters as Qt properties named as the window names them,
// runs it through the window runner and reads the answers back the same way.
// Where nothing is registered the wrapper answers as if cancelled.
#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"

namespace zk {

class DialogRegistry {
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    // Registers (or replaces) the factory of `className`.
    void add(const QString& className, Factory factory);
    void remove(const QString& className) { factories_.remove(className); }
    bool has(const QString& className) const { return factories_.contains(className); }
    // The registered class names, sorted.
    QStringList names() const;

    // A fresh window of `className`, its object name set to the class name when
    // the factory left it empty; null when nothing is registered or the factory
    // gave none.
    std::unique_ptr<QObject> create(const QString& className) const;

    static DialogRegistry& current() { return ProcessWide<DialogRegistry>::get(); }

private:
    QHash<QString, Factory> factories_;
};

using DialogRegistryScope = ProcessWide<DialogRegistry>::Scope<>;

}  // namespace zk
