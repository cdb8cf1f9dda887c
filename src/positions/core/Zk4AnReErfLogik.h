// The logic of the position editor Zk4AnReErfFrm: the document it edits
// (header copy, positions in the grid, a quote's global variables), its
// opening and its saving.
//
// Opening reads the header, takes the user's edit lock (or opens read-only)
// and goes on with the header as the lock found it, reads the positions into
// the grid and lays the columns out for the kind.
// Saving writes the grid's rows as the positions chain, a quote's global
// variables as its chain "g", and the new chain starts into the header,
// which is re-found by its number when another copy moved it. The edit lock
// stays in the header until the window closes; only the save at closing
// removes it. A read-only editor writes no positions and no header.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "base/records/DocumentRecords.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/DokumentKopf.h"
#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"
#include "positions/core/ArtikelUebernahme.h"
#include "positions/core/GlobaleVariablen.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/PositionenEingabe.h"
#include "pricelist/core/RabattGruppen.h"

class Zk4AnReErfLogik {
public:
    // Why the editor is read-only.
    enum class NurLesen {
        Nein,
        Gesperrt,        // another user's lock, write protection, or the lock not taken
        Gesendet,        // a sent invoice while the invoicing law is on
        Unvollstaendig,  // more positions than the grid holds
        NachDruck,       // the print dialog marked the invoice as sent
    };
    // When a save runs.
    enum class Anlass { Zwischendurch, VorDruck, Schliessen };
    // What a save came to.
    enum class Gespeichert {
        Ja,
        NurLesen,   // nothing written
        KopfFehlt,  // the header is gone: chains written, header file unchanged, message shown
        Fehler,     // a chain or the header could not be written (reported by the storage layer)
    };
    // The menu items whose presence depends on the kind and the price display.
    struct Menues {
        bool globVarsDefinieren = false;  // "Globale &Variablen definieren" and its separator
        bool basisanbot = false;          // "Suche in &Basisanbot" and its separator
        bool preiseSuchen = false;        // "&Preise suchen + ersetzen"
        bool preiseAusListe = false;      // "Preise aus Preisliste ersetzen"
        bool ekSpaltenMenue = true;       // "&Spalten EK-Preis u. Deckungsbeitrag ein/aus" and its neighbour
        bool ekSpaltenAn = false;         // ... checked
    };

    Zk4AnReErfLogik(zk::grid::GridModel& grid, zk::grid::CellEditorPort& editor);
    ~Zk4AnReErfLogik();
    Zk4AnReErfLogik(const Zk4AnReErfLogik&) = delete;
    Zk4AnReErfLogik& operator=(const Zk4AnReErfLogik&) = delete;

    // Window parameters, set before opening.
    qint16 pAktion = 0;    // 1 quote, 2 invoice, 3 purchase order, 6 order
    qint32 pCurrSaNr = 0;  // the header's record; follows the header when it moves
    // The header's number as the opener found it at pCurrSaNr: the header is
    // read where it stands now, should other desks have moved it meanwhile,
    // and a header that is gone is told. Without one the record is taken as
    // it stands.
    QString pNummer;
    // The maker-internal administration of the address store (shows the column "Art").
    bool internVerwaltung = false;

    // Opens the document: channels, header, lock, positions, columns.
    // `layoutLaden` runs between the designed columns and the kind's rules
    // (the window's saved column layout). False when the kind is unknown or
    // a file or the header could not be read: nothing stays open.
    bool oeffnen(const std::function<void()>& layoutLaden = {});
    // Saves (nothing in read-only mode). At closing the user's lock is
    // removed; the saves that leave the window open keep it.
    Gespeichert speichern(Anlass anlass);
    // The save at closing (once), then the channels are closed; what the save came to.
    Gespeichert schliessen();
    // Reads the header again (after the print dialog changed it), at the
    // record that holds its number now: `pCurrSaNr` follows it. False, and
    // the copy left as it was, when no record holds the number any more. An
    // invoice marked as sent while the invoicing law is on makes the editor
    // read-only.
    bool kopfNeuLesen();
    // Read-only from now on (after printing an invoice the print dialog marked as sent).
    void nurLesenSetzen(NurLesen grund);

    bool geladen() const { return geladen_; }
    bool nurLesen() const { return nurLesen_ != NurLesen::Nein; }
    NurLesen nurLesenGrund() const { return nurLesen_; }
    const modZk4_01::DokumentArtInfo* art() const { return art_; }
    const modZk4_01::DokumentKopf& kopf() const { return *kopf_; }
    QString nummer() const;  // the document number, 10 characters as stored
    QString kettenBuchstabe() const;
    // "Anbot bearbeiten", ...
    QString fensterTitel() const;
    // The header panel's label texts Lk(0) .. Lk(2) ("Kunde", for a purchase order "Lieferant"), Lk(4) ..
    // Lk(7).
    QString kopfLabel(int index) const;
    const Menues& menues() const { return menues_; }
    const zk::grid::EditColumnTable& eingabeTabelle() const { return eingabe_; }
    // The sums of the grid and the cell entry over it.
    zk::positions::PositionSummen& summen() { return summen_; }
    zk::positions::PositionenEingabe& zellEingabe() { return zellEingabe_; }
    // Every article row's amount and margin, then the sums (after opening).
    void alleBetraegeRechnen();
    // The take-over when the bracket closes: the article or text module
    // whose number was typed into the remembered cell, priced by the
    // header's values; the chains it copies are appended to the .Z5F.
    // Nothing in read-only mode.
    zk::positions::Uebernahme uebernehmen(const zk::positions::GemerkteZelle& zelle);
    // Pricing values of the header.
    double ZuLo = 0, ZuSo = 0, Mwst = 0;
    qint16 pa = 0, Rund = 0, RabJN = 0, RabShow = 0;
    QString BasAnb;                 // an invoice's base quote
    qint16 standardRundung = 0;     // rounding of new calculations: two decimals
    bool summenAus = false;         // sums suspended while rows are filled
    zk::GlobaleVariablen globVars;  // a quote's global variables
    QList<BIBModul01::RabattGruppe> rabattGruppen;

    // The channels, for the later steps of editing.
    const zk::OffenerKanal& kopfKanal() const { return kopfDatei_; }
    zk::OffenerKanal& kettenKanal() { return z5f_; }
    const zk::OffenerKanal& artikelKanal() const { return zmp_; }
    const zk::OffenerKanal& preislistenKetten() const { return zmf_; }
    const zk::OffenerKanal& textIndex() const { return tbv_; }
    const zk::OffenerKanal& texte() const { return tbf_; }

private:
    bool kanaeleOeffnen();
    bool kopfLesen();
    void globaleVariablenLesen();
    void positionenLesen();
    bool ketteSchreiben(Gespeichert& ergebnis);
    Gespeichert kopfSchreiben(Anlass anlass);
    void eigeneSperreFreigeben();
    void kopfFehltMelden() const;
    bool eigeneSperre() const;

    zk::grid::GridModel& grid_;
    zk::grid::CellEditorPort& editor_;
    zk::positions::PositionSummen summen_;
    zk::positions::PositionenEingabe zellEingabe_;
    const modZk4_01::DokumentArtInfo* art_ = nullptr;
    std::optional<modZk4_01::DokumentKopf> kopf_;
    zk::grid::EditColumnTable eingabe_;
    Menues menues_;
    NurLesen nurLesen_ = NurLesen::Nein;
    bool geladen_ = false;
    bool sperreGenommen_ = false;  // the header carries this user's lock
    QList<qint32> posBloecke_;     // 0 .. 1000, element 1 the chain start
    QList<qint32> globBloecke_;    // 0 .. 31, element 1 the chain start
    zk::OffenerKanal kopfDatei_, z5f_, zmp_, zmf_, tbv_, tbf_;
    std::unique_ptr<zk::texts::TextbausteinDateien> textbausteine_;  // opened at the first text take-over
};
