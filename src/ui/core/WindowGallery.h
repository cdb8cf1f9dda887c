// The windows of the program for the layout audit and the window gallery.
//
// Every window the program shows is registered here once, by its
// subsystem's gallery library (src/<name>/gallery, linked by the audit and
// the gallery only; the toolkit's own windows by the audit's toolkit list),
// with a factory that builds it filled with sample values:
// the audit of `make test` builds each one at every zoom and checks its
// layout, `make gallery` draws each one to a picture. A window that needs a
// project, a file or the main window gets what it needs from its factory.
// The factory builds the window ready to show; whoever shows it owns it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"

namespace zk {

class WindowGallery {
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    // Registers (or replaces) the window shown under `name`: its class name,
    // or the class name, a colon and the case ("Tq4MsgBoxFrm: lange Meldung").
    void add(const QString& name, Factory factory);
    // The names in the order they were first added.
    QStringList names() const;
    bool has(const QString& name) const;
    // A fresh window of `name`; null when nothing is registered or the
    // factory gave none.
    std::unique_ptr<QObject> create(const QString& name) const;

    // The class name in `name` (up to the colon).
    static QString ClassOf(const QString& name);

    static WindowGallery& current() { return ProcessWide<WindowGallery>::get(); }

private:
    struct Entry {
        QString name;
        Factory factory;
    };
    std::vector<Entry> entries_;
};

using WindowGalleryScope = ProcessWide<WindowGallery>::Scope<>;

}  // namespace zk
