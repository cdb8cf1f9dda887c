// Builds one e-invoice from the invoice as the print run left it: the header
// and its print options, the seller, the VAT groups of the VAT block and the
// lines collected while printing.
//
// Each line's amount is its printed amount, and its quantity and prices give
// that amount to the cent as a receiver recomputes it (ZeilenPreis.h).
// The XML's totals are the printed ones: each VAT group's base is its
// printed base; what a group's base holds beyond its lines (the surcharges
// and reductions of the recap spread onto it) becomes one document charge
// or allowance per recap line and group, named as the recap names the line,
// a percent line with its percent and its base (the group's lines), a fixed
// line in the header's rate, where the printout puts it; a cent the
// spreading rounded is a rounding line of its own; each group's VAT is
// its base times its rate, rounded to cents, as the VAT block computes it.
// The deduction of print option 26 is the prepaid amount; the
// payment terms are the printed tiers, due on the last tier's day (without
// tiers an invoice is due on the overdue day `PDat`, a credit note, whose
// printout then shows no terms, carries none). Amounts are rounded to cents, also for
// projects with three decimals.
//
// Of the header's dates and references the e-invoice takes the construction
// project (`BauVorh`, project reference) and the invoice referred to
// (`NrVerweis`, preceding invoice); the record holds no delivery date, no
// structured service period (only the head text "Leistungszeitraum") and no
// reference of the buyer's.
//
// Decisions: a group of 0 % is reverse charge ("AE") when the buyer has a VAT
// number, else exempt ("E"), each with its reason; the title "GUTSCHRIFT"
// makes a credit note (381) with the amounts as printed; an invoice printed
// in the second currency (option 5 = 1) is written in that currency; an
// invoice with no grand-total row or with more than one is refused, as is
// one without a date, without lines or with more than two VAT groups, and
// one with a percent line or an amount line after the VAT: the standard's
// amount due has no place for them, so its amount due would not be the
// printed one.
#pragma once

#include <QList>
#include <QVariant>

#include <optional>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "einvoice/core/ERechnungDaten.h"
#include "einvoice/core/Tq4Ext.h"

namespace zk::einvoice {

// Everything an e-invoice is made of.
struct ERechnungEingabe {
    GLTyp::RechnungKopf kopf;
    QList<QVariant> druckOpt;  // options 1 to 30, as read
    int gesamtsummen = 0;      // the grand-total rows of its positions
    Partei verkaeufer;
    std::vector<ERechnungUstGruppe> ust;
    QString waehrung;  // the project currency
    std::vector<ERechnungPosition> positionen;
};

// The e-invoice, or the message saying why there is none.
struct AufbauErgebnis {
    std::optional<ERechnung> rechnung;
    QString fehler;
};

// The most VAT groups an e-invoice takes.
inline constexpr int kMaxUstGruppen = 2;

AufbauErgebnis Aufbauen(const ERechnungEingabe& eingabe);

// The VAT category of a rate: "S" above 0 %, at 0 % reverse charge ("AE")
// when the buyer has a VAT number, else exempt ("E"), each with its reason.
// The invoice printout states the reverse charge by the same rule.
Kategorie UstKategorie(double prozent, bool kaeuferHatUid);

// An amount rounded to cents (never "-0").
double Cent(double betrag);

}  // namespace zk::einvoice
