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
// The lines after the VAT are read by one rule (Zahlbetrag.h): the
// deductions already paid (print option 26, a gross amount, and a negative
// amount line, options 14/15, whose name says no retention) are the prepaid
// amount, each named in a note with its amount and, for option 26, the VAT
// it holds (option 27), which the standard has no place for; a line whose
// name says it is held back ("Haftrücklass", in either box) is a retention:
// money held back that falls due later, no reduction, so the amount due
// keeps it and the payment terms state the claim, the retention and what is
// to pay now, as the printout does; a line the rule cannot read is refused.
// The payment terms are the printed tiers for what is to pay now, each
// discount with its base and amount, due on the last tier's day; without
// tiers an amount the customer pays is payable without deduction by its
// overdue day `PDat`; what the firm pays back (a credit note, deductions
// above the claim) is said so by that day, with no tiers; nothing to pay
// states no terms. Amounts are rounded to cents, also for projects with
// three decimals: the amount to pay starts from the printed gross rounded
// once to cents, and a cent the groups' cents differ from it by is the
// rounding amount (BT-114).
//
// Of the header's dates and references the e-invoice takes the construction
// project (`BauVorh`, project reference) and the invoice referred to
// (`NrVerweis`, preceding invoice). The period of supply is the head text
// "Leistungszeitraum": a text that begins with a period ("01.03.2025 -
// 31.03.2025", "01.03.2025 bis 31.03.2025", `Leistungszeitraum`) is the
// invoicing period, and a text with more after it also a note; any other
// text a note. The record holds no
// delivery date, no order reference and no reference of the buyer's.
//
// Decisions: a group of 0 % is reverse charge ("AE") when the buyer has a VAT
// number, else exempt ("E"), each with its reason; the title "GUTSCHRIFT"
// makes a credit note (381) with the amounts as printed; an invoice printed
// in the second currency (option 5 = 1) is written in that currency; an
// invoice with no grand-total row or with more than one is refused, as is
// one without a date, without lines or with more than two VAT groups
// (`GruppenHindernis`), one with a line after the VAT the rule cannot read,
// and one whose deductions exceed its gross less the retention; each
// message names what the firm changes instead.
#pragma once

#include <QList>
#include <QVariant>

#include <optional>
#include <utility>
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
    QString leistungszeitraum;  // the plain text of the head text "Leistungszeitraum"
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

// The period at the start of the head text "Leistungszeitraum": two dates
// joined by a dash or "bis" ("dd.mm.yyyy - dd.mm.yyyy", "dd.mm.yyyy bis
// dd.mm.yyyy") or, as the accounting export reads them, any three
// characters; none when either is no date or the period ends before it
// begins.
std::optional<std::pair<QDate, QDate>> Leistungszeitraum(const QString& text);

// What the head text says after a period it begins with (the commas between
// left out); empty without a period or without more.
QString LeistungszeitraumRest(const QString& text);

// Why the VAT groups `gruppen` are more than an e-invoice takes: which rates
// the positions use and, where a fixed recap line at the header's rate
// `kopfMwst` makes the third group, that line, with what to change; empty
// when they are not.
QString GruppenHindernis(const std::vector<ERechnungUstGruppe>& gruppen,
                         const std::vector<ERechnungPosition>& positionen, const QList<QVariant>& druckOpt,
                         double kopfMwst);

// An amount rounded to cents (never "-0").
double Cent(double betrag);

// An amount as the payment terms write it, in cents with the German marks ("1.234,50").
QString BetragText(double betrag);

}  // namespace zk::einvoice
