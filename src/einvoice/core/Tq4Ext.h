// The e-invoice writer: from one printed invoice it makes the invoice's
// structured XML and the invoice PDF with that XML attached, both in the
// export folder.
//
// The document printer hands over, after the print run of one invoice, the
// finished PDF, the invoice's record number, its VAT groups in use and the
// lines it collected while printing the positions. The writer reads the rest
// (header, customer, own address, payment terms) from the project itself.
// Every failure leaves no file behind and returns a message naming its
// cause; success returns a message naming both files. The writer shows
// nothing: its caller shows the message under text 96501, as information on
// success, as a warning on failure. The object of the current project comes
// from Call02Bas::InitTq4Ext (Call02BasTq4Ext.h).
#pragma once

#include <QString>

#include <vector>

#include "base/platform/MessageRequest.h"

// One line of an e-invoice: one printed position with an article number or a
// text, its price and discount as its amount was computed.
struct ERechnungPosition {
    QString ArtNr;          // article number, trimmed
    QString Text;           // short text, trimmed
    double Menge = 0;       // quantity
    QString Einheit;        // unit as the position holds it, trimmed ("Stk", "m2")
    double EP = 0;          // unit price before the position's discount
    double UstProzent = 0;  // VAT percent of the position's group
    double Betrag = 0;      // line amount as printed
    double Rab = 0;         // the position's discount in percent
};

// One VAT group in use (one column of the VAT table), in group order, with
// the amounts of the printed VAT block. The writer takes the base as printed
// and computes the VAT from it by the standard's rule (base times rate,
// rounded to cents), which is the VAT block's own rule.
struct ERechnungUstGruppe {
    double Prozent = 0;  // VAT percent
    double Basis = 0;    // net base
    double Ust = 0;      // VAT amount
    double Brutto = 0;   // gross amount
};

// What a call made: the two files on success, and the message for the user
// (success or cause of failure), which the caller shows once, titled with
// text 96501.
struct [[nodiscard]] ERechnungErgebnis {
    bool ok = false;
    // What the reads of the invoice had to say (a damaged chain), in order,
    // for the caller to show before `meldung`.
    std::vector<zk::MessageRequest> vorher;
    QString meldung;
    QString xmlDatei;
    QString pdfDatei;
};

// `nr` with each of "[", "]", "\", "/", ":", "?", "*", "^", the double quote,
// "<", ">" and "|" replaced by "_"; nothing else changes, nothing is trimmed.
QString CreateFileNameFromNr(const QString& nr);

// The e-invoice object of one project.
class Tq4Ext {
public:
    explicit Tq4Ext(QString projekt);

    const QString& projekt() const { return projekt_; }

    // Writes the e-invoice of the invoice `nummer` at record `satzNr` of the
    // project `projekt` (path prefix, as gProjekt; found by its number should
    // another desk have moved it since it was printed): the XML and the hybrid PDF made
    // from `pdfDatei` (the printed invoice; it is only read) into the export
    // folder, named after the invoice number. `ust` holds the VAT groups in
    // use, `waehrung` the project currency, `positionen` the invoice's lines.
    // Returns the outcome with its message; shows nothing.
    ERechnungErgebnis ErstelleERechnung(const QString& projekt, const QString& pdfDatei, qint32 satzNr,
                                        const QString& nummer, const std::vector<ERechnungUstGruppe>& ust,
                                        const QString& waehrung,
                                        const std::vector<ERechnungPosition>& positionen);

private:
    QString projekt_;
};

// Whoever uses the object also gets the module routine that makes it.
#include "einvoice/core/Call02BasTq4Ext.h"
