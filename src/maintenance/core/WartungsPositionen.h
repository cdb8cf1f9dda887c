// The positions of one maintenance invoice from the module lines of the
// customer loaded in the record class: software packages and modules, data
// packages and modules (under headings when both are invoiced), the total,
// the bank and payment text, the central-discount text of a cooperative and
// an optional text module; written as the positions chain "R" of the
// invoice with the long texts as chains "t".
//
// A line's amount is the one of its kind; an escalation rule raises that
// amount by the index. The list has no fixed length below the chain's own.
#pragma once

#include <optional>

#include <QDate>
#include <QList>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "base/records/TextModuleRecords.h"

class Liz2004Cls;
class WartungsGleitung;

namespace Wartung {

class WartungsArtikel;

class WartungsDaten;

struct PositionenAuftrag {
    bool software = true;    // "Programme" or "Programme && Daten"
    bool daten = true;       // "Daten" or "Programme && Daten"
    QDate von, bis;          // the billing period; von is the escalation's billing month
    bool markieren = false;  // billed lines keep the end of their period as WVerBis
    QString rechnungsMatch;  // the invoice recipient, for the central-discount text
    QString uid;             // the customer's VAT id, for the note of the bank text
    // The text module to append: its key and the directory record the run
    // found for it (none: the key stands alone, without text).
    std::optional<QString> textbausteinKey;
    std::optional<GLTyp::TBVSatz> textbaustein;
    qint16 tbfKanal = 0;  // the library's chain file
    // The run's price-list lookups (none: the call looks up its own).
    WartungsArtikel* artikel = nullptr;
};

struct PositionenErgebnis {
    bool ok = false;                   // false: a text or the chain was refused (the storage layer said why)
    qint32 kette = 0;                  // the positions chain's first block
    bool preisNull = false;            // a position has the price 0: the invoice needs checking
    QList<GLTyp::PosSatz> positionen;  // from index 1, as written
};

// Builds and writes the positions of invoice `nummer` into the chain file
// open for writing on `kanal` (highest block `hoechster`). Without marking,
// the record class's WVerBis values are as before the call.
PositionenErgebnis GenerateInvoiceLines(Liz2004Cls& liz, WartungsGleitung& gleitung,
                                        const WartungsDaten& daten, const PositionenAuftrag& auftrag,
                                        const QString& nummer, qint16 kanal, qint32& hoechster);

}  // namespace Wartung
