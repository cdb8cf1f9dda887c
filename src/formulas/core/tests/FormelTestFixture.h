// The fixture of the formula tests: fresh session values and answerer
// (zk::test::Fixture) and a fresh state of the formula service.
#pragma once

#include <QString>

#include "formulas/core/FormelRechnen.h"
#include "formulas/core/FormelZustand.h"
#include "testsupport/Fixture.h"

namespace FormelTest {

class Fixture : public zk::test::Fixture {
protected:
    FreieFormel::FormelZustand& zustand() { return *zustand_; }

    // One call of the service with a copy of `text`.
    struct Antwort {
        double ergebnis = 0;
        qint16 code = 0;
        QString text;
    };
    Antwort rechnen(qint16 aktion, const QString& text, qint16 nk = 2, double ergebnis = 0, qint16 code = 0) {
        Antwort a{ergebnis, code, text};
        FreieFormel::FormelRechnen(aktion, a.text, a.ergebnis, nk, a.code);
        return a;
    }
    // The service with the silent switch on.
    void still() { zustand().still = true; }

    FreieFormel::FormelZustandScope zustand_;
};

}  // namespace FormelTest
