// The personnel members of SECls: opening the master file, finding, adding,
// reading, writing and deleting persons, and the current person's fields.
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/SECls.h"

namespace zk::hours {

namespace SEPersonalDetail {

const QString kModul = QStringLiteral("SECls");
// The search and the insertion both pass this kind, so a number is looked up under the same key
// kind under which it was inserted.
constexpr qint16 kKeyKind = 210;

// A record of nothing but 0 bytes, as a new object holds it.
GLTyp::PersonalstammSatz Nullsatz() {
    // Differs from `GLTyp::PersonalstammSatz{}`, which PersonalInit uses: here each field is
    // decoded from 0 bytes instead of taking the record type's own defaults.
    return GLTyp::PersonalstammSatz::fromBytes(QByteArray(SECls::kPersonalstammSatzLen, '\0'));
}

// The number as the file stores and compares it: folded, blank-padded or cut to 8.
QString Schluessel(const QString& nr) {
    // Folding comes before the width, so the result has exactly 8 characters whatever the folding
    // does to the length. "ab12" becomes "AB12" and four blanks.
    return storage::InsertionKeyText(nr).leftJustified(SECls::kPersonalstammKeyLen, QLatin1Char(' '), true);
}

// Sets the width only and does not fold: with a width of 8, "Meier" gets three blanks and
// "123456789" becomes "12345678".
QString Feld(const QString& wert, int breite) { return wert.leftJustified(breite, QLatin1Char(' '), true); }

}  // namespace SEPersonalDetail

// The line tables get one element more than their maximum, 301 and 31, because lines count from 1
// and index 0 stays unused.
SECls::SECls()
    : personalStammDatei_(folderSettings().glStmPf + QStringLiteral("Personalstamm.PPS")),
      satz_(SEPersonalDetail::Nullsatz()),
      stundenDatei_(currentProject().gProjekt + QStringLiteral(".PBF")),
      zeilen_(kMaxStundenZeilen + 1),
      stdBloecke_(kMaxStundenZeilen + 1, 0),
      basZeilen_(kMaxBASZeilen + 1),
      basBloecke_(kMaxBASZeilen + 1, 0) {}

// Fills the channel, the highest record number and the flag that ClosePersonal later hands to
// DB_Close. A channel below 1 means that the file did not open.
bool SECls::OpenPersonal(qint16 AccessMode) {
    QString pfad = personalStammDatei_;
    BIBModul01::DB_Open(pfad, AccessMode, persKanal_, persInd_, persWarOffen_);
    if (persKanal_ < 1)
        BIBModul01::Trace1(SEPersonalDetail::kModul, QStringLiteral("not opened: {1}"), pfad, 2);
    return persKanal_ >= 1;
}

void SECls::ClosePersonal() { BIBModul01::DB_Close(persKanal_, persWarOffen_); }

void SECls::GetIndexPersonal() {
    qint32 letzter = 0;
    // The result goes through a local, so a failed query keeps the last known `persInd_`.
    if (BIBModul01::DB_GetIndex(letzter, persKanal_)) persInd_ = letzter;
}

bool SECls::satzLesen(qint32 satzNr, GLTyp::PersonalstammSatz& satz) const {
    QByteArray bytes(kPersonalstammSatzLen, '\0');
    // `satz` is assigned only after a successful read; on failure the caller's record keeps its
    // content.
    if (!storage::GetRecord(persKanal_, satzNr, bytes).ok()) {
        BIBModul01::Trace1(SEPersonalDetail::kModul, QStringLiteral("record not read: {1}"), satzNr, 2);
        return false;
    }
    satz = GLTyp::PersonalstammSatz::fromBytes(bytes);
    return true;
}

// Searches only up to `persInd_` as it stands, so callers that need the current state of the file
// run GetIndexPersonal first.
void SECls::DB_SeekPersonal(const QString& sNum, qint32& SuchSatzNr, bool& Gefunden) {
    namespace D = SEPersonalDetail;
    QString key = D::Schluessel(sNum);
    qint32 letzter = persInd_;
    qint32 satzNr = 0;
    Gefunden = false;
    if (!BIBModul01::DB_Seek(key, letzter, D::kKeyKind, persKanal_, satzNr, Gefunden))
        BIBModul01::Trace1(D::kModul, QStringLiteral("search did not run: {1}"), key, 2);
    // A hit below record 2 is the header and counts as not found.
    if (Gefunden && satzNr >= kFirstPersonalSatz) {
        SuchSatzNr = satzNr;
        return;
    }
    Gefunden = false;
    // The lower bound is applied last and wins. With `persInd_` 10, a place of 11 becomes 10 and a
    // place of 0 becomes 2; with no persons on file the result is 2 although that record does not
    // exist.
    SuchSatzNr = std::max<qint32>(kFirstPersonalSatz, std::min(satzNr, persInd_));
}

// Returns the record of the number, or 0 when it is not on file; with `ungefaehr` it returns the
// nearby place from the search instead. `nr` comes back padded or cut to 8 characters, but not
// folded.
qint32 SECls::persSatzNrVonNr(QString& nr, bool ungefaehr) {
    GetIndexPersonal();
    nr = SEPersonalDetail::Feld(nr, kPersonalstammKeyLen);
    qint32 satzNr = 0;
    bool gefunden = false;
    DB_SeekPersonal(nr, satzNr, gefunden);
    if (gefunden || ungefaehr) return satzNr;
    return 0;
}

bool SECls::AddNewPersonal(QString& PersNr, qint32& NewSatzNr) {
    namespace D = SEPersonalDetail;
    PersNr = D::Feld(PersNr, kPersonalstammKeyLen);
    GetIndexPersonal();
    qint32 satzNr = 0;
    bool gefunden = false;
    // This search answers the usual duplicate with a message of its own. It runs without a lock
    // held across both steps, so the insertion below can still be refused.
    DB_SeekPersonal(PersNr, satzNr, gefunden);
    if (gefunden) {
        MsgBox(Txt(16030) + QStringLiteral(" ´") + PersNr + QStringLiteral("´ ") + Txt(16025) + u'!',
               MsgStyle::vbCritical, Txt(780));
        return false;
    }
    // The insertion works on a copy, so `PersNr` takes over the stored form only once the record
    // exists.
    QString key = PersNr;
    qint32 letzter = persInd_;
    bool eingefuegt = false;
    zk::ShowMessages(BIBModul01::DB_InsertKey(personalStammDatei_, key, D::kKeyKind, persKanal_, letzter,
                                              satzNr, eingefuegt));
    if (!eingefuegt) {
        // Another desk added the number meanwhile, or the file failed: the
        // storage layer has said so.
        BIBModul01::Trace1(D::kModul, QStringLiteral("person not added: {1}"), key, 2);
        GetIndexPersonal();
        return false;
    }
    PersNr = key;
    // The insertion has reported the new highest record, so the header need not be read again. The
    // current person is untouched; its fields still have to be set and written.
    persInd_ = letzter;
    NewSatzNr = satzNr;
    return true;
}

// The corrected number goes back through `SatzNr`: with `persInd_` 25, a request for 40 reads
// record 25 and a request for -3 reads record 2. `persInd_` is used as last fetched.
bool SECls::GetPersonal(qint32& SatzNr) {
    if (SatzNr < kFirstPersonalSatz) SatzNr = kFirstPersonalSatz;
    if (persInd_ < kFirstPersonalSatz) {
        // No data records: the header is no person.
        SatzNr = kFirstPersonalSatz;
        PersonalNeu();
        return false;
    }
    if (SatzNr > persInd_) SatzNr = persInd_;
    // Unlike the empty file above, a failed read leaves the previous person in `satz_`, so the
    // return value must be checked before the fields are used.
    return satzLesen(SatzNr, satz_);
}

// The target is found by the number in the current record, not by the record it was read from.
// After a change of `Nr`, the write goes to the person holding the new number, or nowhere if there
// is none.
bool SECls::PutPersonal() {
    namespace D = SEPersonalDetail;
    QString nr = satz_.Nr;
    const qint32 satzNr = persSatzNrVonNr(nr, false);
    if (satzNr < kFirstPersonalSatz) {
        MsgBox(AppHelper::FillPlaceholders(Txt(43360), {satz_.Nr.trimmed()}), MsgStyle::vbCritical, Txt(780));
        return false;
    }
    // The number as the file holds it, so that the file stays sorted.
    satz_.Nr = D::Schluessel(satz_.Nr);
    qint32 ziel = satzNr;
    const QByteArray key = ToAnsi(satz_.Nr);
    // The key offset constant counts from 1 and the call takes it from 0, so the key is bytes 0 to
    // 7 of the record. `satz_.Nr` stays in its folded form even when the write fails.
    if (!BIBModul01::DB_SatzSchreibenGeprueft(persKanal_, ziel, key, kPersonalstammKeyOffset - 1,
                                              kPersonalstammKeyLen, satz_.toBytes())) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("person not written: {1}"), satz_.Nr, 2);
        return false;
    }
    return true;
}

// Accepts record 1, the header, as well, and writes `Nr` unfolded as it stands. Keeping the file
// sorted is up to the caller.
bool SECls::PutPersonalSaNr(qint32 SatzNr) {
    if (SatzNr < 1) return false;
    const bool ok = storage::PutRecord(persKanal_, SatzNr, satz_.toBytes()).ok();
    if (!ok)
        BIBModul01::Trace1(SEPersonalDetail::kModul, QStringLiteral("record not written: {1}"), SatzNr, 2);
    // Brings `persInd_` up to date in case the write went past the last record.
    GetIndexPersonal();
    return ok;
}

void SECls::PersonalInit() {
    // The reserved field is saved across the reset, so a person cleared for re-entry keeps its
    // bytes.
    const QString reserve8 = satz_.Reserve8;
    satz_ = GLTyp::PersonalstammSatz{};
    satz_.Reserve8 = reserve8;
}

void SECls::PersonalNeu() {
    PersonalInit();
    // Must follow PersonalInit, which puts the old reserved field back.
    satz_.Reserve8 = QString(10, QChar(0));
}

void SECls::SuchePersonalSatz(QString& PersNr, QString& PersBetr, QString& PersName, QString& PersQuali,
                              double& PersKVLo, double& PersKVMLo) {
    GetIndexPersonal();
    personSuchen(PersNr, PersBetr, PersName, PersQuali, PersKVLo, PersKVMLo);
}

void SECls::personSuchen(QString& PersNr, QString& PersBetr, QString& PersName, QString& PersQuali,
                         double& PersKVLo, double& PersKVMLo) {
    PersNr = SEPersonalDetail::Feld(PersNr, kPersonalstammKeyLen);
    qint32 satzNr = 0;
    bool gefunden = false;
    DB_SeekPersonal(PersNr, satzNr, gefunden);
    // After a miss the search still gives a nearby place; without this reset the data of a
    // neighbouring person would be returned.
    if (!gefunden) satzNr = 0;
    GLTyp::PersonalstammSatz s;
    // Reads into a local record, so looking up the person of an hour line does not disturb the
    // current person. A failed read ends like an unknown number: name "?", empty texts and zero
    // rates.
    if (satzNr >= kFirstPersonalSatz && satzLesen(satzNr, s)) {
        PersBetr = s.Betr;
        PersName = s.Name;
        PersQuali = s.Qual;
        PersKVLo = s.KVLo;
        PersKVMLo = s.KVMLo;
        return;
    }
    PersBetr.clear();
    PersName = QStringLiteral("?");
    PersQuali.clear();
    PersKVLo = 0.0;
    PersKVMLo = 0.0;
}

std::optional<std::vector<GLTyp::PersonalstammSatz>> SECls::personenLesen(qint32 hoechstens) {
    GetIndexPersonal();
    // Record 1 is the header, so a highest record of 26 means 25 persons.
    const qint32 anzahl = persInd_ - kFirstPersonalSatz + 1;
    if (anzahl > hoechstens) return std::nullopt;
    std::vector<GLTyp::PersonalstammSatz> personen;
    // An empty list means that there are no persons; `nullopt` means too many or a failed read.
    // Callers must keep the two apart.
    if (anzahl <= 0) return personen;
    QByteArray bytes(qsizetype(anzahl) * kPersonalstammSatzLen, '\0');
    qint64 gelesen = 0;
    {
        const storage::ReadLock lock(persKanal_);
        if (!lock.ok()) return std::nullopt;
        // Byte positions count from 0, so record 2 starts one record length into the file.
        const qint64 anfang = qint64(kFirstPersonalSatz - 1) * kPersonalstammSatzLen;
        // A short read counts as a failure too, otherwise the rest of the buffer would turn into
        // persons made of 0 bytes.
        if (!storage::GetBytes(persKanal_, anfang, bytes, &gelesen).ok() || gelesen != bytes.size())
            return std::nullopt;
    }
    personen.reserve(size_t(anzahl));
    for (qint32 i = 0; i < anzahl; ++i)
        personen.push_back(GLTyp::PersonalstammSatz::fromBytes(
            bytes.mid(qsizetype(i) * kPersonalstammSatzLen, kPersonalstammSatzLen)));
    return personen;
}

bool SECls::DeletePersonal(qint32 DelSaNr) {
    const bool ok = BIBModul01::DB_Delete(personalStammDatei_, DelSaNr);
    // Runs after a failed deletion as well, so `persInd_` matches the file either way. `satz_` is
    // not cleared and may still hold the deleted person.
    GetIndexPersonal();
    return ok;
}

QString SECls::LastPersNr() {
    GLTyp::PersonalstammSatz s;
    // The file is sorted by number, so its last record holds the highest one. The header is not
    // read again here.
    if (persInd_ < kFirstPersonalSatz || !satzLesen(persInd_, s)) return {};
    return QPRTrim(s.Nr);
}

QString SECls::Nr() const { return QPRTrim(satz_.Nr); }
// The setters store the full field width and the getters trim it off again, so "Meier" set as name
// fills 40 characters and reads back as "Meier". The number is not folded until PutPersonal.
void SECls::Nr(const QString& wert) { satz_.Nr = SEPersonalDetail::Feld(wert, 8); }
QString SECls::Betr() const { return QPRTrim(satz_.Betr); }
void SECls::Betr(const QString& wert) { satz_.Betr = SEPersonalDetail::Feld(wert, 4); }
QString SECls::Name() const { return QPRTrim(satz_.Name); }
void SECls::Name(const QString& wert) { satz_.Name = SEPersonalDetail::Feld(wert, 40); }
QString SECls::Qual() const { return QPRTrim(satz_.Qual); }
void SECls::Qual(const QString& wert) { satz_.Qual = SEPersonalDetail::Feld(wert, 8); }
QString SECls::KsNr() const { return QPRTrim(satz_.KsNr); }
void SECls::KsNr(const QString& wert) { satz_.KsNr = SEPersonalDetail::Feld(wert, 20); }
QString SECls::AdrMatch() const { return QPRTrim(satz_.AdrMatch); }
void SECls::AdrMatch(const QString& wert) { satz_.AdrMatch = SEPersonalDetail::Feld(wert, 10); }

}  // namespace zk::hours
