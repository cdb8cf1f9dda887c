// The project of the purchase-order header tests: the quote header tests'
// project (address register, country table) with a purchase-order file
// besides: "B-001" at record 6, "B-002" at 7, "B-003" at 8; and the header
// logic opened over them.
#pragma once

#include "purchaseorders/core/Zk4BestKopfLogik.h"
#include "quotes/core/tests/AnbotsKopfTestSupport.h"

namespace BestKopfTest {

inline constexpr qint32 kSatzB001 = 6;
inline constexpr qint32 kSatzB002 = 7;
inline constexpr qint32 kSatzB003 = 8;

class Projekt : public AnbotsKopfTest::Projekt {
protected:
    void SetUp() override {
        AnbotsKopfTest::Projekt::SetUp();
        z5b = zk::currentProject().gProjekt + QStringLiteral(".Z5B");
        mitBestellungen([&](qint16 k) {
            for (const char* nr : {"B-001", "B-002", "B-003"})
                bestellungEinfuegen(QString::fromLatin1(nr), k);
        });
    }
    void mitBestellungen(const std::function<void(qint16)>& tun) {
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        QString p = z5b;
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, k, l, o));
        tun(k);
        BIBModul01::DB_Close(k, o);
    }
    qint32 bestellungEinfuegen(const QString& nr, qint16 kanal) {
        QString key = nr;
        qint32 satz = 0, letzter = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5b, key, 103, kanal, letzter, satz, done));
        GLTyp::BestellungKopf k;
        modZk4_01::BestellungKopfLeeren(k);
        k.Nr = BIBModul01::PadRight(nr, 10);
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.toBytes()).ok());
        return satz;
    }
    GLTyp::BestellungKopf bestellung(qint32 nr) { return GLTyp::BestellungKopf::fromBytes(roh(nr)); }
    QByteArray roh(qint32 nr) {
        QByteArray b;
        mitBestellungen([&](qint16 a) { EXPECT_TRUE(zk::storage::GetRecord(a, nr, b).ok()); });
        return b;
    }
    void bestellungSchreiben(qint32 nr, const GLTyp::BestellungKopf& k) {
        mitBestellungen([&](qint16 a) { EXPECT_TRUE(zk::storage::PutRecord(a, nr, k.toBytes()).ok()); });
    }
    void bestellungSperren(qint32 nr, const QString& wert) {
        GLTyp::BestellungKopf k = bestellung(nr);
        k.Lock = BIBModul01::PadRight(wert, 6);
        bestellungSchreiben(nr, k);
    }
    QString z5b;
};

// The logic opened on record `satzNr`, closed at the end of the test.
struct Fenster {
    using L = Zk4BestKopfLogik;
    explicit Fenster(qint32 satzNr) {
        logik.pCurrSaNr = satzNr;
        EXPECT_TRUE(logik.oeffnen());
    }
    ~Fenster() { logik.schliessen(); }
    L::Geladen laden() { return logik.aktivieren(werte); }
    L::Gespeichert ok() {
        logik.SpeichernBeimSchliessen = true;
        return logik.KopfSchreiben(werte, L::Anlass::Schliessen);
    }
    L::Gespeichert abbrechen() {
        logik.SpeichernBeimSchliessen = false;
        return logik.KopfSchreiben(werte, L::Anlass::Schliessen);
    }
    L::Gespeichert zwischendurch() { return logik.KopfSchreiben(werte, L::Anlass::Zwischendurch); }
    // The text tab left with `texte` (plain text = content), marked as changed where `geaendert`.
    // `imFenster` false: the controls were reset by an earlier save.
    std::array<L::Text, 3> texteVerlassen(const std::array<QString, 3>& texte, std::array<bool, 3> geaendert,
                                          bool imFenster = true) {
        std::array<BestKopfText, 3> t;
        for (size_t i = 0; i < 3; ++i)
            t[i] = {texte[i], texte[i] == u"\n" ? QString() : texte[i], geaendert[i], imFenster};
        return logik.TexteSchreiben(t);
    }
    Zk4BestKopfLogik logik;
    BestKopfWerte werte;
};

}  // namespace BestKopfTest
