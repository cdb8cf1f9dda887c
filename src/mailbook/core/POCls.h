// One mail book: the entry file `<name>.PBU` and its memo file `<name>.PBO`.
//
// The only code that reads and writes a book during normal work. It derives
// both file names from any path, opens and closes both files, creates entries
// under their date and the next running number, reads an entry into its
// buffer, writes the buffer back under the entry's key, deletes an entry by
// key, finds the records of one date and reads and writes an entry's memo.
// Entries are always found again by key before a write: record numbers move
// when another desk inserts or deletes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "base/records/MailBookRecords.h"

class POCls {
public:
    // What NewPO made of a request.
    enum class Neuanlage {
        Angelegt,        // the entry stands under the returned date and number
        DatumUngueltig,  // the date is no real date "dd.mm.yyyy": shown, nothing created
        NummernEnde,     // the running number 99999999 was given already: shown, nothing created
        SchluesselDa,    // the key exists already: shown, nothing created
        Fehlgeschlagen,  // the file failed; a number drawn stays unused (shown)
    };

    POCls();
    ~POCls();  // closes what is still open
    POCls(const POCls&) = delete;
    POCls& operator=(const POCls&) = delete;

    // The .PBU and .PBO paths: the folder and name of `pfad`, its extension replaced.
    void DateiNamen(const QString& pfad);
    QString PfadPBU() const { return pbuPfad_; }
    QString PfadPBO() const { return pboPfad_; }

    // Opens the .PBU with `modus` and the .PBO with 200; true when both are
    // open. A book without entries gets its records 2 to 10 cleared. A path
    // without a file name, naming a folder, or a .PBU of another record
    // length is refused with a message and nothing is created.
    bool OpenPO(qint16 modus);
    // Creates an entry of `typ` (half) with mark `zeichen` for `datum`
    // ("dd.mm.yyyy"). When created, `datum` comes back as "yyyy.mm.dd" and
    // `nummer` holds the new 8-digit number; otherwise both are unchanged.
    // The running number is drawn under the lock of record 2.
    Neuanlage NewPO(QString& datum, const QString& typ, QString& nummer, const QString& zeichen);
    // Clamps `satzNr` to the data records (11 .. last) and reads that record.
    void GetPO(qint32& satzNr);
    // Whether that record (clamped as GetPO clamps) is an entry of half `typ`
    // not marked as deleted, as GetPO and then Del() == 0 && typ() == typ
    // tell; it decodes those two fields only and leaves the buffer as it is.
    bool EintragVonTyp(qint32 satzNr, const QString& typ) const;
    // The records from `von` to `bis` (within the book) that EintragVonTyp
    // takes, in ascending order; read in blocks of records, one lock each,
    // and the buffer left as it is.
    QList<qint32> EintraegeVonTyp(qint32 von, qint32 bis, const QString& typ) const;
    // Writes the buffer under the key of the Datum and ID lets; a key no
    // longer stored is shown and nothing is written.
    bool PutPO();
    // Deletes the entry of that key (date with or without points); true when deleted.
    bool DeletePO(const QString& datum, const QString& nummer);
    // The records holding entries of `datum` (yyyymmdd): `letzter` < `erster` when none.
    void FindFirstLastDatumSaNr(const QString& datum, qint32& erster, qint32& letzter);
    void ClosePO();
    qint32 GetIndexPO() const { return pbuLetzter_; }
    // The .PBU channel (0 when closed) and whether both files are open.
    qint16 KanalPBU() const { return pbuKanal_; }
    bool Offen() const { return pbuKanal_ > 0 && pboKanal_ > 0; }

    // The current entry: date "yyyy.mm.dd"; the let keeps the key date for PutPO.
    QString Datum() const;
    void Datum(const QString& datum);
    QString DatumOhneP() const;
    QString ID() const;
    void ID(const QString& nummer);
    QString typ() const;
    void typ(const QString& wert);
    qint16 Art() const { return satz_.Art; }
    void Art(qint16 wert) { satz_.Art = wert; }
    // The kind text of `index` (0..10); below 0 that of the entry's Art; empty outside.
    QString ArtText(int index) const;
    QString AdrMatch() const;
    void AdrMatch(const QString& wert);
    QString Adr() const;
    void Adr(const QString& wert);
    QString Pers() const;
    void Pers(const QString& wert);
    QString PLZ() const;
    void PLZ(const QString& wert);
    QString Inh() const;
    void Inh(const QString& wert);
    QString Zei() const;
    void Zei(const QString& wert);
    qint16 Del() const { return satz_.Del; }
    void Del(qint16 wert) { satz_.Del = wert; }
    qint32 zMemo() const { return satz_.zMemo; }
    void zMemo(qint32 wert) { satz_.zMemo = wert; }

    // Action 1 reads the memo chain of the entry of that key from
    // `ersterBlock`; action 2 writes `memo` reusing the blocks of the last
    // read, `ersterBlock` receiving the head (0 for an empty memo; kept after
    // a refusal). False after a refusal or a failed or damaged chain; a
    // failed read gives an empty memo.
    bool GetPutMemo(qint16 aktion, const QString& datum, const QString& nummer, QString& memo,
                    qint32& ersterBlock);

    // The running number that follows `nummer` (8 digits; "" and blanks
    // give "00000001"); empty after "99999999".
    static QString NaechsteNummer(const QString& nummer);
    // "dd.mm.yyyy" of a real date as "yyyymmdd"; empty for anything else.
    static QString SchluesselDatum(const QString& datum);

private:
    bool SatzSchreiben(qint32 satzNr);
    QString NummerZiehen(bool& ok);

    QString pbuPfad_, pboPfad_;
    QString keinBuch_;  // a path given that names no book
    qint16 pbuKanal_ = 0, pboKanal_ = 0;
    qint32 pbuLetzter_ = 0, pboLetzter_ = 0;
    bool pbuWarOffen_ = false, pboWarOffen_ = false;
    GLTyp::PBUSatz satz_;
    QString putDatum_, putID_;
    QStringList artTexte_;
    QList<qint32> bloecke_;
};
