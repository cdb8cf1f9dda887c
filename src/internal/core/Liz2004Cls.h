// The customer-module records: per customer one header in STAMM___.LIV (key
// kind 121 on the match code) and a chain of module lines in STAMM___.LIF,
// both in the address folder glAdrPf.
//
// One object holds one customer at a time: open the files, find the
// customer's record, read it with its lines and its address, take its lock,
// change the fields in memory, write them back, free the lock, close. Every
// window and run of the customer administration works through this class.
// The members are split by topic: records and lines (Liz2004Cls.cpp,
// Liz2004ClsLock.cpp), the address and the price list
// (Liz2004ClsAdresse.cpp, Liz2004ClsPreisliste.cpp), the classification and
// maintenance tests (Liz2004ClsKlassen.cpp), the invoice import, data checks
// and billing marks (Liz2004ClsRechnung.cpp).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QString>

#include "base/records/CustomerModuleRecords.h"
#include "base/records/PriceListRecords.h"

class ADRV3Cls;
namespace BIBModul01 {
struct RoheKette;
}
namespace Liz2004ClsRechnungDetail {
struct PruefFelder;
}
namespace zk::grid {
class GridModel;
}
namespace zk::print {
class PrintEngine;
}

class Liz2004Cls {
public:
    static constexpr int kMaxFolgeZ = 250;  // module lines per customer
    static constexpr qint32 kErsterSatz = 2;
    static constexpr qint16 kLIVSaLen = GLTyp::LizKopfSatz::kSize;
    static constexpr qint16 kSchluesselArt = 121;

    // Takes the file base glAdrPf + "STAMM___".
    Liz2004Cls();
    ~Liz2004Cls();
    Liz2004Cls(const Liz2004Cls&) = delete;
    Liz2004Cls& operator=(const Liz2004Cls&) = delete;

    // ---- Files and records ------------------------------------------------
    // Opens the header file (mode 100), the line file (200), the address
    // store read-only and the current price list gPreisliste + ".ZMP" (102); a
    // missing header or line file is created. True when the header file, the
    // line file and the price list are open.
    bool OpenLizenz();
    // Closes what OpenLizenz opened (a channel shared with another opener stays open).
    void CloseLizenz();
    // Writes `letzter` as the last record number into the header file's header.
    bool PutIndex(qint32 letzter);

    // The record of the header with match code `match` (blank-padded to 10), 0 when none.
    qint32 LizSatzNrvonMatch(const QString& match);
    // Reads header `satzNr` (clamped to 2 .. LIVInd unless Konvertierung;
    // `satzNr` receives the number read), its module lines and its address.
    // A damaged line chain (shown by the storage layer) leaves the lines
    // empty and the customer unwritable until the next read; false then, and
    // when the chain holds more than 250 lines or the header cannot be read.
    bool GetLizenz(qint32& satzNr);
    // Writes the current customer's lines, then its header at the record
    // where its match code stands now (`satzNr` receives it), under that
    // record's lock, with the lock field as the file holds it. Nothing before
    // a GetLizenz or after a damaged read; a match code no longer found shows
    // "Datensatz konnte nicht geschrieben werden" and writes no header. False
    // when the header was not written.
    [[nodiscard]] bool PutLizenz(qint32& satzNr);
    // PutLizenz that also frees the edit lock this user holds in the same
    // write (TableLock() is then empty); another user's lock stays.
    [[nodiscard]] bool PutLizenzFreigeben(qint32& satzNr);
    // Creates the header of `match`; true with `satzNr` its record, else
    // false and 0 (an existing key is shown by the storage layer).
    bool InsertLizenz(const QString& match, qint32& satzNr);
    // Writes the current header at `satzNr`, with no search and no lines.
    bool PutAfterInsert(qint32 satzNr);
    // WSProz 12, WDProz 20, the reserve NUL characters; the rest stays.
    void LizenzInit();

    static constexpr int MaxFolgeZ() { return kMaxFolgeZ; }
    // The last line that may differ from a blank line: every line after it is
    // blank (as read, or as no change since left it).
    int BelegteZeilen() const { return std::min(ruecksetzenBis_, int(kMaxFolgeZ)); }
    static constexpr qint32 ErsterSatz() { return kErsterSatz; }
    static constexpr qint16 LIVSaLen() { return kLIVSaLen; }
    qint32 LIVInd() const { return livInd_; }
    qint32 CurSaNr() const { return curSaNr_; }
    bool Konvertierung() const { return konvertierung_; }
    void Konvertierung(bool an) { konvertierung_ = an; }

    // The lock: the holder's user code, trimmed. Setting it takes effect
    // only when the field in the file is free or holds glUsr; then it writes
    // those 6 bytes alone, under the header record's lock. False when another
    // user holds the customer, the header is gone or the write failed.
    QString TableLock() const;
    bool TableLock(const QString& wert);
    // Reads the customer again (GetLizenz) where the last TableLock found its
    // match code, or where it stands now when another user's insertion moved
    // it, after this user took the lock: what was read before the lock may be
    // older than another user's save. False when the customer is no longer
    // found (the object then holds whatever record it read last) or its lines
    // could not be read. After a damaged read (nothing is written then) it
    // reads nothing.
    bool NachSperreLesen();
    // A number that stays the same across reads of the same customer while
    // its header (apart from the lock field) and its lines' stored bytes stay
    // the same, and changes with any other read: the lines and header fields
    // GetLizenz loaded are then what the read before loaded too. (A read that
    // cannot compare the stored bytes counts as changed.)
    quint64 Lesestand() const { return lesestand_; }
    // A number that changes whenever a line in memory may have taken another
    // value (a let that changes a field, a line set or written through, a read
    // that loads other lines), and stays while none did.
    quint64 Zeilenstand() const { return zeilenstand_; }

    // ---- Header fields (memory) -------------------------------------------
    QString Match() const { return kopf_.Match; }
    void Match(const QString& wert);
    // A let of the value the field holds already (to the bit) changes nothing.
    double WSProz() const { return kopf_.WSProz; }
    void WSProz(double wert) { setzeKopfZahl(kopf_.WSProz, wert); }
    double WDProz() const { return kopf_.WDProz; }
    void WDProz(double wert) { setzeKopfZahl(kopf_.WDProz, wert); }
    qint32 zAnm() const { return kopf_.zAnm; }
    void zAnm(qint32 wert) {
        kopf_.zAnm = wert;
        wieGelesen_ = false;
    }
    qint32 zLiz() const { return kopf_.zLiz; }
    const GLTyp::LizKopfSatz& kopf() const { return kopf_; }

    // ---- Line fields (memory; index 1 .. 250, outside: empty / ignored) ---
    // Text gets give the full width; lets pad or cut to it (LastEditU is
    // held at any length and stored in 6 characters). A let that leaves the
    // field as it is (numbers to the bit) changes nothing.
#define ZK_LIZ_TEXT_PROP(name) \
    QString name(int i) const; \
    void name(int i, const QString& wert);
#define ZK_LIZ_NUM_PROP(name, type) \
    type name(int i) const;         \
    void name(int i, type wert);
    ZK_LIZ_TEXT_PROP(ModulNr)
    ZK_LIZ_NUM_PROP(Mg, double)
    ZK_LIZ_TEXT_PROP(KTx)
    ZK_LIZ_TEXT_PROP(LizTyp)
    ZK_LIZ_NUM_PROP(MaxUser, qint16)
    ZK_LIZ_NUM_PROP(ConcUser, qint16)
    ZK_LIZ_TEXT_PROP(WartTyp)
    ZK_LIZ_TEXT_PROP(Gleitung)
    ZK_LIZ_TEXT_PROP(PakZuo)
    ZK_LIZ_NUM_PROP(InstDatum, qint32)
    ZK_LIZ_NUM_PROP(WAb, qint32)
    ZK_LIZ_NUM_PROP(WBis, qint32)
    ZK_LIZ_NUM_PROP(WVerBis, qint32)
    ZK_LIZ_NUM_PROP(Preisbasis, qint32)
    ZK_LIZ_NUM_PROP(WBetrag, double)
    ZK_LIZ_NUM_PROP(ffliz, double)
    ZK_LIZ_TEXT_PROP(VerNr)
    ZK_LIZ_TEXT_PROP(LizNr)
    ZK_LIZ_TEXT_PROP(LizUsr)
    ZK_LIZ_TEXT_PROP(ReNr)
    ZK_LIZ_NUM_PROP(LastEditD, qint32)
    ZK_LIZ_NUM_PROP(LastEditT, qint32)
    ZK_LIZ_TEXT_PROP(LastEditU)
    ZK_LIZ_TEXT_PROP(DelF)
#undef ZK_LIZ_TEXT_PROP
#undef ZK_LIZ_NUM_PROP
    // Line 1 .. 250 whole (a blank line outside).
    GLTyp::LizZeileSatz zeile(int index) const;
    // Line `index` as held, not copied (valid until the lines change); outside
    // 1 .. 250 an empty line.
    const GLTyp::LizZeileSatz& zeileGehalten(int index) const;
    void setZeile(int index, const GLTyp::LizZeileSatz& zeile);

    // ---- The customer's address (as GetLizenz loaded it) ------------------
    // Empty texts and AdrSaNr 0 for a header whose match code has no address.
    QString AdrName1() const;
    QString AdrName2() const;
    QString AdrStr() const;
    QString AdrLndKen() const;
    QString AdrPlz() const;
    QString AdrOrt() const;
    QString AdrRechnAdr() const;
    QString AdrKoStNr() const;
    qint32 AdrSaNr();
    bool HasAdrAnm();
    QString FirstBranchenNummer();
    void FirstAnsprechPerson(QString& name, QString& kontakt);
    // The company of the address's sales partner, empty when none.
    QString Partner();
    // Lets the user edit the address's note in the plain text window; after
    // OK stores it with the address record through a store opened for
    // writing, under the address's lock. An address another user holds gets
    // a message and nothing is written. True when stored.
    bool ReadWriteAnmerkung();
    // The address store GetLizenz loads (for the printouts and exports).
    ADRV3Cls* adresse() const { return adr_.get(); }

    // ---- The current price list -------------------------------------------
    void PLSatz2MatchBezPreis(qint32 satzNr, QString& artNr, QString& bez, double& preis);
    void GetPLBezPreis(const QString& artNr, QString& bez, double& preis);
    QString GetPLKat(const QString& artNr);
    // The article of line `i`'s module number; "??????" and 0 when absent.
    // An index outside 1 .. 250 is a run-time error (traced; "" / 0).
    QString PLBez(int i);
    double PLPreis(int i);
    qint16 PLWG(int i);
    qint16 PLKoa(int i);

    // ---- Classification and maintenance tests ------------------------------
    static bool CheckIsDaten(const QString& modulNr);
    static bool CheckIsSoftware(const QString& modulNr);
    bool IsDaten(int i) const;
    bool IsSoftware(int i) const;
    bool IsFirmenLizenz(int i) const;
    bool IsTerminalServerLizenz(int i) const;
    bool hatDaten(bool nurGewartet) const;
    bool hatSoftware(bool nurGewartet) const;
    // Due for maintenance billing between the two dates ("dd.mm.yyyy").
    bool BekommtWartung(const QString& von, const QString& bis) const;
    // The first line holding exactly `modulNr` (14 characters) that fits
    // `auswahl` (0 any, 1 maintained, 2 not maintained); 0 when none.
    int Contains(const QString& modulNr, int auswahl) const;
    bool ContainsReNr(const QString& reNr) const;
    // Asks whether to create the header of `match` and creates it.
    bool SatzAnlegen(const QString& match, qint32& satzNr);

    // ---- Exports (Liz2004ClsExport.cpp) -----------------------------------
    // The module table of the customers holding the modules of `modAusw`
    // (module numbers, each followed by "|") under `wartungAuswahl` (0 all
    // lines, 1 maintained, 2 not maintained); `modulAuswahl` 1 keeps only
    // customers holding every chosen module. Written into `SS` (row 1 the
    // headings) and saved: `fileName` receives the name written, `xls`
    // whether it is a workbook. Columns 1 .. 19 address and contact person,
    // 20 the contact's e-mail, the module columns from 21 on.
    void Export_LizenzModulFilter(const QString& modAusw, int drVor, int wartungAuswahl, int modulAuswahl,
                                  zk::grid::GridModel& SS, QString& fileName, bool& xls, bool nachWert);
    // The change list: per customer the latest installation and edit dates.
    void Export_LizenzAenderung(zk::grid::GridModel& SS, QString& fileName, bool& xls);
    static constexpr int kErsteModulSpalte = 21;

    // ---- Invoices, checks, billing marks ----------------------------------
    // Takes the invoice `rechnungsNr` (trimmed in place) of the current
    // project into module lines of its customer; the match code of the
    // customer current at the end, empty when the invoice was not found.
    QString RechnungImport(QString& rechnungsNr);
    // Modules of the last RechnungImport that found no free line.
    int NichtAufgenommen() const { return nichtAufgenommen_; }
    double sumAllerGleicherPos(int ind, qint32 wvb2, bool weintr);
    qint32 DatenCheck_WVerBis(QString& log);
    qint32 DatenCheck_Gleitung(QString& log);
    qint32 DatenCheck_FiLiz(QString& log);
    qint32 DatenCheck_Mg(QString& log, bool nurGewartet);
    // DatenCheck_Mg(log, true) and then DatenCheck_Gleitung(log), with the
    // same log and sum, in one walk over the customers.
    qint32 DatenCheck_Wartung(QString& log);
    // Marks the maintenance of module `artNr` as billed up to `datum` for
    // the quantity `menge` (what no line took stays there). Memory only;
    // returns false.
    bool SetVerrechnet(const QString& artNr, double& menge, qint32 datum);

    // ---- Printouts (Liz2004ClsDruck.cpp) ----------------------------------
    // The master sheet of the current customer in the viewer: address part
    // (the branches when `BranchenDrucken`), billing and licence data, then
    // the module grid with its headings at the top of every page of it.
    void Print_Stammblatt(bool BranchenDrucken);
    // The customers holding the modules of `ModulAuswahl` (module numbers,
    // each followed by "|") under `AuswahlWart` (as Contains takes it);
    // `AuswahlMod` 0 at least one module, 1 all of them. `WelcherButton` 1
    // prints, any other value shows the viewer. Leaves the last header read
    // current.
    void Print_LizenzModulFilter(const QString& ModulAuswahl, qint16 WelcherButton, int AuswahlWart,
                                 int AuswahlMod);
    // The engine of the last printout (the filter list's stays after it).
    zk::print::PrintEngine* druck() const { return pp_.get(); }

private:
    struct DruckSchrift {
        QString name = QStringLiteral("Arial");
        double groesse = 8;
        bool fett = false;
        bool unterstrichen = false;
    };
    void setzeSchrift(const DruckSchrift& s);
    void Print_StammblattKunde(bool BranchenDrucken);
    void Print_StammblattModulKopf();
    void Print_StammblattModule();
    static QString SkontoText(double prozent);
    // Appends a line taken from an invoice; false when all 250 are in use.
    bool ZeileAnhaengen(const QString& modulNr, double mg, qint32 instDatum, const QString& reNr);
    // Reads article `artNr` of the price list; false when absent.
    bool artikel(const QString& artNr, GLTyp::PLSatz& satz);
    bool artikelVonZeile(int i, const char* member, GLTyp::PLSatz& satz);
    GLTyp::LizZeileSatz* zeilePtr(int i);
    const GLTyp::LizZeileSatz* zeilePtr(int i) const {
        return i >= 1 && i <= kMaxFolgeZ ? &zeilen_.at(i) : nullptr;
    }
    // Walks the customers from record 2 to LIVInd; `pruefen` examines the
    // current one and returns its findings. The checks only read.
    qint32 datenCheck(QString& log, const std::function<int(QString& log)>& pruefen);
    // Reads every customer from record 2 to LIVInd under a progress bar
    // captioned `text` and calls `je` for each one read whole (and, with
    // `nurMitAdresse`, having an address).
    void kundenDurchlaufen(const QString& text, bool nurMitAdresse, const std::function<void()>& je);
    // As kundenDurchlaufen, for a walk that reads a few fields only: a
    // customer whose header and chain read clean comes to `roh` as its header
    // and its lines' stored bytes (`anzahl` lines of 235 bytes), without its
    // address; any other is read by GetLizenz, which shows what is wrong, and
    // comes to `geladen` when that succeeds. The last customer is left loaded.
    void kundenRohDurchlaufen(
        const QString& text,
        const std::function<void(const GLTyp::LizKopfSatz& kopf, const QByteArray& zeilen, int anzahl)>& roh,
        const std::function<void()>& geladen);
    // The quantity and escalation checks' walk: `pruefen` gets each
    // customer's match code, its number of lines and their checked fields,
    // and returns its findings; the sum of them all.
    using PruefKunde =
        std::function<int(const QString& match, int anzahl,
                          const std::function<Liz2004ClsRechnungDetail::PruefFelder(int)>& zeile)>;
    qint32 pruefDurchlauf(const PruefKunde& pruefen);
    bool adresseGeladen() const;
    bool putLizenz(qint32& satzNr, bool freigeben);
    bool ketteRoh(const GLTyp::LizKopfSatz& kopf, BIBModul01::RoheKette& kette);
    // The lines of `kette` into memory; with `wiederholt` (the record read
    // before is read again) a line whose stored bytes are those it was
    // decoded from is kept as it is.
    void zeilenAus(const BIBModul01::RoheKette& kette, bool wiederholt);
    // Every line blank, none known from its bytes.
    void zeilenLeeren();
    void setzeKopfZahl(double& feld, double wert);

    QString basis_;
    qint16 livKanal_ = 0, lifKanal_ = 0, zmpKanal_ = 0;
    bool livOffen_ = false, lifOffen_ = false, zmpOffen_ = false;
    qint32 livInd_ = 0, lifHoechster_ = 0, zmpInd_ = 0;
    std::unique_ptr<ADRV3Cls> adr_;
    bool adrOffen_ = false;
    qint32 adrSatz_ = 0;  // the address record GetLizenz loaded, 0 none
    GLTyp::LizKopfSatz kopf_;
    qint32 curSaNr_ = 0;
    QList<GLTyp::LizZeileSatz> zeilen_;  // index 1 .. 250
    int ruecksetzenBis_ = 0;             // lines 1 .. this may not be blank
    // Where quelleGilt_[i], line i holds exactly what decoding the 235 bytes
    // of slot i of zeilenQuelle_ gives (and encodes to them again): set by
    // the read that decoded it, cleared by any change to it.
    QByteArray zeilenQuelle_;
    std::vector<bool> quelleGilt_;
    quint64 zeilenstand_ = 0;
    QList<qint32> bloecke_;  // 252 entries
    // What the last read found stored, for Lesestand: the header with its
    // lock field blanked, the lines' bytes and blocks; `gelesenGueltig_`
    // false when the read could not take them.
    QByteArray gelesenKopf_, gelesenZeilen_;
    QList<qint32> gelesenBloecke_;
    qint32 gelesenSatz_ = 0;
    bool gelesenGueltig_ = false;
    // Memory holds the header (but for its lock field) and the lines exactly
    // as the last read decoded them: set by a read, cleared by every change.
    bool wieGelesen_ = false;
    quint64 lesestand_ = 0;
    bool geladen_ = false;
    bool kettenFehler_ = false;  // the last read found the chain damaged
    bool konvertierung_ = false;
    int nichtAufgenommen_ = 0;
    std::shared_ptr<zk::print::PrintEngine> pp_;
    DruckSchrift labelFont_{QStringLiteral("Arial"), 8, true, false};
    DruckSchrift wertFont_, kopfFont_, zeilenFont_;
    double wertSpalte_ = 300;
};
