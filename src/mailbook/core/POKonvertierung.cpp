/*
 * Turns two older fixed-length files into one new book: the dated records are collected in memory
 * and given their keys, then the old target goes, a new one is opened, filled under one structure
 * lock and finally sorted. The question to the user comes before all this, so a refusal leaves the
 * target as it was. One counter runs through both halves, and its last value is stored in the new
 * book so that numbering can continue from there.
 */
#include "mailbook/core/POKonvertierung.h"

#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/DateUtil.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/MailBookRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"

namespace POKonvertierungDetail {

// The record length of the older files.
constexpr qint16 kAltLaenge = GLTyp::PBAltKopf::kSize;
// Header and entries share one length, which lets the file size divided by it give the number of
// whole records.
static_assert(GLTyp::PBAltSatz::kSize == kAltLaenge);
constexpr qint32 kErsterSatz = 11;  // first entry of the new book
constexpr int kNummerLaenge = 8;

// Cuts first and pads afterwards, as leftJustified alone would leave a longer text at its full
// length. With width 5, "Ab" gains three blanks and "Abcdefg" becomes "Abcde".
QString Fit(const QString& wert, int breite) {
    return wert.left(breite).leftJustified(breite, QLatin1Char(' '));
}

constexpr int Breite(std::string_view name) { return GLTyp::FindField(GLTyp::PBUSatz::kFields, name)->width; }

// The whole records of an older file: record 1 the header, its count cut to
// the records the file holds; an incomplete last record is left out.
QList<QByteArray> AlteSaetze(const QString& pfad) {
    QList<QByteArray> saetze;
    if (!QFileInfo(pfad).isFile()) return saetze;
    zk::storage::ChannelTable& tabelle = zk::storage::ChannelTable::current();
    qint16 kanal = 0;
    if (!tabelle.open({pfad, 102, kAltLaenge, 2, 0, false, false}, kanal)) {
        BIBModul01::TraceWrite(QStringLiteral("POKonvertierung"), pfad + QStringLiteral(" | not opened"));
        return saetze;
    }
    // With 200-byte records, a file of 1050 bytes has 5 whole ones, so records 2 to 5 are read at
    // most, even when the header claims more.
    const qint64 ganze = QFileInfo(pfad).size() / kAltLaenge;
    QByteArray kopf(kAltLaenge, '\0');
    if (ganze >= 1 && zk::storage::GetRecord(kanal, 1, kopf)) {
        const qint64 letzter = std::min<qint64>(GLTyp::PBAltKopf::fromBytes(kopf).Letzter, ganze);
        for (qint64 n = 2; n <= letzter; ++n) {
            QByteArray satz(kAltLaenge, '\0');
            qint64 gelesen = 0;
            // A failed or short read ends the loop but keeps the records already gathered.
            if (!zk::storage::GetRecord(kanal, qint32(n), satz, &gelesen) || gelesen < kAltLaenge) break;
            saetze << satz;
        }
    }
    tabelle.close(kanal);
    return saetze;
}

}  // namespace POKonvertierungDetail

namespace POKonvertierung {

qint16 ArtAusText(const QString& text) {
    qint16 art = 0;
    if (text.contains(QStringLiteral("Brief"))) art = 1;
    // Must follow the test for "Brief", which also matches "Brief/E"; in the other order the 2
    // would be overwritten by 1.
    if (text.contains(QStringLiteral("Brief/E"))) art = 2;
    if (text.contains(QStringLiteral("Paket"))) art = 4;
    return art;
}

Ergebnis Konvertieren(const QString& ordner, const std::function<void(const QString&)>& fortschritt) {
    namespace D = POKonvertierungDetail;
    const QString pbu = ordner + QStringLiteral("Postbuch.PBU");
    const QString pbo = ordner + QStringLiteral("Postbuch.PBO");
    // A book with entries is replaced only on request.
    if (QFileInfo(pbu).size() > qint64(D::kErsterSatz - 1) * GLTyp::PBUSatz::kSize) {
        const int antwort = zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(86130), {pbu}),
                                       zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo, zk::Txt(780));
        if (antwort != zk::MsgAnswer::vbYes) return Ergebnis::Abgelehnt;
    }
    // The older files are read first: no other file is read while the new
    // one is locked.
    std::vector<GLTyp::PBUSatz> eintraege;
    int nummer = 0;
    // The counter stands outside this loop, so the numbers of the second file follow on from those
    // of the first and no two entries share one.
    for (const auto& [datei, typ] : {std::pair{QStringLiteral("Postbuch.PBE"), QStringLiteral("E")},
                                     std::pair{QStringLiteral("Postbuch.PBA"), QStringLiteral("A")}}) {
        for (const QByteArray& alt : D::AlteSaetze(ordner + datei)) {
            const GLTyp::PBAltSatz a = GLTyp::PBAltSatz::fromBytes(alt);
            const QString datum = BIBModul01::NumToDate(a.Tag);
            // Records of other years are dropped before the counter moves, so they leave no gap in
            // the numbers.
            if (!datum.endsWith(QStringLiteral("2002"))) continue;
            ++nummer;
            GLTyp::PBUSatz satz;
            GLTyp::PBUSatzLeeren(satz);
            // The key is year, month, day and the 8-digit number: "05.03.2002" as the seventh
            // entry gives "2002030500000007". With the year first and fixed widths, sorting as
            // text also sorts by date.
            satz.Schluessel = datum.mid(6, 4) + datum.mid(3, 2) + datum.left(2) +
                              QString::number(nummer).rightJustified(D::kNummerLaenge, QLatin1Char('0'));
            satz.typ = typ;
            satz.Art = ArtAusText(a.Art);
            satz.AdrMatch = D::Fit(a.Match, D::Breite("AdrMatch"));
            satz.Adr = D::Fit(a.Name, D::Breite("Adr"));
            satz.Pers = D::Fit(a.Person, D::Breite("Pers"));
            satz.PLZ = D::Fit(a.Plz, D::Breite("PLZ"));
            satz.Inh = D::Fit(a.Inhalt, D::Breite("Inh"));
            satz.Zei = D::Fit(a.Zeichen, D::Breite("Zei"));
            // Reports an entry as collected; nothing has been written to the new book at this
            // point.
            if (fortschritt) fortschritt(typ + QStringLiteral(" - ") + satz.Schluessel);
            eintraege.push_back(satz);
        }
    }
    qint16 kanal = 0;
    BIBModul01::DB_CloseKill(2, pbu, kanal);
    // The memo file goes too, since its chains belong to entries that are being replaced.
    BIBModul01::DB_CloseKill(2, pbo, kanal);
    QString pfad = pbu;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen) || kanal < 1)
        return Ergebnis::Fehlgeschlagen;
    // Set to 10 whatever the open reported, because the loop increments before it writes and the
    // first entry must land in record 11.
    letzter = D::kErsterSatz - 1;
    // The entries are appended, the running number and the header written, in one structural step.
    zk::storage::StructureLock sperre(kanal);
    bool ok = sperre.ok();
    for (const GLTyp::PBUSatz& satz : eintraege) {
        if (!ok) break;
        ++letzter;
        ok = static_cast<bool>(zk::storage::PutRecord(kanal, letzter, satz.toBytes()));
    }
    QByteArray satz2(GLTyp::PBUSatz::kSize, '\0');
    // Record 2 starts with the last number given, "00000000" when nothing was converted; POCls
    // draws its next running number under the lock of this record.
    satz2.replace(0, D::kNummerLaenge,
                  QString::number(nummer).rightJustified(D::kNummerLaenge, QLatin1Char('0')).toLatin1());
    // The header count comes last and only if every write before it succeeded, so it does not
    // announce entries that failed to be written.
    ok = ok && sperre.ok() && zk::storage::PutRecord(kanal, 2, satz2) &&
         BIBModul01::DB_PutIndex(letzter, kanal);
    // Released by hand while the channel is still open; the sort below then works by path on the
    // closed book.
    sperre.unlock();
    BIBModul01::DB_Close(kanal, warOffen);
    if (!ok) return Ergebnis::Fehlgeschlagen;
    qint32 von = D::kErsterSatz, bis = letzter;
    // The entries lie in reading order, incoming before outgoing, so they are sorted over the 16
    // characters of the key. Without entries `bis` is 10 and `von` 11: the sort is skipped and the
    // run still counts as converted.
    if (bis >= von &&
        !BIBModul01::DB_ShellSort(pbu, GLTyp::PBUSatz::kSize, von, bis, 1, 16, false, QString()))
        return Ergebnis::Fehlgeschlagen;
    return Ergebnis::Konvertiert;
}

}  // namespace POKonvertierung
