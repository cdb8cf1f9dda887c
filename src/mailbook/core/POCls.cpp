/*
 * Keeps a mail book in two files opened together: .PBU holds fixed-length entries under a key of
 * date and number, .PBO the memos as chains of blocks. DateiNamen sets the paths, OpenPO opens
 * both, and the other methods work on these channels until ClosePO. GetPO loads a record into the
 * buffer satz_, which getters read and setters change; PutPO writes it to the record found by a
 * separately noted key. Since several desks may use the book at once, numbers are drawn and
 * entries rewritten under record locks, and the key is checked again before writing.
 */
#include "mailbook/core/POCls.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"

namespace POClsDetail {

constexpr qint16 kSchluesselArt = 200;  // key kind of the entries
constexpr qint32 kErsterSatz = 11;      // first data record of the .PBU
constexpr qint32 kNummernSatz = 2;      // record holding the running number given last
constexpr qint16 kSatzLaenge = GLTyp::PBUSatz::kSize;
constexpr int kNummerLaenge = 8;     // digits of the running number
constexpr int kZiehungen = 100;      // numbers passed over before a taken key is shown
constexpr qint16 kMemoBreite = 101;  // characters of one memo line (one block)
constexpr int kMemoBloecke = 1000;   // block list entries 1..1000: 999 lines
const QString kMemoArt = QStringLiteral("F");

// The result of the lookup is dereferenced unchecked, so the name has to be that of an existing
// field.
constexpr int Breite(std::string_view name) { return GLTyp::FindField(GLTyp::PBUSatz::kFields, name)->width; }
// Looked up at compile time for the readers that decode these two fields and not the whole record.
constexpr const GLTyp::FieldInfo* kDel = GLTyp::FindField(GLTyp::PBUSatz::kFields, "Del");
constexpr const GLTyp::FieldInfo* kTyp = GLTyp::FindField(GLTyp::PBUSatz::kFields, "typ");

// `wert` cut or padded with blanks to `breite`.
QString Fit(const QString& wert, int breite) {
    // For width 4, "ab" becomes "ab" and two blanks, and "abcdef" becomes "abcd". The record
    // layout relies on the exact width.
    return wert.left(breite).leftJustified(breite, QLatin1Char(' '));
}

// The key form "yyyymmdd" of a date as the book keeps it ("yyyy.mm.dd") or
// as its list shows it ("dd.mm.yyyy").
QString OhnePunkte(const QString& text) {
    static const QRegularExpression gezeigt(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    // Removing the dots alone would leave ddmmyyyy here, so the parts are put in key order by
    // position. A text without dots passes through unchanged below.
    if (gezeigt.match(text).hasMatch()) return text.mid(6, 4) + text.mid(3, 2) + text.left(2);
    QString s = text;
    return s.remove(QLatin1Char('.'));
}

void Hinweis(const QString& text, int stil = zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly) {
    zk::MsgBox(text, stil, zk::Txt(780));
}

}  // namespace POClsDetail

// The position of a text is the kind number stored in the entry: 0 is "Sonstiges", 10 is "E-Mail".
// Reordering the list would relabel existing entries.
POCls::POCls()
    : artTexte_{QStringLiteral("Sonstiges"),
                QStringLiteral("Brief"),
                QStringLiteral("Brief eingeschreiben"),
                QStringLiteral("Brief Nachnahme"),
                QStringLiteral("Paket"),
                QStringLiteral("Paket Nachnahme"),
                QStringLiteral("Paketdienst"),
                QStringLiteral("Spedition"),
                QStringLiteral("Abholung"),
                QStringLiteral("Fax"),
                QStringLiteral("E-Mail")} {
    GLTyp::PBUSatzLeeren(satz_);
}

POCls::~POCls() { ClosePO(); }

// Derives both file names from one path, whatever extension it carries: "Post.pbu" gives
// "Post.PBU" and "Post.PBO". Without a usable name both paths are emptied, and the text is kept in
// keinBuch_ so that OpenPO can name it in its message.
void POCls::DateiNamen(const QString& pfad) {
    QString ordner, name, ext, laufwerk, ohneExt;
    BIBModul01::PfadZerlegen(pfad, ordner, name, ext, laufwerk, &ohneExt);
    if (ordner.isEmpty() && name.isEmpty()) name = pfad;  // a bare name
    // The name without its last extension; a name that is all extension stays empty.
    QString basis = name;
    const int punkt = basis.lastIndexOf(QLatin1Char('.'));
    if (punkt >= 0) basis.truncate(punkt);
    // A folder is no book, and neither is a name such as ".pbu", of which nothing is left before
    // the dot.
    if (basis.isEmpty() || QFileInfo(pfad).isDir()) {
        pbuPfad_.clear();
        pboPfad_.clear();
        keinBuch_ = pfad;
        return;
    }
    keinBuch_.clear();
    pbuPfad_ = ordner + basis + QStringLiteral(".PBU");
    pboPfad_ = ordner + basis + QStringLiteral(".PBO");
}

// Closes whatever is open first, so it may be called again with another path. Success needs both
// files.
bool POCls::OpenPO(qint16 modus) {
    namespace D = POClsDetail;
    ClosePO();
    if (pbuPfad_.isEmpty() || QFileInfo(pbuPfad_).isDir() || QFileInfo(pboPfad_).isDir()) {
        D::Hinweis(
            zk::AppHelper::FillPlaceholders(zk::Txt(86115), {keinBuch_.isEmpty() ? pbuPfad_ : keinBuch_}));
        return false;
    }
    QString pfad = pbuPfad_;
    BIBModul01::DB_Open(pfad, modus, pbuKanal_, pbuLetzter_, pbuWarOffen_);
    // The record length tells whether the file is a mail book at all. It is checked before the
    // .PBO is opened and before header records are written, so a file of another kind is left
    // without either.
    if (pbuKanal_ > 0 && zk::storage::ChannelTable::current().recordLength(pbuKanal_) != D::kSatzLaenge) {
        D::Hinweis(zk::AppHelper::FillPlaceholders(zk::Txt(86120), {pbuPfad_}));
        ClosePO();
        return false;
    }
    if (pbuKanal_ > 0) {
        pfad = pboPfad_;
        // The memo file is opened with a fixed mode, independent of the one passed in.
        BIBModul01::DB_Open(pfad, 200, pboKanal_, pboLetzter_, pboWarOffen_);
    }
    if (!Offen()) return false;
    if (pbuLetzter_ < D::kErsterSatz) {
        // A book without entries starts its numbering again. The header is
        // read again under the lock: another desk may have created the first
        // entry meanwhile.
        zk::storage::StructureLock lock(pbuKanal_);
        qint32 letzter = 0;
        // The count is read into a local variable under the lock; pbuLetzter_ was taken before the
        // lock and may be outdated.
        if (lock.ok() && zk::storage::ReadLastRecord(pbuKanal_, letzter) && letzter < D::kErsterSatz) {
            const QByteArray leer(D::kSatzLaenge, '\0');
            // Clears records 2 to 10, among them record 2 with the running number; record 1 is
            // left alone. A failed write is traced and ends the clearing, but the book still
            // counts as opened.
            for (qint32 n = 2; n < D::kErsterSatz; ++n) {
                if (!zk::storage::PutRecord(pbuKanal_, n, leer)) {
                    BIBModul01::TraceWrite(
                        QStringLiteral("POCls.OpenPO"),
                        QStringLiteral("%1 | header record %2 not cleared").arg(pbuPfad_).arg(n));
                    break;
                }
            }
        }
    }
    return true;
}

// With no number so far the first one is "00000001". A successor such as "42" is filled up to
// "00000042", so that numbers sort correctly as text within the key. A successor of more than
// eight characters gives an empty result, the sign that the numbers are used up.
QString POCls::NaechsteNummer(const QString& nummer) {
    const QString alt = zk::QPTrim(nummer);
    if (alt.isEmpty()) return QString(POClsDetail::kNummerLaenge - 1, QLatin1Char('0')) + QLatin1Char('1');
    const QString neu = zk::QPTrim(zk::Sequence(alt));
    if (neu.size() > POClsDetail::kNummerLaenge) return QString();
    return neu.rightJustified(POClsDetail::kNummerLaenge, QLatin1Char('0'));
}

// Accepts the shown form dd.mm.yyyy alone and returns yyyymmdd; anything else, the dotted book
// form included, gives an empty text. Callers use that as the mark of an invalid date.
QString POCls::SchluesselDatum(const QString& datum) {
    static const QRegularExpression form(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    if (!form.match(datum).hasMatch()) return QString();
    // Each new entry checks its date here: ASCII digits of a year from 1 on
    // are checked as numbers, which gives the format parser's answer without
    // its cost; other digits the pattern lets through, and year 0000, still
    // go to the parser.
    const auto zahl = [&datum](qsizetype von, qsizetype stellen) {
        int n = 0;
        for (qsizetype i = von; i < von + stellen; ++i) {
            const char16_t c = datum.at(i).unicode();
            if (c < u'0' || c > u'9') return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int tag = zahl(0, 2), monat = zahl(3, 2), jahr = zahl(6, 4);
    // The pattern checks the shape only: day 30 in month 02 passes it and is refused here.
    const bool gueltig = tag >= 0 && monat >= 0 && jahr > 0
                             ? QDate(jahr, monat, tag).isValid()
                             : QDate::fromString(datum, QStringLiteral("dd.MM.yyyy")).isValid();
    if (!gueltig) return QString();
    // Year first, so that keys sorted as text are sorted by date.
    return datum.mid(6, 4) + datum.mid(3, 2) + datum.left(2);
}

// Reads, advances and writes the running number of record 2 in one step under
// that record's lock, so two desks never draw the same number.
QString POCls::NummerZiehen(bool& erschoepft) {
    namespace D = POClsDetail;
    // An empty result has two meanings, which this flag separates: true when the numbers are used
    // up, false when the lock or the file failed. NewPO answers them differently.
    erschoepft = false;
    zk::storage::RecordLock lock(pbuKanal_, D::kNummernSatz, D::kSatzLaenge);
    if (!lock.ok()) return QString();
    QByteArray satz2(D::kSatzLaenge, '\0');
    if (!zk::storage::GetRecord(pbuKanal_, D::kNummernSatz, satz2)) return QString();
    const QString neu = NaechsteNummer(zk::FromAnsi(satz2.left(D::kNummerLaenge)));
    if (neu.isEmpty()) {
        erschoepft = true;
        return QString();
    }
    // Replaces the first eight bytes by exactly eight, so the record keeps its length and the rest
    // of its content.
    satz2.replace(0, D::kNummerLaenge, neu.toLatin1());
    // The number is given out only after it has been stored; otherwise the next draw could return
    // it again.
    if (!zk::storage::PutRecord(pbuKanal_, D::kNummernSatz, satz2)) return QString();
    return neu;
}

// Takes the date as dd.mm.yyyy and returns it as yyyy.mm.dd together with the new number. Both
// arguments, and the buffer, change only when the entry has been created.
POCls::Neuanlage POCls::NewPO(QString& datum, const QString& typ, QString& nummer, const QString& zeichen) {
    namespace D = POClsDetail;
    if (!Offen()) return Neuanlage::Fehlgeschlagen;
    const QString tag = SchluesselDatum(datum);
    if (tag.isEmpty()) {
        D::Hinweis(zk::AppHelper::FillPlaceholders(zk::Txt(86100), {datum}));
        return Neuanlage::DatumUngueltig;
    }
    // The whole entry goes in with the insertion, so no other desk's
    // insertion can move it between the insert and the write. A number drawn
    // whose key stands already (another desk created it after the numbering
    // of an emptied book started again) is passed over.
    GLTyp::PBUSatz neuerSatz;
    GLTyp::PBUSatzLeeren(neuerSatz);
    neuerSatz.typ = D::Fit(typ, D::Breite("typ"));
    neuerSatz.Zei = D::Fit(zeichen, D::Breite("Zei"));
    // The key is not part of these bytes: it changes with each attempt and is passed to the
    // insertion separately.
    const QByteArray bytes = neuerSatz.toBytes();
    QString neu, schluessel;
    zk::storage::KeyedInsertion ein;
    // Each round draws a fresh number and tries to insert. It ends with success, with an error, or
    // when too many keys in a row were taken.
    for (int versuch = 0;; ++versuch) {
        bool erschoepft = false;
        neu = NummerZiehen(erschoepft);
        if (erschoepft) {
            D::Hinweis(zk::Txt(86105));
            return Neuanlage::NummernEnde;
        }
        if (neu.isEmpty()) {
            BIBModul01::TraceWrite(QStringLiteral("POCls.NewPO"),
                                   QStringLiteral("%1 | no running number drawn").arg(pbuPfad_));
            return Neuanlage::Fehlgeschlagen;
        }
        schluessel = tag + neu;
        ein = zk::storage::InsertKeyedRecordQuietly(pbuKanal_, D::kSchluesselArt, schluessel, bytes);
        if (ein.outcome == zk::storage::KeyedInsert::Inserted) break;
        if (ein.outcome == zk::storage::KeyedInsert::Failed) {
            // The number drawn stays unused: the next entry takes the one after it.
            D::Hinweis(zk::AppHelper::FillPlaceholders(zk::Txt(86110), {neu}));
            return Neuanlage::Fehlgeschlagen;
        }
        // versuch counts from 0, so the message comes when the 101st number drawn is taken as
        // well.
        if (versuch >= D::kZiehungen) {
            D::Hinweis(zk::Txt(16030) + QStringLiteral(" ´") + schluessel + QStringLiteral("´ ") +
                       zk::Txt(16025) + QStringLiteral(" !"));
            return Neuanlage::SchluesselDa;
        }
    }
    // GetPO limits record numbers by this value; without the update the last entry would be out of
    // its reach.
    pbuLetzter_ = ein.last;
    // The buffer holds the entry as the insertion wrote it.
    satz_ = neuerSatz;
    satz_.Schluessel = schluessel;
    // Read from the buffer's key, which is why it follows the assignment of Schluessel.
    datum = Datum();
    nummer = neu;
    return Neuanlage::Angelegt;
}

// Corrects the number into the range of entries and hands it back: with 20 as the last record, 3
// becomes 11 and 25 becomes 20. If the last record lies below 11, the second correction wins and
// the number points before the first entry.
void POCls::GetPO(qint32& satzNr) {
    namespace D = POClsDetail;
    if (satzNr < D::kErsterSatz) satzNr = D::kErsterSatz;
    if (satzNr > pbuLetzter_) satzNr = pbuLetzter_;
    QByteArray puffer(D::kSatzLaenge, '\0');
    // A closed book, a number below 1 or a failed read gives a record of zeros, so the getters
    // never show remains of the entry read before.
    if (pbuKanal_ < 1 || satzNr < 1 || !zk::storage::GetRecord(pbuKanal_, satzNr, puffer)) puffer.fill('\0');
    satz_ = GLTyp::PBUSatz::fromBytes(puffer);
}

// Applies the same number correction and the same zeros on failure as GetPO, but is const: the
// buffer keeps its entry, and two fields are decoded instead of the whole record.
bool POCls::EintragVonTyp(qint32 satzNr, const QString& typ) const {
    namespace D = POClsDetail;
    if (satzNr < D::kErsterSatz) satzNr = D::kErsterSatz;
    if (satzNr > pbuLetzter_) satzNr = pbuLetzter_;
    QByteArray puffer(D::kSatzLaenge, '\0');
    if (pbuKanal_ < 1 || satzNr < 1 || !zk::storage::GetRecord(pbuKanal_, satzNr, puffer)) puffer.fill('\0');
    const GLTyp::RecordReader satz(puffer, D::kSatzLaenge);
    qint16 geloescht = 0;
    satz.get(D::kDel->offset, D::kDel->width, geloescht);
    if (geloescht != 0) return false;
    QString wert;
    satz.get(D::kTyp->offset, D::kTyp->width, wert);
    // The stored field is padded with blanks, the type asked for is not.
    return zk::QPRTrim(wert) == typ;
}

// Reads 64 records at a time to save single file accesses. For 11 to 150 the blocks are 11 to 74,
// 75 to 138 and 139 to 150, the last with 12 records. The result is in ascending order, and the
// buffer is not touched.
QList<qint32> POCls::EintraegeVonTyp(qint32 von, qint32 bis, const QString& typ) const {
    namespace D = POClsDetail;
    constexpr qint32 kJeBlock = 64;
    QList<qint32> liste;
    von = std::max(von, D::kErsterSatz);
    bis = std::min(bis, pbuLetzter_);
    QByteArray block;
    QString wert;
    for (qint32 erster = von; erster <= bis; erster += kJeBlock) {
        const qint32 anzahl = std::min(kJeBlock, bis - erster + 1);
        block.resize(qsizetype(anzahl) * D::kSatzLaenge);
        qint64 gelesen = 0;
        // Records count from 1, so record 11 starts after ten record lengths. The product is
        // formed in 64 bits, so large books do not overflow it. After a failure the count is
        // reset, since a partial one must not be used.
        if (pbuKanal_ < 1 ||
            !zk::storage::GetBytes(pbuKanal_, qint64(erster - 1) * D::kSatzLaenge, block, &gelesen))
            gelesen = 0;
        // What the file does not hold reads as zeros, as GetPO's buffer.
        std::fill(block.begin() + std::clamp<qint64>(gelesen, 0, block.size()), block.end(), '\0');
        for (qint32 k = 0; k < anzahl; ++k) {
            // Refers to the block without copying it, which holds because the block is not resized
            // before this round's readers are gone.
            const QByteArray satz =
                QByteArray::fromRawData(block.constData() + qsizetype(k) * D::kSatzLaenge, D::kSatzLaenge);
            const GLTyp::RecordReader leser(satz, D::kSatzLaenge);
            qint16 geloescht = 0;
            leser.get(D::kDel->offset, D::kDel->width, geloescht);
            if (geloescht != 0) continue;
            leser.get(D::kTyp->offset, D::kTyp->width, wert);
            if (zk::QPRTrim(wert) == typ) liste << erster + k;
        }
    }
    return liste;
}

// Writes the buffer to `satzNr` when that record still holds the buffer's
// key, checked under the record's lock.
bool POCls::SatzSchreiben(qint32 satzNr) {
    namespace D = POClsDetail;
    zk::storage::RecordLock lock(pbuKanal_, satzNr, D::kSatzLaenge);
    if (!lock.ok()) return false;
    QByteArray alt(D::kSatzLaenge, '\0');
    if (!zk::storage::GetRecord(pbuKanal_, satzNr, alt)) return false;
    // Compared as ANSI bytes, the form in the file. The left side has the full field width, so a
    // shorter key in the buffer never matches. Without this check an entry moved by another desk
    // would be overwritten.
    if (alt.left(D::Breite("Schluessel")) != zk::ToAnsi(satz_.Schluessel)) return false;
    return static_cast<bool>(zk::storage::PutRecord(pbuKanal_, satzNr, satz_.toBytes()));
}

// Looks for the key noted by the setters Datum and ID, not for that of the record read last. The
// record number is searched anew because it may have changed since the list was filled.
bool POCls::PutPO() {
    namespace D = POClsDetail;
    QString schluessel = D::OhnePunkte(putDatum_) + putID_;
    const QString gesucht = schluessel;
    if (pbuKanal_ > 0) {
        // A desk that moves records between the search and the lock makes the
        // check fail; the key is then searched again.
        for (int versuch = 0; versuch < 3; ++versuch) {
            // The search takes the key by reference, so each attempt starts from the untouched
            // copy.
            schluessel = gesucht;
            qint32 satzNr = 0;
            bool gefunden = false;
            // A key not found ends the attempts at once; only a refused write leads to another
            // search, three at most. A hit below record 11 would be a header record and is not
            // accepted.
            if (!BIBModul01::DB_Seek(schluessel, pbuLetzter_, D::kSchluesselArt, pbuKanal_, satzNr,
                                     gefunden) ||
                !gefunden || satzNr < D::kErsterSatz)
                break;
            satz_.Schluessel = schluessel;
            // Comes after the key was put into the buffer, since SatzSchreiben compares the record
            // with exactly that key.
            if (SatzSchreiben(satzNr)) return true;
        }
    }
    D::Hinweis(QStringLiteral("Postbuch Nr. ") + gesucht.trimmed() +
               QStringLiteral(" nicht mehr vorhanden!\n") +
               QStringLiteral("Die vorgenommenen Änderungen werden nicht gespeichert!"));
    return false;
}

bool POCls::DeletePO(const QString& datum, const QString& nummer) {
    namespace D = POClsDetail;
    if (pbuKanal_ < 1) return false;
    QString schluessel = D::OhnePunkte(datum) + nummer;
    qint32 satzNr = 0;
    bool gefunden = false;
    bool geloescht = false;
    // The deletion goes by record number, so the number is looked up immediately before it, and
    // header records are excluded.
    if (BIBModul01::DB_Seek(schluessel, pbuLetzter_, D::kSchluesselArt, pbuKanal_, satzNr, gefunden) &&
        gefunden && satzNr >= D::kErsterSatz)
        geloescht = BIBModul01::DB_Delete(pbuPfad_, satzNr);
    // Read again whether or not something was deleted, so that the limit used by GetPO agrees with
    // the file.
    BIBModul01::DB_GetIndex(pbuLetzter_, pbuKanal_);
    return geloescht;
}

// Encloses a day between the lowest and the highest key it can have. With entries in records 15 to
// 17 the two searches give 15 and 18, and the result is 15 to 17. A day without entries gives the
// same place twice, so letzter ends one below erster and a loop over the range does nothing.
void POCls::FindFirstLastDatumSaNr(const QString& datum, qint32& erster, qint32& letzter) {
    namespace D = POClsDetail;
    QString von = datum + QStringLiteral("00000000");
    QString bis = datum + QStringLiteral("ZZZZZZZZ");
    bool gefunden = false;
    erster = letzter = 0;
    if (!BIBModul01::DB_Seek(von, pbuLetzter_, D::kSchluesselArt, pbuKanal_, erster, gefunden, true) ||
        !BIBModul01::DB_Seek(bis, pbuLetzter_, D::kSchluesselArt, pbuKanal_, letzter, gefunden, true)) {
        // A failed search gives the empty range 11 to 10, which callers need not treat specially.
        erster = D::kErsterSatz;
        letzter = D::kErsterSatz - 1;
        return;
    }
    letzter -= 1;
}

void POCls::ClosePO() {
    BIBModul01::DB_Close(pbuKanal_, pbuWarOffen_);
    BIBModul01::DB_Close(pboKanal_, pboWarOffen_);
    // Zero marks the channels as closed; the reading and writing methods test for it.
    pbuKanal_ = pboKanal_ = 0;
}

// Cut from the key by position: yyyymmdd followed by the number gives yyyy.mm.dd.
QString POCls::Datum() const {
    const QString k = satz_.Schluessel;
    return k.left(4) + QLatin1Char('.') + k.mid(4, 2) + QLatin1Char('.') + k.mid(6, 2);
}

// Notes the date for PutPO without touching the buffer, so the getter of the same name still
// returns the date of the loaded entry. ID works the same way.
void POCls::Datum(const QString& datum) { putDatum_ = POClsDetail::OhnePunkte(datum); }
QString POCls::DatumOhneP() const { return satz_.Schluessel.left(8); }
QString POCls::ID() const { return satz_.Schluessel.mid(8, POClsDetail::kNummerLaenge); }
// Stored as given, without padding, so it has to be the full number as the getter returns it.
void POCls::ID(const QString& nummer) { putID_ = nummer; }

QString POCls::typ() const { return zk::QPRTrim(satz_.typ); }
void POCls::typ(const QString& wert) { satz_.typ = POClsDetail::Fit(wert, POClsDetail::Breite("typ")); }

// A negative index asks for the buffer's own kind. Outside 0 to 10 the text is empty, so a damaged
// kind number does no harm.
QString POCls::ArtText(int index) const {
    const int i = index < 0 ? satz_.Art : index;
    return i >= 0 && i < artTexte_.size() ? artTexte_.at(i) : QString();
}

// Makes a getter without the padding and a setter that restores it. The argument serves as member
// name and, through #Feld, as the name for the width lookup, so both have to be spelled alike.
#define ZK_POCLS_TEXTFELD(Feld)                                     \
    QString POCls::Feld() const { return zk::QPRTrim(satz_.Feld); } \
    void POCls::Feld(const QString& wert) { satz_.Feld = POClsDetail::Fit(wert, POClsDetail::Breite(#Feld)); }
ZK_POCLS_TEXTFELD(AdrMatch)
ZK_POCLS_TEXTFELD(Adr)
ZK_POCLS_TEXTFELD(Pers)
ZK_POCLS_TEXTFELD(PLZ)
ZK_POCLS_TEXTFELD(Inh)
ZK_POCLS_TEXTFELD(Zei)
#undef ZK_POCLS_TEXTFELD

bool POCls::GetPutMemo(qint16 aktion, const QString& datum, const QString& nummer, QString& memo,
                       qint32& ersterBlock) {
    namespace D = POClsDetail;
    const QString schluessel = D::OhnePunkte(datum) + nummer;
    if (aktion == 1) {
        // One element more than blocks, because the list counts from 1 and element 0 stays unused.
        // It is renewed at each read, so no blocks of another memo remain in it, even when this
        // entry has no memo.
        bloecke_ = QList<qint32>(D::kMemoBloecke + 1, 0);
        bloecke_[1] = ersterBlock;
        memo.clear();
        if (ersterBlock <= 0) return true;
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kMemoBreite, D::kMemoArt, schluessel, pboKanal_,
                                                       pboLetzter_, bloecke_, memo, 0))) {
            // A part read before the error must not pass for the whole memo.
            memo.clear();
            return false;
        }
        return true;
    }
    if (aktion == 2) {
        // Only sets up the list when nothing was read before; otherwise the chain of the last read
        // is written on. The incoming ersterBlock is not used here, it just receives the result.
        if (bloecke_.size() != D::kMemoBloecke + 1) bloecke_ = QList<qint32>(D::kMemoBloecke + 1, 0);
        // Nothing is written to the memo file; the caller drops the memo by storing head 0 in the
        // entry.
        if (memo.isEmpty()) {
            ersterBlock = 0;
            return true;
        }
        // A negative head is treated like none.
        bloecke_[1] = bloecke_[1] > 0 ? bloecke_[1] : 0;
        QString text = memo;
        const bool ok = zk::ShowMessages(BIBModul01::DB_TextLines(2, D::kMemoBreite, D::kMemoArt, schluessel,
                                                                  pboKanal_, pboLetzter_, bloecke_, text, 0));
        // After a refusal the list keeps the head of the memo stored before.
        ersterBlock = bloecke_[1];
        return ok;
    }
    // Actions other than 1 and 2 change nothing.
    return false;
}
