// The customer-module records: per customer one header in STAMM___.LIV (key
// kind 121 on the match code) and a chain of module lines in STAMM___.LIF,
// both in the address folder glAdrPf.
//
// One object holds one customer at a time: open the files, find the
// customer's record, read it with its lines, change the lines in memory,
// write them back, close. What is here is what taking invoices over from
// another project needs: finding and reading a customer, marking the
// maintenance of invoiced modules as billed, and writing the customer back.
#pragma once

#include <QList>
#include <QString>

#include "base/records/CustomerModuleRecords.h"

class Liz2004Cls {
public:
    static constexpr int kMaxFolgeZ = 250;  // module lines per customer
    static constexpr qint32 kErsterSatz = 2;
    static constexpr qint16 kLIVSaLen = 128;
    static constexpr qint16 kSchluesselArt = 121;

    // Takes the file base glAdrPf + "STAMM___".
    Liz2004Cls();
    ~Liz2004Cls();
    Liz2004Cls(const Liz2004Cls&) = delete;
    Liz2004Cls& operator=(const Liz2004Cls&) = delete;

    // Opens the header file (mode 100), the line file (200) and the current
    // price list gPreisliste + ".ZMP" (102); a missing header or line file is
    // created. True when all three are open.
    bool OpenLizenz();
    // Closes what OpenLizenz opened (a channel shared with another opener stays open).
    void CloseLizenz();

    // The record of the header with match code `match` (blank-padded to 10), 0 when none.
    qint32 LizSatzNrvonMatch(const QString& match);
    // Reads header `satzNr` (clamped to 2 .. LIVInd; `satzNr` receives the
    // number read) and its module lines.
    void GetLizenz(qint32& satzNr);
    // Marks the maintenance of the module `artNr` as billed up to `datum` in
    // the current customer's lines, taking their quantities off `menge`
    // (see the .cpp). Memory only; returns 0.
    qint16 SetVerrechnet(QString& artNr, double& menge, qint32 datum);
    // Writes the current customer's lines, then the head of their chain into
    // its header at the record where its match code stands now (`satzNr`
    // receives it), under that record's lock: the header's other fields stay
    // as the file holds them. Nothing before a GetLizenz; a match code no
    // longer found shows "Datensatz konnte nicht geschrieben werden" and
    // writes no header. False when not written.
    [[nodiscard]] bool PutLizenz(qint32& satzNr);

    qint32 LIVInd() const { return livInd_; }
    qint32 CurSaNr() const { return curSaNr_; }
    const GLTyp::LizKopfSatz& kopf() const { return kopf_; }
    // Line 1 .. 250 of the current customer (a blank line outside).
    GLTyp::LizZeileSatz zeile(int index) const;
    void setZeile(int index, const GLTyp::LizZeileSatz& zeile);

private:
    QString basis_;
    qint16 livKanal_ = 0, lifKanal_ = 0, zmpKanal_ = 0;
    bool livOffen_ = false, lifOffen_ = false, zmpOffen_ = false;
    qint32 livInd_ = 0, lifHoechster_ = 0, zmpInd_ = 0;
    GLTyp::LizKopfSatz kopf_;
    qint32 curSaNr_ = 0;
    QList<GLTyp::LizZeileSatz> zeilen_;  // index 1 .. 250
    QList<qint32> bloecke_;              // 252 entries
    bool geladen_ = false;
};
