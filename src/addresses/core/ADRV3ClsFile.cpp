// The address store object: creation, opening and closing, reading, writing,
// the edit lock, inserting, deleting and searching.
#include <cerrno>

#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"

namespace ADRV3ClsFileDetail {

// The match code is the key of key kind 51: ten characters at the start of the record.
static_assert(GLTyp::FindField(GLTyp::ADRSatz::kFields, "Nr")->offset == 0 &&
                  GLTyp::FindField(GLTyp::ADRSatz::kFields, "Nr")->width == 10,
              "the match code's field is the key the storage layer keeps sorted");

// The edit lock field of the address record.
constexpr const GLTyp::FieldInfo& kLockField = *GLTyp::FindField(GLTyp::ADRSatz::kFields, "LockFlg");
// Position and width of the mark in the raw record bytes. With them the mark can be tested and
// replaced without decoding the record and encoding all its other fields anew.
constexpr int kLockPos = kLockField.offset;
constexpr int kLockLen = kLockField.width;

// Failures of a write that mean the file cannot be written at all.
bool IsReadOnlyFailure(const zk::storage::IoStatus& s) {
    // Besides the storage layer's own code these are system errors: access denied, operation not
    // permitted, a descriptor not open for writing, and a read-only file system. Any other failure
    // says nothing lasting about the file.
    return s.err == zk::storage::StoreErr::ReadOnly || s.err == EACCES || s.err == EPERM || s.err == EBADF ||
           s.err == EROFS;
}

QString Folder(const QString& folder) {
    // An empty folder stays empty, so that the file names become relative paths; adding the slash
    // would point them at the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

// Finds the current address's match code again after reloading the index.
zk::storage::KeySeek SeekCurrent(ADRV3Cls& store) {
    // The store is captured by reference and its match code is read when the function runs, not
    // when it is made. The store must therefore outlive it. The result is 0 when the address no
    // longer exists.
    return [&store] {
        QString match = store.Satz().Nr;
        return store.SucheADR(match, false);
    };
}

}  // namespace ADRV3ClsFileDetail

// Works out the paths and loads the texts, languages and country table. The .ADR and .ADF files
// are not opened before OpenADR is called.
ADRV3Cls::ADRV3Cls() {
    namespace D = ADRV3ClsFileDetail;
    const QString folder = D::Folder(zk::folderSettings().glAdrPf);
    adrPfad_ = folder + QStringLiteral("STAMM___.ADR");
    adfPfad_ = folder + QStringLiteral("STAMM___.ADF");
    zuordPfad_ = folder + QStringLiteral("ADRZuOd.INI");
    kontaktArten_ = {zk::Txt(40485), zk::Txt(3545),  zk::Txt(5210),  zk::Txt(3800),  zk::Txt(4025),
                     zk::Txt(40490), zk::Txt(40495), zk::Txt(40500), zk::Txt(40505), QString()};
    kontaktStatus_ = {zk::Txt(40485), zk::Txt(40510), zk::Txt(33750),
                      zk::Txt(33890), zk::Txt(38040), QString()};
    const QString ui =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 zk::programIdentity().gExeName + QStringLiteral("_Sprache"), QString())
            .toString();
    const QString print =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 zk::programIdentity().gExeName + QStringLiteral("_PRNSprache"), QString())
            .toString();
    laender_.load(D::Folder(zk::folderSettings().glExePf) + QStringLiteral("ADR_Laendercodes.csv"), ui,
                  print);
    intLizVW_ = ADRV3ClsIntern::IntLizVWLesen();
    // The partner list starts with one blank entry and is filled further only when the internal
    // switch is on.
    partner_ = {zk::adr::PartnerEintrag{}};
    if (intLizVW_) LoadPartnerList();
    // emptyList already adds one entry, so these lists have valid indexes from 0 up to their limit
    // plus one.
    anmBloecke_ = emptyList(kTextZeilen + 1);
    apAnmBloecke_ = emptyList(kTextZeilen + 1);
    koAnmBloecke_ = emptyList(kTextZeilen + 1);
    outlBloecke_ = emptyList(kTextZeilen + 1);
    crmBloecke_ = emptyList(kTextZeilen + 1);
    anspBloecke_ = emptyList(kAnzAnspPers + 1);
    kontBloecke_ = emptyList(kAnzKont + 1);
    wAdrBloecke_ = emptyList(kAnzWAdr + 1);
    braBloecke_ = emptyList(2);
}

// The result can be indexed from 0 to `entries`: emptyList(2) has three zeros. Chain code counts
// from 1 and keeps the head in entry 1, which is why the extra entry is needed.
QList<qint32> ADRV3Cls::emptyList(int entries) { return QList<qint32>(entries + 1, 0); }

// True means that both files have a channel. A file that can only be read is no failure: the
// result stays true and `fileReadOnly_` is set, which the writing methods test. When just one file
// opens, the result is false and the other stays open until CloseADR.
bool ADRV3Cls::OpenADR(qint16 accessMode) {
    namespace D = ADRV3ClsFileDetail;
    bool result = true;
    // Whether the file takes writes is found anew at every open.
    fileReadOnly_ = false;
    // DB_Open gets copies of the paths, which keeps the members out of its reach.
    QString p = adrPfad_;
    BIBModul01::DB_Open(p, accessMode, adrKanal_, ind_, adrWarOffen_);
    if (adrKanal_ < 1) result = false;
    QString f = adfPfad_;
    BIBModul01::DB_Open(f, 200, adfKanal_, adfHoechster_, adfWarOffen_);
    if (adfKanal_ < 1) result = false;
    if (result) {
        // The write test puts record 2 back as it was: read and write under
        // one lock, so that a change of another copy in between is not undone.
        const zk::storage::RecordLock lock(adrKanal_, 2, ADRSatzLen());
        if (!lock.ok()) {
            // A lock that fails for any other reason does not prove the file read-only, so the
            // flag stays false.
            if (D::IsReadOnlyFailure(lock.status())) fileReadOnly_ = true;
        } else {
            QByteArray satz2(ADRSatzLen(), '\0');
            // Only a record that was really read is written back; otherwise the test would put the
            // zero-filled buffer into the file.
            if (zk::storage::GetRecord(adrKanal_, 2, satz2)) {
                const zk::storage::IoStatus w = zk::storage::PutRecord(adrKanal_, 2, satz2);
                if (D::IsReadOnlyFailure(w)) fileReadOnly_ = true;
            }
        }
    }
    return result;
}

// Opens the pair with mode 102. When either file is missing or has no bytes, the pair is first
// opened once with mode 100 and closed again; in a folder that cannot be written this is not tried
// and the result is false.
bool ADRV3Cls::OpenADRLesend() {
    const auto fehlt = [](const QString& pfad) {
        const QFileInfo f(pfad);
        return !f.exists() || f.size() == 0;
    };
    if (fehlt(adrPfad_) || fehlt(adfPfad_)) {
        const QFileInfo ordner(QFileInfo(adrPfad_).absolutePath());
        if (!ordner.isDir() || !ordner.isWritable()) return false;
        const bool angelegt = OpenADR(100);
        // Closing comes before the result is tested, so that a pair of which only one file opened
        // is released too.
        CloseADR();
        if (!angelegt) return false;
    }
    return OpenADR(102);
}

void ADRV3Cls::CloseADR() {
    BIBModul01::DB_Close(adrKanal_, adrWarOffen_);
    BIBModul01::DB_Close(adfKanal_, adfWarOffen_);
}

void ADRV3Cls::GetIndexADR() {
    // Read into a local variable first, so that a failed read keeps the last known record count.
    qint32 last = 0;
    if (BIBModul01::DB_GetIndex(last, adrKanal_)) ind_ = last;
}

// Reads any record without disturbing the current one, which lets scans run while an address is
// being edited. On failure `satz` keeps its old content.
bool ADRV3Cls::ReadRecord(qint32 satzNr, GLTyp::ADRSatz& satz) const {
    QByteArray bytes(ADRSatzLen(), '\0');
    if (!zk::storage::GetRecord(adrKanal_, satzNr, bytes)) return false;
    satz = GLTyp::ADRSatz::fromBytes(bytes);
    return true;
}

// Makes a record the current one. The number is brought into the range of the file, and the caller
// sees the corrected value: with `ind_` at 120, a request for 500 reads record 120 and sets the
// variable to 120. Unsaved changes to the previous record are lost.
void ADRV3Cls::GetADR(qint32& satzNr) {
    if (satzNr < FirstSatz()) satzNr = FirstSatz();
    if (satzNr > ind_) satzNr = ind_;
    // The record decoded once, straight into the current record; what was
    // read is kept as its bytes, decoded again only when a write compares.
    QByteArray bytes(ADRSatzLen(), '\0');
    if (zk::storage::GetRecord(adrKanal_, satzNr, bytes)) {
        satz_ = GLTyp::ADRSatz::fromBytes(bytes);
        gelesen_ = std::move(bytes);
    } else {
        // The current record stays after a failed read and is taken as the state last read, so
        // putRecord does not count it as changed.
        gelesen_ = satz_;
    }
    anmCache_.clear();
}

QByteArray ADRV3Cls::gelesenKodiert() const {
    if (const QByteArray* bytes = std::get_if<QByteArray>(&gelesen_))
        return GLTyp::ADRSatz::fromBytes(*bytes).toBytes();
    if (const GLTyp::ADRSatz* satz = std::get_if<GLTyp::ADRSatz>(&gelesen_)) return satz->toBytes();
    return {};
}

QString ADRV3Cls::key10() const { return BIBModul01::PadRight(satz_.Nr, 10); }

// Clears only the current record. `gelesen_` keeps the last state read, so a later write still
// compares with that.
void ADRV3Cls::InitialisiereADRType() { GLTyp::AdresseLeeren(satz_); }

// The common core of the searches. An exact hit gives its record number. Without one, a partial
// search returns the place the lookup arrived at and an exact search returns 0. When the lookup
// itself fails, `match` comes back padded to ten characters.
qint32 ADRV3Cls::seek(QString& match, bool teilSuche, bool reloadInd) {
    if (reloadInd) GetIndexADR();
    qint32 last = ind_, recNo = 0;
    bool found = false;
    if (!BIBModul01::DB_Seek(match, last, kKeyKind, adrKanal_, recNo, found, false)) {
        match = BIBModul01::PadRight(match, 10);
        return 0;
    }
    if (found || teilSuche) return recNo;
    return 0;
}

// This search reloads the index first and so sees records that others have added or removed. The
// two below rely on `ind_` as it was last loaded.
qint32 ADRV3Cls::SucheADR(QString& match, bool teilSuche) { return seek(match, teilSuche, true); }
qint32 ADRV3Cls::AdrSatzNrvonMatch(QString& match) { return seek(match, false, false); }
qint32 ADRV3Cls::AdrSatzNrvonMatchUngefähr(QString& match) { return seek(match, true, false); }

// Checks whether the match code is still at this record number. The number returned is the one the
// check leaves behind, so callers should go on with it and not with their own; 0 means it was not
// confirmed.
qint32 ADRV3Cls::AdrSatzNrPruefen(qint32 satzNr, const QString& match) {
    qint32 n = satzNr < FirstSatz() ? FirstSatz() : satzNr;
    if (!BIBModul01::DB_SatzNrPruefen(adrKanal_, n, zk::ToAnsi(BIBModul01::PadRight(match, 10)), 0, 10))
        return 0;
    return n;
}

bool ADRV3Cls::PutADR() { return putRecord(false); }

// Writes only when the record in the file carries no edit mark at all; even the user's own mark
// makes it decline.
bool ADRV3Cls::PutADRWennFrei() { return putRecord(true); }

// Looks at the file, not at the current record. False can also mean that the address is gone or
// unreadable. The answer may be outdated at once, as no lock is held; PutADRWennFrei makes the
// same test under the record's lock.
bool ADRV3Cls::SperrfeldFrei() {
    namespace D = ADRV3ClsFileDetail;
    const qint32 satzNr = D::SeekCurrent(*this)();
    QByteArray disk(ADRSatzLen(), '\0');
    if (satzNr == 0 || !zk::storage::GetRecord(adrKanal_, satzNr, disk)) return false;
    return zk::FromAnsi(disk.mid(D::kLockPos, D::kLockLen)).trimmed().isEmpty();
}

bool ADRV3Cls::putRecord(bool nurWennFrei) {
    namespace D = ADRV3ClsFileDetail;
    QString match = satz_.Nr;
    qint32 satzNr = SucheADR(match, false);
    const auto gone = [&] {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(32195), {satz_.Nr.trimmed()}),
                   zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return false;
    };
    if (satzNr == 0) return gone();
    // The date of change moves only when the content differs from what was last read, or when
    // nothing was read yet. This has to happen before the record is encoded for writing.
    if (std::holds_alternative<std::monostate>(gelesen_) || satz_.toBytes() != gelesenKodiert()) {
        const int today = zk::Date2Num();
        // The field has 16 bits. A day number that does not fit leaves the old date in place
        // instead of a wrapped one.
        if (BIBModul01::TagesnummerPasstIn16Bit(today)) satz_.LetzteAenderung = static_cast<qint16>(today);
    }
    if (fileReadOnly_) return false;
    // The key is checked at the number under the record's lock through the
    // write, so that an insert or delete of another user in between cannot
    // make the write land on another address.
    const QByteArray bytes = satz_.toBytes();
    QString holder;
    // Runs on the bytes now in the file, under the lock. Returning false declines the write and
    // leaves the file as it is.
    const auto replace = [&](QByteArray& disk) {
        if (nurWennFrei) {
            holder = zk::FromAnsi(disk.mid(D::kLockPos, D::kLockLen)).trimmed();
            if (!holder.isEmpty()) return false;
        }
        // The whole record is replaced, lock field included. The mark set by LockADR survives a
        // save because LockADR also puts it into the current record.
        disk = bytes;
        return true;
    };
    switch (zk::storage::ChangeCheckedRecord(adrKanal_, satzNr, {zk::ToAnsi(key10()), 0, 10}, replace,
                                             D::SeekCurrent(*this))) {
        case zk::storage::CheckedChange::Written: return true;
        case zk::storage::CheckedChange::Gone: return gone();
        case zk::storage::CheckedChange::Declined:
            // The holder goes into the current record, where the caller can read it through
            // LockFlg().
            if (!holder.isEmpty()) satz_.LockFlg = BIBModul01::PadRight(holder, D::kLockLen);
            break;
        case zk::storage::CheckedChange::Failed: break;
    }
    return false;
}

// The edit lock is a user code stored in the record itself, so it outlasts this call and stays
// until it is cleared. The address must be the current one, since its match code is checked
// against the record. Lock before editing: taking the lock, or being refused, replaces the current
// record with the file's state.
bool ADRV3Cls::LockADR(qint32 satzNr, QString& userCode) {
    namespace D = ADRV3ClsFileDetail;
    userCode = userCode.trimmed();
    // A blank mark means "not locked", so a blank code cannot take a lock.
    if (userCode.isEmpty()) return false;
    if (fileReadOnly_) return false;
    const QByteArray mark = zk::ToAnsi(BIBModul01::PadRight(userCode, D::kLockLen));
    QString holder;
    QByteArray stand;
    const auto setMark = [&](QByteArray& disk) {
        holder = zk::FromAnsi(disk.mid(D::kLockPos, D::kLockLen)).trimmed();
        // The user's own mark does not stand in the way, so locking twice succeeds.
        const bool take = holder.isEmpty() || holder == userCode;
        if (take) disk.replace(D::kLockPos, D::kLockLen, mark);
        // Taken after the replacement, so it includes the new mark when the lock was taken and the
        // other user's mark when it was not.
        stand = disk;
        return take;
    };
    // The current record becomes the address as the file holds it under the
    // lock: what another desk saved since GetADR is what the caller edits.
    const auto adopt = [&] {
        satz_ = GLTyp::ADRSatz::fromBytes(stand);
        gelesen_ = stand;
        anmCache_.clear();
    };
    switch (zk::storage::ChangeCheckedRecord(adrKanal_, satzNr, {zk::ToAnsi(key10()), 0, 10}, setMark,
                                             D::SeekCurrent(*this))) {
        case zk::storage::CheckedChange::Written:
            adopt();
            satz_.LockFlg = BIBModul01::PadRight(userCode, D::kLockLen);
            lockCode_ = userCode;
            return true;
        case zk::storage::CheckedChange::Declined:
            adopt();
            satz_.LockFlg = BIBModul01::PadRight(holder, D::kLockLen);
            return false;
        // In both cases the current record stays as it was and no mark is remembered.
        case zk::storage::CheckedChange::Gone:
        case zk::storage::CheckedChange::Failed: break;
    }
    return false;
}

// Clears the edit mark and takes over the record as the file holds it. Changes not yet saved are
// dropped, so save before unlocking.
bool ADRV3Cls::UnLockADR() {
    namespace D = ADRV3ClsFileDetail;
    const QString own = lockCode_;
    const QString user = zk::programIdentity().glUsr.trimmed();
    qint32 satzNr = D::SeekCurrent(*this)();
    if (satzNr == 0) return false;
    GLTyp::ADRSatz onDisk;
    const auto clearMark = [&](QByteArray& disk) {
        onDisk = GLTyp::ADRSatz::fromBytes(disk);
        const QString holder = onDisk.LockFlg.trimmed();
        // Only this user's mark is cleared; another user's edit lock stays.
        if (!holder.isEmpty() && (own.isEmpty() || holder != own) && holder != user) return false;
        disk.replace(D::kLockPos, D::kLockLen, QByteArray(D::kLockLen, ' '));
        return true;
    };
    const zk::storage::CheckedChange done = zk::storage::ChangeCheckedRecord(
        adrKanal_, satzNr, {zk::ToAnsi(key10()), 0, 10}, clearMark, D::SeekCurrent(*this));
    if (done == zk::storage::CheckedChange::Declined) {
        // The current record now shows the other user's mark.
        satz_ = onDisk;
        return false;
    }
    if (done != zk::storage::CheckedChange::Written) return false;
    satz_ = onDisk;
    // `onDisk` was decoded before the mark was cleared, so the field has to be blanked here as
    // well.
    satz_.LockFlg = QString(D::kLockLen, QLatin1Char(' '));
    lockCode_.clear();
    return true;
}

qint32 ADRV3Cls::NewADR(QString& match) {
    // The search may pad its argument, so it gets a copy and the message shows the match code as
    // given.
    QString probe = match;
    if (AdrSatzNrvonMatch(probe) > 0) {
        zk::MsgBox(zk::Txt(16030) + QStringLiteral(" \u00b4") + match + QStringLiteral("\u00b4 ") +
                       zk::Txt(16025) + QStringLiteral(" !"),
                   zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return 0;
    }
    qint32 recNo = 0;
    bool done = false;
    zk::ShowMessages(BIBModul01::DB_InsertKey(adrPfad_, match, kKeyKind, adrKanal_, ind_, recNo, done));
    // The insert's own success flag decides, not the record number. Inserting into the sorted file
    // can shift other addresses, so record numbers kept from before must be checked again.
    return done ? recNo : 0;
}

// The address to delete should be the current one: its match code is compared with the record
// first. With a blank match code there is nothing to compare, and the number alone decides.
bool ADRV3Cls::DeleteADR(qint32& satzNr) {
    if (!satz_.Nr.trimmed().isEmpty()) {
        if (!BIBModul01::DB_SatzNrPruefen(adrKanal_, satzNr, zk::ToAnsi(key10()), 0, 10)) return false;
    }
    const bool ok = BIBModul01::DB_Delete(adrPfad_, satzNr);
    // The record count is reloaded even when the delete failed.
    GetIndexADR();
    return ok;
}
