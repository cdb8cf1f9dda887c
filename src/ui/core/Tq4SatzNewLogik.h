// The logic of the new-record dialog Tq4SatzNewFrm: the settings of a key
// kind, and checking a new key and inserting its record in one step.
//
// Only key kind 51 (the match code of the address master file) has a file,
// texts and a length.
#pragma once

#include <QString>

class Tq4SatzNewLogik {
public:
    static constexpr qint16 kAdressMatchcode = 51;

    qint16 pAktion = 0;   // key kind
    QString pMatch;       // in: the proposal; out: the input as it stands
    qint16 pMatchOk = 0;  // -1 when a new record was inserted
    qint32 pSaNr = 0;     // number of the inserted record

    struct Einstellungen {
        bool bekannt = false;
        int captionText = 0;
        int helpTopic = 0;
        int promptText = 0;
        int maxLength = 0;
    };
    static Einstellungen EinstellungenVon(qint16 kind);

    // The keyed file of the kind: the address folder joined with
    // "STAMM___.ADR" for kind 51; empty text for any other kind.
    static QString DateiPfad(qint16 kind);

    enum class Ergebnis {
        Leer,            // only blanks entered: the user is told, nothing else happened
        Vorhanden,       // the key exists: shown to the user, file unchanged
        Eingefuegt,      // the record was inserted (pSaNr)
        Fehlgeschlagen,  // the storage layer failed (and reported it)
    };
    // Checks the key `eingabe` and inserts its record. Sets pMatchOk and pSaNr.
    Ergebnis pruefenUndEinfuegen(const QString& eingabe);
};
