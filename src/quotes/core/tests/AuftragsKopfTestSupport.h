// The project of the quote header tests with an order file besides: orders
// "0010" at record 6, "0020" at 7 and "0030" at 8, and the order header
// logic opened over them.
#pragma once

#include "quotes/core/AuftragsKopfLogik.h"
#include "quotes/core/tests/AnbotsKopfTestSupport.h"

namespace AuftragsKopfTest {

inline constexpr qint32 kSatz0020 = 7;
inline constexpr qint32 kSatz0030 = 8;

class Projekt : public AnbotsKopfTest::Projekt {
protected:
    void SetUp() override {
        AnbotsKopfTest::Projekt::SetUp();
        z5g = zk::currentProject().gProjekt + QStringLiteral(".Z5G");
        mitAuftraegen([&](qint16 k) {
            for (const char* nr : {"0010", "0020", "0030"}) auftragEinfuegen(QString::fromLatin1(nr), k);
        });
    }
    void mitAuftraegen(const std::function<void(qint16)>& tun) {
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        QString p = z5g;
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, k, l, o));
        tun(k);
        BIBModul01::DB_Close(k, o);
    }
    qint32 auftragEinfuegen(const QString& nr, qint16 kanal) {
        QString key = nr;
        qint32 satz = 0, letzter = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5g, key, 100, kanal, letzter, satz, done));
        // A new order as the list creates it: its number, the rest empty.
        GLTyp::AuftragKopf k;
        modZk4_01::AuftragKopfLeeren(k);
        k.Nr = BIBModul01::PadRight(nr, 10);
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.toBytes()).ok());
        return satz;
    }
    GLTyp::AuftragKopf auftrag(qint32 nr) {
        GLTyp::AuftragKopf k;
        mitAuftraegen([&](qint16 a) {
            QByteArray b;
            EXPECT_TRUE(zk::storage::GetRecord(a, nr, b).ok());
            k = GLTyp::AuftragKopf::fromBytes(b);
        });
        return k;
    }
    QByteArray roh(qint32 nr) {
        QByteArray b;
        mitAuftraegen([&](qint16 a) { EXPECT_TRUE(zk::storage::GetRecord(a, nr, b).ok()); });
        return b;
    }
    void auftragSchreiben(qint32 nr, const GLTyp::AuftragKopf& k) {
        mitAuftraegen([&](qint16 a) { EXPECT_TRUE(zk::storage::PutRecord(a, nr, k.toBytes()).ok()); });
    }
    void auftragSperren(qint32 nr, const QString& wert) {
        GLTyp::AuftragKopf k = auftrag(nr);
        k.Lock = BIBModul01::PadRight(wert, 6);
        auftragSchreiben(nr, k);
    }
    QString z5g;
};

// The logic opened on record `satzNr`, closed at the end of the test.
struct Fenster {
    using L = AuftragsKopfLogik;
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
    AuftragsKopfLogik logik;
    AuftragsKopfWerte werte;
    std::array<bool, 2> geaendert{};
};

}  // namespace AuftragsKopfTest
