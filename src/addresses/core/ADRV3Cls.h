// The address store: the one way the program reads and writes addresses.
//
// An object opens the address master file STAMM___.ADR and its related-data
// file STAMM___.ADF of the address folder on channels of its own, finds
// addresses by match code, holds one address record (the current record),
// writes it back where its match code stands now, marks a record under edit
// with the user's code, and reads and writes the related data of the current
// address: the note, contact persons, contacts, further addresses, branch
// numbers, outside ids, and the firm's branch directory. It also keeps the
// country table of the program folder.
//
// Lists passed in and out keep the program's 1-based rows: index 0 of every
// list is unused. An index outside a table's rows is the caller's error
// (run-time error 9): it is traced, a read gives the empty value (empty text,
// 0) and a write changes nothing and returns false.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <variant>

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "addresses/core/ADRDruckVars.h"
#include "addresses/core/ADRLiefBeurt.h"
#include "addresses/core/ADRXml.h"
#include "addresses/core/ADRXmlExport.h"
#include "addresses/core/ADRXmlImport.h"
#include "addresses/core/ADRZuordnung.h"
#include "addresses/core/CountryTable.h"
#include "base/records/AddressRecords.h"

namespace zk::grid {
class GridModel;
}

namespace zk::adr {

// One row of the further addresses of an address.
struct WeitereAdresse {
    QString match;  // match code of the other address (10 characters as stored)
    QString bez;    // description (40 characters as stored)
};

// One row of an address's branch numbers, or of the branch dictionary.
struct AdrBranche {
    QString nr;
    QString name;
};

// One entry of the firm's branch directory.
struct BranchenEintrag {
    QString nr;
    QString name;
    QString anm;
    bool operator==(const BranchenEintrag&) const = default;
};

// The branch directory as it stood when it was read: the head and the count
// of record 2 it was read under, and its entries (rows 1..n, row 0 empty).
struct BranchenStand {
    qint32 kopf = 0;
    qint16 anzahl = 0;
    QList<BranchenEintrag> eintraege{BranchenEintrag{}};
};

// How writing the branch directory in one step ended.
enum class BranchenSchreiben {
    Geschrieben,  // the new directory stands in the file
    Geaendert,    // the stored one differs from the one expected: nothing written
    Fehler,       // not read or not written (shown or reported); the stored one stays
};

// One sales partner of the maker-internal mode: the partner owns the branch
// numbers that begin with its number.
struct PartnerEintrag {
    QString nr;
    QString company;
    QString name;
};

}  // namespace zk::adr

class ADRV3Cls {
public:
    // Capacities of the related tables.
    static constexpr int kAnzAnspPers = 100;
    static constexpr int kAnzKont = 100;
    static constexpr int kAnzWAdr = 50;
    static constexpr int kBranchenSlots = 60;  // branch numbers of an address
    static constexpr int kTextZeilen =
        1000;  // lines of a text chain (GLTyp::kADFZeilenBreite characters each)
    static constexpr qint16 kKeyKind = 51;

    // Sets the paths from glAdrPf, fills the contact captions, loads the
    // country table and reads the maker-internal switch.
    ADRV3Cls();
    ~ADRV3Cls() = default;
    ADRV3Cls(const ADRV3Cls&) = delete;
    ADRV3Cls& operator=(const ADRV3Cls&) = delete;

    // ---- The object and its files -------------------------------------
    bool IntLizVW() const { return intLizVW_; }

    // Opens both files (the master file in `accessMode`, the related-data
    // file by byte position); true when both are open. Finds out whether the
    // master file can be written (FileReadOnly).
    bool OpenADR(qint16 accessMode);
    // Opens both files for reading only (mode 102), as the search dialog and
    // the pick lists do. A read-only open creates nothing, so a fresh address
    // folder without its two files first gets them created empty by one
    // read/write open. False without any question when the files are missing
    // and the folder is missing or cannot be written: there is no register.
    bool OpenADRLesend();
    // Reads record `satzNr` (clamped to 3..Ind) into the current record.
    void GetADR(qint32& satzNr);
    // Writes the current record where its match code stands now. False when
    // the match code is gone (shown), the file is read-only or the write failed.
    [[nodiscard]] bool PutADR();
    // Sets the edit lock of record `satzNr` to `userCode` (trimmed in place):
    // under the record's lock, reads the record's lock field, refuses when
    // another user's code is there, else writes the code. The record is the
    // one that holds the current match code now (followed when another desk
    // moved it), and the current record becomes that record as the file
    // holds it under the lock, so a save of another desk since GetADR is what
    // the caller shows and writes back. False when refused (the current
    // record then shows the holder's code in LockFlg), when the code is
    // blank, the file is read-only or the write failed.
    bool LockADR(qint32 satzNr, QString& userCode);
    // For a user without a code, who cannot take the edit lock: true when the
    // lock field of the current address is blank in the file now.
    bool SperrfeldFrei();
    // Writes the current record as PutADR does, but only when its lock field
    // in the file is still blank at the write, checked under the record's
    // lock. False when another user's mark stands there (the current record
    // then shows it in LockFlg), and where PutADR fails.
    [[nodiscard]] bool PutADRWennFrei();
    // Rereads the current address from the file and clears its lock mark
    // there (a mark of another user stays). False when not done.
    bool UnLockADR();
    // Inserts a new address under `match` (upper-cased in place); its record
    // number, or 0 when the code exists (shown) or the insertion failed.
    qint32 NewADR(QString& match);
    // Record number of `match` (cut or padded to 10 in place) after reloading
    // Ind; 0 when absent, with `teilSuche` the record the search lands on.
    qint32 SucheADR(QString& match, bool teilSuche = false);
    // Deletes record `satzNr`. When the current record holds an address, the
    // number is first checked against its match code and follows it when
    // another user moved it; false when that address is gone or the delete failed.
    bool DeleteADR(qint32& satzNr);
    void GetIndexADR();
    void CloseADR();
    void InitialisiereADRType();

    static constexpr qint16 ADRSatzLen() { return GLTyp::ADRSatz::kSize; }
    static constexpr qint16 FirstSatz() { return 3; }
    qint32 Ind() const { return ind_; }
    bool FileReadOnly() const { return fileReadOnly_; }
    qint32 AdrSatzNrvonMatch(QString& match);
    // The record number that holds `match` now: `satzNr` when its record still
    // holds that match code, else the number a search finds; 0 when the
    // address is gone. For callers that kept a record number across user
    // interaction (a hit list, a picked row) before they read or write it.
    qint32 AdrSatzNrPruefen(qint32 satzNr, const QString& match);
    qint32 AdrSatzNrvonMatchUngefähr(QString& match);

    // ---- Record 2 -----------------------------------------------------
    QString EigenerMatch() const;
    void EigenerMatch(const QString& value);
    QString UserName() const;
    void UserName(const QString& value);
    // The e-invoice portal password lives in the user's secret store; the
    // shared file's field is written blank.
    QString PasswortERech() const;
    void PasswortERech(const QString& value);

    // ---- Fields of the current record ---------------------------------
    const GLTyp::ADRSatz& Satz() const { return satz_; }
    GLTyp::ADRSatz& Satz() { return satz_; }

    QString Nr() const;
    void Nr(const QString& v);
    QString KdNr() const;
    void KdNr(const QString& v);
    QString UIDNr() const;
    void UIDNr(const QString& v);
    QString Anr() const;
    void Anr(const QString& v);
    QString Nam1() const;
    void Nam1(const QString& v);
    QString Nam2() const;
    void Nam2(const QString& v);
    QString Nam3() const;
    void Nam3(const QString& v);
    QString Str() const;
    void Str(const QString& v);
    QString pf() const;
    void pf(const QString& v);
    QString LndKen() const;
    void LndKen(const QString& v);
    QString PLZ() const;
    void PLZ(const QString& v);
    QString Kenn_PLZ() const;
    QString Ort() const;
    void Ort(const QString& v);
    QString Tel1() const;
    void Tel1(const QString& v);
    QString Tel2() const;
    void Tel2(const QString& v);
    QString Fax() const;
    void Fax(const QString& v);
    QString Email() const;
    void Email(const QString& v);
    QString www() const;
    void www(const QString& v);
    QString Herold() const;
    void Herold(const QString& v);
    QString KSV() const;
    void KSV(const QString& v);
    QString FBNr() const;
    void FBNr(const QString& v);
    qint16 Bon() const { return satz_.Bon; }
    void Bon(qint16 v) { satz_.Bon = v; }
    qint32 FGr() const { return satz_.FGr; }
    void FGr(qint32 v) { satz_.FGr = v; }
    qint16 QKen() const { return satz_.QKen; }
    void QKen(qint16 v) { satz_.QKen = v; }
    qint16 PrFl() const { return satz_.PrFl; }
    void PrFl(qint16 v) { satz_.PrFl = v; }
    qint16 s1t() const { return satz_.s1t; }
    void s1t(qint16 v) { satz_.s1t = v; }
    double s1p() const { return satz_.s1p; }
    void s1p(double v) { satz_.s1p = v; }
    qint16 s2t() const { return satz_.s2t; }
    void s2t(qint16 v) { satz_.s2t = v; }
    double s2p() const { return satz_.s2p; }
    void s2p(double v) { satz_.s2p = v; }
    qint16 s3t() const { return satz_.s3t; }
    void s3t(qint16 v) { satz_.s3t = v; }
    double s3p() const { return satz_.s3p; }
    void s3p(double v) { satz_.s3p = v; }
    QString ZA() const;
    void ZA(const QString& v);
    QString KuKa() const;
    void KuKa(const QString& v);
    QString ReMatch() const;
    void ReMatch(const QString& v);
    QString BaNa() const;
    void BaNa(const QString& v);
    QString Blz() const;
    void Blz(const QString& v);
    QString Ktn() const;
    void Ktn(const QString& v);
    QString LiefNr() const;
    void LiefNr(const QString& v);
    QString KdSeit() const;
    void KdSeit(const QString& v);
    void KdSeitAsLong(qint32 v) { satz_.KdSeit = v; }
    QString MtgNr() const;
    void MtgNr(const QString& v);
    QString KoStNr() const;
    void KoStNr(const QString& v);
    QString LockFlg() const;
    void LockFlg(const QString& v);
    qint16 Zuo(int i) const;
    bool Zuo(int i, qint16 v);
    qint16 AdrArt() const { return satz_.AdrArt; }
    void AdrArt(qint16 v) { satz_.AdrArt = v; }
    qint16 ExpOutL() const { return satz_.ExpOutL; }
    void ExpOutL(qint16 v) { satz_.ExpOutL = v; }
    qint16 ImpOutL() const { return satz_.ImpOutL; }
    void ImpOutL(qint16 v) { satz_.ImpOutL = v; }
    qint32 zAnm() const { return satz_.zAnm; }
    qint16 LetzteAenderung() const { return satz_.LetzteAenderung; }
    void LetzteAenderung(qint16 v) { satz_.LetzteAenderung = v; }
    qint16 LastCRMSyncDate() const { return satz_.LastCRMSyncDate; }
    void LastCRMSyncDate(qint16 v) { satz_.LastCRMSyncDate = v; }
    qint16 LastCRMContactSyncDate() const { return satz_.LastCRMContactSyncDate; }
    void LastCRMContactSyncDate(qint16 v) { satz_.LastCRMContactSyncDate = v; }
    QString DeBiKtn() const;
    void DeBiKtn(const QString& v);
    QString Bic() const;
    void Bic(const QString& v);
    QString Iban() const;
    void Iban(const QString& v);
    QString KreditorenNr() const;
    void KreditorenNr(const QString& v);
    QString KoStNrWart() const;
    void KoStNrWart(const QString& v);

    // ---- Note and warning ---------------------------------------------
    void DimAnmTxtPtr();
    QString AnmTxt();
    // Writes the note and sets zAnm. False when refused (too long; the old
    // head and note stay) or the write failed.
    [[nodiscard]] bool AnmTxt(const QString& text);
    void GetWarnung(QString& capt, QString& msg, bool crLFWeg);

    // ---- Several chains at once ---------------------------------------
    // The chains of the current address that `wahl` names, read under one
    // read lock of the related-data file: each with the result and the
    // state (tables, block lists, note cache) that GetAnspPers, GetAdrBra
    // with a list of kBranchenSlots + 1 entries, and AnmTxt give; a chain not
    // named is not read and its outputs are left as they are. A damaged chain or a failed
    // read makes it read the named chains one by one after all, through those
    // routines (which show the messages).
    struct KettenWahl {
        bool ansp = false;
        bool branchen = false;
        bool anmerkung = false;
    };
    void GetKetten(const KettenWahl& wahl, qint16& anzAnsP, QList<zk::adr::AdrBranche>& adrBra,
                   qint16& anzahlBranchen, QString& anmerkung);

    // ---- Contact persons ----------------------------------------------
    void GetAnspPers(qint16& anzAnsP);
    void DimAnspPers();
    [[nodiscard]] bool PutAnspPers();
    static constexpr qint16 pAnzAnspPers() { return kAnzAnspPers; }
    static QString AnspPersLogik(const QString& sex);
    static QString AnspPersLogik_2(const QString& sex);
    bool apAnmTxt(int aktion, qint32& apzAnm, QString& text);

    QString apAnr(int i) const;
    bool apAnr(int i, const QString& v);
    QString apNam1(int i) const;
    bool apNam1(int i, const QString& v);
    QString apNam2(int i) const;
    bool apNam2(int i, const QString& v);
    QString apFkt(int i) const;
    bool apFkt(int i, const QString& v);
    QString apAbt(int i) const;
    bool apAbt(int i, const QString& v);
    QString apGDat(int i) const;
    bool apGDat(int i, const QString& v);
    QString apTel1(int i) const;
    bool apTel1(int i, const QString& v);
    QString apTel2(int i) const;
    bool apTel2(int i, const QString& v);
    QString ApEmail(int i) const;
    bool ApEmail(int i, const QString& v);
    QString apFax(int i) const;
    bool apFax(int i, const QString& v);
    QString apSex(int i) const;
    bool apSex(int i, const QString& v);
    QString apHob(int i) const;
    bool apHob(int i, const QString& v);
    QString apKenn(int i) const;
    bool apKenn(int i, const QString& v);
    qint16 apZuo(int i, int z) const;
    bool apZuo(int i, int z, qint16 v);
    qint32 apzAnm(int i) const;
    bool apzAnm(int i, qint32 v);

    // ---- Contacts -----------------------------------------------------
    void GetKont(qint16& anzKont);
    [[nodiscard]] bool PutKont();
    QString KontaktArten(int i) const;
    QString KontaktStatus(int i) const;
    static constexpr qint16 pAnzKont() { return kAnzKont; }
    bool KoAnmTxt(int aktion, qint32& kozAnm, QString& text);

    QString koDat(int i) const;
    bool koDat(int i, const QString& v);
    QString koZeit(int i) const;
    bool koZeit(int i, const QString& v);
    qint16 koArt(int i) const;
    bool koArt(int i, qint16 v);
    QString koThem(int i) const;
    bool koThem(int i, const QString& v);
    QString koAnsp(int i) const;
    bool koAnsp(int i, const QString& v);
    QString koWer(int i) const;
    bool koWer(int i, const QString& v);
    QString konxtD(int i) const;
    bool konxtD(int i, const QString& v);
    QString konxtZ(int i) const;
    bool konxtZ(int i, const QString& v);
    qint16 konxtArt(int i) const;
    bool konxtArt(int i, qint16 v);
    QString konxtAnsp(int i) const;
    bool konxtAnsp(int i, const QString& v);
    qint16 koStat(int i) const;
    bool koStat(int i, qint16 v);
    qint32 KozAnm(int i) const;
    bool KozAnm(int i, qint32 v);

    // ---- Further addresses, branches, branch directory ----------------
    void GetwAdr(QList<zk::adr::WeitereAdresse>& wAdr);
    [[nodiscard]] bool PutwAdr(const QList<zk::adr::WeitereAdresse>& wAdr);
    // wAdr[1] names, wAdr[2] postcode, wAdr[3] town of the address `adrMatch`.
    void wAdrBez(QString& adrMatch, std::array<QString, 4>& wAdr);
    static constexpr qint16 pAnzWAdr() { return kAnzWAdr; }
    void GetAdrBra(QList<zk::adr::AdrBranche>& adrBra, qint16& anzahlBranchen);
    void DimAdrBraPtr();
    [[nodiscard]] bool PutAdrBra(const QStringList& adrBra);
    void GetBRA(QList<zk::adr::BranchenEintrag>& branchen);
    [[nodiscard]] bool PutBRA(const QList<zk::adr::BranchenEintrag>& branchen);
    void BRAVerzInit();
    // The directory with the head and count of record 2 it stands under
    // (ADRV3ClsBranchenVerz.cpp). False when record 2 or the chain could not
    // be read, or the chain is damaged (shown): nothing may then be written
    // over it.
    [[nodiscard]] bool LeseBRA(zk::adr::BranchenStand& stand);
    // Writes `neu` (rows 1..n) as the directory, but only while the stored
    // one still equals `erwartet`; `gespeichert` receives the stored one as
    // compared. The entries go into new blocks of the "B" chain, which nothing
    // refers to yet; then, under the lock of record 2, its head and count are
    // switched over, when they are still those the comparison read, in one
    // write. Another desk that wrote meanwhile makes it compare again. So two
    // desks never write over each other's directory unseen, and no block list
    // of an earlier read is written. Afterwards the number-to-name lookup is
    // rebuilt from the file.
    zk::adr::BranchenSchreiben SchreibeBRA(const QList<zk::adr::BranchenEintrag>& neu,
                                           const zk::adr::BranchenStand& erwartet,
                                           zk::adr::BranchenStand& gespeichert);
    // Runs in SchreibeBRA between writing the new chain and switching record 2
    // over (tests let another store write the directory there).
    std::function<void()> braVorUmschalten;
    QString GetBrBez(const QString& brNr) const;
    void GetBrNrBez(QList<zk::adr::AdrBranche>& branchen) const;

    // ---- Outside ids --------------------------------------------------
    bool OutlookID(int aktion, QString& ids);
    bool CRMId(int aktion, QString& ids);

    // ---- Assignment file and free print variables ----------------------
    QString ZuordIniFile() const { return zuordPfad_; }
    int GetZuordBez(const QString& section, QStringList& zuOrdBez) const {
        return ADRZuordnung::GetZuordBez(zuordPfad_, section, zuOrdBez);
    }
    void GetZuordWahl(const QString& section, const QString& zuBez, QStringList& zuWahl) const {
        ADRZuordnung::GetZuordWahl(zuordPfad_, section, zuBez, zuWahl);
    }
    // The lines of a section with their choices, for the assignment panel.
    QList<ADRZuordnung::ZuordZeile> GetZuordTab(const QString& section) const {
        return ADRZuordnung::GetZuordTab(zuordPfad_, section);
    }
    static void InitFreieDruckVars(QList<ADRDruckVars::FeldV3>& fdArray) {
        fdArray = ADRDruckVars::FreieDruckVars();
    }
    static constexpr int AnzFreieDruckVars() { return ADRDruckVars::kAnzFreieDruckVars; }

    // ---- Country table ------------------------------------------------
    QList<zk::adr::LandZeile> GetLänderCodeTabelle(int namensArt) const;
    QString GetLänderCodeName(int namensArt, const QString& code, QString& andererCode) const;
    QString GetLänderCodeID3(const QString& code) const;
    QString GetLänderIDName(const QString& name) const;
    void KonvertLänderCode();
    const zk::adr::CountryTable& Laender() const { return laender_; }

    // ---- Partner list of the maker-internal mode -----------------------
    // The partners in file order, rows 1..n (row 0 empty); no rows beyond
    // row 0 outside the maker-internal mode or without a partner file.
    QList<zk::adr::PartnerEintrag> GetAllPartners() const;
    // The company of the partner of the current address: the first branch
    // number of the address (in slot order) that begins with a partner's
    // number (case counts) names it; empty when none does.
    QString GetPartnerFromMatch();

    // ---- Copy, debtor numbers, maintenance ----------------------------
    // Copies the address `quelle` into the new record `ziel` with its related
    // data; the copy has neither the debtor number nor the customer number of
    // its source, which belong to one address only.
    qint32 CopyADR(QString& quelle, QString& ziel);
    // The match code of another address than record `eigenerSatz` whose
    // customer number is `nummer` (blanks at the ends ignored); empty when
    // none has it or `nummer` is blank.
    QString KundenNrVergeben(const QString& nummer, qint32 eigenerSatz);
    QString CreateNewDebitNr();
    bool CheckDebitNr(const QString& nummer, qint32 eigenerSatz);
    void InterneFunktionen() {}

    // ---- XML exchange (ADRXmlExport.h, ADRXmlImport.h) ---------
    bool XML_Export(const QList<ADRXml::ExportZeile>& ss) { return ADRXml::XML_Export(*this, ss); }
    bool XML_Export(const QList<ADRXml::ExportZeile>& ss, const QString& ziel) {
        return ADRXml::XML_Export(*this, ss, ziel);
    }
    ADRXml::ImportProtokoll XML_Import(const QString& quelldatei, int intFlag1, int intFlag2, int intFlag3) {
        return ADRXml::XML_Import(*this, quelldatei, intFlag1, intFlag2, intFlag3);
    }

    // ---- Supplier assessments (ADRV3ClsLiefBeurt.cpp) -------------------
    // The criteria of ADRKriterien.INI (rows 1..n, index 0 unused); shows
    // what is wrong with the file. Without a file: one empty criterion.
    QList<zk::adr::Kriterium> GetLiefBeuKritTab();
    // Opens STAMM___.ADB (shared, by record) and closes it again.
    void OpenLiefBeuAdr();
    void CloseLiefBeuAdr();
    // Asks for a sheet ("*_PLT"), loads its first sheet into `ss` and imports
    // its rows into STAMM___.ADB; false when nothing was imported.
    bool LiefBeurtAdrImport(zk::grid::GridModel& ss);
    // The same for the file `datei`, without asking for it.
    bool LiefBeurtAdrImportDatei(const QString& datei, zk::grid::GridModel& ss);
    // The assessments of `match` in rows 1..n of `ss`, the averages in row n + 1.
    void LiefBeurtAdrToSS(zk::grid::GridModel& ss, const QString& match);
    // Deletes record `satzNr` of STAMM___.ADB.
    bool LiefBeurtAdrDel(qint32 satzNr);
    // Deletes the assessment of that key, wherever it stands now; false when
    // there is none or the deletion failed.
    bool LiefBeurtAdrDel(const QString& match, const QString& baust, const QString& gew);

    // ---- Project-side assessments (ADRV3ClsLiefBeuProj.cpp) -------------
    void OpenLiefBeuProj();
    void GetLiefBeuProj();
    // Writes the table; false when the storage layer refused a step.
    bool PutLiefBeuProj();
    void CloseLiefBeuProj();
    qint16 AnzLiefBeuProj() const { return liefBeuProj_.anzahl; }
    void AnzLiefBeuProj(qint16 anzahl);
    // The fields of entry i (1 to 50; another index is refused: traced, empty).
    QString AdrMatch(int i) const;
    void AdrMatch(int i, const QString& wert);
    QString Baust(int i) const;
    void Baust(int i, const QString& wert);
    QString Gew(int i) const;
    void Gew(int i, const QString& wert);
    QString SubBL(int i) const;
    void SubBL(int i, const QString& wert);
    QString SubPol(int i) const;
    void SubPol(int i, const QString& wert);
    QString EigBL(int i) const;
    void EigBL(int i, const QString& wert);
    QString EigOBL(int i) const;
    void EigOBL(int i, const QString& wert);
    QString eUser(int i) const;
    void eUser(int i, const QString& wert);
    QString uUser(int i) const;
    void uUser(int i, const QString& wert);
    QString LstEdtUser(int i) const;
    void LstEdtUser(int i, const QString& wert);
    QString Edat(int i) const;
    void Edat(int i, const QString& datum);
    QString uDat(int i) const;
    void uDat(int i, const QString& datum);
    QString LstEdtDat(int i) const;
    void LstEdtDat(int i, const QString& datum);
    float Note(int i, int n) const;
    void Note(int i, int n, float wert);
    float GesNote(int i) const;
    void GesNote(int i, float wert);
    QString LiefBeurtText(int i) const;
    void LiefBeurtText(int i, const QString& text);

    // ---- Access for the exchange and search routines ------------------
    // Reads record `satzNr` straight from the file (the current record stays).
    bool ReadRecord(qint32 satzNr, GLTyp::ADRSatz& satz) const;
    qint16 AdrKanal() const { return adrKanal_; }
    QString AdrPfad() const { return adrPfad_; }

private:
    // The exchange reads and fills the related tables of the object directly.
    friend void ADRXml::AdresseSchreiben(ADRV3Cls&, pugi::xml_node);
    friend bool ADRXml::XML_Export(ADRV3Cls&, const QList<ADRXml::ExportZeile>&, const QString&);
    friend ADRXml::ImportProtokoll ADRXml::XML_Import(ADRV3Cls&, const QString&, int, int, int);

    using AnspTabelle = std::array<GLTyp::AnspPersSatz, kAnzAnspPers + 1>;
    using KontTabelle = std::array<GLTyp::KontaktSatz, kAnzKont + 1>;

    bool putRecord(bool nurWennFrei);
    void LoadPartnerList();
    QString key10() const;
    qint32 seek(QString& match, bool teilSuche, bool reloadInd);
    bool readText(const QString& art, qint32 kopf, QList<qint32>& bloecke, QString& text);
    bool writeText(const QString& art, QList<qint32>& bloecke, QString& text, qint32& kopf);
    bool readItems(const QString& art, qint32 kopf, int kapazitaet, QList<qint32>& bloecke,
                   QStringList& zeilen, qint16& anzahl);
    bool writeItems(const QString& art, QStringList& zeilen, qint16 anzahl, QList<qint32>& bloecke,
                    qint32& kopf);
    static QList<qint32> emptyList(int entries);
    // The tables from the lines of a read chain (index 1 on).
    void anspAusZeilen(const QStringList& zeilen, qint16 anzAnsP);
    void braAusZeilen(const QStringList& zeilen, qint16 anzahl, QList<zk::adr::AdrBranche>& adrBra,
                      qint16& anzahlBranchen) const;
    // True when `index` lies outside first..last; then traces run-time error 9 of `member`.
    static bool indexFails(const char* member, int index, int first, int last);
    // Contact person or contact `i`, or nullptr (traced) when out of range.
    const GLTyp::AnspPersSatz* ap(int i, const char* member) const;
    GLTyp::AnspPersSatz* ap(int i, const char* member);
    const GLTyp::KontaktSatz* ko(int i, const char* member) const;
    GLTyp::KontaktSatz* ko(int i, const char* member);

    QString adrPfad_;
    QString adfPfad_;
    QString zuordPfad_;
    qint16 adrKanal_ = 0;
    bool adrWarOffen_ = false;
    qint32 ind_ = 0;
    qint16 adfKanal_ = 0;
    bool adfWarOffen_ = false;
    qint32 adfHoechster_ = 0;
    bool fileReadOnly_ = false;
    bool intLizVW_ = false;
    // The record as GetADR or LockADR last read it: the bytes read, or the
    // current record kept when the read failed; nothing before the first read.
    std::variant<std::monostate, QByteArray, GLTyp::ADRSatz> gelesen_;
    // gelesen_ encoded as a write would encode it (empty before the first read).
    QByteArray gelesenKodiert() const;
    QString lockCode_;  // the code this object set as edit lock
    QString anmCache_;

    GLTyp::ADRSatz satz_;
    std::array<QString, 10> kontaktArten_;
    std::array<QString, 6> kontaktStatus_;
    QList<zk::adr::AdrBranche> branchenDict_;
    zk::adr::CountryTable laender_;
    QList<zk::adr::PartnerEintrag> partner_;  // rows 1..n, row 0 empty

    // Decoded on first use: persons read together stay lines of anspRoh_
    // (entry i's at (i - 1) * kADFZeilenBreite) until one is handed out whole,
    // and a text property of such an entry is decoded from its field alone.
    mutable AnspTabelle ansp_{};
    QByteArray anspRoh_;
    mutable std::bitset<kAnzAnspPers + 1> anspRohOffen_;
    // Entry i decoded from anspRoh_ when it is still a line there.
    void anspDekodieren(int i) const;
    // The stored bytes of field `feld` of entry i while it is still a line; null else.
    const char* anspRohFeld(int i, const GLTyp::FieldInfo& feld) const;
    // Entries above this one are in the blank form: only entries up to it are
    // cleared before a read (the mutable `ap` and every read raise it).
    int anspBenutzt_ = 0;
    void anspLeeren();
    // The same for every entry but 1 to `gelesen`, just read: those are in use.
    void anspLeerenAusser(int gelesen);
    KontTabelle kont_{};
    QList<qint32> anmBloecke_;
    QList<qint32> braBloecke_;
    QList<qint32> anspBloecke_;
    QList<qint32> apAnmBloecke_;
    QList<qint32> wAdrBloecke_;
    QList<qint32> kontBloecke_;
    QList<qint32> koAnmBloecke_;
    QList<qint32> outlBloecke_;
    QList<qint32> crmBloecke_;
    QList<qint32> braVerzBloecke_;

    // The supplier assessments' channels and the project's table.
    zk::adr::LiefBeurtKanaele liefBeurt_;
    zk::adr::LiefBeuProjTabelle liefBeuProj_;
    // The project table's entry i, or nullptr (traced) outside 1 to 50.
    const zk::adr::LiefBeuProjEintrag* projEintrag(int i, const char* member) const;
    zk::adr::LiefBeuProjEintrag* projEintrag(int i, const char* member);
    // Writes one imported row; false when the row was refused or failed.
    // 1 imported, 0 left alone (the user kept the stored one), -1 failed (reported).
    int liefBeurtZeileImportieren(GLTyp::ADBSatz& satz, QString text);
};

// Windows opened by class name get the store of their opener as a property.
Q_DECLARE_METATYPE(ADRV3Cls*)
