// The project of the invoice header tests: the header tests' project
// (KopfDateiTestSupport.h) with an invoice file besides (invoices "0001" at record 6,
// "0002" at 7 and "0003" at 8), the invoicing-law switch, and the header
// logic opened over them.
#pragma once

#include "base/core/FieldPacking.h"
#include "documents/core/tests/KopfDateiTestSupport.h"
#include "invoices/core/RechnungsKopfLogik.h"

namespace RechnungsKopfTest {

inline constexpr qint32 kSatz0001 = 6;
inline constexpr qint32 kSatz0002 = 7;
inline constexpr qint32 kSatz0003 = 8;

class Projekt : public KopfDateiTest::Projekt {
protected:
    void SetUp() override {
        KopfDateiTest::Projekt::SetUp();
        z5r = rechnungen.pfad();
        rechnungen.einfuegen({"0001", "0002", "0003"});
    }
    void mitRechnungen(const std::function<void(qint16)>& tun) { rechnungen.mit(tun); }
    qint32 rechnungEinfuegen(const QString& nr, qint16 kanal) { return rechnungen.einfuegen(nr, kanal); }
    GLTyp::RechnungKopf rechnung(qint32 nr) { return GLTyp::RechnungKopf::fromBytes(roh(nr)); }
    QByteArray roh(qint32 nr) { return rechnungen.roh(nr); }
    void rohSchreiben(qint32 nr, const QByteArray& b) { rechnungen.rohSchreiben(nr, b); }
    void rechnungSchreiben(qint32 nr, const GLTyp::RechnungKopf& k) { rohSchreiben(nr, k.toBytes()); }
    // The invoicing-law switch: record 2, offset 0, Int16.
    void gesetz(qint16 wert) {
        QByteArray b = roh(2);
        b.replace(0, 2, zk::MKI(wert));
        rohSchreiben(2, b);
    }
    void sperren(qint32 nr, const QString& wert) { rechnungen.sperren(nr, wert); }

    const KopfDateiTest::KopfDatei rechnungen{modZk4_01::DokumentArt::Rechnung};
    QString z5r;
};

// The logic opened on record `satzNr`, closed at the end of the test.
using Fenster = KopfDateiTest::OffeneLogikMitTexten<RechnungsKopfLogik, RechnungsKopfWerte, 4>;

}  // namespace RechnungsKopfTest
