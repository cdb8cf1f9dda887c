/*
 * Carries out the editor's commands on the active row: create, copy and delete articles, edit
 * their texts and calculations, and undo or redo a cell. Grid row r stands for record r + 1 of the
 * .ZMP, and the record count in the logic object has to follow each insertion and deletion. Texts
 * and calculations are chains in the .ZMF whose start is kept in a pointer column. They are
 * therefore written first, then pointer and mark go into the grid, and finally the row is stored.
 * The undo recorder is optional and is told about inserted and deleted rows.
 */
#include "pricelist/core/Zk4PreiseListeBefehle.h"

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelDelete.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4PreiseListeBefehleDetail {

// The most lines a text of an article may have (the block list holds 1001).
constexpr int kTextBloecke = 1001;

}  // namespace Zk4PreiseListeBefehleDetail

QString Zk4PreiseListeBefehle::AnlegenVorschlag(const QString& aktuell, const QString& naechste) {
    // Without a following article there is no suggestion.
    if (naechste.isEmpty()) return {};
    const QString vorschlag = zk::Sequence(aktuell);
    // The suggestion has to fit strictly before the next number. If the successor of 100 is 101,
    // it is offered when 105 follows, but not when 101 itself follows.
    return vorschlag < naechste ? vorschlag : QString();
}

QString Zk4PreiseListeBefehle::anlegenVorschlag() const {
    const int row = logik_.grid().activeRow();
    GLTyp::PLSatz satz;
    if (!zk::pricelist::ArtikelLesen(logik_.zmpKanal(), row + 1, satz)) return {};
    QString naechste;
    GLTyp::PLSatz danach;
    // Asks for the next record only if there is one: with 10 records, row 9 is record 10 and has
    // no successor.
    if (row + 1 < logik_.zmpInd() && zk::pricelist::ArtikelLesen(logik_.zmpKanal(), row + 2, danach))
        naechste = danach.ArtNr.trimmed();
    return AnlegenVorschlag(satz.ArtNr.trimmed(), naechste);
}

QString Zk4PreiseListeBefehle::kopierenVorschlag() const {
    GLTyp::PLSatz satz;
    if (!zk::pricelist::ArtikelLesen(logik_.zmpKanal(), logik_.grid().activeRow() + 1, satz)) return {};
    // Unlike the suggestion for a new article, this one is not compared with the number that
    // follows.
    return zk::Sequence(satz.ArtNr.trimmed());
}

bool Zk4PreiseListeBefehle::einfuegen(QString& nr, qint32& satzNr) {
    // Trimmed in place, so the caller gets back the number as it was passed to the file.
    nr = nr.trimmed();
    if (nr.isEmpty()) return false;
    qint16 kanal = logik_.zmpKanal();
    const qint32 vorher = logik_.zmpInd();
    qint32 last = vorher;
    bool eingefuegt = false;
    satzNr = 0;
    // Through the editor's channel: DB_InsertKey takes a channel open for writing.
    zk::ShowMessages(BIBModul01::DB_InsertKey(zk::storage::ChannelTable::current().path(kanal), nr,
                                              zk::pricelist::kZmpKeyKind, kanal, last, satzNr, eingefuegt));
    // Three signs must agree: the insertion is reported, the record lies behind the header, and
    // the record count has grown.
    if (!eingefuegt || satzNr < 2 || last <= vorher) return false;
    // The new count has to be known before the callers add the grid row and read its record.
    logik_.setZmpInd(last);
    return true;
}

void Zk4PreiseListeBefehle::zeileEinfuegen(qint32 satzNr) {
    zk::grid::GridModel& g = logik_.grid();
    // Record 5, for example, becomes row 4; the rows from there on move down by one, as the
    // records did.
    const int row = satzNr - 1;
    g.insertRows(row, 1);
    if (logik_.zeilenHoehe() > 0) g.setRowHeightTwips(row, logik_.zeilenHoehe());
    // Cleared before the read, so that the freshly loaded row does not count as edited.
    logik_.setZeileGeaendert(false);
    logik_.ArtikelZeileLesen(row);
    g.setActiveCell(Zk4PreiseListeLogik::ArtBez, row);
    g.setCurrentCell(Zk4PreiseListeLogik::ArtBez, row);
    // The last argument gives the direction, 1 for an inserted row here and -1 for a deleted one
    // in loeschen.
    if (undo_) undo_->SSReUnDoInsDelRow(row, row, 1);
}

bool Zk4PreiseListeBefehle::anlegen(QString& nr) {
    namespace D = Zk4PreiseListeBefehleDetail;
    qint32 satzNr = 0;
    if (!einfuegen(nr, satzNr)) return false;
    zeileEinfuegen(satzNr);
    return true;
}

bool Zk4PreiseListeBefehle::kopieren(QString& nr) {
    namespace D = Zk4PreiseListeBefehleDetail;
    GLTyp::PLSatz quelle;
    const qint32 quellNr = logik_.grid().activeRow() + 1;
    // The source is read before the insertion, because a new number sorting ahead of it moves it
    // to another record.
    if (!zk::pricelist::ArtikelLesen(logik_.zmpKanal(), quellNr, quelle)) return false;
    qint32 satzNr = 0;
    if (!einfuegen(nr, satzNr)) return false;
    // Takes over all fields of the source, including its chain starts; these are replaced below so
    // that the two articles do not share chains.
    GLTyp::PLSatz neu = quelle;
    neu.ArtNr = nr;
    const QString quellSchluessel = zk::pricelist::KettenSchluessel(quelle.ArtNr.trimmed());
    const QString zielSchluessel = zk::pricelist::KettenSchluessel(nr);
    qint16 zmf = logik_.zmfKanal();
    bool ok = true;
    const auto kopie = [&](qint32& kopf, const char* art) {
        QString a = QString::fromLatin1(art);
        qint16 quellKanal = zmf;
        // Taken anew for each chain, as the copy made before may have raised the highest block of
        // the .ZMF.
        qint32 quellHoechster = logik_.zmfLetzter();
        if (!zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(
                kopf, zk::pricelist::kTextZeile, a, D::kTextBloecke - 1, quellSchluessel, quellKanal,
                quellHoechster, zielSchluessel, zmf, logik_.zmfLetzter())))
            ok = false;
    };
    kopie(neu.PtrTx, "T");
    kopie(neu.PtrAnm, "A");
    kopie(neu.PtrHbLo, "L");
    kopie(neu.PtrHbSo, "S");
    // A chain that could not be copied does not stop the command: the article is already inserted,
    // so this is only traced and the record is still written.
    if (!ok)
        BIBModul01::Trace1(QStringLiteral("Zk4PreiseListe"), QStringLiteral("chains of {1} not all copied"),
                           nr, 1);
    // The new record stands blank in the file already: the copy replaces it.
    qint32 pruef = satzNr;
    const QByteArray bytes = neu.toBytes();
    // The number expected in the record is cut from the new record's own bytes, so the write is
    // tied to the article just inserted and not merely to a position.
    if (!BIBModul01::DB_SatzSchreibenGeprueft(
            logik_.zmpKanal(), pruef, bytes.mid(zk::pricelist::kArtNrOffset, zk::pricelist::kArtNrLaenge),
            zk::pricelist::kArtNrOffset, zk::pricelist::kArtNrLaenge, bytes))
        BIBModul01::Trace1(QStringLiteral("Zk4PreiseListe"), QStringLiteral("copy {1} not written"), nr, 1);
    // The row is filled from the file and not from `neu`, so after a refused write it shows what
    // is really stored.
    zeileEinfuegen(satzNr);
    return true;
}

bool Zk4PreiseListeBefehle::loeschen() {
    zk::grid::GridModel& g = logik_.grid();
    const int row = g.activeRow();
    // Also refuses the empty row that remains once the last article is gone: only the header is
    // left then, and row 1 would be record 2 of 1.
    if (row < 1 || row + 1 > logik_.zmpInd()) return false;
    qint32 satzNr = row + 1;
    qint32 last = 0;
    if (!BIBModul01::DB_DeleteOnChannel(logik_.zmpKanal(), satzNr, last)) return false;
    // The lower count is set before the grid changes, and the edit flag is dropped because its row
    // no longer exists.
    logik_.setZmpInd(last);
    logik_.setZeileGeaendert(false);
    if (g.maxRows() > 1) {
        g.deleteRows(row, 1);
    } else {
        // The only article: one empty row stays, belonging to no record.
        g.clearBlock({-1, 1, -1, 1});
    }
    if (undo_) undo_->SSReUnDoInsDelRow(row, row, -1);
    // The following article moves up into the same row. After deleting row 10 of 10 the selection
    // goes to row 9.
    const int aktiv = std::min(row, g.maxRows());
    g.setActiveCell(g.activeCol(), aktiv);
    g.setCurrentCell(g.activeCol(), aktiv);
    logik_.ZeilenNachladen(0);
    return true;
}

QString Zk4PreiseListeBefehle::textLesen(const QString& art) const {
    namespace D = Zk4PreiseListeBefehleDetail;
    zk::grid::GridModel& g = logik_.grid();
    const int row = g.activeRow();
    // Any kind other than "T" is handled as the note.
    const int spalte = art == u"T" ? Zk4PreiseListeLogik::PtrTx : Zk4PreiseListeLogik::PtrAnm;
    QList<qint32> bloecke(D::kTextBloecke, 0);
    bloecke[1] = static_cast<qint32>(g.value(spalte, row));
    // No chain start in the grid means no text, and the .ZMF is not touched.
    if (bloecke[1] <= 0) return {};
    QString text;
    qint16 kanal = logik_.zmfKanal();
    zk::ShowMessages(BIBModul01::DB_TextLines(
        1, zk::pricelist::kTextZeile, art,
        zk::pricelist::KettenSchluessel(g.text(Zk4PreiseListeLogik::ArtNr, row).trimmed()), kanal,
        logik_.zmfLetzter(), bloecke, text, 32));
    return text;
}

bool Zk4PreiseListeBefehle::textSpeichern(const QString& art, QString text) {
    namespace D = Zk4PreiseListeBefehleDetail;
    zk::grid::GridModel& g = logik_.grid();
    const int row = g.activeRow();
    const int spalte = art == u"T" ? Zk4PreiseListeLogik::PtrTx : Zk4PreiseListeLogik::PtrAnm;
    const int marke = art == u"T" ? Zk4PreiseListeLogik::HatTx : Zk4PreiseListeLogik::HatAnm;
    QList<qint32> bloecke(D::kTextBloecke, 0);
    // The old chain start goes in through element 1, and the same element is read after the call
    // as the start to store; 0 means that no chain is left.
    bloecke[1] = static_cast<qint32>(g.value(spalte, row));
    qint16 kanal = logik_.zmfKanal();
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(
            2, zk::pricelist::kTextZeile, art,
            zk::pricelist::KettenSchluessel(g.text(Zk4PreiseListeLogik::ArtNr, row).trimmed()), kanal,
            logik_.zmfLetzter(), bloecke, text, 32)) ||
        bloecke[1] < 0)
        return false;  // refused: the article keeps its text, chain start and indicator
    // Pointer and mark change together and only after the chain was written, so a refused text
    // leaves the row as it was.
    g.setText(spalte, row, bloecke[1] > 0 ? QString::number(bloecke[1]) : QString());
    g.setText(marke, row, bloecke[1] > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    logik_.setZeileGeaendert(true);
    return logik_.ArtikelZeileSchreiben(row);
}

namespace Zk4PreiseListeBefehleDetail {

constexpr qint16 kBerechnungZeilen = 50;

struct Rechnung {
    int zeiger;  // grid column of the chain start
    int marke;   // grid column of the mark
    int preis;   // the price it computes
};
// Everything except "L" is taken as the calculation of the other price.
Rechnung RechnungVon(const QString& art) {
    using L = Zk4PreiseListeLogik;
    return art == u"L" ? Rechnung{L::PtrHbLo, L::HatHbLo, L::Lo} : Rechnung{L::PtrHbSo, L::HatHbSo, L::So};
}

}  // namespace Zk4PreiseListeBefehleDetail

QByteArrayList Zk4PreiseListeBefehle::berechnungLesen(const QString& art) const {
    namespace D = Zk4PreiseListeBefehleDetail;
    zk::grid::GridModel& g = logik_.grid();
    const int row = g.activeRow();
    // Lines count from 1, so one more element is needed for the unused place 0.
    QStringList zeilen(D::kBerechnungZeilen + 1);
    QList<qint32> bloecke(D::kBerechnungZeilen + 2, 0);
    bloecke[1] = static_cast<qint32>(g.value(D::RechnungVon(art).zeiger, row));
    qint16 anzahl = D::kBerechnungZeilen;
    qint16 kanal = logik_.zmfKanal();
    // The result keeps an empty element 0 as well, so an article without a calculation yields a
    // list of one element, not an empty one.
    QByteArrayList out{QByteArray()};
    if (bloecke[1] <= 1) return out;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(
            BIBModul01::FolgedatenModus::Lesen, QString(), zk::pricelist::kTextZeile, art,
            zk::pricelist::KettenSchluessel(g.text(Zk4PreiseListeLogik::ArtNr, row).trimmed()), kanal,
            logik_.zmfLetzter(), zeilen, bloecke, anzahl)))
        return out;
    // Bounded by the count the read returned and by the list itself.
    for (int i = 1; i <= anzahl && i < zeilen.size(); ++i) out << zk::ToAnsi(zeilen[i]);
    return out;
}

bool Zk4PreiseListeBefehle::berechnungSpeichern(const QString& art, QByteArrayList zeilen, qint16 anzahl,
                                                bool uebernehmen, double ergebnis) {
    namespace D = Zk4PreiseListeBefehleDetail;
    zk::grid::GridModel& g = logik_.grid();
    const int row = g.activeRow();
    const D::Rechnung r = D::RechnungVon(art);
    QStringList z{QString()};
    // Takes the smaller of `anzahl` and what the list holds: 5 announced lines in a list of 4
    // elements give 3, since element 0 is not a line.
    for (int i = 1; i <= anzahl && i < zeilen.size(); ++i) z << zk::FromAnsi(zeilen[i]);
    // The count passed on is taken from the lines really collected.
    qint16 n = static_cast<qint16>(z.size() - 1);
    QList<qint32> bloecke(D::kBerechnungZeilen + 2, 0);
    bloecke[1] = static_cast<qint32>(g.value(r.zeiger, row));
    qint16 kanal = logik_.zmfKanal();
    if (!BIBModul01::DB_Folgedaten(
            BIBModul01::FolgedatenModus::Schreiben, QString(), zk::pricelist::kTextZeile, art,
            zk::pricelist::KettenSchluessel(g.text(Zk4PreiseListeLogik::ArtNr, row).trimmed()), kanal,
            logik_.zmfLetzter(), z, bloecke, n))
        return false;
    g.setText(r.zeiger, row, bloecke[1] > 0 ? QString::number(bloecke[1]) : QString());
    g.setText(r.marke, row, bloecke[1] > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    logik_.setZeileGeaendert(true);
    if (uebernehmen) {
        // The computed price enters the cell only on request. ZelleGeaendert must come after
        // setText, so that it works on the new value, and before the row is written.
        g.setText(r.preis, row, InputMaskRules::FormatZahl(ergebnis, zk::currentProject().gFmtPreisLeer));
        logik_.ZelleGeaendert(r.preis, row);
    }
    return logik_.ArtikelZeileSchreiben(row);
}

bool Zk4PreiseListeBefehle::zellAenderung(bool wiederholen, QString& wert) {
    if (!undo_) return false;
    zk::grid::GridModel& grid = logik_.grid();
    QString art;
    qint32 col = 0, row = 0;
    QVariant v;
    const bool genommen = wiederholen ? undo_->SSReDo(art, col, row, v) : undo_->SSUnDo(art, col, row, v);
    // Recorded positions are checked against the present grid, which may have fewer rows than when
    // the change was recorded.
    if (!genommen || col < 1 || col > grid.maxCols() || row < 1 || row > grid.maxRows()) return false;
    wert = v.toString();
    grid.setText(col, row, wert);
    grid.setActiveCell(col, row);
    grid.setCurrentCell(col, row);
    // A restored value goes through the same change handling as a price taken over from a
    // calculation, and the row is stored right away.
    logik_.ZelleGeaendert(col, row);
    logik_.ArtikelZeileSchreiben(row);
    return true;
}
