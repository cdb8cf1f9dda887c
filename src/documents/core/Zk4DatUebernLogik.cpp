/*
 * Copies documents of one kind from another project into the current one. ProjektAuswaehlen sets
 * the source's base path, ListeFuellen shows its headers in the grid, and BelegUebernehmen copies
 * the document of one row; AlleUebernehmen runs that for the rows in turn. The copy works on a
 * header held in memory: its chains are copied first and their new first blocks put into it, and
 * only then does it go into the target's header file. For invoices a callback can set billing
 * marks, covered by a journal entry written before the header goes in.
 */
#include "documents/core/Zk4DatUebernLogik.h"

#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/LeereErsteRechnung.h"
#include "documents/core/Positionen.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/VerrechnungsJournal.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"

namespace Zk4DatUebernLogikDetail {

using modZk4_01::DokumentArtInfo;
using modZk4_01::DokumentKette;
using modZk4_01::DokumentKopf;
using R = modZk4_01::KopfRolle;

// The kinds by pAktion 1 .. 4.
const DokumentArtInfo* ArtVon(qint32 aktion) {
    static constexpr qint16 kArten[] = {modZk4_01::DokumentArt::Anbot, modZk4_01::DokumentArt::Rechnung,
                                        modZk4_01::DokumentArt::Auftrag, modZk4_01::DokumentArt::Bestellung};
    // The range is tested before the index is formed. Callers take nullptr as an unknown action:
    // wort and endung then give an empty text, ListeFuellen an empty list, BelegUebernehmen an
    // error.
    return aktion >= 1 && aktion <= 4 ? modZk4_01::DokumentArtVon(kArten[aktion - 1]) : nullptr;
}

// The document number as a key: padded or cut to the width of the number field.
QString Nummer(const DokumentArtInfo& art, const QString& nr) {
    // Source and target numbers both pass through here, so that the seek, the header field and the
    // keyed chains work with one and the same padded form.
    return BIBModul01::PadRight(nr, art.rolle(R::Nr)->width);
}

// The four files of one take-over, closed when it ends.
struct Dateien {
    qint16 quellKopf = 0, quellFolge = 0, zielKopf = 0, zielFolge = 0;
    // Each flag goes to DB_Close together with its channel, so the destructor can run whichever of
    // the openings was reached.
    bool qkOffen = false, qfOffen = false, zkOffen = false, zfOffen = false;
    qint32 quellLetzter = 0, quellHoechster = 0, zielLetzter = 0, zielHoechster = 0;

    bool oeffnen(const QString& quelle, const QString& ziel, const QString& endung) {
        QString qk = quelle + endung, qf = quelle + QStringLiteral(".Z5F");
        QString zk_ = ziel + endung, zf = ziel + QStringLiteral(".Z5F");
        // The chain of && stops at the first file that fails to open; the files after it keep
        // channel 0 and a false flag.
        return BIBModul01::DB_Open(qk, 102, quellKopf, quellLetzter, qkOffen) &&
               BIBModul01::DB_Open(qf, 200, quellFolge, quellHoechster, qfOffen) &&
               BIBModul01::DB_Open(zk_, 100, zielKopf, zielLetzter, zkOffen) &&
               BIBModul01::DB_Open(zf, 200, zielFolge, zielHoechster, zfOffen);
    }
    ~Dateien() {
        BIBModul01::DB_Close(zielFolge, zfOffen);
        BIBModul01::DB_Close(zielKopf, zkOffen);
        BIBModul01::DB_Close(quellFolge, qfOffen);
        BIBModul01::DB_Close(quellKopf, qkOffen);
    }
};

constexpr long kQuelleFehltText = 26697;  // "Der Beleg ´{1}´ ist im Quellprojekt nicht mehr vorhanden …"

void Meldung(const char* text) {
    zk::Interaction::current().messageBox(
        {QString::fromUtf8(text), QStringLiteral("Achtung"), zk::MsgStyle::vbOKOnly});
}

// Copies one chain of the source document; false when the source was damaged or a write failed.
bool KetteKopieren(const DokumentKette& k, DokumentKopf& kopf, const QString& quellNr, const QString& zielNr,
                   Dateien& d) {
    // The value goes in as the source's first block and comes back as the target's. The header was
    // loaded from the source, so without the new value it would name a block of the wrong file.
    qint32 start = kopf.i32(k.feld);
    // Zero or less means the document has no such chain, which counts as success and leaves the
    // field as it is.
    if (start <= 0) return true;
    QString art = QString::fromLatin1(k.art);
    // A chain keyed by document number is read under the source's number and written under the
    // target's; the others get an empty key on both sides.
    const bool ok = zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(
        start, k.breite, art, k.zeilen, k.nrSchluessel ? quellNr : QString(), d.quellFolge, d.quellHoechster,
        k.nrSchluessel ? zielNr : QString(), d.zielFolge, d.zielHoechster));
    kopf.setI32(k.feld, start);
    return ok;
}

// The positions step: the positions with their long texts and calculations.
bool PositionenKopieren(const QString& buchstabe, DokumentKopf& kopf, const QString& quellNr,
                        const QString& zielNr, Dateien& d, QList<GLTyp::PosSatz>& positionen,
                        qint16& anzahl) {
    // Index 0 is unused, so this first attempt has room for 999 positions.
    positionen = QList<GLTyp::PosSatz>(1000);
    QList<qint32> bloecke{0, kopf.i32(R::Positionen)};
    modZk4_01::PositionenErgebnis e = modZk4_01::PositionenLesenSchreiben(
        1, buchstabe, quellNr, d.quellFolge, d.quellHoechster, positionen, bloecke, anzahl);
    if (e.ok && e.unvollstaendig(anzahl)) {
        // The first read tells how many positions the chain holds. For 1500 of them the second
        // attempt gets 1501 elements, indices 0 to 1500, and starts again at the header's first
        // block. If that read is incomplete too, the copy is given up rather than made with
        // positions missing.
        positionen = QList<GLTyp::PosSatz>(e.inKette + 1);
        bloecke = {0, kopf.i32(R::Positionen)};
        e = modZk4_01::PositionenLesenSchreiben(1, buchstabe, quellNr, d.quellFolge, d.quellHoechster,
                                                positionen, bloecke, anzahl);
    }
    if (!e.ok || e.unvollstaendig(anzahl)) return false;
    // Every position's long text, quantity and unit-price calculation, in one go.
    const QString t14(14, QLatin1Char(' '));
    const QString t = QStringLiteral("t"), m = QStringLiteral("m"), ep = QStringLiteral("p");
    std::vector<BIBModul01::KettenKopie> ketten;
    // Three chains per position. The max keeps a negative count from turning into a huge size_t.
    ketten.reserve(size_t(std::max<int>(anzahl, 0)) * 3);
    for (int i = 1; i <= anzahl; ++i) {
        GLTyp::PosSatz& p = positionen[i];
        // The entries hold addresses of fields inside `positionen`, so the list must not be
        // resized, shared or replaced until the copying below is done. Through them the new first
        // blocks reach the positions.
        ketten.push_back({&p.PtrTx, 135, t, 10000, t14, t14});
        ketten.push_back({&p.PtrMg, 149, m, 50, {}, {}});
        ketten.push_back({&p.PtrEp, 149, ep, 50, {}, {}});
    }
    if (!zk::ShowMessages(BIBModul01::DB_FolgedatenKopierenAlle(ketten, d.quellFolge, d.quellHoechster,
                                                                d.zielFolge, d.zielHoechster)))
        return false;
    // The positions are written after their texts and calculations because they carry the first
    // blocks of those chains. The list starts with block 0, no chain yet, and element 1 then holds
    // the first block of the one written.
    QList<qint32> neu{0, 0};
    if (!modZk4_01::PositionenLesenSchreiben(2, buchstabe, zielNr, d.zielFolge, d.zielHoechster, positionen,
                                             neu, anzahl)
             .ok)
        return false;
    // Without positions the field must become 0, as it still holds the source's block.
    kopf.setI32(R::Positionen, anzahl > 0 ? neu.at(1) : 0);
    return true;
}

// The day the invoice's modules are billed up to: the second date of its
// service-period text.
qint32 VerrechnetBis(const DokumentKopf& kopf, const QString& zielNr, Dateien& d) {
    // Reads the text from the target, so it must run after the chains are copied: only then does
    // PtrTxL name a block of the target's file.
    QList<qint32> bloecke(502, 0);
    bloecke[1] = kopf.i32(kopf.feld("PtrTxL"));
    QString text;
    zk::ShowMessages(BIBModul01::DB_TextLines(1, modZk4_01::kTextKettenBreite, QStringLiteral("l"), zielNr,
                                              d.zielFolge, d.zielHoechster, bloecke, text, 32));
    const int strich = text.indexOf(QLatin1String(" - "));
    // In "01.01.2024 - 31.12.2024" the separator is found at 10, and the ten characters from 13 on
    // are "31.12.2024". A text without a separator is taken to hold its one date from the third
    // character on.
    return BIBModul01::DateToNum(strich >= 0 ? text.mid(strich + 3, 10) : text.mid(2, 10));
}

// The billing marks of an invoice taken over, as its journal entry keeps
// them (VerrechnungsJournal.h): the customer and the day in the first line,
// then each position's article number and quantity.
struct Marken {
    QString kdNr;
    qint32 bis = 0;
    QList<GLTyp::PosSatz> positionen{GLTyp::PosSatz{}};  // from index 1
};

QByteArray MarkenBytes(const QString& kdNr, qint32 bis, const QList<GLTyp::PosSatz>& positionen,
                       qint16 anzahl) {
    // Customer "A1", day 5 and one article "X" with quantity 2 give "4131 5", a line feed and "58
    // 2". The hex form keeps blanks and line feeds inside the texts from being taken for
    // separators, and 17 significant digits bring a double back unchanged.
    QByteArray b = zk::ToAnsi(kdNr).toHex() + ' ' + QByteArray::number(bis);
    for (int i = 1; i <= anzahl && i < positionen.size(); ++i)
        b += '\n' + zk::ToAnsi(positionen.at(i).ArtNr).toHex() + ' ' +
             QByteArray::number(positionen.at(i).Mg, 'g', 17);
    return b;
}

// The inverse of MarkenBytes; a change of the form must be made in both, and journals left by
// earlier runs are still read here. value() yields an empty field where one is missing, which
// becomes an empty text or 0 instead of an access past the end.
Marken MarkenAus(const QByteArray& bytes) {
    Marken m;
    const QList<QByteArray> zeilen = bytes.split('\n');
    const QList<QByteArray> kopf = zeilen.value(0).split(' ');
    m.kdNr = zk::FromAnsi(QByteArray::fromHex(kopf.value(0)));
    m.bis = kopf.value(1).toInt();
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QList<QByteArray> f = zeilen[i].split(' ');
        GLTyp::PosSatz p;
        p.ArtNr = zk::FromAnsi(QByteArray::fromHex(f.value(0)));
        p.Mg = f.value(1).toDouble();
        // The list already holds its unused element 0, so the first position line lands at index
        // 1, as the billing callback gets it from PositionenKopieren too.
        m.positionen << p;
    }
    return m;
}

// The journals of the take-over's billing marks, beside the target's invoice file.
QString JournalStamm(const QString& zielDatei) { return zielDatei + QStringLiteral(".Liz"); }

// The date of the list: yyyy.mm.dd, empty for no valid date.
QString Datum(qint32 tag) {
    // "05.03.2024" becomes "2024.03.05", a form whose order as text is the order in time.
    const QString t = BIBModul01::NumToDate(tag);
    if (t.trimmed().size() != 10) return {};
    return t.mid(6, 4) + u'.' + t.mid(3, 2) + u'.' + t.left(2);
}

}  // namespace Zk4DatUebernLogikDetail

// Sets up the empty list: row 0 carries the headings and column 0 the row numbers. The columns
// must keep the order in which ListeFuellen writes them, and BelegUebernehmen reads the source's
// number from column 1.
Zk4DatUebernLogik::Zk4DatUebernLogik(qint32 pAktion) : aktion_(pAktion) {
    grid_.setMaxCols(8);
    grid_.setMaxRows(0);
    const struct {
        const char* kopf;
        double breite;
        int laenge;
    } spalten[] = {{"Nr.", 10, 10},       {"Titel", 15, 40},
                   {"Kundennr.", 10, 10}, {"Name", 22, 40},
                   {"PLZ", 8, 10},        {"Ort", 17, 40},
                   {"Betrag", 10, 0},     {"Datum", zk::grid::kDatumSpaltenBreite, 10}};
    grid_.setColWidth(0, 5);
    for (int c = 1; c <= 8; ++c) {
        const auto& s = spalten[c - 1];
        grid_.setText(c, 0, QString::fromUtf8(s.kopf));
        grid_.setColWidth(c, s.breite);
        zk::grid::ColumnFormat f;
        // The amount is the one numeric column; its length of 0 in the table is not used, while
        // the other columns take theirs as the maximum text length.
        if (c == 7) {
            f.cellType = zk::grid::CellType::Number;
            f.decimals = 2;
            f.thousands = true;
            f.maxValue = 999999999999.0;
        } else {
            f.maxLength = s.laenge;
        }
        grid_.setColFormat(c, f);
    }
}

bool Zk4DatUebernLogik::gueltig() const { return Zk4DatUebernLogikDetail::ArtVon(aktion_) != nullptr; }

QString Zk4DatUebernLogik::wort() const {
    const auto* a = Zk4DatUebernLogikDetail::ArtVon(aktion_);
    return a ? QString::fromUtf8(a->mehrzahl) : QString();
}

QString Zk4DatUebernLogik::endung() const {
    const auto* a = Zk4DatUebernLogikDetail::ArtVon(aktion_);
    return a ? QString::fromLatin1(a->endung) : QString();
}

QString Zk4DatUebernLogik::caption() const { return wort() + QStringLiteral(" übernehmen"); }

QString Zk4DatUebernLogik::zielDatei() const { return zk::currentProject().gProjekt + endung(); }

bool Zk4DatUebernLogik::intern() { return ADRV3Cls().IntLizVW(); }

bool Zk4DatUebernLogik::ProjektAuswaehlen() {
    // The old choice goes before the dialog opens, so that cancelling leaves no source and
    // ListeFuellen shows nothing.
    quellBasis_.clear();
    grid_.setMaxRows(0);
    QString ordner = QFileInfo(zk::currentProject().gProjekt).path();
    if (zk::currentProject().gProjekt.isEmpty()) ordner = zk::folderSettings().glPrjPf;
    const QString e = endung();
    zk::FileRequest frage;
    frage.title = QStringLiteral("Projekt auswählen");
    frage.folder = ordner;
    frage.filter = wort() + QStringLiteral("(") + e + QStringLiteral(") (*") + e + QStringLiteral(")");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return false;
    const QFileInfo info(*datei);
    // completeBaseName cuts only the last extension: a file name "Haus.2.xyz" gives "Haus.2". The
    // extensions of the header file and the chain file are both appended to this base.
    quellBasis_ = info.path() + u'/' + info.completeBaseName();
    return true;
}

void Zk4DatUebernLogik::ListeFuellen() {
    namespace D = Zk4DatUebernLogikDetail;
    const D::DokumentArtInfo* a = D::ArtVon(aktion_);
    grid_.setMaxRows(0);
    if (!a || quellBasis_.isEmpty()) return;
    QString datei = quellBasis_ + endung();
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (BIBModul01::DB_Open(datei, 102, kanal, letzter, offen) && kanal > 0) {
        // Documents start at record 6: with a last record of 8 the list has three rows, for
        // records 6 to 8. The max gives a file without documents no rows instead of a negative
        // count.
        const int zeilen = std::max<int>(letzter - 5, 0);
        grid_.setMaxRows(zeilen);
        for (int r = 1; r <= zeilen; ++r) {
            QByteArray satz;
            if (!zk::storage::GetRecord(kanal, r + 5, satz).ok()) break;
            const D::DokumentKopf k(*a, satz);
            const auto t = [&k](D::R rolle) { return zk::QPRTrim(k.text(rolle)); };
            grid_.setText(0, r, QString::number(r));
            grid_.setText(1, r, t(D::R::Nr));
            grid_.setText(2, r, t(D::R::Titel));
            grid_.setText(3, r, t(D::R::KdNr));
            grid_.setText(4, r, t(D::R::Name1));
            const QString land = t(D::R::Land).trimmed();
            // Country "A" and postcode "1010" show as "A-1010"; without a country the postcode
            // stands alone.
            grid_.setText(5, r, land.isEmpty() ? t(D::R::Plz) : land + u'-' + t(D::R::Plz).trimmed());
            grid_.setText(6, r, t(D::R::Ort1));
            // An amount whose display value is empty leaves the cell empty; any other is shown
            // with two decimals and the decimal separator of the settings.
            const QVariant betrag = BIBModul01::GetSSDisplayValue(k.f64(D::R::Betrag));
            grid_.setText(7, r,
                          betrag.toString().isEmpty()
                              ? QString()
                              : QString::number(betrag.toDouble(), 'f', 2)
                                    .replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner));
            grid_.setText(8, r, D::Datum(k.i32(D::R::Datum)));
        }
    }
    // Stands outside the if, so that it also runs after an opening that failed or a read that
    // ended the loop.
    BIBModul01::DB_Close(kanal, offen);
    BIBModul01::SetSSFillColumn(grid_, 2);
}

QString Zk4DatUebernLogik::NummerVorschlagen() const {
    namespace D = Zk4DatUebernLogikDetail;
    const D::DokumentArtInfo* a = D::ArtVon(aktion_);
    if (!a) return {};
    QString datei = zielDatei();
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    QString vorschlag;
    if (BIBModul01::DB_Open(datei, 102, kanal, letzter, offen) && kanal > 0) {
        QByteArray satz;
        // The empty first invoice of the list's gate: the first invoice taken over takes its place.
        const std::optional<modZk4_01::LeereErsteRechnung::Erste> erste =
            a->art == modZk4_01::DokumentArt::Rechnung ? modZk4_01::LeereErsteRechnung::Finden(kanal)
                                                       : std::nullopt;
        // In the other case the number after that of the last record is proposed. If the file or
        // that record cannot be read, the proposal stays empty.
        if (erste)
            vorschlag = erste->nummer;
        else if (zk::storage::GetRecord(kanal, letzter, satz).ok())
            vorschlag = zk::QPRTrim(zk::Sequence(D::DokumentKopf(*a, satz).text(D::R::Nr)));
    }
    BIBModul01::DB_Close(kanal, offen);
    return vorschlag;
}

// Takes over the document of grid row `zeile` under `nummer`. The order matters: old journals are
// settled, the number and the source are checked, the chains copied, the marks noted, the header
// inserted and the marks written, so a return before the insertion leaves no new document in the
// target. `alleUebern` only decides whether an invoice keeps its own date; every other copy gets a
// new one.
Zk4DatUebernLogik::Ergebnis Zk4DatUebernLogik::BelegUebernehmen(int zeile, const QString& nummer,
                                                                bool verrechnen, bool alleUebern,
                                                                const Verrechnung& verrechnung) {
    namespace D = Zk4DatUebernLogikDetail;
    using D::R;
    const D::DokumentArtInfo* a = D::ArtVon(aktion_);
    if (!a) return Ergebnis::Fehler;
    const QString nr = nummer.trimmed();
    if (nr.isEmpty()) {
        D::Meldung("Eine leere Nummer ist nicht möglich!");
        return Ergebnis::LeereNummer;
    }
    D::Dateien d;
    if (!d.oeffnen(quellBasis_, zk::currentProject().gProjekt, endung())) return Ergebnis::Fehler;
    const bool rechnung = a->art == modZk4_01::DokumentArt::Rechnung;
    // Both calls of `verrechnung` depend on this flag, which keeps an empty std::function from
    // being called.
    const bool markierbar = verrechnung && intern() && rechnung;
    const QString stamm = D::JournalStamm(zielDatei());
    // The billing marks a take-over that ended early left unwritten come first.
    nachtragOffen_ = false;
    // Does not ask for `verrechnen`: marks left over from an earlier run are written even when
    // this take-over is to set none.
    if (markierbar) {
        const modZk4_01::JournalNachtrag n =
            modZk4_01::JournaleNachtragen(stamm, [&](const modZk4_01::JournalEintrag& e) {
                switch (modZk4_01::JournalRechnungSuchen(d.zielKopf, e)) {
                    // True lets the journal go: no invoice went in, so there is nothing to mark. A
                    // failed search returns false, because the invoice may be there, and the
                    // journal stays.
                    case modZk4_01::JournalRechnung::Fehlt: return true;
                    case modZk4_01::JournalRechnung::Fehler: return false;
                    case modZk4_01::JournalRechnung::Steht: break;
                }
                D::Marken m = D::MarkenAus(e.marken);
                // The count leaves out the unused element 0: a list of 4 elements holds 3
                // positions.
                return verrechnung(m.kdNr, m.positionen, qint16(m.positionen.size() - 1), m.bis);
            });
        if (!n) {
            zk::Interaction::current().messageBox(
                {n.Meldung(zk::Txt(26694)), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
            // Tells AlleUebernehmen to stop, as the next row would meet the same journal and show
            // the same message.
            nachtragOffen_ = true;
            return Ergebnis::Fehler;
        }
    }

    QString neu = D::Nummer(*a, nr);
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(neu, d.zielLetzter, a->schluesselArt, d.zielKopf, satzNr, gefunden))
        return Ergebnis::Fehler;
    // The empty first invoice of the list's gate is no invoice taken: the
    // invoice taken over under its number takes its place.
    const auto leereErste = [&] {
        const std::optional<modZk4_01::LeereErsteRechnung::Erste> erste =
            modZk4_01::LeereErsteRechnung::Finden(d.zielKopf);
        // Compares with the record the seek has just found, so a real invoice under this number is
        // still refused.
        return erste && erste->satzNr == satzNr;
    };
    if (gefunden && !(rechnung && leereErste())) {
        D::Meldung("Nummer bereits vorhanden");
        return Ergebnis::Vorhanden;
    }
    // Under the invoicing law only the number due goes in; asked before any chain is copied.
    const bool gesetz = rechnung && modZk4_01::RechnungslegungsgesetzEin(d.zielKopf);
    if (gesetz && !modZk4_01::RechnungsNummerFaellig(d.zielKopf, neu, zk::Interaction::current()))
        return Ergebnis::NichtFaellig;
    // The grid shows the number without its trailing blanks; it is padded again to serve as a key.
    QString quellNr = D::Nummer(*a, grid_.text(1, zeile));
    // The source by its number under one read lock: another desk inserting
    // or deleting in the source project meanwhile cannot hand over its neighbour.
    qint32 quellSatz = 0;
    std::optional<D::DokumentKopf> quelle;
    switch (KopfNachNummer::Suchen(*a, d.quellKopf, quellNr, quellSatz, quelle)) {
        case KopfNachNummer::Ergebnis::Ok: break;
        case KopfNachNummer::Ergebnis::Fehlt:
            zk::Interaction::current().messageBox(
                {zk::Txt(D::kQuelleFehltText).replace(QStringLiteral("{1}"), zk::QPRTrim(quellNr)),
                 QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
            return Ergebnis::QuelleFehlt;
        case KopfNachNummer::Ergebnis::Gesperrt:
        case KopfNachNummer::Ergebnis::Fehler: return Ergebnis::Fehler;
    }
    // Suchen has filled `quelle` here, since every other result has returned. From now on only
    // this copy in memory is changed, and the source's header record stays as it was.
    D::DokumentKopf kopf = std::move(*quelle);
    kopf.setText(R::Nr, neu);

    // The fields the copy resets.
    if (!rechnung || !alleUebern) kopf.setI32(R::Datum, zk::Date2Num());
    if (rechnung) {
        for (const char* f :
             {"Dat2", "ZBet", "SKo", "PDat", "IDat", "ManMa", "ManStuf", "ManDat", "VersFlag"})
            kopf.null(kopf.feld(f));
        // The bit field is read, changed and put back whole, so that its other bits come along.
        QByteArray bits = kopf.roh(R::Bits);
        zk::SetBit(bits, 1, false);
        kopf.setRoh(R::Bits, bits);
    }
    kopf.null(R::Crm);
    // Nobody edits the copy: a user's lock stays behind, write protection comes along.
    if (zk::QPRTrim(kopf.text(R::Sperre)) != QLatin1String("******")) kopf.setText(R::Sperre, QString());

    // Filled by the positions step and used again for the billing marks; without that step the
    // count stays 0 and nothing is marked.
    QList<GLTyp::PosSatz> positionen;
    qint16 anzahl = 0;
    for (const D::DokumentKette& k : a->ketten) {
        if (!k.kopie) continue;
        // The positions need a step of their own because each of them points to further chains.
        const bool ok = k.positionen ? D::PositionenKopieren(QString::fromLatin1(a->kette), kopf, quellNr,
                                                             neu, d, positionen, anzahl)
                                     : D::KetteKopieren(k, kopf, quellNr, neu, d);
        if (!ok) return Ergebnis::Fehler;  // a damaged source: no document is written
    }

    // The billing marks are noted before the invoice goes in.
    const bool markieren = verrechnen && markierbar && anzahl > 0;
    qint32 bis = 0;
    std::unique_ptr<modZk4_01::VerrechnungsJournal> journal;
    if (markieren) {
        bis = D::VerrechnetBis(kopf, neu, d);
        journal = modZk4_01::VerrechnungsJournal::Anlegen(stamm);
        // Needs the positions chain already copied: its new first block in the target is what
        // JournalRechnungSuchen later compares to tell whether this invoice went in.
        if (!journal || !journal->Vormerken({zielDatei(), neu, kopf.i32(R::Positionen),
                                             D::MarkenBytes(kopf.text(R::KdNr), bis, positionen, anzahl)}))
            return Ergebnis::Fehler;
    }

    // The whole header goes in with its number, in one step: a kill leaves no
    // document or all of it, and another copy's insertion cannot move it away.
    // An invoice goes in by the invoice numbering, which under the law checks
    // the due number again under the insertion's lock and puts it in the
    // place of the empty first invoice that has its number.
    QString schluessel = neu;
    if (rechnung) {
        const modZk4_01::RechnungsEinfuegung e =
            modZk4_01::RechnungEinfuegen(d.zielKopf, neu, kopf.bytes(), zk::Interaction::current());
        // If the insertion is refused, the journal stays with its entry. The next take-over that
        // settles journals finds no invoice for it, has nothing to mark and removes it.
        switch (e.stand) {
            case modZk4_01::RechnungsNummerStand::Eingefuegt: schluessel = e.nummer; break;
            case modZk4_01::RechnungsNummerStand::NichtFaellig: return Ergebnis::NichtFaellig;
            case modZk4_01::RechnungsNummerStand::Vorhanden: return Ergebnis::Abgelehnt;
            case modZk4_01::RechnungsNummerStand::Leer:
            case modZk4_01::RechnungsNummerStand::Fehler: return Ergebnis::Fehler;
        }
    } else {
        const zk::storage::KeyedInsertion eingefuegt =
            zk::storage::InsertKeyedRecord(d.zielKopf, a->schluesselArt, schluessel, kopf.bytes());
        if (eingefuegt.message) zk::MsgBox(*eingefuegt.message);
        switch (eingefuegt.outcome) {
            case zk::storage::KeyedInsert::Inserted: break;
            // The number was free at the seek above, so another insertion has taken it since;
            // hence a result different from Vorhanden.
            case zk::storage::KeyedInsert::KeyExists: return Ergebnis::Abgelehnt;
            case zk::storage::KeyedInsert::Failed: return Ergebnis::Fehler;
        }
    }
    kopf.setText(R::Nr, schluessel);
    // The billing mark only for an invoice that arrived.
    if (!markieren) return Ergebnis::Uebernommen;
    // The invoice stands by now, so a failure here is no Fehler. Leaving without Abschliessen lets
    // the journal's destructor free the lock and keep the file, which makes it open to settling.
    if (!verrechnung(kopf.text(R::KdNr), positionen, anzahl, bis)) {
        // The journal stays: the next take-over writes the marks.
        zk::Interaction::current().messageBox(
            {zk::Txt(26693).replace(QStringLiteral("{1}"), zk::QPTrim(schluessel)), QStringLiteral("Achtung"),
             zk::MsgStyle::vbExclamation});
        return Ergebnis::NichtVerrechnet;
    }
    (void)journal->Abschliessen();
    return Ergebnis::Uebernommen;
}

QString Zk4DatUebernLogik::AlleUebernehmen(const QString& start, const Verrechnung& verrechnung) {
    const auto* a = Zk4DatUebernLogikDetail::ArtVon(aktion_);
    bool verrechnen = false;
    // Asks once for all rows, and only where marks can be set at all; otherwise `verrechnen` stays
    // false.
    if (verrechnung && a && a->art == modZk4_01::DokumentArt::Rechnung && intern()) {
        verrechnen =
            zk::Interaction::current().messageBox(
                {QStringLiteral(
                     "Sollen die übernommenen Rechnungen wenn möglich\nin der Lizenzverwaltung als "
                     "verrechnet eingetragen werden?"),
                 QStringLiteral("Als verrechnet eintragen?"), zk::MsgStyle::vbYesNo}) == zk::MsgAnswer::vbYes;
    }
    QString nr = start;
    const int zeilen = grid_.maxRows();
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        grid_.setActiveCell(1, zeile);
        // The result is not looked at: a row that does not come over uses up its number too.
        // Starting at 100, three rows are tried under 100, 101 and 102, and 103 is returned.
        BelegUebernehmen(zeile, nr, verrechnen, true, verrechnung);
        // Leaves before the number advances, so the caller gets back the number of the row that
        // was stopped.
        if (nachtragOffen_) break;  // said once; no row may come over
        nr = zk::Sequence(nr);
    }
    return nr;
}
