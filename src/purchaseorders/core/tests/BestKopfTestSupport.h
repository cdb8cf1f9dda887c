// The project of the purchase-order header tests: the header tests' project
// (address register, country table; KopfDateiTestSupport.h) with a purchase-order file
// besides: "B-001" at record 6, "B-002" at 7, "B-003" at 8; and the header
// logic opened over them.
#pragma once

#include "documents/core/tests/KopfDateiTestSupport.h"
#include "purchaseorders/core/Zk4BestKopfLogik.h"

namespace BestKopfTest {

inline constexpr qint32 kSatzB001 = 6;
inline constexpr qint32 kSatzB002 = 7;
inline constexpr qint32 kSatzB003 = 8;

class Projekt : public KopfDateiTest::Projekt {
protected:
    void SetUp() override {
        KopfDateiTest::Projekt::SetUp();
        z5b = bestellungen.pfad();
        bestellungen.einfuegen({"B-001", "B-002", "B-003"});
    }
    void mitBestellungen(const std::function<void(qint16)>& tun) { bestellungen.mit(tun); }
    qint32 bestellungEinfuegen(const QString& nr, qint16 kanal) { return bestellungen.einfuegen(nr, kanal); }
    GLTyp::BestellungKopf bestellung(qint32 nr) { return GLTyp::BestellungKopf::fromBytes(roh(nr)); }
    QByteArray roh(qint32 nr) { return bestellungen.roh(nr); }
    void bestellungSchreiben(qint32 nr, const GLTyp::BestellungKopf& k) {
        bestellungen.rohSchreiben(nr, k.toBytes());
    }
    void bestellungSperren(qint32 nr, const QString& wert) { bestellungen.sperren(nr, wert); }

    const KopfDateiTest::KopfDatei bestellungen{modZk4_01::DokumentArt::Bestellung};
    QString z5b;
};

// The logic opened on record `satzNr`, closed at the end of the test. Its
// save takes no texts: they go when the text tab is left.
struct Fenster : KopfDateiTest::OffeneLogik<Zk4BestKopfLogik, BestKopfWerte> {
    using L = Zk4BestKopfLogik;
    using OffeneLogik::OffeneLogik;
    L::Gespeichert ok() { return schliessen(true); }
    L::Gespeichert abbrechen() { return schliessen(false); }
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

private:
    L::Gespeichert schliessen(bool speichern) {
        logik.SpeichernBeimSchliessen = speichern;
        return logik.KopfSchreiben(werte, L::Anlass::Schliessen);
    }
};

}  // namespace BestKopfTest
