// The additional fields of the price elements as the exchange kinds' column
// tables reach them: the element lists' record classes with access by the
// tables' member names.
#pragma once

#include "a2063/records/ElementZusFelderCls.h"
#include "hours/core/SatzTabelle.h"

namespace zk::hours {

// The property name of a member; nullptr for `Zusatzfeld::Keins`.
const char* ZusatzfeldName(Zusatzfeld feld);

// A record class of the element lists (`BLZusFelderCls`, `BAZusFelderCls`,
// `BMZusFelderCls`, `BGZusFelderCls`) reached by the tables' members.
template <class Satz>
class ElementZusatzZugriff final : public Satz, public ZusatzfeldZugriff {
public:
    explicit ElementZusatzZugriff(office::ElementDatei* kette) : Satz(kette) {}

    using Satz::Setzen;
    using Satz::Wert;

    QVariant Wert(Zusatzfeld feld) const override {
        const char* name = ZusatzfeldName(feld);
        return name ? Satz::Wert(QLatin1StringView(name)) : QVariant();
    }
    bool Setzen(Zusatzfeld feld, const QString& text, double zahl) override {
        const char* name = ZusatzfeldName(feld);
        return name && Satz::Setzen(QLatin1StringView(name), text, zahl);
    }
};

}  // namespace zk::hours
