/*
 * Fills a row of the position grid after its article number has changed. uebernehmen decides by
 * the cell and the row's type whether nothing happens, a text module is taken over or an article
 * is read from the price list. Both ways copy the long text into the z5f file through
 * langtextSchreiben and keep the start of the new chain in the row's PtrTx column. An article that
 * is not found clears the number, while a module that is not found leaves the row as it is.
 */
#include "positions/core/ArtikelUebernahme.h"

#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyedFile.h"
#include "positions/core/PositionSpalten.h"
#include "pricelist/core/PreislisteDatei.h"
#include "texts/core/TextbausteinDateien.h"

namespace zk::positions {

namespace ArtikelUebernahmeDetail {

constexpr qint16 kLangtextBreite = 135;  // line width of a position's long text
const QString kLangtextArt = QStringLiteral("t");
const QString kLangtextSchluessel = QString(14, u' ');
constexpr qint16 kFuellZeichen = 32;

}  // namespace ArtikelUebernahmeDetail

// zelle holds the cell and its text from before the edit; the grid already holds the new text.
Uebernahme ArtikelUebernahme::uebernehmen(const GemerkteZelle& zelle) {
    if (zelle.col != Spalte::ArtNr || zelle.row < 1 || zelle.row > grid_.maxRows()) return Uebernahme::Keine;
    const QString nr = grid_.text(Spalte::ArtNr, zelle.row);
    // Without this an unchanged number would fetch the article again and overwrite prices edited
    // in the row. Blanks at the ends do not count: "A100 " equals "A100".
    if (nr.trimmed() == zelle.text.trimmed()) return Uebernahme::Keine;
    const QString t = grid_.text(Spalte::Typ, zelle.row).trimmed();
    if (t == ZeilenTyp::Gruppe || t == ZeilenTyp::Zusatz || t == ZeilenTyp::Umbruch ||
        t == ZeilenTyp::SummeBegonnen)
        return Uebernahme::Keine;
    if (t == ZeilenTyp::Text) return textbausteinUebernehmen(zelle.row, nr);
    return artikelUebernehmen(zelle.row, nr);
}

Uebernahme ArtikelUebernahme::artikelUebernehmen(int row, const QString& nr) {
    namespace D = ArtikelUebernahmeDetail;
    namespace P = zk::pricelist;
    // An empty number finds nothing; the file is not asked.
    qint32 recNo = 0;
    bool found = false;
    if (!nr.trimmed().isEmpty() && dateien_.zmpKanal > 0) {
        QString key = nr;
        qint32 last = 0;
        // found counts only if the seek itself succeeded; a failed call is treated like an unknown
        // number.
        if (!BIBModul01::DB_Seek(key, last, P::kZmpKeyKind, dateien_.zmpKanal, recNo, found)) found = false;
    }
    GLTyp::PLSatz s;
    if (!found || !P::ArtikelLesen(dateien_.zmpKanal, recNo, s)) {
        grid_.setText(Spalte::ArtNr, row, QString());
        return Uebernahme::NichtGefunden;
    }

    const ArtikelPreis preis = PreisFinden(s.Lo, s.So, s.RGr, dateien_.rabattGruppen, kalkulation_);

    // Stays 0 for an article without a long text and is written to the row all the same, so the
    // row does not keep the text of its former article.
    qint32 langtext = 0;
    if (s.PtrTx > 1) {
        QList<qint32> bloecke(kArtikelZeilen + 2, 0);
        // Slot 1 carries the first block of the chain: filled in for reading here, read back after
        // writing in langtextSchreiben.
        bloecke[1] = s.PtrTx;
        QString text;
        qint16 kanal = dateien_.zmfKanal;
        // A damaged chain is reported by the storage layer; what was read is copied.
        if (!zk::ShowMessages(
                BIBModul01::DB_TextLines(1, P::kTextZeile, QStringLiteral("T"), P::KettenSchluessel(s.ArtNr),
                                         kanal, dateien_.zmfHoechster, bloecke, text, D::kFuellZeichen)))
            BIBModul01::Trace1(QStringLiteral("ArtikelUebernahme"),
                               QStringLiteral("long text of article {1} read incompletely"), s.ArtNr, 2);
        // The row needs a copy of its own, because the article's block numbers apply to the zmf
        // file and not to z5f.
        langtext = langtextSchreiben(text, kArtikelZeilen);
    }

    const QString wp = grid_.text(Spalte::Wp, row).trimmed();
    // Quantity and Wp come from the row, not from the article, so what was entered there survives
    // a change of article.
    const double menge = ZellWert(grid_, Spalte::Menge, row);
    grid_.setText(Spalte::ArtBez, row, s.ArtBez);
    grid_.setText(Spalte::EH, row, s.EH);
    grid_.setText(Spalte::Lohn, row, ZellZahl(preis.lohn));
    grid_.setText(Spalte::Sonstiges, row, ZellZahl(preis.sonst));
    grid_.setText(Spalte::Preis, row, ZellZahl(preis.preis));
    grid_.setText(Spalte::Rabatt, row, ZellZahl(preis.rabatt));
    grid_.setText(Spalte::PtrTx, row, ZellZahl(langtext));
    grid_.setText(Spalte::EKPreis, row, ZellZahl(s.EKPreis));
    // Tax group and Art are filled in for invoices only; for other actions these columns are left
    // untouched.
    if (aktion_ == Aktion::Rechnung) {
        grid_.setText(Spalte::UstGr, row, ZellZahl(s.UstGr));
        grid_.setText(Spalte::Art, row, s.Art);
    }
    // Has to run before neuRechnen, so that the totals take in the row's new amount.
    ZeilenBetrag(grid_, row, wp, menge, preis.preis, preis.rabatt, s.EKPreis);
    summen_.neuRechnen();
    grid_.setText(Spalte::WGr, row, ZellZahl(s.WGr));
    grid_.setText(Spalte::KoA, row, ZellZahl(s.KoA));
    return Uebernahme::Artikel;
}

Uebernahme ArtikelUebernahme::textbausteinUebernehmen(int row, const QString& nr) {
    texts::TextbausteinDateien* tb = dateien_.textbausteine;
    if (!tb || !tb->offen() || nr.trimmed().isEmpty()) return Uebernahme::NichtGefunden;
    const qint32 recNo = tb->suchen(nr);
    // Record numbers below 2 count as not found, and a record that cannot be read ends the same
    // way.
    const std::optional<GLTyp::TBVSatz> satz = recNo >= 2 ? tb->satz(recNo) : std::nullopt;
    if (!satz) return Uebernahme::NichtGefunden;
    grid_.setText(Spalte::ArtBez, row, satz->Bez);
    // A module without a text changes only the description; the row's long text remains.
    if (satz->TxPtr > 1) {
        QString text;
        if (!tb->textLesen(*satz, text))
            BIBModul01::Trace1(QStringLiteral("ArtikelUebernahme"),
                               QStringLiteral("text of module {1} read incompletely"), satz->Nr, 2);
        const qint32 kopf = langtextSchreiben(text, kTextbausteinZeilen);
        // A refused or failed write leaves the row's long text as it was.
        if (kopf > 0) grid_.setText(Spalte::PtrTx, row, ZellZahl(kopf));
    }
    return Uebernahme::Textbaustein;
}

// Writes the text as a new chain of at most the given number of lines and returns its first block,
// or 0 if z5f is not open or the write fails. Callers treat 0 differently: an article row stores
// it, a module row keeps its old value.
qint32 ArtikelUebernahme::langtextSchreiben(QString text, int zeilen) {
    namespace D = ArtikelUebernahmeDetail;
    if (dateien_.z5fKanal <= 0) return 0;
    // All zeros, so no existing chain is named and the text of another row is not written over.
    QList<qint32> bloecke(zeilen + 2, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, D::kLangtextBreite, D::kLangtextArt,
                                                   D::kLangtextSchluessel, dateien_.z5fKanal,
                                                   dateien_.z5fHoechster, bloecke, text, D::kFuellZeichen)))
        return 0;
    return bloecke.at(1) > 0 ? bloecke.at(1) : 0;
}

}  // namespace zk::positions
