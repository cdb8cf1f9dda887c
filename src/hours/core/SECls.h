// The personnel master file and the hour reports of the current project.
//
// One object holds one current person of `Personalstamm.PPS` (the record the
// field properties read and set) and the hour lines of one daily report with
// the BAS lines of one hour line. Persons are found by their 8-character
// number, folded to capitals (umlauts too) as the keyed insertion stores it;
// the hour lines look their person up each time a report is read. The
// selection windows are tables built here and shown through the installed
// chooser (Auswahlfenster.h). The object closes nothing on destruction: the
// caller closes what it opened.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "base/records/PersonnelRecords.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "office/core/PersonalDatei.h"

namespace zk::hours {

// One hour line of a report, with the data of its person.
struct StundenZeile {
    QString PersNr = QString(18, QLatin1Char(' '));
    QString Betrieb = QString(4, QLatin1Char(' '));
    QString Partie = QString(4, QLatin1Char(' '));
    QString PersName = QString(40, QLatin1Char(' '));
    QString Quali = QString(8, QLatin1Char(' '));
    double KVLoh = 0.0;
    double KVMLoh = 0.0;
    double SummeHr = 0.0;
    qint32 PtrBAS = 0;
    qint32 PtrLOA = 0;
};

// One BAS line of an hour line.
struct BASZeile {
    QString BASNr = QString(4, QLatin1Char(' '));
    QString BASBez = QString(40, QLatin1Char(' '));
    double BASStd = 0.0;
};

// One row of the totals of a report: the BAS number as stored, its name
// (when asked for) and its hours.
struct BASSumme {
    QString nr;
    QString bez;
    double stunden = 0.0;
};

// What a read or write of hour or BAS lines did.
enum class StundenErgebnis {
    Erledigt,     // read whole, or written (also: nothing to do)
    Beschaedigt,  // the chain was refused part way (shown); the lines read until then stand
    ZuLang,       // more lines than the object holds: nothing changed, a message names the report
    Fehler,       // the file failed (reported by the storage layer); on a write nothing changed
};

class SECls final : public office::PersonalDatei {
public:
    static constexpr qint16 kFirstPersonalSatz = 2;
    static constexpr qint16 kPersonalstammSatzLen = GLTyp::PersonalstammSatz::kSize;
    static constexpr qint16 kPersonalstammKeyOffset = 1;
    static constexpr qint16 kPersonalstammKeyLen = 8;
    static constexpr qint16 kMaxStundenZeilen = 300;
    static constexpr qint16 kMaxBASZeilen = 30;
    static constexpr qint16 kMaxLOAZeilen = 30;
    static constexpr qint16 kZeilenBreite = GLTyp::StundenZeileSatz::kSize;  // payload of an hour or BAS line

    // Takes the file names from the settings current now.
    SECls();

    // --- Personnel master -------------------------------------------------

    bool OpenPersonal(qint16 AccessMode) override;
    void ClosePersonal() override;
    // Adds a record for `PersNr` (left as the 8-character number the file
    // holds). False, with a message, when the number (folded) exists or the
    // storage layer refused the insertion; `NewSatzNr` the new record.
    [[nodiscard]] bool AddNewPersonal(QString& PersNr, qint32& NewSatzNr) override;
    // Searches the folded number over records 2 to PersInd; not found:
    // `SuchSatzNr` the place it would stand, within 2 to PersInd.
    void DB_SeekPersonal(const QString& sNum, qint32& SuchSatzNr, bool& Gefunden) override;
    // Reads record `SatzNr` (corrected into 2 to PersInd) into the current
    // record. With no data records the current record is blank and `SatzNr`
    // 2. False when the record could not be read.
    bool GetPersonal(qint32& SatzNr) override;
    // Writes the current record at the record holding its number; a number
    // not on file writes nothing and shows text 43360. False when nothing was written.
    bool PutPersonal() override;
    // Writes the current record at `SatzNr` (1 or more) without a search.
    bool PutPersonalSaNr(qint32 SatzNr);
    void PersonalInit() override;
    // Blanks the current record wholly, the reserved field after the number
    // too, as a new person starts.
    void PersonalNeu() override;
    void SuchePersonalSatz(QString& PersNr, QString& PersBetr, QString& PersName, QString& PersQuali,
                           double& PersKVLo, double& PersKVMLo);
    void GetIndexPersonal() override;
    bool DeletePersonal(qint32 DelSaNr);
    // The selection window of persons: the record number chosen, 0 when cancelled.
    qint32 PersonalSuchFenster(QString& PersNr, QString& Betr, QString& Name);
    // Its table: row 0 the headings, row n - 1 the person of record n.
    grid::WerteFeld PersonalSuchTabelle();

    qint32 PersInd() const override { return persInd_; }
    const QString& PersonalStammDatei() const { return personalStammDatei_; }
    static qint16 FirstPersonalSatz() { return kFirstPersonalSatz; }
    static qint16 PersonalstammSatzLen() { return kPersonalstammSatzLen; }
    static qint16 PersonalstammKeyOffset() { return kPersonalstammKeyOffset; }
    static qint16 PersonalstammKeyLen() { return kPersonalstammKeyLen; }
    QString LastPersNr();

    QString Nr() const override;
    void Nr(const QString& wert) override;
    QString Betr() const;
    void Betr(const QString& wert);
    QString Name() const override;
    void Name(const QString& wert);
    QString Qual() const;
    void Qual(const QString& wert);
    double KVLo() const { return satz_.KVLo; }
    void KVLo(double wert) { satz_.KVLo = wert; }
    double KVMLo() const { return satz_.KVMLo; }
    void KVMLo(double wert) { satz_.KVMLo = wert; }
    QString KsNr() const;
    void KsNr(const QString& wert);
    QString AdrMatch() const;
    void AdrMatch(const QString& wert);
    // The current record as it would be written, and all of it set at once
    // (the exchange's column table fills it field by field).
    const GLTyp::PersonalstammSatz& Satz() const { return satz_; }
    void SatzSetzen(const GLTyp::PersonalstammSatz& satz) { satz_ = satz; }

    // --- Hour reports -----------------------------------------------------

    // Opens the project's .PBF and the personnel file (read only) and loads
    // the BAS names. False when either file did not open.
    bool OpenStunden();
    void CloseStunden();
    // Aktion 1 reads the report from `Ptr`, 2 writes it back (the chain
    // start into `Ptr`). A read of more than 300 lines changes nothing and
    // says so.
    StundenErgebnis StundenDatenGetPut(qint16 Aktion, QString& Relink, qint32& Ptr, qint16& AnzStdRows);
    void StundenDatenPtrDel();
    void CopyStundenZeile(qint16 zeile);
    void InsertStundenZeile(QString& PersNr, QString& Betr, QString& Partie, QString& Name, QString& Quali,
                            double& HrSum, qint32& BASPtr);
    qint32 CopyStundenBericht(qint32 BTSaNrToCopy);
    qint32 CopyStundenBerichtQuelleZiel(qint32 QPtr, const QString& QRelink, qint16 QPBFKan, qint32 QPBFInd,
                                        qint16 ZPBFKan, qint32 ZPBFInd);
    StundenErgebnis BASDatenGetPut(qint16 Aktion, QString& Relink, qint32& Ptr, qint16& AnzBASRows);
    void BASDatenPtrDel();
    QString GetBASBez(const QString& nummer) const;
    bool BASSuchFenster(QString& Nr, QString& Bez);
    // Its table: row 0 the headings, then the BAS list in its order.
    grid::WerteFeld BASSuchTabelle() const;
    // Adds the hours of the reports numbered `von` to `Bis` into
    // `BASSummenArray` at their BAS numbers; a number outside the array is
    // traced and left out.
    void BASStundenSummenVonBis(QString& von, QString& Bis, std::vector<double>& BASSummenArray);
    // The totals of one report per BAS number text, sorted by it.
    std::vector<BASSumme> BASStundenSummen(const QString& Relink, qint32 Ptr, bool SucheBASBez);

    static qint16 MaxStundenZeilen() { return kMaxStundenZeilen; }
    static qint16 MaxBASZeilen() { return kMaxBASZeilen; }
    static qint16 MaxLOAZeilen() { return kMaxLOAZeilen; }

    // Hour lines 1 to 300 and BAS lines 1 to 30; a line outside gives an
    // empty value and a let outside does nothing (traced).
    QString PersNr(qint16 i) const;
    void PersNr(qint16 i, const QString& wert);
    QString Betrieb(qint16 i) const;
    QString Partie(qint16 i) const;
    void Partie(qint16 i, const QString& wert);
    QString PersName(qint16 i) const;
    QString Quali(qint16 i) const;
    double KVLoh(qint16 i) const;
    double KVMLoh(qint16 i) const;
    double KVLoh_KVMLoh(qint16 i) const { return KVLoh(i) + KVMLoh(i); }
    double SummeHr(qint16 i) const;
    void SummeHr(qint16 i, double wert);
    qint32 PtrBAS(qint16 i) const;
    void PtrBAS(qint16 i, qint32 wert);
    qint32 PtrLOA(qint16 i) const;
    void PtrLOA(qint16 i, qint32 wert);
    QString BASNr(qint16 i) const;
    void BASNr(qint16 i, const QString& wert);
    QString BASBez(qint16 i) const;
    double BASStd(qint16 i) const;
    void BASStd(qint16 i, double wert);

    // The hour-report channel and its highest block (tests and copies).
    qint16 StundenKanal() const { return pbfKanal_; }
    qint32 StundenHoechster() const { return pbfHoechster_; }

private:
    qint32 persSatzNrVonNr(QString& nr, bool ungefaehr);
    // SuchePersonalSatz without re-reading the header first.
    void personSuchen(QString& PersNr, QString& PersBetr, QString& PersName, QString& PersQuali,
                      double& PersKVLo, double& PersKVMLo);
    // The data records of the personnel file read in one piece under one
    // read lock, sorted by number as the file keeps them; nothing when the
    // file holds more than `hoechstens` persons or could not be read whole.
    std::optional<std::vector<GLTyp::PersonalstammSatz>> personenLesen(qint32 hoechstens);
    bool satzLesen(qint32 satzNr, GLTyp::PersonalstammSatz& satz) const;
    void basNamenLaden();
    const StundenZeile* zeile(qint16 i) const;
    StundenZeile* zeile(qint16 i);
    const BASZeile* basZeile(qint16 i) const;
    BASZeile* basZeile(qint16 i);

    QString personalStammDatei_;
    qint16 persKanal_ = 0;
    qint32 persInd_ = 0;
    bool persWarOffen_ = false;
    GLTyp::PersonalstammSatz satz_;

    QString stundenDatei_;
    qint16 pbfKanal_ = 0;
    qint32 pbfHoechster_ = 0;
    bool pbfWarOffen_ = false;
    std::vector<StundenZeile> zeilen_;  // index 0 unused
    StundenZeile puffer_;
    QList<qint32> stdBloecke_;
    std::vector<BASZeile> basZeilen_;  // index 0 unused
    QList<qint32> basBloecke_;
    // The BAS list: number to name, and the numbers in the list's order.
    QHash<qint16, QString> basNamen_;
    QList<qint16> basFolge_;
};

}  // namespace zk::hours
