// The statistics collection over the marked rows of a document list.
#include "statistics/core/StatistikSammlung.h"

#include <QList>

#include <algorithm>

#include <map>
#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Progress.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "documents/core/RechnungKundenDaten.h"
#include "documents/core/Sperren.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "statistics/core/StatistikArten.h"

namespace zk::statistics {

namespace {

// Byte offsets of the header fields the collection reads, per kind.
struct KopfLayout {
    // An offset of -1 marks a field the kind does not have. laufen tests `zweiter` and `bit`
    // before using them; `ptrKd` is used without a test, because kundenDaten runs for invoices
    // only.
    int kdNr, dat, ptrPos, lock, zweiter = -1, bit = -1, ptrKd = -1;
};

// `feld` must name an entry of Kopf::kFields, since the result of the search is dereferenced
// directly.
template <class Kopf>
int Off(const char* feld) {
    return GLTyp::FindField(Kopf::kFields, feld)->offset;
}

// The values are positional, in the member order of KopfLayout, so a new member belongs at the end
// or in every list here. Any letter other than R, B and G gets the layout of AnbotKopf.
KopfLayout LayoutVon(const QString& buchstabe) {
    if (buchstabe == u'R')
        return {Off<GLTyp::RechnungKopf>("KdNr"),   Off<GLTyp::RechnungKopf>("Dat"),
                Off<GLTyp::RechnungKopf>("PtrPos"), Off<GLTyp::RechnungKopf>("Lock"),
                Off<GLTyp::RechnungKopf>("LKdNr"),  Off<GLTyp::RechnungKopf>("Bit"),
                Off<GLTyp::RechnungKopf>("PtrKd")};
    // This kind has a second match code but no cancel bit, so its documents never count as
    // cancelled.
    if (buchstabe == u'B')
        return {Off<GLTyp::BestellungKopf>("KdNr"), Off<GLTyp::BestellungKopf>("Dat"),
                Off<GLTyp::BestellungKopf>("PtrPos"), Off<GLTyp::BestellungKopf>("Lock"),
                Off<GLTyp::BestellungKopf>("LKdNr")};
    if (buchstabe == u'G')
        return {Off<GLTyp::AuftragKopf>("KdNr"), Off<GLTyp::AuftragKopf>("Dat"),
                Off<GLTyp::AuftragKopf>("PtrPos"), Off<GLTyp::AuftragKopf>("Lock")};
    return {Off<GLTyp::AnbotKopf>("KdNr"), Off<GLTyp::AnbotKopf>("Dat"), Off<GLTyp::AnbotKopf>("PtrPos"),
            Off<GLTyp::AnbotKopf>("Lock")};
}

QString KopfText(const QByteArray& b, int von, int breite) { return zk::FromAnsi(b.mid(von, breite)); }

// A line a damaged chain left empty: no position was read there.
bool LeereZeile(const GLTyp::PosSatz& p) {
    // Only a line made up entirely of zero characters counts as empty; blanks do not. laufen asks
    // this only after a load that reported failure.
    const QString z = modZk4_01::PositionZuZeile(p);
    return std::all_of(z.begin(), z.end(), [](QChar c) { return c.unicode() == 0; });
}

// The header file and continuation file of one project, open for the run.
class ProjektDateien {
public:
    // `schreiben` changes only the mode of the header file; the continuation file is opened the
    // same way in both cases. Either open may fail on its own, so each keeps its own flag and ok()
    // requires both.
    ProjektDateien(const QString& projekt, const StatistikArt& art, bool schreiben) {
        kopfPfad_ = projekt + art.endung;
        QString f = projekt + QStringLiteral(".Z5F");
        okKopf_ = BIBModul01::DB_Open(kopfPfad_, schreiben ? 100 : 102, kopf, letzter, kopfWarOffen_);
        okFolge_ = BIBModul01::DB_Open(f, 200, folge, hoechster, folgeWarOffen_);
    }
    // Closes only what was really opened, so a pair of which just one file opened is cleaned up
    // too.
    ~ProjektDateien() {
        if (okFolge_) BIBModul01::DB_Close(folge, folgeWarOffen_);
        if (okKopf_) BIBModul01::DB_Close(kopf, kopfWarOffen_);
    }
    // A copy would close the same channels a second time.
    ProjektDateien(const ProjektDateien&) = delete;
    ProjektDateien& operator=(const ProjektDateien&) = delete;
    bool ok() const { return okKopf_ && okFolge_; }

    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;

private:
    QString kopfPfad_;
    bool okKopf_ = false, okFolge_ = false, kopfWarOffen_ = false, folgeWarOffen_ = false;
};

// The current price list's article file, for the assignment update.
class PreislistenDatei {
public:
    // With no price list set in the project nothing is opened, and ok() stays false.
    PreislistenDatei() {
        QString p = zk::currentProject().gPreisliste + QStringLiteral(".ZMP");
        ok_ = !zk::currentProject().gPreisliste.isEmpty() &&
              zk::pricelist::PaarDateiOeffnen(p, 102, kanal_, letzter_, warOffen_);
    }
    ~PreislistenDatei() {
        if (ok_) BIBModul01::DB_Close(kanal_, warOffen_);
    }
    PreislistenDatei(const PreislistenDatei&) = delete;
    PreislistenDatei& operator=(const PreislistenDatei&) = delete;
    bool ok() const { return ok_; }
    struct Gruppen {
        qint16 wGr = 0, koA = 0;
    };
    // The goods group and cost type of article `artNr`, none when the list
    // lacks it. Each article is read once a run.
    std::optional<Gruppen> gruppen(const QString& artNr) {
        // The cache uses the same 14 characters as the search. Articles that were not found are
        // remembered as well, so a missing article costs one search however many positions name
        // it.
        const QString key = artNr.left(14);
        const auto bekannt = gelesen_.find(key);
        if (bekannt != gelesen_.end()) return bekannt->second;
        return gelesen_[key] = lesen(key);
    }

private:
    // `key` is a copy, so nothing the search does to it can reach the cache key in gruppen(). A
    // failed search, no match and an unreadable record all end as "none".
    std::optional<Gruppen> lesen(QString key) {
        qint32 satz = 0;
        bool found = false;
        if (!BIBModul01::DB_Seek(key, letzter_, 102, kanal_, satz, found) || !found || satz < 1)
            return std::nullopt;
        QByteArray b;
        if (!zk::storage::GetRecord(kanal_, satz, b).ok()) return std::nullopt;
        const GLTyp::PLSatz a = GLTyp::PLSatz::fromBytes(b);
        return Gruppen{a.WGr, a.KoA};
    }

    qint16 kanal_ = 0;
    qint32 letzter_ = 0;
    bool warOffen_ = false, ok_ = false;
    std::map<QString, std::optional<Gruppen>> gelesen_;
};

// The state of one run. laufen drives it; the opened projects, the price list and the looked-up
// customers are kept between rows, so marked documents that share them do not open or search
// again. The files close when the object is destroyed.
class Sammlung {
public:
    Sammlung(zk::grid::GridModel& grid, StatistikAuftrag& a, StatistikArbeitsdatei& d,
             const StatistikArt& art)
        : grid_(grid), auftrag_(a), datei_(d), art_(art), layout_(LayoutVon(art.buchstabe)) {}

    StatistikErgebnis laufen();

private:
    ProjektDateien* dateienVon(const QString& projekt);
    qint32 satzVonZeile(int zeile, ProjektDateien& pd, const QString& nr);
    bool gesperrt(ProjektDateien& pd, qint32& satz, const QString& nr);
    void kundenDaten(ProjektDateien& pd, qint32& satz, const QString& nr, QByteArray& kopf);
    bool gruppeAktualisieren(GLTyp::PosSatz& p);
    // Customer data and positions of one invoice can both be refused; the number is still listed
    // only once.
    void unveraendert(const QString& nr) {
        if (!ergebnis_.unveraendert.contains(nr)) ergebnis_.unveraendert << nr;
    }
    // The document number fills the first 10 bytes of a header record; a checked change uses it to
    // make sure the record still belongs to this document.
    zk::storage::HeldKey schluessel(const QString& nr) const {
        return zk::storage::HeldKey{zk::ToAnsi(nr), 0, 10};
    }

    zk::grid::GridModel& grid_;
    StatistikAuftrag& auftrag_;
    StatistikArbeitsdatei& datei_;
    StatistikArt art_;
    KopfLayout layout_;
    std::map<QString, std::unique_ptr<ProjektDateien>> projekte_;
    std::unique_ptr<PreislistenDatei> preisliste_;
    std::unique_ptr<ADRV3Cls> adressen_;
    // The customer data of a match code, looked up once a run.
    struct KundenWerte {
        bool gefunden = false;
        QString kuka, seit;
    };
    std::map<QString, KundenWerte> kunden_;
    // Needs an opened `adressen_`. A match code without an address is remembered too, with
    // `gefunden` false. The reference stays valid while later customers are added, because map
    // entries do not move.
    const KundenWerte& kundeVon(const QString& match) {
        const auto bekannt = kunden_.find(match);
        if (bekannt != kunden_.end()) return bekannt->second;
        KundenWerte w;
        QString gesucht = match;
        qint32 adr = adressen_->SucheADR(gesucht);
        if (adr > 0) {
            adressen_->GetADR(adr);
            w = {true, adressen_->KuKa(), adressen_->KdSeit()};
        }
        return kunden_[match] = w;
    }
    QList<GLTyp::PosSatz> positionen_;
    StatistikErgebnis ergebnis_;
};

// Opens a project's files at its first marked row and keeps them for the later ones. Null means
// that one of the two files did not open.
ProjektDateien* Sammlung::dateienVon(const QString& projekt) {
    auto& p = projekte_[projekt];
    if (!p) p = std::make_unique<ProjektDateien>(projekt, art_, auftrag_.aktualisieren);
    return p->ok() ? p.get() : nullptr;
}

// Returns 0 when the key search finds no document; laufen skips any result below 6.
qint32 Sammlung::satzVonZeile(int zeile, ProjektDateien& pd, const QString& nr) {
    if (!art_.uebersicht || grid_.text(kSpalteSatzNr, zeile).trimmed().isEmpty())
        return modZk4_01::SatzNrVonZeile(grid_, zeile, pd.letzter, art_.schluessel, pd.kopf);
    qint32 satz = grid_.text(kSpalteSatzNr, zeile).trimmed().toInt();
    // The number in the grid may be outdated, so it counts only if that record still carries `nr`.
    // Text that is no number becomes 0 and leads to the key search as well.
    if (satz >= 6 && BIBModul01::DB_SatzNrPruefen(pd.kopf, satz, zk::ToAnsi(nr), 0, 10)) return satz;
    QString key = nr;
    bool found = false;
    satz = 0;
    if (!BIBModul01::DB_Seek(key, pd.letzter, art_.schluessel, pd.kopf, satz, found) || !found) return 0;
    return satz;
}

// True when the document may not be written now: write-protected, held by
// another user, or gone. `satz` follows the document.
bool Sammlung::gesperrt(ProjektDateien& pd, qint32& satz, const QString& nr) {
    // The record is read afresh, because the header laufen holds may be older than a lock set
    // since then.
    QByteArray b;
    if (!BIBModul01::DB_SatzNrPruefen(pd.kopf, satz, zk::ToAnsi(nr), 0, 10)) return true;
    if (!zk::storage::GetRecord(pd.kopf, satz, b).ok()) return true;
    return modZk4_01::SatzGesperrt(KopfText(b, layout_.lock, 6));
}

// Fills in only the values that are blank, from the address of the customer; what the invoice
// already has is kept. The invoice is named as unchanged only when reading or writing fails or it
// is locked, not when there is nothing to add.
void Sammlung::kundenDaten(ProjektDateien& pd, qint32& satz, const QString& nr, QByteArray& kopf) {
    qint32 start = zk::CVL(kopf.mid(layout_.ptrKd, 4));
    // Slot 0 is unused; the chain's first block stands at index 1. A start of 0 means the invoice
    // has no customer data yet, so nothing is read and the write below begins with a new chain.
    QList<qint32> bloecke{0, start};
    modZk4_01::KundenDatenWerte werte;
    if (start > 0 && !modZk4_01::RechnungKundenDaten(1, start, pd.folge, pd.hoechster, bloecke, werte)) {
        unveraendert(nr);
        return;
    }
    const bool kukaLeer = werte[1].toString().trimmed().isEmpty();
    const bool seitLeer = werte[2].toString().trimmed().isEmpty();
    if (!kukaLeer && !seitLeer) return;
    // The second match code goes first; the customer's own is used only when that is blank.
    QString match = KopfText(kopf, layout_.zweiter, 10).trimmed();
    if (match.isEmpty()) match = KopfText(kopf, layout_.kdNr, 10).trimmed();
    if (match.isEmpty() || !adressen_) return;
    const KundenWerte& kunde = kundeVon(match);
    if (!kunde.gefunden) return;
    if (kukaLeer) werte[1] = kunde.kuka;
    if (seitLeer) werte[2] = kunde.seit;
    // The address has nothing to offer either, so a write would change nothing.
    if (werte[1].toString().trimmed().isEmpty() && werte[2].toString().trimmed().isEmpty()) return;
    // Asked only now that there is something to write, so a locked invoice with complete data is
    // not reported.
    if (gesperrt(pd, satz, nr)) {
        unveraendert(nr);
        return;
    }
    // The write may change `start`; the old value shows afterwards whether the header has to
    // follow.
    const qint32 vorher = start;
    if (!modZk4_01::RechnungKundenDaten(2, start, pd.folge, pd.hoechster, bloecke, werte)) {
        unveraendert(nr);
        return;
    }
    if (start == vorher) return;
    // A new chain: only its start goes into the header, at the record that
    // still holds this invoice and is still free.
    const int feld = layout_.ptrKd, sperre = layout_.lock;
    // The lock is tested again on the very bytes about to be changed, since another user may have
    // taken the invoice after gesperrt() looked.
    const auto r = zk::storage::ChangeCheckedRecord(pd.kopf, satz, schluessel(nr), [&](QByteArray& rec) {
        if (modZk4_01::SatzGesperrt(KopfText(rec, sperre, 6))) return false;
        rec.replace(feld, 4, zk::MKL(start));
        return true;
    });
    // The header copy of the caller follows only a change that reached the file.
    if (r != zk::storage::CheckedChange::Written)
        unveraendert(nr);
    else
        kopf.replace(feld, 4, zk::MKL(start));
}

// Only values above 0 are taken over: with group 12 and cost type 0 in the price list, the
// position gets group 12 and keeps its own cost type. True means that a value was assigned, even
// if it equals the old one.
bool Sammlung::gruppeAktualisieren(GLTyp::PosSatz& p) {
    const auto a = preisliste_->gruppen(p.ArtNr);
    if (!a) return false;
    bool geaendert = false;
    if (a->wGr > 0) p.WGr = a->wGr, geaendert = true;
    if (a->koA > 0) p.KoA = a->koA, geaendert = true;
    return geaendert;
}

// Opens what the options need, turns each marked row into work records, saves updated documents
// back and sorts the file at the end. A document that cannot be found or read is skipped; a
// project that does not open or a failed append ends the run with `fehler` set.
StatistikErgebnis Sammlung::laufen() {
    const bool gruppen = auftrag_.modus != StatistikModus::Artikel;
    // Article records hold neither goods group nor cost type, so that mode does without the price
    // list. Failing here returns before the progress display starts and before the grid's row is
    // moved.
    if (auftrag_.aktualisieren && gruppen) {
        preisliste_ = std::make_unique<PreislistenDatei>();
        if (!preisliste_->ok()) {
            ergebnis_.ok = false;
            ergebnis_.fehler = zk::Txt(88000);
            return ergebnis_;
        }
    }
    // Customer data is completed in every mode, but for invoices only.
    if (auftrag_.aktualisieren && art_.buchstabe == u'R') {
        adressen_ = std::make_unique<ADRV3Cls>();
        if (!adressen_->OpenADR(102)) {
            ergebnis_.ok = false;
            ergebnis_.fehler = zk::Txt(88001);
            return ergebnis_;
        }
    }
    // One list for every document: a load fills positions 1 .. anzahl.
    positionen_.resize(1000);
    const int alteZeile = grid_.row();
    const int zeilen = grid_.maxRows();
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 0, zeilen, zk::Txt(88002));
    const QString aktuell = zk::currentProject().gProjekt;
    // A failure inside the position loop clears `ok` and thereby ends this loop too.
    for (int r = 1; r <= zeilen && ergebnis_.ok; ++r) {
        grid_.setRow(r);
        // A row that is marked but hidden does not count.
        if (!grid_.marked(r) || grid_.rowHidden(r)) continue;
        grid_.fillRow(r);  // a list that fills its rows as they come into view
        // Document keys are 10 characters wide, so "R1" is filled up with eight blanks before it
        // is compared.
        const QString nr = BIBModul01::PadRight(grid_.text(1, r).trimmed(), 10);
        QString projekt = art_.uebersicht ? grid_.text(kSpalteProjekt, r).trimmed() : QString();
        if (projekt.isEmpty()) projekt = aktuell;
        ProjektDateien* pd = dateienVon(projekt);
        if (!pd) {
            ergebnis_.ok = false;
            ergebnis_.fehler = zk::Txt(88003).arg(projekt + art_.endung);
            break;
        }
        qint32 satz = satzVonZeile(r, *pd, nr);
        if (satz < 6) continue;
        QByteArray kopf;
        if (!zk::storage::GetRecord(pd->kopf, satz, kopf).ok()) continue;
        // Counted before any position is looked at, so a cancelled or empty document is included.
        ++ergebnis_.dokumente;
        StatistikKopf k;
        // From here on the number comes from the record, not from the grid.
        k.nr = KopfText(kopf, 0, 10);
        k.kdNr = KopfText(kopf, layout_.kdNr, 10);
        k.dat = zk::CVL(kopf.mid(layout_.dat, 4));
        if (layout_.zweiter >= 0) k.zweiter = KopfText(kopf, layout_.zweiter, 10);
        const bool storniert = layout_.bit >= 0 && zk::GetBit(kopf.mid(layout_.bit, 2), 1);
        // `satz` and `kopf` are passed by reference: the record number may be corrected and the
        // header copy updated before the positions are handled.
        if (adressen_) kundenDaten(*pd, satz, k.nr, kopf);
        // Goes by grid rows, not documents: an unmarked row 10 reports nothing.
        if (r % 10 == 0)
            zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, r, 0, k.nr.trimmed());

        QList<GLTyp::PosSatz>& pos = positionen_;
        const qint32 start = zk::CVL(kopf.mid(layout_.ptrPos, 4));
        QList<qint32> bloecke{0, start};
        qint16 anzahl = 0;
        modZk4_01::PositionenErgebnis geladen;
        // Without a position chain `anzahl` stays 0, and the loop below does nothing.
        if (start > 0)
            geladen = modZk4_01::PositionenLesenSchreiben(1, art_.buchstabe, k.nr, pd->folge, pd->hoechster,
                                                          pos, bloecke, anzahl);
        bool geaendert = false;
        for (int i = 1; i <= anzahl; ++i) {
            GLTyp::PosSatz& p = pos[i];
            if (!PositionZaehlt(p, storniert)) continue;
            // After a partial load the lines that were read still count; only the empty ones are
            // left out.
            if (!geladen.ok && LeereZeile(p)) continue;
            QByteArray s;
            if (gruppen) {
                // The update comes before the record is built, so the statistics show the new
                // group even if saving the document is refused later.
                if (preisliste_ && gruppeAktualisieren(p)) geaendert = true;
                // A work file holds only one of the two assignments, chosen by the mode.
                const qint16 g = auftrag_.modus == StatistikModus::Warengruppen ? p.WGr : p.KoA;
                s = GruppenSatz(k, p, g, auftrag_.kundenZuerst);
            } else {
                s = ArtikelSatz(k, p);
            }
            // The break leaves only this document's positions; the test after the loop then
            // prevents a save.
            if (!datei_.anfuegen(s)) {
                ergebnis_.ok = false;
                ergebnis_.fehler = zk::Txt(88004).arg(datei_.fehler());
                break;
            }
        }
        if (!geaendert || !ergebnis_.ok) continue;
        // Saving back: never a document that did not load whole, nor one
        // protected or held by another user at this moment.
        if (!geladen.ok || geladen.unvollstaendig(anzahl) || gesperrt(*pd, satz, k.nr)) {
            unveraendert(k.nr);
            continue;
        }
        // `bloecke` still holds the chain from the load, and the write may replace its start.
        if (!modZk4_01::PositionenLesenSchreiben(2, art_.buchstabe, k.nr, pd->folge, pd->hoechster, pos,
                                                 bloecke, anzahl)
                 .ok) {
            unveraendert(k.nr);
            continue;
        }
        // When the chain now begins elsewhere, the header must point to the new block, or the next
        // load would follow the old one. Only these 4 bytes are replaced, so other header changes
        // made meanwhile survive.
        if (bloecke.value(1) != start) {
            const int feld = layout_.ptrPos;
            const qint32 neu = bloecke.value(1);
            const auto w =
                zk::storage::ChangeCheckedRecord(pd->kopf, satz, schluessel(k.nr), [&](QByteArray& rec) {
                    rec.replace(feld, 4, zk::MKL(neu));
                    return true;
                });
            if (w != zk::storage::CheckedChange::Written) unveraendert(k.nr);
        }
    }
    // Reached after a failure within the loop as well, so the row, the progress display and the
    // address file are put back in either case.
    grid_.setRow(alteZeile);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (adressen_) adressen_->CloseADR();
    // Only a complete collection is sorted. The key length depends on the mode, since the two
    // record layouts have their text field at different offsets.
    if (ergebnis_.ok && !datei_.sortieren(SchluesselLaenge(auftrag_.modus))) {
        ergebnis_.ok = false;
        ergebnis_.fehler = zk::Txt(88004).arg(datei_.fehler());
    }
    return ergebnis_;
}

}  // namespace

StatistikErgebnis StatistikErstellen(zk::grid::GridModel& grid, StatistikAuftrag& auftrag,
                                     StatistikArbeitsdatei& datei) {
    // An unknown code is refused before the grid or the work file is touched, and `auftrag.aktion`
    // keeps its value.
    const auto art = StatistikArtVonCode(auftrag.aktion);
    if (!art) {
        StatistikErgebnis e;
        e.ok = false;
        e.fehler = zk::Txt(88005).arg(auftrag.aktion);
        return e;
    }
    // Replaced by the letter for the caller's later steps, even if the work file turns out to be
    // unusable below.
    auftrag.aktion = art->buchstabe;
    if (!datei.ok()) {
        StatistikErgebnis e;
        e.ok = false;
        e.fehler = zk::Txt(88004).arg(datei.fehler());
        return e;
    }
    // The collection lives only for this statement, so the project files and the price list are
    // closed by the time the caller has the result.
    return Sammlung(grid, auftrag, datei, *art).laufen();
}

}  // namespace zk::statistics
