// The project of the quote header tests with an order file besides: orders
// "0010" at record 6, "0020" at 7 and "0030" at 8, and the order header
// logic opened over them.
#pragma once

#include "documents/core/tests/KopfDateiTestSupport.h"
#include "quotes/core/AuftragsKopfLogik.h"
#include "quotes/core/tests/AnbotsKopfTestSupport.h"

namespace AuftragsKopfTest {

inline constexpr qint32 kSatz0020 = 7;
inline constexpr qint32 kSatz0030 = 8;

class Projekt : public AnbotsKopfTest::Projekt {
protected:
    void SetUp() override {
        AnbotsKopfTest::Projekt::SetUp();
        z5g = auftraege.pfad();
        auftraege.einfuegen({"0010", "0020", "0030"});
    }
    void mitAuftraegen(const std::function<void(qint16)>& tun) { auftraege.mit(tun); }
    qint32 auftragEinfuegen(const QString& nr, qint16 kanal) { return auftraege.einfuegen(nr, kanal); }
    GLTyp::AuftragKopf auftrag(qint32 nr) { return GLTyp::AuftragKopf::fromBytes(roh(nr)); }
    QByteArray roh(qint32 nr) { return auftraege.roh(nr); }
    void auftragSchreiben(qint32 nr, const GLTyp::AuftragKopf& k) { auftraege.rohSchreiben(nr, k.toBytes()); }
    void auftragSperren(qint32 nr, const QString& wert) { auftraege.sperren(nr, wert); }

    const KopfDateiTest::KopfDatei auftraege{modZk4_01::DokumentArt::Auftrag};
    QString z5g;
};

// The logic opened on record `satzNr`, closed at the end of the test.
using Fenster = KopfDateiTest::OffeneLogikMitTexten<AuftragsKopfLogik, AuftragsKopfWerte, 2>;

}  // namespace AuftragsKopfTest
