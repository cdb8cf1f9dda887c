// The element lists of one price data set on disk: the wage (.BML), material
// (.BMM), equipment (.BMG) and "A" element (.BMA) lists and their shared
// chain file (.BMF), opened (and created when missing) for the life of the
// object, as the exchange of the price-element kinds reaches them.
#pragma once

#include <array>
#include <memory>

#include <QString>

#include "office/core/WeitereArten.h"

namespace zk::hours {

class ElementListen final : public office::ElementDateien {
public:
    // Opens the lists `basis` + ".BML" ... ".BMA" and `basis` + ".BMF".
    explicit ElementListen(const QString& basis);
    ~ElementListen() override;
    ElementListen(const ElementListen&) = delete;
    ElementListen& operator=(const ElementListen&) = delete;

    // Whether every file is open.
    bool offen() const;

    office::ElementDatei* Liste(qint16 art) override;
    office::ElementDatei* Bestandteile() override;
    std::unique_ptr<office::ElementZusatzfelder> NeueZusatzfelder(qint16 art) override;
    // The start of the calculation-row chain (the Long at byte 101).
    qint32 BestandteilAnfang(const office::ExImContrLogik& s) const override;

private:
    struct Offen {
        office::ElementDatei datei;
        bool warOffen = false;
    };
    static Offen oeffnen(const QString& pfad, qint16 modus);
    static void schliessen(Offen& o);

    std::array<Offen, 4> listen_;  // kinds 1, 2, 3, 41
    Offen kette_;
};

}  // namespace zk::hours
