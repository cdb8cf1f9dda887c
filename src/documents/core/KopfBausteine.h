// What the quote and the order header logic share: the window's two
// files, how the boxes' texts become field values (dates, numbers), the
// message for a header that is gone, and the text chains of the head text
// and the notes read and written through a block list.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "documents/core/DokumentKopf.h"

namespace KopfBausteine {

// The display formats of the number boxes: a zero shows blank.
inline const QString kProzentFormat = QStringLiteral("#,0.00;;\\ \\");
inline const QString kFaktorFormat = QStringLiteral("#,0.00000;;\\ \\");
// The rounding list: "D - Dynamisch", "0 - Nachkomma" .. "3 - Nachkomma".
inline constexpr int kRundungen = 5;

// One of a header window's files, opened while the window is loaded.
struct Datei {
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;

    // False (nothing open) when the file cannot be opened.
    bool oeffnen(QString pfad, qint16 modus);
    // A channel open before this one was opened stays open.
    void schliessen();
};

// The two files of a header window: the project's header file and the
// continuation file of the texts.
struct Dateien {
    Datei kopf, z5f;

    // Opens the project's header file (ending `endung`, ".Z5A") and the
    // continuation file; false, with both closed, when one cannot be opened.
    bool oeffnen(const QString& endung);
    void schliessen();
    bool offen() const { return kopf.kanal > 0 && z5f.kanal > 0; }
};

// How a header window names its document where a load fails.
struct KopfNamen {
    QString modul;       // the trace's unit
    QString wort;        // "Anbot", "Auftrag" (trace)
    QString art;         // "Das Anbot", "Der Auftrag" (message)
    int ohneNummer = 0;  // the message's text when the first load finds no header
    int gesperrt = 0;    // the message's text when a lock stands that names no one
};

// What became of a header load.
enum class Holen { Ok, Fehlt, Fehler };

// Reads the header of kind `art` from file `kanal` (KopfNachNummer::Lesen:
// with `nummer` empty record `satzNr` as it stands; otherwise the record
// that holds `nummer` now) and takes its lock: a refused lock sets
// `nurLesen`. A header no longer there is traced and told to the user
// (Fehlt): at the window's opening (`beimOeffnen`, or without a number) with
// the kind's text `ohneNummer`, later with the lost-changes message. On Ok `kopf` holds the header as the
// file held it when the lock was taken (another desk's save between the read and the lock is in it), and an
// empty `nummer` its number.
Holen KopfHolen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const KopfNamen& namen,
                QString& nummer, std::optional<modZk4_01::DokumentKopf>& kopf, bool& nurLesen,
                bool beimOeffnen = false);

// Reads the header of kind `art` from file `kanal` without a lock
// (KopfNachNummer::Lesen: record `satzNr` on the first load, with `nummer`
// empty; otherwise the record that holds `nummer` now). A header no longer
// there is traced under `modul` as "<wort> <nummer> fehlt" (Fehlt).
Holen KopfOhneSperreLesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                          const QString& nummer, const QString& modul, const QString& wort,
                          std::optional<modZk4_01::DokumentKopf>& kopf);

// The activation of a header window without an edit lock: `lesen()` when
// the header is due (not read yet, or `neuLesen` set, which is cleared
// first), else `unveraendert`.
template <class Geladen, class Lesen>
Geladen Aktivieren(bool geladen, bool& neuLesen, Geladen unveraendert, const Lesen& lesen) {
    if (geladen && !neuLesen) return unveraendert;
    neuLesen = false;
    return lesen();
}

// What became of writing a header back.
enum class Abgelegt { Ja, Fehlt, Gesperrt, Fehler };

// Writes header `neu` of `nummer` back to file `kanal` at `satzNr`
// (KopfNachNummer::Schreiben; with `basis`, the header as loaded, only the
// fields `neu` changed against it); on close (`schliessen`) the user's own
// lock goes from the record and from `neu`, else it stays. A header no
// longer there and a lock that stands are told to the user. On Ja `neu`
// holds the header as written.
Abgelegt KopfAblegen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                     const KopfNamen& namen, const QString& nummer, modZk4_01::DokumentKopf& neu,
                     bool schliessen, const QByteArray* basis = nullptr);

// Right-trimmed, as the boxes show texts.
QString Rechts(const QString& s);

// The fields of header `k` by name as a load reads them into the boxes: a
// text right-trimmed, the numbers as stored.
struct Felder {
    const modZk4_01::DokumentKopf& k;
    QString t(const char* feld) const { return Rechts(k.text(k.feld(feld))); }
    qint16 i16(const char* feld) const { return k.i16(k.feld(feld)); }
    qint32 i32(const char* feld) const { return k.i32(k.feld(feld)); }
    double f64(const char* feld) const { return k.f64(k.feld(feld)); }
};
// A day number as a date box shows it.
QString Datum(qint32 tag);
// The day number of a date box's text: an empty box (blanks, the mask's fill
// characters and its points only) stores 0, as does a text that is no date.
qint32 Tag(const QString& text);
// The value of a number box (compacted as type "D": "abc" is 0).
double Zahl(const QString& text);
// Tells the user the header is no longer in the file; `art` is "Das Anbot", "Der Auftrag".
void FehltMelden(const QString& art, const QString& nummer);

// A block list of a text chain: indices 0 .. 1001, element 1 the first block.
QList<qint32> Bloecke(qint32 kopf = 0);
// Reads chain `buchstabe` of document `nummer` through `bloecke` (element 1
// its first block) from the continuation file; empty for no chain. False
// when the chain is damaged (the storage layer said so; what was read is in `text`).
bool KetteLesen(const QString& buchstabe, const QString& nummer, Datei& z5f, QList<qint32>& bloecke,
                QString& text);
// Writes `text` as chain `buchstabe` through `bloecke`, reusing its blocks;
// element 1 then holds the first block. False when the chain writer refused
// (the storage layer said why; `bloecke` then holds what it held).
bool KetteSchreiben(const QString& buchstabe, const QString& nummer, Datei& z5f, QList<qint32>& bloecke,
                    const QString& text);

}  // namespace KopfBausteine
