// One maintenance invoice of the customer loaded in the record class: the
// checks of its module lines, the header from its address and invoice
// address, the texts and positions, the print options with the payment
// tiers, and the header inserted whole under the invoicing rules of the
// project's invoice file.
//
// Every chain is written before the header goes in; a refused insertion
// leaves no header (the chains stay unreferenced) and the customer's
// billing marks unchanged. The billing marks are noted in the run's journal
// before the header goes in (WartungsJournal.h) and written after it, only
// while the run holds the customer's lock.
#pragma once

#include <optional>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "maintenance/core/WartungsPositionen.h"

class ADRV3Cls;
class Liz2004Cls;
namespace modZk4_01 {
class VerrechnungsJournal;
}
class WartungsGleitung;
namespace GLTyp {
struct RechnungKopf;
}

namespace Wartung {

class WartungsDaten;

struct KopfAuftrag {
    QString nummer;                                 // the number to use (outer blanks removed)
    QString ersteNummer = QStringLiteral("00001");  // the number of a file without invoices
    QString datum;                                  // the invoice date "dd.mm.yyyy"
    QString fuer;                                   // the text "Für"
    QString vonText, bisText;                       // the period as typed
    PositionenAuftrag positionen;                   // period, options, marking, text module
    // Messages of the checks go here when given (a run over all
    // customers lists them); otherwise they are shown. With a list, a
    // number the invoice file refuses is not said either: the result names
    // the customer and the number (Abgelehnt).
    QStringList* fehlerliste = nullptr;
    // What a run over many customers prepares once: the header defaults of
    // the project settings (RechnungsVorlage) and the address store open
    // for reading. None: the call makes its own.
    const GLTyp::RechnungKopf* vorlage = nullptr;
    ADRV3Cls* adressen = nullptr;
    const QList<QVariant>* druckOptionen = nullptr;  // DruckOptionenVorlage
    // The customer was read (GetLizenz) just before the call: the address it
    // loaded with it serves when it is the customer's, without a search.
    bool kundeGeradeGelesen = false;
    // Where an invoice that marks its billing is noted before it goes in
    // (the run always gives one); none: nothing is noted.
    modZk4_01::VerrechnungsJournal* journal = nullptr;
    QString rechnungsDatei;  // the invoice file's path, for the journal
};

// An invoice header with the defaults of the project settings, without number.
GLTyp::RechnungKopf RechnungsVorlage();
// The default print options of a new invoice (`z5fKanal` the project's chain file).
std::optional<QList<QVariant>> DruckOptionenVorlage(qint16 z5fKanal, qint32& z5fHoechster);

enum class KopfStand {
    Geschrieben,   // the invoice stands in the file, the billing marks are written
    NichtFaellig,  // nothing due in the period
    Datenfehler,   // a module line failed the checks (said or listed)
    KeineNummer,   // no number given
    AdresseFehlt,  // the customer's address or invoice address is not in the store
    Gesperrt,      // another user holds the customer
    Abgelehnt,     // the invoice file refused the number (said so, or named in `meldung` and `nummer`)
    Fehler,        // a text, a chain or the file failed (the storage layer said so)
    MarkenFehler,  // the invoice stands, but its billing marks could not be written
};

struct KopfErgebnis {
    KopfStand stand = KopfStand::Fehler;
    QString nummer;     // the number the invoice got; Abgelehnt over a list: the number refused
    QString meldung;    // AdresseFehlt: what to tell the user; Gesperrt, Abgelehnt over a list: the customer
    qint32 satzNr = 0;  // Geschrieben: where the header stands
    // The invoice stands in the file (with or without its billing marks).
    bool geschrieben() const { return stand == KopfStand::Geschrieben || stand == KopfStand::MarkenFehler; }
};

// The checks of the module lines (all 250): each faulty line's messages.
QStringList DatenPruefen(const Liz2004Cls& liz);

// Writes the invoice of the loaded customer into the invoice file on
// `z5rKanal` and the chain file on `z5fKanal` (both open for writing).
KopfErgebnis GenerateInvoiceHeader(Liz2004Cls& liz, WartungsGleitung& gleitung, const WartungsDaten& daten,
                                   const KopfAuftrag& auftrag, qint16 z5rKanal, qint16 z5fKanal,
                                   qint32& z5fHoechster);

}  // namespace Wartung
