/*
 * Converts an old price list in one pass over its articles. The source files are loaded first,
 * then the target pair is opened and held while the text chains go to the .ZMF and the finished
 * records, carrying the chain numbers, are gathered into runs for the .ZMP. The header's count
 * follows the articles, and the discount groups come after that. Sorting works by path, so it
 * waits until the pair is closed. The test for existing articles runs before the target is opened
 * and again once it is held.
 */
#include "pricelist/core/Zk2PreislisteKonvertieren.h"

#include <QDir>
#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk2Datei.h"
#include "pricelist/core/Zk2Texte.h"

namespace Zk2PreislisteKonvertierenDetail {

namespace P = zk::pricelist;

constexpr qint32 kLetzteGruppe = 300;  // the .RAB holds groups 1 to 299 in records 2 to 300
constexpr int kErstesJahrDiesesJahrhunderts = 80;

void Melden(int text, const QString& wert) {
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(text), {wert}), zk::MsgStyle::vbCritical,
               zk::Txt(93442));
}

// A .ZMP of that prefix holds an article already (whatever case its extension has).
bool HatArtikel(const QString& ziel) {
    // Where file names are case-sensitive the two spellings are different files, so both sizes are
    // looked at. A file of one record or less holds at most the header.
    for (const QString& endung : {QStringLiteral(".ZMP"), QStringLiteral(".zmp")})
        if (zk::FileSize(ziel + endung) > P::kZmpSatzLaenge) return true;
    return false;
}

// Fills a cleared record with the converted fields. PtrTx and PtrAnm are left to ArtikelSchreiben,
// since their values are known only after the chains are written.
GLTyp::PLSatz Artikel(const P::Zk2Artikel& alt) {
    GLTyp::PLSatz s;
    GLTyp::ArtikelLLeeren(s);
    s.ArtNr = alt.ArtNr;
    s.ArtBez = P::Zk2AusOem(alt.ArtBez);
    s.EH = P::Zk2AusOem(alt.EH);
    s.Lo = alt.Lo;
    s.So = alt.So;
    s.RGr = alt.RGr;
    s.Datum = P::Zk2Datum(alt.Tag, alt.Monat, alt.Jahr);
    return s;
}

// The discount groups of the .RAB as lines of the chain "r": groups with a
// name or a percent, numbered after their records.
QStringList RabattZeilen(const P::Zk2Datei& rab) {
    QStringList zeilen{QString()};  // index 0 is not used
    // A .RAB of 120 records yields groups 1 to 119 at most. The limit also keeps the dereference
    // below valid, as satz has a value for each n up to saetze().
    const qint64 bis = std::min<qint64>(kLetzteGruppe, rab.saetze());
    for (qint64 n = 2; n <= bis; ++n) {
        const P::Zk2Rabatt alt = *rab.satz<P::Zk2Rabatt>(n);
        GLTyp::PLGruppe g;
        g.Nr = static_cast<qint16>(n - 1);
        g.Bez = P::Zk2AusOem(alt.Name);
        g.Proz = alt.Proz;
        // Skipped groups leave no empty line, so a line's place in the list is not its group
        // number; g.Nr carries that.
        if (g.Bez.isEmpty() && g.Proz == 0) continue;
        zeilen << zk::FromAnsi(g.toBytes()).leftJustified(P::kGruppenZeile, QLatin1Char(' '));
    }
    return zeilen;
}

// The open target files; closed on destruction. The .ZMP is held with the
// write lock: a second copy converting into the same list meanwhile cannot
// open it for writing.
struct Ziel {
    explicit Ziel(const QString& prefix) {
        QString zmpPfad = prefix + QStringLiteral(".ZMP");
        QString zmfPfad = prefix + QStringLiteral(".ZMF");
        (void)P::PaarDateiOeffnen(zmpPfad, 103, zmp, last, zmpWarOffen);
        if (zmp > 0) (void)P::PaarDateiOeffnen(zmfPfad, 201, zmf, hoechster, zmfWarOffen);
    }
    // Articles that came while the list was not yet held (another copy's).
    bool hatArtikel() const {
        qint64 groesse = 0;
        // A size that cannot be determined counts as holding an article, so in doubt the
        // conversion is refused. The size test also catches records that the header's count does
        // not cover.
        return last > 1 || !zk::storage::ChannelFileSize(zmp, groesse).ok() || groesse > P::kZmpSatzLaenge;
    }
    ~Ziel() {
        BIBModul01::DB_Close(zmf, zmfWarOffen);
        BIBModul01::DB_Close(zmp, zmpWarOffen);
    }
    Ziel(const Ziel&) = delete;
    Ziel& operator=(const Ziel&) = delete;
    bool offen() const { return zmp > 0 && zmf > 0; }

    qint16 zmp = 0;
    qint32 last = 0;
    bool zmpWarOffen = false;
    qint16 zmf = 0;
    qint32 hoechster = 0;
    bool zmfWarOffen = false;
};

// Writes the articles; false at the first failure. `sortiert` tells whether
// their numbers came in key order. The records go behind the header's count
// in runs of up to 1 MiB; the count is raised once they all stand.
bool ArtikelSchreiben(const P::Zk2Datei& zs, const P::Zk2Datei& zsf, Ziel& ziel, qint32 letzter,
                      bool& sortiert) {
    constexpr qint32 kLauf = (1024 * 1024) / P::kZmpSatzLaenge;
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 2, letzter, QString());
    sortiert = true;
    QByteArray vorige;
    QByteArray lauf;
    qint32 laufStart = 2;
    bool ok = true;
    for (qint32 c = 2; c <= letzter && ok; ++c) {
        if (c % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, c, 0, QString());
        const P::Zk2Artikel alt = *zs.satz<P::Zk2Artikel>(c);
        GLTyp::PLSatz neu = Artikel(alt);
        const QString nr = neu.ArtNr;
        // The chains are written before the record because the record stores their first block
        // numbers. 0 means no text; -1 is a failed write and ends the loop.
        neu.PtrTx = modZk4_01::Zk2LangtextUebernehmen(QStringLiteral("T"), alt.PtrTx, nr, zsf, ziel.zmf,
                                                      ziel.hoechster, true);
        neu.PtrAnm = modZk4_01::Zk2LangtextUebernehmen(QStringLiteral("A"), alt.PtrAnm, nr, zsf, ziel.zmf,
                                                       ziel.hoechster, false);
        ok = neu.PtrTx >= 0 && neu.PtrAnm >= 0;
        const QByteArray bytes = neu.toBytes();
        const QByteArray key = bytes.mid(P::kArtNrOffset, P::kArtNrLaenge);
        // Compares the key bytes as they are stored. The first article has no predecessor to
        // compare with, and equal numbers still count as sorted.
        if (c > 2 && key < vorige) sortiert = false;
        vorige = key;
        lauf += bytes;
        // A run is written when it is full or the last article is reached, but not when a chain of
        // the current article failed. Record n starts at (n - 1) * kZmpSatzLaenge, so the first
        // run begins one record length into the file, behind the header.
        if (ok && (c - laufStart + 1 == kLauf || c == letzter)) {
            ok = zk::storage::PutBytes(ziel.zmp, qint64(laufStart - 1) * P::kZmpSatzLaenge, lauf).ok();
            lauf.clear();
            laufStart = c + 1;
        }
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    // With no article, letzter is 0 and the count becomes 1, the header alone. After a failure the
    // count is not raised, so it does not cover records already written.
    return ok && BIBModul01::DB_PutIndex(std::max<qint32>(letzter, 1), ziel.zmp);
}

bool RabattGruppenSchreiben(const P::Zk2Datei& rab, Ziel& ziel) {
    QStringList zeilen = RabattZeilen(rab);
    qint16 anzahl = static_cast<qint16>(zeilen.size() - 1);
    if (anzahl == 0) return true;
    QList<qint32> bloecke(zeilen.size() + 1, 0);
    if (!BIBModul01::DB_Folgedaten(2, QString(), P::kGruppenZeile, QStringLiteral("r"), QString(), ziel.zmf,
                                   ziel.hoechster, zeilen, bloecke, anzahl))
        return false;
    // The pointer goes into record 1 only after the chain was written, so a failed chain is never
    // referred to.
    return BIBModul01::DB_WriteByte(ziel.zmp, 1, P::kZmpSatzLaenge, P::kKopfPtrRGr.pos, P::kKopfPtrRGr.laenge,
                                    QVariant::fromValue(bloecke.at(1)));
}

}  // namespace Zk2PreislisteKonvertierenDetail

namespace zk::pricelist {

// Day 5, month 11, year 97 gives the number of 5 November 1997; year 79 is read as 2079 and year
// 80 as 1980. Blank or non-numeric parts and impossible days such as 30 February give 0.
qint16 Zk2Datum(const QString& tag, const QString& monat, const QString& jahr) {
    namespace D = Zk2PreislisteKonvertierenDetail;
    bool okT = false, okM = false, okJ = false;
    const int t = tag.trimmed().toInt(&okT);
    const int m = monat.trimmed().toInt(&okM);
    const int j = jahr.trimmed().toInt(&okJ);
    if (!okT || !okM || !okJ || j < 0 || j > 99) return 0;
    const QDate datum(j < D::kErstesJahrDiesesJahrhunderts ? 2000 + j : 1900 + j, m, t);
    if (!datum.isValid()) return 0;
    const int nummer = zk::Date2Num(datum);
    // A day number too large for the 16-bit field becomes 0 instead of wrapping to another date.
    return BIBModul01::TagesnummerPasstIn16Bit(nummer) ? static_cast<qint16>(nummer) : qint16(0);
}

Zk2Ergebnis Zk2PreislisteUebernehmen(const QString& zs, const QString& ziel) {
    namespace D = Zk2PreislisteKonvertierenDetail;
    if (D::HatArtikel(ziel)) {
        D::Melden(93704, ziel);
        return Zk2Ergebnis::Abgelehnt;
    }
    const Zk2Datei artikel(zs, Zk2Artikel::kSize);
    if (!artikel.gelesen()) {
        D::Melden(93707, zs);
        return Zk2Ergebnis::Fehlgeschlagen;
    }
    // Only the article file must be readable. A missing .ZSF or .RAB has no records, so the
    // articles come over without texts or groups.
    const Zk2Datei texte(Zk2Begleitdatei(zs, QStringLiteral(".ZSF")), Zk2TextZeile::kSize);
    const Zk2Datei rabatt(Zk2Begleitdatei(zs, QStringLiteral(".RAB")), Zk2Rabatt::kSize);
    const qint32 letzter = artikel.letzterSatz();
    bool sortiert = true;
    bool ok = false;
    {
        D::Ziel z(ziel);
        if (z.offen() && z.hatArtikel()) {
            D::Melden(93704, ziel);
            return Zk2Ergebnis::Abgelehnt;
        }
        ok = z.offen() && D::ArtikelSchreiben(artikel, texte, z, letzter, sortiert) &&
             D::RabattGruppenSchreiben(rabatt, z);
    }
    if (ok && !sortiert) {
        // The article search and the insertion find articles by binary search.
        BIBModul01::Trace1(QStringLiteral("Zk2PreislisteKonvertieren"),
                           QStringLiteral("{1}: articles not in key order, sorted"), zs, 2);
        // Sorting starts at record 2, so the header stays first. The chain numbers move with their
        // records. The key position is passed counted from 1, hence the + 1.
        qint32 von = 2, bis = letzter;
        ok = BIBModul01::DB_ShellSort(ziel + QStringLiteral(".ZMP"), kZmpSatzLaenge, von, bis,
                                      kArtNrOffset + 1, kArtNrLaenge, false, QString());
    }
    if (!ok) {
        D::Melden(93708, ziel);
        return Zk2Ergebnis::Fehlgeschlagen;
    }
    return Zk2Ergebnis::Konvertiert;
}

}  // namespace zk::pricelist

namespace modZk4_01 {

void Zk2PreislisteKonvertieren() {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Open;
    frage.title = zk::Txt(93702);
    frage.folder = QDir(zk::folderSettings().glTq2Dat).filePath(QStringLiteral("Zk_DAT"));
    frage.filter = zk::Txt(93703) + QStringLiteral(" (*.ZS *.zs)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return;
    // Only the last extension is cut: "Rohre.2.ZS" gives the list name "Rohre.2".
    const QString name = QFileInfo(*datei).completeBaseName();
    static_cast<void>(zk::pricelist::Zk2PreislisteUebernehmen(
        *datei, QDir(zk::folderSettings().glPrjPf).filePath(name)));  // every outcome has been said
}

}  // namespace modZk4_01
