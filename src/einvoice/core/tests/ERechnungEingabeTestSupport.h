// The input of an e-invoice as the print run hands it over: an invoice of
// two positions in one VAT group of 20 %, a seller with a bank account.
#pragma once

#include <cmath>

#include "einvoice/core/ERechnungAufbau.h"

namespace ERechnungEingabeTest {

inline ERechnungPosition Zeile(const char* text, double menge, double preis, double prozent,
                               const char* eh = "Stk") {
    ERechnungPosition p;
    p.ArtNr = QStringLiteral("A");
    p.Text = QString::fromUtf8(text);
    p.Menge = menge;
    p.Einheit = QString::fromUtf8(eh);
    p.EP = preis;
    p.Betrag = menge * preis;
    p.UstProzent = prozent;
    return p;
}

// A group of the VAT block: its VAT the base times the rate, in cents.
inline ERechnungUstGruppe Gruppe(double prozent, double basis) {
    const double ust = std::round(basis * prozent) / 100.0;
    return {prozent, basis, ust, basis + ust};
}

inline zk::einvoice::ERechnungEingabe Grund() {
    zk::einvoice::ERechnungEingabe e;
    modZk4_01::RechnungKopfLeeren(e.kopf);
    e.kopf.Nr = QStringLiteral("2023-001  ");
    e.kopf.Tit = QStringLiteral("Rechnung");
    e.kopf.Dat = 16000;  // 22.10.2023
    e.kopf.Mwst = 20;
    e.kopf.RAdr1 = QStringLiteral("Huber Bau OG");
    e.kopf.RStr = QStringLiteral("Gasse 2");
    e.kopf.RPlz = QStringLiteral("1010");
    e.kopf.ROrt1 = QStringLiteral("Wien");
    e.kopf.RLndCode = QStringLiteral("AT");
    e.druckOpt = QList<QVariant>(31, QVariant(0));
    e.gesamtsummen = 1;
    e.verkaeufer.name = QStringLiteral("Baumeister Muster GmbH");
    e.verkaeufer.strasse = QStringLiteral("Hauptplatz 1");
    e.verkaeufer.plz = QStringLiteral("4020");
    e.verkaeufer.ort = QStringLiteral("Linz");
    e.verkaeufer.land = QStringLiteral("AT");
    e.verkaeufer.uid = QStringLiteral("ATU12345678");
    e.verkaeufer.iban = QStringLiteral("AT611904300234573201");
    e.verkaeufer.bic = QStringLiteral("BKAUATWW");
    e.waehrung = QStringLiteral("EUR");
    e.positionen = {Zeile("Ziegel", 2, 90, 20), Zeile("Mörtel", 1, 50, 20)};
    e.ust = {Gruppe(20, 230)};
    return e;
}

}  // namespace ERechnungEingabeTest
