/*
 * Loads one delivery note, its header and its chain of lines, into the grid and writes the grid's
 * rows back to the project files. oeffnen opens the channels, then reads the header and only then
 * the lines, because the header holds the chain start that the block list needs. From then on the
 * grid is the working copy, and speichern rebuilds the records from it. schliessen saves a fully
 * loaded note, closes the channels and also cleans up after a failed oeffnen.
 */
#include "deliverynotes/core/Zk4LiefErfLogik.h"

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "deliverynotes/core/LiefSpalten.h"
#include "deliverynotes/core/LiefZeilen.h"
#include "deliverynotes/core/LiefZeilenTypen.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/EditorKopfLesen.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/Positionen.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "texts/core/TextbausteinDateien.h"

namespace Zk4LiefErfLogikDetail {

using R = modZk4_01::KopfRolle;

const modZk4_01::DokumentArtInfo& Art() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein);
}

constexpr int kBloecke = 1000;  // the lines chain's block list: entries 1 .. 1000

// Stored numbers are padded at the end: "4711      " becomes "4711". Leading blanks stay.
QString OhneEndBlanks(QString text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

}  // namespace Zk4LiefErfLogikDetail

Zk4LiefErfLogik::Zk4LiefErfLogik(zk::grid::GridModel& grid, zk::grid::CellEditorPort& editor)
    : grid_(grid), editor_(editor), tabelle_(LiefSpalten::EingabeTabelle()) {}

Zk4LiefErfLogik::~Zk4LiefErfLogik() = default;

QString Zk4LiefErfLogik::nummer() const { return kopf_ ? kopf_->text(modZk4_01::KopfRolle::Nr) : QString(); }

int Zk4LiefErfLogik::letzteZeile() const { return LiefZeilen::LetzteZeile(grid_); }

// An index outside 6 to 11, or a call before the header is read, gives an empty string. A day
// number of 0 means no date and is shown empty instead of being converted.
QString Zk4LiefErfLogik::kopfWert(int index) const {
    if (!kopf_) return {};
    switch (index) {
        case 6: return kopf_->text(kopf_->feld("Nr"));
        case 7: {
            const qint32 tag = kopf_->i32(kopf_->feld("Dat"));
            return tag == 0 ? QString() : BIBModul01::NumToDate(tag);
        }
        case 8: return kopf_->text(kopf_->feld("AKdNr"));
        case 9: return kopf_->text(kopf_->feld("EKdNr"));
        case 10: return kopf_->text(kopf_->feld("Vers"));
        case 11: return kopf_->text(kopf_->feld("Bearb"));
        default: return {};
    }
}

bool Zk4LiefErfLogik::oeffnen(const std::function<void()>& layoutLaden) {
    // Cleared first so that the schliessen of a failed opening only closes the channels. With the
    // flag still set it would save a grid that was not filled from this note.
    geladen_ = false;
    if (!kanaeleOeffnen() || !kopfLesen()) {
        schliessen();
        return false;
    }
    // 1000 entries plus 2 give the indexes 0 to 1001. Entry 1 must hold the header's chain start
    // before zeilenLesen runs, since the reading gets the chain through this list.
    bloecke_ = QList<qint32>(Zk4LiefErfLogikDetail::kBloecke + 2, 0);
    bloecke_[1] = kopf_->i32(modZk4_01::KopfRolle::Positionen);
    LiefSpalten::Einrichten(grid_);
    if (layoutLaden) layoutLaden();
    LiefSpalten::Einstellen(grid_, internModus);
    zeilenLesen();
    geladen_ = true;
    return true;
}

// Stops at the first failure and leaves the channels opened so far as they are; oeffnen closes
// them through schliessen. The price list and the text modules are skipped when no name is set,
// while the project's own two files must open.
bool Zk4LiefErfLogik::kanaeleOeffnen() {
    const zk::CurrentProject& p = zk::currentProject();
    // A missing price list or library leaves its look-ups without a file.
    if (!p.gPreisliste.isEmpty() &&
        (!zk::pricelist::PaarDateiOeffnen(zmp_, p.gPreisliste + QStringLiteral(".ZMP"), 102) ||
         !zk::pricelist::PaarDateiOeffnen(zmf_, p.gPreisliste + QStringLiteral(".ZMF"), 200)))
        return false;
    if (!z5l_.oeffnen(p.gProjekt + QStringLiteral(".Z5L"), 100) ||
        !z5f_.oeffnen(p.gProjekt + QStringLiteral(".Z5F"), 200))
        return false;
    const QString texte = zk::folderSettings().gTextbausteinPf;
    if (!texte.isEmpty() && (!tbv_.oeffnen(texte + QStringLiteral(".TBV"), 100) ||
                             !tbf_.oeffnen(texte + QStringLiteral(".TBF"), 200)))
        return false;
    return true;
}

bool Zk4LiefErfLogik::kopfLesen() {
    return modZk4_01::EditorKopfLesen(Zk4LiefErfLogikDetail::Art(), z5l_.nr, pCurrSaNr, pNummer, kopf_);
}

void Zk4LiefErfLogik::zeilenLesen() {
    // One list for the reading and every save: the editor's lines take a large block of memory.
    positionen_ = QList<GLTyp::PosSatz>(LiefSpalten::kZeilen + 1);
    QList<GLTyp::PosSatz>& positionen = positionen_;
    qint16 anzahl = 0;
    // A damaged chain was reported by the storage layer; what was read is shown.
    modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen, QStringLiteral("L"), nummer(),
                                        z5f_.nr, z5f_.letzter, positionen, bloecke_, anzahl);
    grid_.setRedraw(false);
    for (int i = 1; i <= anzahl; ++i) {
        // The move leaves the list entry without dependable contents, so after loading the lines
        // must be taken from the grid, not from positionen_.
        LiefZeilen::ZeileFuellen(grid_, i, std::move(positionen[i]));  // rewritten from the grid on saving
        LiefZeilenTypen::ZeilenTypSetzen(grid_, i, false);             // while loading: the contents stay
    }
    grid_.setRedraw(true);
}

// The chain is written first and the header second, because the start block is known only once the
// chain stands. When the header step fails, the new chain has therefore already been written.
Zk4LiefErfLogik::Gespeichert Zk4LiefErfLogik::speichern() {
    namespace D = Zk4LiefErfLogikDetail;
    if (!kopf_) return Gespeichert::Fehler;
    const int n = LiefZeilen::LetzteZeile(grid_);
    if (positionen_.size() < LiefSpalten::kZeilen + 1) positionen_.resize(LiefSpalten::kZeilen + 1);
    QList<GLTyp::PosSatz>& positionen = positionen_;
    for (int zeile = 1; zeile <= n; ++zeile) positionen[zeile] = LiefZeilen::PositionAusZeile(grid_, zeile);
    qint16 anzahl = qint16(n);
    if (bloecke_.size() < D::kBloecke + 2) bloecke_.resize(D::kBloecke + 2, 0);
    if (!modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, QStringLiteral("L"),
                                             nummer(), z5f_.nr, z5f_.letzter, positionen, bloecke_, anzahl)
             .ok)
        return Gespeichert::Fehler;
    // Without rows there is no chain to point to, so the header gets 0 whatever the list still
    // holds.
    if (n == 0) bloecke_[1] = 0;
    const qint32 ptrPos = bloecke_.value(1);

    // Only the chain start changes: every other field stays as the file holds it.
    switch (
        KopfNachNummer::Aendern(D::Art(), z5l_.nr, pCurrSaNr, nummer(), [&](modZk4_01::DokumentKopf& neu) {
            // When the chain still starts at the same block, say 57 before and after, the header
            // has nothing to change.
            if (neu.i32(D::R::Positionen) == ptrPos) return false;
            neu.setI32(D::R::Positionen, ptrPos);
            return true;
        })) {
        // The header in memory takes the new start only after the file has it, so a failed save
        // leaves the old value here.
        case KopfNachNummer::Ergebnis::Ok: kopf_->setI32(D::R::Positionen, ptrPos); return Gespeichert::Ja;
        case KopfNachNummer::Ergebnis::Fehlt: kopfFehltMelden(); return Gespeichert::KopfFehlt;
        // A locked header counts as a failed save; the caller cannot tell the two apart.
        case KopfNachNummer::Ergebnis::Gesperrt:
        case KopfNachNummer::Ergebnis::Fehler: break;
    }
    return Gespeichert::Fehler;
}

void Zk4LiefErfLogik::kopfFehltMelden() const {
    const QString text = QStringLiteral("Der Lieferschein mit der Nummer ´") +
                         Zk4LiefErfLogikDetail::OhneEndBlanks(nummer()) +
                         QStringLiteral("´ ist nicht mehr vorhanden !\n\n") +
                         QStringLiteral("Die vorgenommenen Änderungen können nicht gespeichert werden !");
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
}

Zk4LiefErfLogik::Gespeichert Zk4LiefErfLogik::schliessen() {
    // Both conditions matter: without a header there is no number to save under, and without
    // geladen_ the grid may be empty or half filled. Clearing the flag afterwards makes a second
    // call close only and return Ja.
    const Gespeichert ergebnis = kopf_ && geladen_ ? speichern() : Gespeichert::Ja;
    geladen_ = false;
    textbausteine_.reset();
    // The channels are closed whatever the save came to.
    for (zk::OffenerKanal* k : {&z5l_, &z5f_, &zmp_, &zmf_, &tbv_, &tbf_}) k->schliessen();
    return ergebnis;
}

// Created on first use and kept until schliessen, even when its files did not open; later calls
// then return null without another try. This object keeps ownership, so the pointer must not be
// used after schliessen.
zk::texts::TextbausteinDateien* Zk4LiefErfLogik::textbausteine() {
    if (!textbausteine_ && tbv_.nr > 0)
        textbausteine_ =
            std::make_unique<zk::texts::TextbausteinDateien>(zk::texts::TextbausteinDateien::Zugriff::Lesen);
    return textbausteine_ && textbausteine_->offen() ? textbausteine_.get() : nullptr;
}
