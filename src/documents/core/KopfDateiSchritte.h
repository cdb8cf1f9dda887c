// The steps the commands of the simple document lists (delivery notes,
// appointments) run alike on their header file: the number proposed, asked
// and checked against the file as it is now, the whole record inserted at
// its sorted place, a held record read checked by its number, and the
// delete question with each record found by its number and deleted under
// the file's structure lock.
//
// What differs between the lists is given by KopfDateiArt: the key kind,
// the record length, the word for the number in the questions and whether
// the number entered is folded into the file's key form. A KopfDateiSchritte
// is made for one command from the list's files and its environment; it
// keeps the list's last record number up to date and never writes it back.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "base/storage/ChannelIo.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace modZk4_01 {
struct DokumentArtInfo;
}

namespace zk {

// What one list's header file is.
struct KopfDateiArt {
    qint16 schluesselArt = 0;     // the key kind of DB_Seek and the insertion
    qint16 satzLaenge = 0;        // the header record's length
    QString nummerWort;           // "Lieferscheinnummer": "Neue … eingeben", "… ´X´ bereits vorhanden."
    QString modul;                // the trace's module name
    bool schluesselForm = false;  // the number entered is folded into the key form ("t0002" is T0002)
    // The kind whose gate's still empty first document a new one under its
    // number takes (LeeresErstesDokument.h); none: such a number is refused.
    const modZk4_01::DokumentArtInfo* leererErster = nullptr;
};

// Reads record `satzNr` of the open file `kanal` as a `Satz` (a record type
// with fromBytes); false when it could not be read (`satz` is blank then).
template <class Satz>
bool SatzLesen(qint16 kanal, qint32 satzNr, Satz& satz) {
    QByteArray bytes;
    if (!zk::storage::GetRecord(kanal, satzNr, bytes).ok()) {
        satz = Satz{};
        return false;
    }
    satz = Satz::fromBytes(bytes);
    return true;
}

// What a checked delete came to: deleted, kept by the look at the record
// (KopfLoeschPruefung), no longer there, or a step failed.
enum class KopfLoeschAusgang { Geloescht, Behalten, Fehlt, Fehler };
// The look at the record found before it goes: its record number, the
// file's last record and its bytes; Geloescht lets it go, Behalten keeps it.
using KopfLoeschPruefung =
    std::function<KopfLoeschAusgang(qint32 satzNr, qint32 letzter, const QByteArray& satz)>;
// Deletes the record of key `schluessel` that `satzNr` held in the open
// header file `kanal` at `pfad`: the look at the record, the search, the
// check `pruefen` and the moves run under one structure lock, so no other
// copy can move the record or take it in between.
KopfLoeschAusgang KopfGeprueftLoeschen(qint16 kanal, const QString& pfad, qint16 satzLaenge, qint32 satzNr,
                                       const zk::storage::HeldKey& schluessel,
                                       const KopfLoeschPruefung& pruefen = {});

class KopfDateiSchritte {
public:
    // The list's header file on channel `kanal` at `pfad`, its last record
    // number `letzter` as the list knows it (kept up to date).
    KopfDateiSchritte(const KopfDateiArt& art, const BefehlsUmgebung& umgebung, qint16 kanal, QString pfad,
                      qint32& letzter);

    zk::Interaction& fragen() const;
    qint32 heute() const;

    // The count as the file has it now, records other users added included.
    void LetztenLesen();

    // The record at `zeile` checked by its number (`zeile.satzNr` follows
    // it). False when it is gone or the read failed (traced under `schritt`).
    bool Lesen(ListenZeile& zeile, QByteArray& satz, const QString& schritt) const;

    // The value after the number of the record at the file's last record
    // (`nummerVon` reads it), "0001" for a file without records, empty when
    // it does not fit 10 characters or the file failed.
    QString NummerVorschlag(const std::function<QString(const QByteArray&)>& nummerVon) const;

    // Asks for the number (window title `caption`, proposal `vorschlag`) and
    // checks it; the number when it is free.
    std::optional<QString> FreieNummer(const QString& caption, const QString& vorschlag,
                                       AnlegenErgebnis& ergebnis);
    // The number trimmed to 10 characters (and folded, where the list does),
    // looked for in the file as it is now; an existing one is refused with
    // the list's message. The number when it is free.
    std::optional<QString> NummerPruefen(QString nummer, AnlegenErgebnis& ergebnis);

    // Inserts the whole record `satz` for `nummer` at its sorted place; a
    // number another user took meanwhile writes nothing.
    void Einfuegen(QString nummer, const QByteArray& satz, AnlegenErgebnis& ergebnis);

    // Asks (`frageEinzeln` for `aktiv` when fewer than two rows are marked,
    // else `frageMehrere`) and deletes `aktiv` or every row of `markiert`
    // from the last to the first; a record no longer there is kept. Nothing
    // while the file holds no record.
    LoeschErgebnis Loeschen(const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert,
                            const QString& frageEinzeln, const QString& frageMehrere);

private:
    bool LoeschSchritt(const ListenZeile& zeile);

    const KopfDateiArt& art_;
    const BefehlsUmgebung& umgebung_;
    qint16 kanal_;
    QString pfad_;
    qint32& letzter_;
};

}  // namespace zk
