#include "docprint/core/AnbotsKoerper.h"

#include <cmath>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "docprint/core/KoerperTeile.h"
#include "docprint/core/PositionsZeilen.h"
#include "docprint/core/SpaltenKoepfe.h"
#include "docprint/core/Zusammenstellung.h"
#include "printengine/core/PrintEngine.h"

namespace AnbotsKoerperDetail {

namespace A = modZk4_01::DokumentArt;

// What the three kinds print differently.
struct Art {
    qint16 art;
    char buchstabe;         // the recapitulation's kind letter
    const char* keinTotal;  // first words of the missing-total message
    double abstandKoepfe;   // gap after the column heads' lower rule
    const zk::docprint::ZeilenRegeln* regeln;
};
const Art kArten[] = {
    {A::Anbot, 'A', "Das Anbot ", 25, &zk::docprint::kAnbotsZeilen},
    {A::Auftrag, 'G', "Der Auftrag ", 25, &zk::docprint::kAnbotsZeilen},
    {A::Bestellung, 'B', "Die Bestellung ", 10, &zk::docprint::kBestellZeilen},
};

const Art* ArtVon(qint16 art) {
    for (const Art& a : kArten)
        if (a.art == art) return &a;
    return nullptr;
}

// The head texts of a purchase order, each with its label.
struct BestellText {
    const char* feld;
    const char* buchstabe;
    const char* label;
};
constexpr BestellText kBestellTexte[] = {{"PtrTxI", "i", "Liefertermine"},
                                         {"PtrTxB", "b", "Bestellgrundlagen"},
                                         {"PtrTxO", "o", "Ortsbeschreibung"}};

void KopfTexte(zk::docprint::Zk4DruckenCls& druck, zk::docprint::DruckDokument& dokument, const Art& art) {
    zk::print::PrintEngine& pp = *druck.PP();
    if (art.art != A::Bestellung) {
        const bool anbot = art.art == A::Anbot;
        if (zk::docprint::KopfText(druck, dokument, anbot ? "PtrTxA" : "PtrTxD",
                                   anbot ? QStringLiteral("a") : QStringLiteral("d"), {}, 0,
                                   QStringLiteral("Kopftext")))
            pp.MoveDown(10);
        return;
    }
    bool eine = false;
    for (const BestellText& t : kBestellTexte) eine = eine || zk::docprint::KetteDa(dokument, t.feld);
    if (eine) pp.MoveDown(10);
    for (const BestellText& t : kBestellTexte) {
        const QString label = QString::fromUtf8(t.label);
        if (zk::docprint::KopfText(druck, dokument, t.feld, QString::fromLatin1(t.buchstabe), label, 325,
                                   QStringLiteral("Kopftext / ") + label))
            pp.MoveDown(10);
    }
    pp.MoveDown(20);
}

void Gesamtsumme(zk::docprint::Zk4DruckenCls& druck, zk::docprint::DruckDokument& dokument, const Art& art) {
    zk::print::PrintEngine& pp = *druck.PP();
    zk::docprint::DokumentStand& d = druck.Dok;
    const qint16 preise = qint16(druck.DruckOpt.value(3).toInt());
    if (art.art != A::Bestellung) {
        zk::docprint::PrintWahlposPreis(druck, d.gruppeOffen, d.summen.gruppe, d.summen.gruppeFW,
                                        druck.Spalten[1], preise, d.gruppenTitel, druck.Spalten[4],
                                        d.gruppenWp);
        d.gruppenTitel.clear();
    } else if (d.gruppeOffen && std::fabs(d.summen.gruppe) > 0.00001) {
        zk::docprint::PrintWahlposPreis(druck, d.gruppeOffen, d.summen.gruppe, d.summen.gruppeFW,
                                        druck.Spalten[1], preise, d.gruppenTitel, druck.Spalten[4],
                                        QString());
    }
    zk::docprint::ZusammenstellungVorbereiten(d.zusammenstellung, druck.DruckOpt, d.mwst);
    const double fw =
        d.waehrung.WaehrungsModus == 2
            ? d.summen.gesamtFW
            : BIBModul01::RundenNachText(d.summen.gesamt * d.waehrung.Kurs, QStringLiteral("2"));
    zk::docprint::ZusammenstellungRechnen(d, druck.DruckOpt, d.summen.gesamt, fw, d.summen.gesamtHW,
                                          art.buchstabe);
    const double total = d.zusammenstellung[13].betragHW;
    zk::docprint::KopfAendern(
        dokument, [total](modZk4_01::DokumentKopf& k) { k.setF64(modZk4_01::KopfRolle::Betrag, total); });
    dokument.melden(modZk4_01::ListenWert::Betrag, zk::docprint::ListenBetrag(total));
    zk::docprint::PrintZusammenstellung(pp, d, druck.DruckOpt, art.buchstabe, d.summen.posRabatt,
                                        ADRV3ClsIntern::IntLizVWLesen(), druck.Spalten[1], druck.Spalten[4]);
    d.summen.zwischen = d.summen.zwischenFW = d.summen.gesamt = d.summen.gesamtFW = d.summen.gesamtHW = 0;
    d.summen.posRabatt = 0;
    d.gruppenliste.clear();
    d.gesamtsummeGefunden = true;
    pp.NewLine();
    pp.SetFont(std::nullopt, 10.0, false);
}

}  // namespace AnbotsKoerperDetail

namespace zk::docprint {

void AnbotsKoerper::Drucken(Zk4DruckenCls& druck, DruckDokument& dokument) {
    namespace D = AnbotsKoerperDetail;
    const D::Art* art = D::ArtVon(dokument.art.art);
    if (!art || !druck.PP()) return;
    DokumentStandSetzen(druck, dokument);
    if (art->art == modZk4_01::DokumentArt::Bestellung) druck.Spalten[4] = druck.PP()->GetPageWidth();
    D::KopfTexte(druck, dokument, *art);
    if (dokument.kopf.i32(modZk4_01::KopfRolle::Positionen) <= 1) return;
    SpaltenKoepfe(druck, false, art->abstandKoepfe);
    qint16 anzahl = 0;
    QList<GLTyp::PosSatz> positionen = PositionenLaden(dokument, anzahl);
    druck.Dok.SummenLeeren();
    for (int n = 1; n <= anzahl; ++n) {
        if (zk::QPTrim(positionen.at(n).ZTyp) == QStringLiteral("SG"))
            D::Gesamtsumme(druck, dokument, *art);
        else
            ZeileDrucken(druck, dokument, positionen, anzahl, n, *art->regeln);
    }
    if (!druck.Dok.gesamtsummeGefunden) KeineGesamtsumme(dokument, QString::fromUtf8(art->keinTotal));
}

}  // namespace zk::docprint
