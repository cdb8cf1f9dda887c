/*
 * Keeps the chosen kind and the two open files of a search-table base, and reads, saves and
 * deletes entries through them. Oeffnen and ArtWaehlen have to come first: without an open .PST
 * and a kind, Fuellen returns no rows and saving or deleting fails. The kind's letter leads every
 * record key and also decides what the fourth column holds. Only group C in mode 2 uses the .PLT,
 * by way of felder_.
 */
#include "searchtables/core/SuchTab3Logik.h"

#include <cerrno>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StorageFailure.h"
#include "searchtables/core/SuchTabListe.h"

namespace SuchTab3LogikDetail {

constexpr int kTextWeg = 97500;  // the entry was deleted meanwhile
constexpr int kTitel = 780;

bool Modus2() { return zk::currentProject().gLVModus == 2; }

QString Rechts(const QString& s) { return zk::QPRTrim(s); }

}  // namespace SuchTab3LogikDetail

// All kinds start visible; SuchTabVisible takes single ones away.
SuchTab3Logik::SuchTab3Logik() { sichtbar_.fill(true); }

SuchTab3Logik::~SuchTab3Logik() { Schliessen(); }

// The array has one slot more than there are kinds, so the index counts from 1 and slot 0 is not
// used.
void SuchTab3Logik::SuchTabVisible(int index, bool wert) {
    if (index >= 1 && index <= SuchTabArten::kAnzahl) sichtbar_[static_cast<size_t>(index)] = wert;
}

bool SuchTab3Logik::Sichtbar(int index) const {
    return index >= 1 && index <= SuchTabArten::kAnzahl && sichtbar_[static_cast<size_t>(index)];
}

int SuchTab3Logik::ErsteSichtbare() const {
    for (int i = 1; i <= SuchTabArten::kAnzahl; ++i)
        if (Sichtbar(i)) return i;
    return 0;
}

// Sichtbar also checks the range, so artIndex_ is either 0 or a valid row. Art and Laenge rely on
// this when they index the table with artIndex_ - 1.
void SuchTab3Logik::ArtWaehlen(int index) { artIndex_ = Sichtbar(index) ? index : 0; }

QString SuchTab3Logik::Art() const {
    return HatArt() ? QString(SuchTabArten::Tabelle()[static_cast<size_t>(artIndex_ - 1)].buchstabe)
                    : QString();
}

qint16 SuchTab3Logik::Laenge() const {
    return HatArt() ? static_cast<qint16>(SuchTabArten::Tabelle()[static_cast<size_t>(artIndex_ - 1)].laenge)
                    : 0;
}

bool SuchTab3Logik::Spalte4Sichtbar() const {
    return Art() == u"L" || (Art() == u"C" && SuchTab3LogikDetail::Modus2());
}

// The header, mask and length return the period's values for every kind but C, so they mean
// something only while Spalte4Sichtbar is true.
int SuchTab3Logik::Spalte4Kopf() const { return Art() == u"C" ? 50565 : 49300; }
QString SuchTab3Logik::Spalte4Maske() const {
    return Art() == u"C" ? QStringLiteral("M") : QStringLiteral("Z");
}
int SuchTab3Logik::Spalte4Laenge() const { return Art() == u"C" ? BTCZusFelderCls::kNummerLaenge : 6; }

bool SuchTab3Logik::Oeffnen(const QString& basis) {
    // Closes a base that is still open, whose channel would otherwise be lost when pstKanal_ is
    // overwritten.
    Schliessen();
    pfade_ = SuchTabDatei::PfadeVon(basis);
    if (!BIBModul01::DB_Open(pfade_.pst, 100, pstKanal_, pstInd_, pstWarOffen_) || pstKanal_ < 1) {
        Schliessen();
        return false;
    }
    // The result does not depend on the .PLT. Without it the rows still load and save, because
    // Fuellen and ZeileSpeichern test plt_.kanal before they touch a chain.
    plt_.Oeffnen(pfade_.plt);
    return true;
}

void SuchTab3Logik::Schliessen() {
    plt_.Schliessen();
    // Hands back the flag that DB_Open set for this channel. The channel is zeroed afterwards, so
    // a second call does not close it again.
    if (pstKanal_ > 0) BIBModul01::DB_Close(pstKanal_, pstWarOffen_);
    pstKanal_ = 0;
    pstInd_ = 0;
}

void SuchTab3Logik::IndexAuffrischen() {
    qint32 letzter = 0;
    // When the header cannot be read, the old number stays.
    if (pstKanal_ > 0 && BIBModul01::DB_GetIndex(letzter, pstKanal_)) pstInd_ = letzter;
}

QList<SuchTab3Logik::Zeile> SuchTab3Logik::Fuellen() {
    namespace D = SuchTab3LogikDetail;
    QList<Zeile> zeilen;
    if (!HatArt() || pstKanal_ < 1) return zeilen;
    const QString art = Art();
    const bool c2 = art == u"C" && D::Modus2() && plt_.kanal > 0;
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(art, pstKanal_, pstInd_, von, bis);
    // When the kind has no entries, von stays 0 and the loop does not run; bis is included.
    for (qint32 n = von; von > 0 && n <= bis; ++n) {
        GLTyp::PSTSatz e;
        // An unreadable record or one of another letter is skipped and does not end the list.
        if (!SuchTabDatei::Lesen(pstKanal_, n, e) || e.Art.left(1) != art) continue;
        Zeile z{D::Rechts(e.Nr), D::Rechts(e.Bez), n, QString()};
        if (c2) {
            // A chain that cannot be read leaves the fourth value empty; the row is listed all the
            // same.
            qint32 zeiger = e.ZusFelderBlock;
            if (felder_.ReadBTCZuatzFelder(zeiger,
                                           BIBModul01::PadRight(e.Nr, SuchTabDatei::kZusatzSchluessel),
                                           plt_.kanal, plt_.letzter))
                z.wert4 = D::Rechts(felder_.A2063_Nummer());
        } else if (art == u"L") {
            z.wert4 = SuchTabDatei::DatumText(e);
        }
        zeilen << z;
    }
    return zeilen;
}

SuchTab3Logik::Gespeichert SuchTab3Logik::ZeileSpeichern(Zeile& zeile) {
    namespace D = SuchTab3LogikDetail;
    if (!HatArt() || pstKanal_ < 1) return Gespeichert::Fehler;
    const QString art = Art();
    // The key is the letter and the number padded to 10, 11 characters in all: number "AB12" of
    // kind C becomes "CAB12" and six blanks.
    const QString nr = zeile.nr.left(10).leftJustified(10, u' ');
    const zk::storage::HeldKey key{zk::ToAnsi(art + nr), 0, 11};
    // Returns the entry's current record number, or 0 both when the search fails and when nothing
    // is found.
    const auto seek = [this, art, nr]() -> qint32 {
        QString k = art + nr;
        qint32 letzter = 0, satz = 0;
        bool gefunden = false;
        return BIBModul01::DB_Seek(k, letzter, SuchTabDatei::kSchluesselArt, pstKanal_, satz, gefunden) &&
                       gefunden
                   ? satz
                   : 0;
    };
    const auto weg = [&] {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(D::kTextWeg), {zeile.nr}),
                   zk::MsgStyle::vbExclamation, zk::Txt(D::kTitel));
        return Gespeichert::Weg;
    };
    // The A 2063 number goes into the entry's chain first (no data lock may be
    // held around chain writes); the record then takes the chain's first block.
    qint32 zeiger = -1;
    if (art == u"C" && D::Modus2() && plt_.kanal > 0) {
        QByteArray puffer;
        // A copy, so that zeile.satz changes only through ChangeCheckedRecord below.
        qint32 satz = zeile.satz;
        switch (zk::storage::ReadCheckedRecord(pstKanal_, satz, key, puffer)) {
            case zk::storage::CheckedRead::Gone: return weg();
            case zk::storage::CheckedRead::Failed: return Gespeichert::Fehler;
            case zk::storage::CheckedRead::Found: break;
        }
        const GLTyp::PSTSatz e = GLTyp::PSTSatz::fromBytes(puffer);
        const QString relink = BIBModul01::PadRight(e.Nr, SuchTabDatei::kZusatzSchluessel);
        zeiger = e.ZusFelderBlock;
        // The write stores both fields, so the old name has to be read first or it would be lost
        // when only the number changes.
        if (!felder_.ReadBTCZuatzFelder(zeiger, relink, plt_.kanal, plt_.letzter)) return Gespeichert::Fehler;
        felder_.A2063_Nummer(zeile.wert4);
        if (!felder_.WriteBTCZuatzFelder(relink, zeiger, plt_.kanal, plt_.letzter))
            return Gespeichert::Fehler;
    }
    const QString bez = zeile.bez;
    const QString wert4 = zeile.wert4;
    // Works on the record's bytes as they are at the time of the change, so fields not set here
    // keep what another user may have written.
    const auto aendern = [&](QByteArray& puffer) {
        GLTyp::PSTSatz e = GLTyp::PSTSatz::fromBytes(puffer);
        e.Bez = bez.left(40).leftJustified(40, u' ');
        if (art == u"L") SuchTabDatei::DatumSetzen(e, wert4);
        if (zeiger >= 0) e.ZusFelderBlock = zeiger;
        puffer = e.toBytes();
        return true;
    };
    switch (zk::storage::ChangeCheckedRecord(pstKanal_, zeile.satz, key, aendern, seek)) {
        case zk::storage::CheckedChange::Written:
        case zk::storage::CheckedChange::Declined: return Gespeichert::Geschrieben;
        case zk::storage::CheckedChange::Gone: return weg();
        case zk::storage::CheckedChange::Failed: break;
    }
    // The record write reports nothing itself: the user learns of it here.
    (void)zk::storage::ReportFailure(zk::storage::IoStatus::failure(EIO), pfade_.pst);
    BIBModul01::Trace(QStringLiteral("SuchTab3Logik"),
                      QStringLiteral("Eintrag %1%2 nicht gespeichert").arg(art, zeile.nr), 2);
    return Gespeichert::Fehler;
}

bool SuchTab3Logik::Loeschen(const QString& nr) {
    if (!HatArt() || pstKanal_ < 1) return false;
    QString k = Art() + nr;
    qint32 letzter = 0, satz = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(k, letzter, SuchTabDatei::kSchluesselArt, pstKanal_, satz, gefunden) ||
        !gefunden)
        return false;
    QString pfad = pfade_.pst;
    const bool ok = BIBModul01::DB_Delete(pfad, satz);
    // The deletion goes by path and not through the open channel, so pstInd_ is read again;
    // Fuellen needs it to find the range of a kind.
    IndexAuffrischen();
    return ok;
}

// Passes the open channel on, so the result is usable only until Schliessen. The last record
// number is a copy: after an entry is added, IndexAuffrischen has to bring pstInd_ up to date.
SuchTabNeu3Logik SuchTab3Logik::NeuLogik() const {
    SuchTabNeu3Logik l;
    l.Art = Art();
    l.LngNr = Laenge();
    l.pSuchTabDatei = pfade_.pst;
    l.pPSTKan = pstKanal_;
    l.pPSTInd = pstInd_;
    return l;
}
