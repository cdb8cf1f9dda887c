// The open windows a caller may look for by their class. A window others
// look for while it is open enrols when it is made (or its opener enrols it)
// and drops out when it is destroyed; a caller asks for the open window of a
// class or interface that meets its rule, typed, instead of scanning every
// widget of the program for a name.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "base/core/ProcessWide.h"

namespace zk {

class OffeneFenster {
public:
    // Enrols `fenster` until it is destroyed (once, however often it enrols).
    void eintragen(QWidget& fenster);

    // The first enrolled window that is a `W` and meets `regel`, or null.
    template <class W, class Regel>
    W* finden(Regel regel) const {
        for (const QPointer<QWidget>& w : fenster_)
            if (auto* f = dynamic_cast<W*>(w.data()); f && regel(*f)) return f;
        return nullptr;
    }
    template <class W>
    W* finden() const {
        return finden<W>([](const W&) { return true; });
    }
    // Every enrolled window that is a `W` and meets `regel`, in the order they enrolled.
    template <class W, class Regel>
    std::vector<QPointer<W>> alle(Regel regel) const {
        std::vector<QPointer<W>> gefunden;
        for (const QPointer<QWidget>& w : fenster_)
            if (auto* f = dynamic_cast<W*>(w.data()); f && regel(*f)) gefunden.emplace_back(f);
        return gefunden;
    }

    static OffeneFenster& current() { return ProcessWide<OffeneFenster>::get(); }

private:
    std::vector<QPointer<QWidget>> fenster_;
};

}  // namespace zk
