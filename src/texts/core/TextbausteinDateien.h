// The two files of the text-module library, opened as a pair.
//
// `<prefix>.TBV` holds one directory record (GLTyp::TBVSatz) per module,
// sorted by its number; `<prefix>.TBF` holds each module's text as a chain of
// 107-character pieces with the letter "T" and the module number as owner
// key. The prefix is gTextbausteinPf unless a caller names another.
//
// A record number is only a hint: other programs insert and delete modules
// while a window shows them. Every write by number therefore checks the
// module number at that record under the record's lock and follows the
// module when it moved (aendern); deleting seeks the number first.
#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>

#include "base/records/TextModuleRecords.h"

namespace zk::texts {

class TextbausteinDateien {
public:
    static constexpr qint16 kBreite = 107;         // characters of text per block
    static constexpr int kBlockListe = 10002;      // block list entries 0..10001
    static constexpr qint16 kSchluesselart = 111;  // key kind of the directory

    // Shared read and write (101, 201) or read only (102, 202).
    enum class Zugriff { Teilen, Lesen };

    // Opens both files of `praefix` (empty: gTextbausteinPf); a file missing
    // is created by the shared open.
    explicit TextbausteinDateien(Zugriff zugriff, const QString& praefix = QString());
    ~TextbausteinDateien();
    TextbausteinDateien(const TextbausteinDateien&) = delete;
    TextbausteinDateien& operator=(const TextbausteinDateien&) = delete;

    bool offen() const { return tbv_ > 0 && tbf_ > 0; }
    // The directory file of `praefix` (empty: gTextbausteinPf), without opening it.
    static QString VerzeichnisDatei(const QString& praefix = QString());
    QString verzeichnisPfad() const { return praefix_ + QStringLiteral(".TBV"); }
    QString textPfad() const { return praefix_ + QStringLiteral(".TBF"); }
    qint16 verzeichnisKanal() const { return tbv_; }

    // The last record number of the directory, as last read (1: no module).
    qint32 letzterSatz() const { return letzter_; }
    // Reads it again from the directory's header.
    qint32 letzterSatzNeu();

    // The directory record `recNo` (2..last), nothing when it cannot be read.
    std::optional<GLTyp::TBVSatz> satz(qint32 recNo) const;
    // The directory records `von` to `bis` in turn to `jeder`, each as satz
    // gives it, read in runs of records (one read each, not one per record).
    // Stops before the first record that cannot be read (as satz gives
    // nothing for it) and when `jeder` gives false.
    void saetze(qint32 von, qint32 bis,
                const std::function<bool(qint32 recNo, const GLTyp::TBVSatz& satz)>& jeder) const;
    // The record holding module `nr` now (upper-cased and padded as a key),
    // 0 when there is none.
    qint32 suchen(const QString& nr);

    // The module's text into `text`, its chain's blocks into `bloecke`
    // (kBlockListe entries). A TxPtr below 2 gives an empty text. False after
    // a damaged chain (the message shown; `text` holds what was read) or a
    // failed read.
    bool textLesen(const GLTyp::TBVSatz& satz, QString& text, QList<qint32>& bloecke);
    bool textLesen(const GLTyp::TBVSatz& satz, QString& text);
    // Writes `text` as the chain of module `nr` over the blocks of a
    // preceding read; `txPtr` receives the chain's first block (0 for an
    // empty text). False (txPtr unchanged) when the text is refused as too
    // long or a write failed.
    bool textSchreiben(const QString& nr, QString text, QList<qint32>& bloecke, qint32& txPtr);

    // Inserts module `nr` at its sorted place; the new record number, 0 when
    // the number exists (text 18990 shown) or the insertion failed.
    qint32 anlegen(const QString& nr);

    // Deletes module `nr` wherever it stands now. False when it is gone
    // already or the deletion failed.
    bool loeschen(const QString& nr);

    // What became of a change of one module's record.
    enum class Aenderung { Geschrieben, Unveraendert, Weg, Fehler };
    // Changes the record of module `nr` that `recNo` held: `aendern` gets the
    // record as it stands in the file under the record's lock, changes only
    // its own fields and says whether it is to be written. `recNo` follows
    // the module (0 when it is gone).
    Aenderung aendern(qint32& recNo, const QString& nr, const std::function<bool(GLTyp::TBVSatz&)>& aendern);

    // The module number as a key: upper-cased (umlauts folded), padded to 10.
    static QString Schluessel(const QString& nr);

private:
    QString praefix_;
    qint16 tbv_ = 0;
    qint16 tbf_ = 0;
    bool tbvWarOffen_ = false;
    bool tbfWarOffen_ = false;
    qint32 letzter_ = 0;
    qint32 hoechster_ = 0;
};

}  // namespace zk::texts
