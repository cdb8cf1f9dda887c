// Exchange text files: lines read with their limits and encodings, fields
// cut at the separator, values and lines written for an export.
//
// A file is Windows-1252 with CR LF; a file that begins with the UTF-8
// byte-order mark is read as UTF-8, and so is one without it that is valid
// UTF-8 beyond plain ASCII throughout; a line may also end in LF alone.
// The header's separator is the Tab, or ";" when it has no Tab but a ";".
// A field that starts with a double quote is quoted: "" inside is one quote
// and a separator inside stays in the field, and so does a line break: a
// record then goes on in the next lines (read as one, joined by "\n"). A
// record whose quote does not close within kMaxSatzZeilen lines is left out
// whole, up to the line where the quote closes (or only its first line, where
// the quote never closes or the lines inside it read as records). The export
// quotes a value with line breaks or a leading quote the same way.
#pragma once

#include <memory>

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace zk::office {

inline constexpr qint64 kMaxZeilenBytes = 1024 * 1024;  // one line of a file from outside
inline constexpr int kMaxKopfSpalten = 1000;
inline constexpr int kKopfNamenLaenge = 50;  // a column name as a pair line holds it
inline constexpr int kMaxSatzZeilen = 200;   // the lines one record with quoted line breaks may span

class TextLeser {
public:
    // Offen: a record whose quote does not close within kMaxSatzZeilen lines.
    enum class Ergebnis { Zeile, Ende, Fehler, Offen };

    // Opens `pfad` for reading; false when it cannot be read.
    bool oeffnen(const QString& pfad);
    // Reads the lines of `bytes` as those of a file.
    void oeffnen(const QByteArray& bytes);
    // Whether the lines are read as UTF-8.
    bool utf8() const { return utf8_; }
    // The next line without its line end. Fehler for a line longer than
    // kMaxZeilenBytes or holding a NUL (`fehler` names the line).
    Ergebnis naechste(QString& zeile, QString& fehler);
    // The next record of a file with separator `trenner`: the next line and
    // the lines a quoted field of it goes on in, joined by "\n". Offen when
    // the quote does not close within kMaxSatzZeilen lines: `satz` holds the
    // record's first line, the lines satzAnfang() to satzEnde() are passed
    // over, and the next record is read after them. They are the lines up to
    // the one where the quote closes (schluss()), unless the quote never
    // closes or more than half of the lines inside it hold `kopfTrenner`
    // separators as records do: then the record's first line alone.
    Ergebnis naechsterSatz(QString& satz, QString& fehler, QChar trenner, int kopfTrenner = -1);
    qint64 satzAnfang() const { return satzAnfang_; }  // the line the record read last began on
    qint64 satzEnde() const { return satzEnde_; }      // and the line it ended on
    qint64 schluss() const { return schluss_; }        // where its unclosed quote closes (0: nowhere)
    qint64 zeilenNr() const { return zeilenNr_; }      // of the line read last, from 1
    bool ohneZeilenende() const { return ohneEnde_; }  // the line read last ended with the file
    qint64 gelesen() const { return gelesen_; }        // bytes read so far

private:
    bool beginnen(std::unique_ptr<QIODevice> geraet);

    std::unique_ptr<QIODevice> datei_;
    bool utf8_ = false;
    qint64 zeilenNr_ = 0;
    qint64 satzAnfang_ = 0;
    qint64 satzEnde_ = 0;
    qint64 schluss_ = 0;
    qint64 gelesen_ = 0;
    bool ohneEnde_ = false;
};

// The separator of a file by its header.
QChar TrennerVon(const QString& kopf);
// Whether `zeile` ends inside a quoted field.
bool AnfuehrungOffen(const QString& zeile, QChar trenner = u';');
// Whether a record is inside a quoted field after its next line `zeile`,
// when it was (`offen`) or was not before it.
bool AnfuehrungOffenNach(bool offen, QStringView zeile, QChar trenner);
// The separators of `zeile` (those outside quotes).
int TrennerZaehlen(const QString& zeile, QChar trenner);
// The fields of `zeile`, one more than its separators.
QStringList FelderTeilen(const QString& zeile, QChar trenner);
// Whether a header may be taken: at most kMaxKopfSpalten columns; `fehler`
// says why not.
bool KopfPruefen(const QString& kopf, QChar trenner, QString& fehler);
// A header column's name as a pair line holds it: trimmed, at most 50 characters.
QString KopfName(const QString& name);

// A value of an exported text line: a Tab becomes a blank; a value with line
// breaks or a leading quote is quoted ("" for a quote, CR LF for a break).
QString ExportWert(const QString& wert);
// An exported line: every value followed by a Tab, then CR LF, in Windows-1252.
QByteArray ExportZeile(const QStringList& werte);

}  // namespace zk::office
