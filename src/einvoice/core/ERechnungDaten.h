// One e-invoice as the XML writes it: its parties, lines, VAT breakdown,
// document charges and allowances, totals and payment terms. Every amount is
// in the invoice's currency and rounded to cents; the totals hold the rules
// of EN 16931 between them (built by ERechnungAufbau).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zk::einvoice {

struct Partei {
    QString name;
    QString zusatz;  // further name lines, joined
    QString strasse;
    QString plz;
    QString ort;
    QString land;  // ISO 3166 alpha-2
    QString uid;   // VAT identification number
    QString iban;  // only the seller's
    QString bic;
};

// The VAT category of a group: standard rate, exempt, reverse charge.
struct Kategorie {
    QString code;  // "S", "E", "AE"
    double prozent = 0;
    QString grund;      // exemption reason (E and AE)
    QString grundCode;  // its code of the VATEX list
};

// A line: betrag = menge x preis / basisMenge - nachlass, each product in
// cents (see ZeilenPreis.h).
struct Zeile {
    int nr = 0;
    QString artNr;
    QString text;
    double menge = 0;
    QString einheit;                    // UN/ECE Recommendation 20 code
    double preis = 0;                   // net price
    double basisMenge = 0;              // the quantity the net price is for, 0: one unit
    std::optional<double> bruttoPreis;  // gross price, its price discount down to the net price
    double nachlass = 0;                // line allowance (above 0) or charge (below 0)
    QString nachlassGrund;
    double betrag = 0;
    Kategorie kategorie;
};

struct SteuerGruppe {
    Kategorie kategorie;
    double basis = 0;
    double ust = 0;
};

// A document-level charge (zuschlag) or allowance of one VAT category; one
// of a percent with that percent (its magnitude) and the base it is of.
struct Zuschlag {
    bool zuschlag = true;
    double betrag = 0;  // its magnitude
    QString grund;
    Kategorie kategorie;
    std::optional<double> prozent;
    std::optional<double> basis;
};

struct Summen {
    double zeilen = 0;
    double zuschlaege = 0;
    double nachlaesse = 0;
    double basis = 0;
    double ust = 0;
    double brutto = 0;
    double rundung = 0;  // BT-114: the printed gross in cents less the parts' gross
    double vorauszahlung = 0;
    double zahlbetrag = 0;
};

struct ERechnung {
    QString nummer;
    QString typCode;  // "380" invoice, "381" credit note
    QDate datum;
    QString waehrung;
    QStringList notizen;  // notes of the document
    Partei verkaeufer;
    Partei kaeufer;
    std::vector<Zeile> zeilen;
    std::vector<SteuerGruppe> steuern;
    std::vector<Zuschlag> zuschlaege;
    Summen summen;
    QString zahlungsText;  // the payment terms, empty without terms
    QDate faellig;         // due date, null without one
    QString projekt;       // the construction project's reference, empty without one
    QString vorgaenger;    // the number of the invoice referred to, empty without one
    QDate leistungVon;     // the invoicing period, null without one
    QDate leistungBis;
};

}  // namespace zk::einvoice
