// The project of the invoice header tests: the quote project of the quote
// header tests with an invoice file besides (invoices "0001" at record 6,
// "0002" at 7 and "0003" at 8), the invoicing-law switch, and the header
// logic opened over them.
#pragma once

#include "base/core/FieldPacking.h"
#include "invoices/core/RechnungsKopfLogik.h"
#include "quotes/core/tests/AnbotsKopfTestSupport.h"

namespace RechnungsKopfTest {

inline constexpr qint32 kSatz0001 = 6;
inline constexpr qint32 kSatz0002 = 7;
inline constexpr qint32 kSatz0003 = 8;

class Projekt : public AnbotsKopfTest::Projekt {
protected:
    void SetUp() override {
        AnbotsKopfTest::Projekt::SetUp();
        z5r = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
        mitRechnungen([&](qint16 k) {
            for (const char* nr : {"0001", "0002", "0003"}) rechnungEinfuegen(QString::fromLatin1(nr), k);
        });
    }
    void mitRechnungen(const std::function<void(qint16)>& tun) {
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        QString p = z5r;
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, k, l, o));
        tun(k);
        BIBModul01::DB_Close(k, o);
    }
    qint32 rechnungEinfuegen(const QString& nr, qint16 kanal) {
        QString key = nr;
        qint32 satz = 0, letzter = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5r, key, 101, kanal, letzter, satz, done));
        GLTyp::RechnungKopf k;
        modZk4_01::RechnungKopfLeeren(k);
        k.Nr = BIBModul01::PadRight(nr, 10);
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.toBytes()).ok());
        return satz;
    }
    GLTyp::RechnungKopf rechnung(qint32 nr) { return GLTyp::RechnungKopf::fromBytes(roh(nr)); }
    QByteArray roh(qint32 nr) {
        QByteArray b(896, '\0');
        mitRechnungen([&](qint16 a) { EXPECT_TRUE(zk::storage::GetRecord(a, nr, b).ok()); });
        return b;
    }
    void rohSchreiben(qint32 nr, const QByteArray& b) {
        mitRechnungen([&](qint16 a) { EXPECT_TRUE(zk::storage::PutRecord(a, nr, b).ok()); });
    }
    void rechnungSchreiben(qint32 nr, const GLTyp::RechnungKopf& k) { rohSchreiben(nr, k.toBytes()); }
    // The invoicing-law switch: record 2, offset 0, Int16.
    void gesetz(qint16 wert) {
        QByteArray b = roh(2);
        b.replace(0, 2, zk::MKI(wert));
        rohSchreiben(2, b);
    }
    void sperren(qint32 nr, const QString& wert) {
        GLTyp::RechnungKopf k = rechnung(nr);
        k.Lock = BIBModul01::PadRight(wert, 6);
        rechnungSchreiben(nr, k);
    }
    QString z5r;
};

// The logic opened on record `satzNr`, closed at the end of the test.
struct Fenster {
    using L = RechnungsKopfLogik;
    explicit Fenster(qint32 satzNr) {
        logik.pCurrSaNr = satzNr;
        EXPECT_TRUE(logik.oeffnen());
    }
    ~Fenster() { logik.schliessen(); }
    L::Geladen laden() { return logik.aktivieren(werte); }
    L::Gespeichert ok() {
        logik.SpeichernJN = true;
        return logik.KopfSchreiben(werte, geaendert, L::Anlass::Schliessen);
    }
    L::Gespeichert abbrechen() {
        logik.SpeichernJN = false;
        return logik.KopfSchreiben(werte, geaendert, L::Anlass::Schliessen);
    }
    L::Gespeichert zwischendurch() { return logik.KopfSchreiben(werte, geaendert, L::Anlass::Zwischendurch); }
    RechnungsKopfLogik logik;
    RechnungsKopfWerte werte;
    std::array<bool, 4> geaendert{};
};

}  // namespace RechnungsKopfTest
