/*
 * Keeps named window factories in a list and builds a new window from one on request. Names are
 * unique and matched exactly, by a linear search.
 */
#include "ui/core/WindowGallery.h"

#include <algorithm>

namespace zk {

void WindowGallery::add(const QString& name, Factory factory) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&name](const Entry& e) { return e.name == name; });
    // Replacing the factory in place keeps the entry's position in names().
    if (it != entries_.end())
        it->factory = std::move(factory);
    else
        entries_.push_back({name, std::move(factory)});
}

QStringList WindowGallery::names() const {
    QStringList out;
    for (const Entry& e : entries_) out << e.name;
    return out;
}

bool WindowGallery::has(const QString& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&name](const Entry& e) { return e.name == name; });
}

std::unique_ptr<QObject> WindowGallery::create(const QString& name) const {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&name](const Entry& e) { return e.name == name; });
    // Calling an empty std::function would throw, so an entry without a factory yields null.
    if (it == entries_.end() || !it->factory) return nullptr;
    std::unique_ptr<QObject> window = it->factory();
    // A name set by the factory wins; otherwise "Tq4MsgBoxFrm: lange Meldung" yields the object
    // name "Tq4MsgBoxFrm".
    if (window && window->objectName().isEmpty()) window->setObjectName(ClassOf(name));
    return window;
}

QString WindowGallery::ClassOf(const QString& name) {
    const qsizetype colon = name.indexOf(u':');
    return (colon < 0 ? name : name.left(colon)).trimmed();
}

}  // namespace zk
