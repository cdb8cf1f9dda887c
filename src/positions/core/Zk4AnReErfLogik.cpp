/*
 * Carries one document through the position editor: it opens the files, reads and locks the
 * header, fills the grid from the position chain, and writes everything back. oeffnen must succeed
 * before the grid is edited, and geladen_ marks that state for uebernehmen and schliessen. A save
 * writes the chains first and then the header that points to them. nurLesen_ holds the reason why
 * a document may not be saved, while sperreGenommen_ records whether this window still has a lock
 * to give back; the two are independent, so a read-only window can hold a lock.
 */
#include "positions/core/Zk4AnReErfLogik.h"

#include "documents/core/EditorKopfLesen.h"
#include "documents/core/KopfNachNummer.h"
#include "positions/core/PositionenBerechnung.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "documents/core/Positionen.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/Sperren.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/ZeilenTypen.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "texts/core/TextbausteinDateien.h"

namespace Zk4AnReErfLogikDetail {

using R = modZk4_01::KopfRolle;

// What the editor says per kind.
struct ArtTexte {
    qint16 aktion;
    const char* praefix;    // in front of the window caption
    const char* nrLabel;    // Lk(0)
    const char* titLabel;   // Lk(1)
    const char* adrLabel;   // Lk(2): whom the document goes to
    const char* fehltText;  // "Das Anbot ", ... (the header is gone)
};
// Kinds 1, 2, 3 and 6 are known. For any other pAktion TexteVon gives nullptr, and oeffnen then
// refuses before it touches a file.
constexpr ArtTexte kArtTexte[] = {
    {1, "Anbot ", "Anbotnummer", "Anbottitel", "Kunde", "Das Anbot "},
    {2, "Rechnung ", "Rechn.Nr.", "Rechnungtitel", "Kunde", "Die Rechnung "},
    {3, "Bestellung ", "Bestell.Nr.", "Bestellungstitel", "Lieferant", "Die Bestellung "},
    {6, "Auftrag ", "Auftrag Nr.", "Auftragtitel", "Kunde", "Der Auftrag "},
};

const ArtTexte* TexteVon(qint16 aktion) {
    for (const ArtTexte& t : kArtTexte)
        if (t.aktion == aktion) return &t;
    return nullptr;
}

// The position list takes at most the grid's rows; a longer chain opens read-only.
constexpr int kPositionen = PositionenSpalten::kZeilen;
// The lists handed to the chain routines count from 1, so there is one element more than there are
// variables.
constexpr int kGlobBloecke = zk::GlobaleVariablen::kAnzahl + 1;
// Variable lines pass between the two modules in a fixed width; the build stops if their widths
// differ.
static_assert(zk::GlobaleVariablen::kZeilenBreite == modZk4_01::kVariablenBreite);

QString Benutzer() { return zk::QPRTrim(zk::programIdentity().glUsr); }

QString OhneEndBlanks(QString text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

qint16 I16(const modZk4_01::DokumentKopf& k, const char* feld) { return k.i16(k.feld(feld)); }
double F64(const modZk4_01::DokumentKopf& k, const char* feld) { return k.f64(k.feld(feld)); }

}  // namespace Zk4AnReErfLogikDetail

Zk4AnReErfLogik::Zk4AnReErfLogik(zk::grid::GridModel& grid, zk::grid::CellEditorPort& editor)
    : grid_(grid),
      editor_(editor),
      summen_(grid),
      zellEingabe_(grid, editor, summen_),
      eingabe_(PositionenSpalten::EingabeTabelle()) {
    // The callbacks capture this and are kept by a member of the same object. They end with it,
    // but in a copied or moved editor they would still point to the old one.
    zellEingabe_.setUebernahme([this](const zk::positions::GemerkteZelle& z) { return uebernehmen(z); });
    zellEingabe_.setMengenFormel([this](int row, const QString& formel) {
        return zk::positions::MengenFormelUebernehmen(*this, grid_, row, formel);
    });
    zellEingabe_.setMengeErsetzen([this](int row, double alt, double neu) {
        return zk::positions::MengeUeberBerechnung(grid_, row, alt, neu);
    });
}

Zk4AnReErfLogik::~Zk4AnReErfLogik() = default;

QString Zk4AnReErfLogik::nummer() const { return kopf_ ? kopf_->text(modZk4_01::KopfRolle::Nr) : QString(); }

QString Zk4AnReErfLogik::kettenBuchstabe() const {
    return art_ ? QString::fromLatin1(art_->kette) : QString();
}

// Kind 2 gives "Rechnung bearbeiten"; an unknown kind leaves just "bearbeiten".
QString Zk4AnReErfLogik::fensterTitel() const {
    const auto* t = Zk4AnReErfLogikDetail::TexteVon(pAktion);
    return (t ? QString::fromUtf8(t->praefix) : QString()) + QStringLiteral("bearbeiten");
}

QString Zk4AnReErfLogik::kopfLabel(int index) const {
    namespace D = Zk4AnReErfLogikDetail;
    const auto* t = D::TexteVon(pAktion);
    // Without a header even the fixed labels stay empty, so the window shows no captions for a
    // document that is not there.
    if (!t || !kopf_) return {};
    switch (index) {
        case 0: return QString::fromUtf8(t->nrLabel);
        case 1: return QString::fromUtf8(t->titLabel);
        case 2: return QString::fromUtf8(t->adrLabel);
        case 4: return kopf_->text(D::R::Nr);
        case 5: return kopf_->text(D::R::Titel);
        case 6: return kopf_->text(D::R::KdNr);
        case 7: {
            // Day number 0 stands for no date and is shown as an empty text rather than converted.
            const qint32 tag = kopf_->i32(D::R::Datum);
            return tag == 0 ? QString() : BIBModul01::NumToDate(tag);
        }
        default: return {};
    }
}

bool Zk4AnReErfLogik::oeffnen(const std::function<void()>& layoutLaden) {
    namespace D = Zk4AnReErfLogikDetail;
    namespace S = PositionenSpalten;
    // Until the positions are in the grid geladen_ stays false: uebernehmen then does nothing and
    // schliessen does not save, so a partly filled grid cannot replace the chain.
    geladen_ = false;
    zellEingabe_.setGeladen(false);
    standardRundung = 0;
    const auto* texte = D::TexteVon(pAktion);
    art_ = texte ? modZk4_01::DokumentArtVon(pAktion) : nullptr;
    if (!art_) return false;
    if (!kanaeleOeffnen() || !kopfLesen()) {
        // Closes whatever kanaeleOeffnen managed to open before the failure.
        schliessen();
        return false;
    }
    // Waiting events are handled here, before the lock is taken. A handler that runs now finds
    // kopf_ set but geladen_ still false.
    QCoreApplication::processEvents();

    // The lock is not taken for a sent invoice under the invoicing law: such
    // an invoice is never edited again, and a lock would stay in it for good.
    const auto gesendet = [this] {
        return pAktion == modZk4_01::DokumentArt::Rechnung &&
               modZk4_01::RechnungslegungsgesetzEin(kopfDatei_.nr) &&
               Zk4AnReErfLogikDetail::I16(*kopf_, "VersFlag") == -1;
    };
    // The lambda looks at kopf_ each time it is called: here at the first read, and further down
    // at the header read again under the lock.
    if (gesendet()) {
        nurLesen_ = NurLesen::Gesendet;
    } else {
        GLTyp::AnbotKopf anbot;
        GLTyp::RechnungKopf rechnung;
        GLTyp::BestellungKopf bestellung;
        GLTyp::AuftragKopf auftrag;
        // Only the header of the current kind is filled, and sperre points to its lock field. It
        // is read again after KopfSperren, so it then shows the lock as that call left it.
        QString* sperre = nullptr;
        switch (pAktion) {
            case 1: anbot = GLTyp::AnbotKopf::fromBytes(kopf_->bytes()), sperre = &anbot.Lock; break;
            case 2: rechnung = GLTyp::RechnungKopf::fromBytes(kopf_->bytes()), sperre = &rechnung.Lock; break;
            case 3:
                bestellung = GLTyp::BestellungKopf::fromBytes(kopf_->bytes()), sperre = &bestellung.Lock;
                break;
            default: auftrag = GLTyp::AuftragKopf::fromBytes(kopf_->bytes()), sperre = &auftrag.Lock; break;
        }
        const qint16 antwort = modZk4_01::KopfSperren(QString::fromLatin1(art_->sperre), kopfDatei_.nr,
                                                      pCurrSaNr, anbot, rechnung, bestellung, auftrag);
        // From here on the header as read under the lock, found by its number:
        // what another desk saved since the read above (its positions too) is edited.
        QByteArray stand;
        switch (pAktion) {
            case 1: stand = anbot.toBytes(); break;
            case 2: stand = rechnung.toBytes(); break;
            case 3: stand = bestellung.toBytes(); break;
            default: stand = auftrag.toBytes(); break;
        }
        // The record keeps the length it had when first read; a shorter image is filled up with
        // zero bytes. This has to happen before emplace replaces the old header.
        stand.resize(kopf_->bytes().size(), '\0');
        kopf_.emplace(*art_, stand);
        kopf_->setText(D::R::Sperre, *sperre);
        if (antwort == -1) nurLesen_ = NurLesen::Gesperrt;
        // Whether the lock is ours is decided by the name in the header and not by the answer,
        // because this flag later decides whether a lock is given back.
        sperreGenommen_ = eigeneSperre();
        // Sent between the read and the lock: not edited, and the lock goes back at once.
        if (gesendet()) {
            nurLesen_ = NurLesen::Gesendet;
            if (sperreGenommen_) eigeneSperreFreigeben();
        }
    }

    posBloecke_ = QList<qint32>(D::kPositionen + 2, 0);
    // Element 1 is the first block of the chain. It comes from the header here, and kopfSchreiben
    // puts it back there after a save.
    posBloecke_[1] = kopf_->i32(D::R::Positionen);
    menues_ = {};
    if (pAktion == modZk4_01::DokumentArt::Anbot) {
        menues_.globVarsDefinieren = true;
        menues_.preiseSuchen = menues_.preiseAusListe = true;
        globaleVariablenLesen();
    } else if (pAktion == modZk4_01::DokumentArt::Rechnung) {
        BasAnb = kopf_->text(kopf_->feld("BasAnb"));
        menues_.basisanbot = menues_.preiseSuchen = true;
    }
    ZuLo = D::F64(*kopf_, "ZuLo");
    ZuSo = D::F64(*kopf_, "ZuSo");
    Mwst = kopf_->f64(D::R::Mwst);
    pa = D::I16(*kopf_, "pa");
    Rund = D::I16(*kopf_, "Rund");
    RabJN = D::I16(*kopf_, "RabJN");
    RabShow = D::I16(*kopf_, "RabShow");
    // This must follow the choice by kind, as it takes back what that granted: an offer with pa =
    // 1 keeps the definition of global variables but loses both price commands.
    if (pa > 0) menues_.preiseSuchen = menues_.preiseAusListe = false;

    S::Einrichten(grid_);
    // The layout is loaded between the basic set-up and the settings for the kind, so it finds
    // finished columns and the kind's settings have the last word.
    if (layoutLaden) layoutLaden();
    const bool ekAn =
        S::NachArtEinstellen(grid_, {pAktion, pa, zk::programModes().gInternModus, internVerwaltung});
    menues_.ekSpaltenMenue = pAktion == 1 || pAktion == 2;
    menues_.ekSpaltenAn = ekAn;

    positionenLesen();
    geladen_ = true;
    zellEingabe_.setTabelle(eingabe_);
    zellEingabe_.setPreisArt(pa);
    zellEingabe_.setGeladen(true);
    // Runs last because it needs the rows filled and formatted: it picks the rows to calculate by
    // their type cell.
    alleBetraegeRechnen();
    return true;
}

// Stops at the first file that fails and leaves the earlier ones open; oeffnen closes them through
// schliessen. Without a price list its two channels are not opened and no discount groups are
// loaded.
bool Zk4AnReErfLogik::kanaeleOeffnen() {
    const zk::CurrentProject& p = zk::currentProject();
    if (!p.gPreisliste.isEmpty()) {
        if (!zk::pricelist::PaarDateiOeffnen(zmp_, p.gPreisliste + QStringLiteral(".ZMP"), 102) ||
            !zk::pricelist::PaarDateiOeffnen(zmf_, p.gPreisliste + QStringLiteral(".ZMF"), 200))
            return false;
        BIBModul01::RabattGruppenLaden(rabattGruppen, zmp_.nr, zmf_.nr, zmf_.letzter);
    }
    if (!kopfDatei_.oeffnen(p.gProjekt + QString::fromLatin1(art_->endung), 100) ||
        !z5f_.oeffnen(p.gProjekt + QStringLiteral(".Z5F"), 201))
        return false;
    // A library that was never made (no directory, or an empty one) is an
    // empty library: the document opens without text modules.
    const QString texte = zk::folderSettings().gTextbausteinPf;
    const QFileInfo verzeichnis(texte + QStringLiteral(".TBV"));
    if (!texte.isEmpty() && verzeichnis.isFile() && verzeichnis.size() > 0) {
        // Once the directory has contents, both files are required: a text file that cannot be
        // opened makes the whole document fail to open.
        if (!tbv_.oeffnen(texte + QStringLiteral(".TBV"), 102) ||
            !tbf_.oeffnen(texte + QStringLiteral(".TBF"), 202))
            return false;
    }
    return true;
}

bool Zk4AnReErfLogik::kopfLesen() {
    return modZk4_01::EditorKopfLesen(*art_, kopfDatei_.nr, pCurrSaNr, pNummer, kopf_);
}

void Zk4AnReErfLogik::globaleVariablenLesen() {
    namespace D = Zk4AnReErfLogikDetail;
    globBloecke_ = QList<qint32>(D::kGlobBloecke + 1, 0);
    globBloecke_[1] = kopf_->i32(D::R::Variablen);
    QStringList zeilen(D::kGlobBloecke);
    qint16 anzahl = 0;
    // A damaged chain is reported by the read; what was read is shown.
    (void)modZk4_01::VariablenLesenSchreiben(modZk4_01::PositionenModus::Lesen, z5f_.nr, z5f_.letzter, zeilen,
                                             globBloecke_, anzahl);
    globVars = zk::GlobaleVariablen::AusZeilen(zeilen, anzahl);
}

void Zk4AnReErfLogik::positionenLesen() {
    namespace D = Zk4AnReErfLogikDetail;
    QList<GLTyp::PosSatz> positionen(D::kPositionen + 1);
    qint16 anzahl = 0;
    const modZk4_01::PositionenErgebnis ergebnis =
        modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen, kettenBuchstabe(), nummer(),
                                            z5f_.nr, z5f_.letzter, positionen, posBloecke_, anzahl);
    grid_.setRedraw(false);
    for (int i = 1; i <= anzahl; ++i) {
        // The row is filled before it is formatted, since the formatting reads the type from the
        // grid. The record is moved out of the list and must not be used afterwards.
        PositionenZeilen::ZeileFuellen(grid_, i, std::move(positionen[i]));
        zk::positions::ZeileFormatieren(grid_, i, false);  // while reading: the contents stay
    }
    grid_.setRedraw(true);
    if (ergebnis.unvollstaendig(anzahl)) {
        // A save would cut the chain to what the grid holds: the document stays as it is.
        nurLesen_ = NurLesen::Unvollstaendig;
        zk::Interaction::current().messageBox(
            {zk::Txt(28200)
                 .replace(QStringLiteral("{1}"), QString::number(ergebnis.inKette))
                 .replace(QStringLiteral("{2}"), QString::number(D::kPositionen)),
             QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
    }
}

bool Zk4AnReErfLogik::kopfNeuLesen() {
    namespace D = Zk4AnReErfLogikDetail;
    if (!kopf_) return false;
    // The search works on a copy of the record number, so a failed read leaves both pCurrSaNr and
    // kopf_ as they were. A successful one replaces the header but not the grid or the pricing
    // values taken from the old header.
    qint32 satzNr = pCurrSaNr;
    std::optional<modZk4_01::DokumentKopf> neu;
    if (KopfNachNummer::Lesen(*art_, kopfDatei_.nr, satzNr,
                              BIBModul01::PadRight(nummer(), art_->rolle(D::R::Nr)->width),
                              neu) != KopfNachNummer::Ergebnis::Ok)
        return false;
    pCurrSaNr = satzNr;
    kopf_ = std::move(neu);
    // An invoice the print dialog marked as sent is not changed any more.
    if (pAktion == modZk4_01::DokumentArt::Rechnung && nurLesen_ == NurLesen::Nein &&
        modZk4_01::RechnungslegungsgesetzEin(kopfDatei_.nr) && D::I16(*kopf_, "VersFlag") == -1)
        nurLesen_ = NurLesen::NachDruck;
    return true;
}

void Zk4AnReErfLogik::nurLesenSetzen(NurLesen grund) {
    // Passing Nein changes nothing, so a reason once set cannot be withdrawn through this method.
    if (grund != NurLesen::Nein) nurLesen_ = grund;
}

bool Zk4AnReErfLogik::eigeneSperre() const {
    // Without a user name no lock counts as ours; otherwise an empty name would match the empty
    // lock field of an unlocked header.
    const QString ich = Zk4AnReErfLogikDetail::Benutzer();
    return kopf_ && !ich.isEmpty() && zk::QPRTrim(kopf_->text(modZk4_01::KopfRolle::Sperre)) == ich;
}

Zk4AnReErfLogik::Gespeichert Zk4AnReErfLogik::speichern(Anlass anlass) {
    if (!kopf_) return Gespeichert::Fehler;
    if (nurLesen()) {
        // A window that became read-only while it held its lock gives the lock back.
        if (anlass == Anlass::Schliessen && sperreGenommen_) eigeneSperreFreigeben();
        return Gespeichert::NurLesen;
    }
    Gespeichert ergebnis = Gespeichert::Ja;
    // If a chain cannot be written, the header in the file is not touched and keeps its former
    // pointers.
    if (!ketteSchreiben(ergebnis)) {
        // kopfSchreiben, which normally removes the lock at closing, is not reached on this path,
        // so the lock is given back here.
        if (anlass == Anlass::Schliessen && sperreGenommen_) eigeneSperreFreigeben();
        return ergebnis;
    }
    return kopfSchreiben(anlass);
}

bool Zk4AnReErfLogik::ketteSchreiben(Gespeichert& ergebnis) {
    namespace D = Zk4AnReErfLogikDetail;
    // Rows are written up to the last used one with their numbers kept: if that is row 5, elements
    // 1 to 5 are filled, including any empty rows between them.
    const int n = PositionenZeilen::LetzteBenutzteZeile(grid_);
    QList<GLTyp::PosSatz> positionen(D::kPositionen + 1);
    for (int zeile = 1; zeile <= n; ++zeile)
        positionen[zeile] = PositionenZeilen::PositionAusZeile(grid_, zeile);
    qint16 anzahl = qint16(n);
    if (!modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, kettenBuchstabe(),
                                             nummer(), z5f_.nr, z5f_.letzter, positionen, posBloecke_, anzahl)
             .ok) {
        ergebnis = Gespeichert::Fehler;
        return false;
    }
    if (pAktion == modZk4_01::DokumentArt::Anbot) {
        QStringList zeilen = globVars.Zeilen();
        // Element 0 carries no variable, so a list of four elements counts as three lines.
        qint16 g = qint16(zeilen.size() - 1);
        if (globBloecke_.size() < 2) globBloecke_ = QList<qint32>(D::kGlobBloecke + 1, 0);
        if (!modZk4_01::VariablenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, z5f_.nr, z5f_.letzter,
                                                zeilen, globBloecke_, g)) {
            ergebnis = Gespeichert::Fehler;
            return false;
        }
        // With no variables left, the header must not go on pointing to a chain, so its pointer
        // becomes 0.
        if (g <= 0) globBloecke_[1] = 0;
    }
    return true;
}

Zk4AnReErfLogik::Gespeichert Zk4AnReErfLogik::kopfSchreiben(Anlass anlass) {
    namespace D = Zk4AnReErfLogikDetail;
    // value(1) gives 0 for a list that is too short. That is the case for the variables of kinds
    // other than an offer, whose list is not filled.
    const qint32 ptrPos = posBloecke_.value(1);
    const qint32 ptrGlob = globBloecke_.value(1);
    const bool anbot = pAktion == modZk4_01::DokumentArt::Anbot;
    // The same pointers go into the header in memory and, below, into the record in the file, so
    // that later reads of kopf_ agree with what was saved.
    kopf_->setI32(D::R::Positionen, ptrPos);
    if (anbot) kopf_->setI32(D::R::Variablen, ptrGlob);
    // The lock: kept while the window stays open, removed at closing.
    QString sperre = kopf_->text(D::R::Sperre);
    if (anlass == Anlass::Schliessen) modZk4_01::EigeneSperreLoeschen(sperre);
    kopf_->setText(D::R::Sperre, sperre);

    // Only the fields the editor writes change: the header as it stands in the file keeps the rest.
    switch (
        KopfNachNummer::Aendern(*art_, kopfDatei_.nr, pCurrSaNr, nummer(), [&](modZk4_01::DokumentKopf& neu) {
            neu.setI32(D::R::Positionen, ptrPos);
            if (anbot) neu.setI32(D::R::Variablen, ptrGlob);
            // The lock is worked out from the text on disk: closing takes only our own entry out
            // of it, a save in between writes back a lock this window took, and without one the
            // text on disk stays unchanged.
            QString aufDisk = neu.text(D::R::Sperre);
            if (anlass == Anlass::Schliessen)
                modZk4_01::EigeneSperreLoeschen(aufDisk);
            else if (sperreGenommen_)
                aufDisk = sperre;
            neu.setText(D::R::Sperre, aufDisk);
            return true;
        })) {
        case KopfNachNummer::Ergebnis::Ok:
            // The lock went with this write, so nothing is left for a later release.
            if (anlass == Anlass::Schliessen) sperreGenommen_ = false;
            return Gespeichert::Ja;
        case KopfNachNummer::Ergebnis::Fehlt: kopfFehltMelden(); return Gespeichert::KopfFehlt;
        case KopfNachNummer::Ergebnis::Gesperrt:
        case KopfNachNummer::Ergebnis::Fehler: break;
    }
    return Gespeichert::Fehler;
}

void Zk4AnReErfLogik::eigeneSperreFreigeben() {
    // If the removal fails the flag stays set. A window whose lock could not be returned in
    // oeffnen therefore tries once more at closing.
    if (KopfNachNummer::EigeneSperreEntfernen(*art_, kopfDatei_.nr, pCurrSaNr, nummer()) ==
        KopfNachNummer::Ergebnis::Ok)
        sperreGenommen_ = false;
}

void Zk4AnReErfLogik::kopfFehltMelden() const {
    const auto* t = Zk4AnReErfLogikDetail::TexteVon(pAktion);
    const QString text = QString::fromUtf8(t->fehltText) + QStringLiteral("mit der Nummer ´") +
                         Zk4AnReErfLogikDetail::OhneEndBlanks(nummer()) +
                         QStringLiteral("´ ist nicht mehr vorhanden !\n\n") +
                         QStringLiteral("Die vorgenommenen Änderungen können nicht gespeichert werden !");
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
}

Zk4AnReErfLogik::Gespeichert Zk4AnReErfLogik::schliessen() {
    // The save needs the channels and so comes before they are closed. If loading never finished,
    // or the document was closed already, nothing is written and the result is NurLesen.
    const Gespeichert ergebnis = kopf_ && geladen_ ? speichern(Anlass::Schliessen) : Gespeichert::NurLesen;
    geladen_ = false;
    zellEingabe_.setGeladen(false);
    // The text library is let go before its channels are closed below.
    textbausteine_.reset();
    for (zk::OffenerKanal* k : {&kopfDatei_, &z5f_, &zmp_, &zmf_, &tbv_, &tbf_}) k->schliessen();
    return ergebnis;
}

void Zk4AnReErfLogik::alleBetraegeRechnen() {
    namespace S = PositionenSpalten;
    namespace P = zk::positions;
    const int n = PositionenZeilen::LetzteBenutzteZeile(grid_);
    grid_.setRedraw(false);
    for (int r = 1; r <= n; ++r) {
        // Only article and Zusatz rows get an amount of their own. The sums follow after the loop,
        // so they are built from fresh amounts.
        const QString typ = grid_.text(S::Typ, r).trimmed();
        if (typ.isEmpty() || typ == P::ZeilenTyp::Zusatz) P::ZeilenBetrag(grid_, r);
    }
    summen_.neuRechnen();
    grid_.setRedraw(true);
}

zk::positions::Uebernahme Zk4AnReErfLogik::uebernehmen(const zk::positions::GemerkteZelle& zelle) {
    namespace P = zk::positions;
    if (!geladen_ || nurLesen() || zelle.col != PositionenSpalten::ArtNr) return P::Uebernahme::Keine;
    // The library, when the project has one (its channels were opened with the document).
    if (!textbausteine_ && tbv_.nr > 0)
        textbausteine_ =
            std::make_unique<zk::texts::TextbausteinDateien>(zk::texts::TextbausteinDateien::Zugriff::Lesen);
    // Filled anew for each take-over, so the current end of the .Z5F is passed on and not one from
    // before an earlier copy.
    P::UebernahmeDateien dateien;
    dateien.zmpKanal = zmp_.nr;
    dateien.zmfKanal = zmf_.nr;
    dateien.zmfHoechster = zmf_.letzter;
    dateien.rabattGruppen = rabattGruppen;
    dateien.textbausteine = textbausteine_ && textbausteine_->offen() ? textbausteine_.get() : nullptr;
    dateien.z5fKanal = z5f_.nr;
    dateien.z5fHoechster = z5f_.letzter;
    P::ArtikelUebernahme uebernahme(grid_, dateien, summen_);
    // The values are matched by position with the fields of Kalkulation. The last three share one
    // type there, so swapping them would compile and quietly change the price.
    uebernahme.setKalkulation({ZuLo, ZuSo, Rund, RabJN, RabShow});
    uebernahme.setAktion(pAktion);
    const P::Uebernahme ergebnis = uebernahme.uebernehmen(zelle);
    // The copies grew the .Z5F: the save appends after them.
    z5f_.letzter = dateien.z5fHoechster;
    return ergebnis;
}
