// The numbers of new invoices: the proposal, the entry and the insertion of
// the new header under the project's invoicing law.
//
// Every path that makes an invoice (create, copy, from a quote or an order,
// the bill-of-quantities import, the take-over of invoices from another
// project while the law is on) inserts its header here. Without the law any
// free number goes in; a taken one is refused with the invoice message.
// With the law on only the number after the highest one is taken: the check
// and the insertion run under the one lock of the insertion
// (zk::storage::InsertKeyedRecordChecked), so a number another copy took
// meanwhile is refused too, and a failed insertion leaves no gap: the file
// stays as it was and the next proposal is the same. While the file holds
// only the empty first invoice the list's gate made, the paths that make
// invoices propose its number, the checks let it through, and the header
// given that number takes its place (LeereErsteRechnung.h): no empty
// invoice stays in the sequence.
#pragma once

#include <QByteArray>
#include <QString>

namespace zk {
class Interaction;
}

namespace modZk4_01 {

// The first number of an invoice file without invoices, unless the caller
// gives another.
inline constexpr char kErsteRechnungsNummer[] = "0001";

// The number after `letzteNummer` (Sequence, outer blanks removed); empty
// when it would pass the field's 10 characters.
QString RechnungsNummerNach(const QString& letzteNummer);

// The number proposed for a new invoice in the invoice file open on `kanal`:
// the number after the last record's, that record number read afresh;
// `ersteNummer` for a file without invoices; empty when none fits or the
// file cannot be read.
QString RechnungsNummerVorschlag(qint16 kanal,
                                 const QString& ersteNummer = QString::fromLatin1(kErsteRechnungsNummer));

// The proposal of a path that makes an invoice: the number of the empty
// first invoice while the file on `kanal` holds only that one, otherwise
// RechnungsNummerVorschlag.
QString NeueRechnungsNummer(qint16 kanal,
                            const QString& ersteNummer = QString::fromLatin1(kErsteRechnungsNummer));

// Asks for the new number: "Neue Rechnungsnummer eingeben" under `caption`,
// the proposal given, 10 characters; the entry without outer blanks, empty
// after Cancel.
QString RechnungsNummerAbfragen(zk::Interaction& fragen, const QString& caption, const QString& vorschlag);

// With the law on, the check a path makes before its work (copying chains):
// true when `nummer` is the number due now in the invoice file on `kanal`;
// otherwise says which number is due (or that none fits) and returns false.
// The empty first invoice's number is let through. The insertion checks
// again under its lock.
bool RechnungsNummerFaellig(qint16 kanal, const QString& nummer, zk::Interaction& fragen,
                            const QString& ersteNummer = QString::fromLatin1(kErsteRechnungsNummer));

// The check a path makes before the work of a new invoice (its chains):
// with the law on as RechnungsNummerFaellig, without it true when `nummer`
// is free in the invoice file on `kanal` (a taken one is said so) or the
// empty first invoice's. The insertion checks again under its lock.
bool RechnungsNummerFrei(qint16 kanal, const QString& nummer, zk::Interaction& fragen,
                         const QString& ersteNummer = QString::fromLatin1(kErsteRechnungsNummer));

// How an insertion ended.
enum class RechnungsNummerStand {
    Leer,          // no number given: nothing written
    Vorhanden,     // the number is taken (said so): nothing written
    NichtFaellig,  // the law is on and the number is not the one due (said so): nothing written
    Fehler,        // the file failed (the storage layer said so): the file as it was
    Eingefuegt,    // the header stands at `satzNr`
};

struct RechnungsEinfuegung {
    RechnungsNummerStand stand = RechnungsNummerStand::Leer;
    QString nummer;      // the number in its stored form, without trailing blanks
    QString faellig;     // NichtFaellig: the number that is due (empty when none fits)
    qint32 satzNr = 0;   // Eingefuegt: where the header stands
    qint32 letzter = 0;  // the file's last record number afterwards, 0 when not read

    bool eingefuegt() const { return stand == RechnungsNummerStand::Eingefuegt; }
};

// Inserts the whole invoice header `kopf` (896 bytes; its number field is
// replaced by `nummer`'s stored form) into the invoice file open for writing
// on `kanal`, by the rule above; the law's switch is read from that file now.
// Messages go to `fragen`. `ersteNummer` is the number due in an empty file.
RechnungsEinfuegung RechnungEinfuegen(
    qint16 kanal, const QString& nummer, const QByteArray& kopf, zk::Interaction& fragen,
    const QString& ersteNummer = QString::fromLatin1(kErsteRechnungsNummer));

}  // namespace modZk4_01
