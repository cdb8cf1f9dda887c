// What the body of one printed document keeps while its rows print: the
// values taken from its header and options (currency, VAT rate, price
// display, title, line gap), the running sums of the position lines, the
// group state with the printed group sums, the VAT-group table of an
// invoice and the recapitulation's lines.
//
// The sums come in three currencies: as printed, in the second currency
// ("FW", grown only when both currencies print) and in the project currency
// ("HW": the printed sums, unless the document prints in the second
// currency alone, when they are the amounts before the conversion). The
// total written back into the header is always the project currency's.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "docprint/core/DruckBloecke.h"

namespace zk::docprint {

struct LaufendeSummen {
    double gesamt = 0, gesamtFW = 0, gesamtHW = 0;
    double zwischen = 0, zwischenFW = 0;
    double gruppe = 0, gruppeFW = 0;
    double posRabatt = 0;
};

// One printed group-sum line, for the recapitulation's list of groups.
struct GruppenSumme {
    QString titel;
    double summe = 0, summeFW = 0;
    QString wp;
};

// One line of the recapitulation: its kind letter ("P" percent, "F" fixed
// amount, "S" sum, "U" VAT), text, percent and amounts as printed, in the
// second currency and in the project currency.
struct ZusammenstellungsZeile {
    char art = ' ';
    QString text;
    double prozent = 0;
    double betrag = 0, betragFW = 0, betragHW = 0;
};
inline constexpr int kZusammenstellungsZeilen = 13;
// Lines 1 to 13; index 0 unused.
using ZusammenstellungsZeilen = std::array<ZusammenstellungsZeile, kZusammenstellungsZeilen + 1>;

struct DokumentStand {
    DokumentWaehrung waehrung;
    QString waehrung1;         // the project currency's label
    double mwst = 0;           // VAT rate of the document
    qint16 pa = 0;             // price display: above 0 wage and other parts
    QString titel;             // the document's title, trimmed
    double zeilenabstand = 0;  // gap after every position
    double preisVersatz = 0;   // shift of the wage/other layout with both currencies

    LaufendeSummen summen;
    bool gruppeOffen = false;
    bool gruppeGedruckt = false;
    bool gesamtsummeGefunden = false;
    QString gruppenTitel;
    QString gruppenWp;
    std::vector<GruppenSumme> gruppenliste;

    // Invoices: the VAT groups (as printed and in the project currency).
    UstGruppenTabelle ust{};
    UstGruppenTabelle ustHW{};
    bool ustBenutzt = false;

    ZusammenstellungsZeilen zusammenstellung{};

    // Everything the loop keeps, as before a document's first position.
    void SummenLeeren() {
        summen = {};
        gruppeOffen = gruppeGedruckt = gesamtsummeGefunden = false;
        gruppenTitel.clear();
        gruppenWp.clear();
        gruppenliste.clear();
    }
};

}  // namespace zk::docprint
