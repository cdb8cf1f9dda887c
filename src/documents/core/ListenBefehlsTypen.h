// The small types the commands of every document list share: the list's two
// files, a row of the list as the commands take it, where a command asks and what time it is,
// what a list of another kind changes in its copies, and what the create,
// copy and delete steps came to. The quote list's commands, the invoice,
// purchase-order, delivery-note and appointment lists and the header file
// steps (KopfDateiSchritte) all speak in these.
#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"

namespace zk {

class Clock;
class Interaction;

// The two files of a document list: the project's header file of the kind
// (mode 100) and <project>.Z5F (chains, mode 200), with their last record and
// highest block as the list knows them. The commands keep both numbers up to date.
struct ListenDateien {
    qint16 art = 1;         // the document kind (modZk4_01::DokumentArt): 1 quotes, 6 orders, ...
    QString projekt;        // the project these files belong to (gProjekt when opened)
    qint16 kopfKanal = 0;   // the header file
    qint32 letzter = 0;     // its last record number (5: no document)
    qint16 folgeKanal = 0;  // <project>.Z5F
    qint32 hoechster = 0;   // its highest block
    bool kopfWarOffen = false, folgeWarOffen = false;  // DB_Open's flags, for DB_Close

    // <project> + the kind's header extension (".Z5A", ".Z5G", ...; ".Z5A" for an unknown kind).
    QString kopfPfad() const {
        const modZk4_01::DokumentArtInfo* a = modZk4_01::DokumentArtVon(art);
        return projekt + QString::fromLatin1(a ? a->endung : ".Z5A");
    }
    QString folgePfad() const { return projekt + QStringLiteral(".Z5F"); }
    bool offen() const { return kopfKanal > 0 && folgeKanal > 0; }
};

// A row of the list: the record number found for it (SatzNrVonZeile) and the
// document number of column 1.
struct ListenZeile {
    qint32 satzNr = 0;
    QString nummer;
};

// Asks for a new document number: window title, prompt and proposal; the text
// entered (outer blanks removed), empty after Cancel. The window passes its
// input box (at most 10 characters, upper-case entry).
using NummerAbfrage =
    std::function<QString(const QString& caption, const QString& prompt, const QString& vorschlag)>;

// What a list of another kind changes in its copies besides what every
// copy sets: `kopf` gets the source's header record and the copy's (number,
// date, sign, lock, status and CRM link already set) and may change the
// copy; `position` gets each copied position before its chains are copied.
// Empty: nothing more.
struct KopieRegeln {
    std::function<void(const QByteArray& quelle, QByteArray& kopie)> kopf;
    std::function<void(GLTyp::PosSatz& position)> position;
};

// Where a command asks and what time it is; nullptr or empty: the
// process-wide interaction layer and clock (the number then through its
// input box).
struct BefehlsUmgebung {
    zk::Interaction* fragen = nullptr;
    const zk::Clock* uhr = nullptr;
    NummerAbfrage nummerAbfrage{};
    KopieRegeln kopie{};
    // The number entered is brought into the key form the file stores (upper
    // case, the umlauts too) before it is looked for, so that a number
    // differing from an existing one only in letter case is refused with the
    // list's own message; the number is used in that form from then on.
    bool nummerInSchluesselForm = false;
};

// What the create step came to.
struct AnlegenErgebnis {
    QString nummer;          // the number entered (stored form), empty: nothing entered
    bool vorhanden = false;  // the number was refused: it exists (message shown)
    qint32 satzNr = 0;       // where the new header stands, 0 when none was written

    bool angelegt() const { return !nummer.isEmpty() && !vorhanden && satzNr > 5; }
};

// What a copy came to.
struct KopieErgebnis {
    AnlegenErgebnis neu;   // the create step of the copy
    bool kopiert = false;  // the source's fields and chains stand in the new header
};

// What a delete came to.
struct LoeschErgebnis {
    bool gefragt = false;            // the question was shown
    bool bestaetigt = false;         // answered Yes
    std::vector<QString> geloescht;  // numbers of the documents deleted
    std::vector<QString> behalten;   // numbers of the documents kept (locked, gone, failed)
};

}  // namespace zk
