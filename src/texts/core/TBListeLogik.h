// The logic of the text-module directory window (TBListeFrm) and its
// commands, without widgets: the rows of the grid, saving a row, creating
// and deleting modules, storing an edited text and changing the font of all
// module texts.
//
// A row is bound to its module number, not to a record number: another
// program may insert or delete modules while the window is open. Every
// write seeks the module's record by its number under the record's lock
// (TextbausteinDateien::aendern) and changes only its own fields; a module
// that is gone is named in a message and nothing is written.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "base/records/TextModuleRecords.h"

namespace zk::texts {
class TextbausteinDateien;
}

class TBListeLogik {
public:
    // One grid row as texts: number, name, date "dd.mm.yyyy" (empty for 0),
    // "X" or empty for flags 1 to 7, and the text's first block.
    struct Zeile {
        QString nr;
        QString bez;
        QString datum;
        std::array<QString, 7> flags;
        qint32 txPtr = 0;
        qint32 satzNr = 0;  // where the module stood when last read
        bool operator==(const Zeile&) const = default;
    };

    explicit TBListeLogik(zk::texts::TextbausteinDateien& dateien) : dateien_(dateien) {}

    // Reads every directory record into the rows.
    void laden();
    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    // The row of module `nr` (as stored or typed), -1 when none.
    int zeileVon(const QString& nr) const;

    static Zeile ZeileAus(const GLTyp::TBVSatz& satz, qint32 satzNr);

    // Writes the row's name, date and flags 1 to 7 into its module's record
    // (the date as its whole day number; a flag is set only for exactly "X").
    // False when the module is gone (the message shown) or the write failed.
    bool speichern(int zeile, const Zeile& inhalt);

    // The number proposed for a new module: "0001" in an empty library, else
    // the increment of the highest number.
    QString vorschlag() const;
    // Inserts module `nr` and reads the rows again; the new module's row, -1
    // when it was not inserted (an existing number is refused with 18990).
    int anlegen(const QString& nr);
    // Deletes the module of row `zeile` wherever it stands now and reads the
    // rows again. False when it is gone already (the message shown).
    bool loeschen(int zeile);

    // The module text of row `zeile` as it stands now, with its block list.
    // Nothing when the module is gone (the message shown).
    struct Text {
        QString text;
        QList<qint32> bloecke;
        bool vollstaendig = true;
    };
    std::optional<Text> textLesen(int zeile);
    // What became of a stored text.
    enum class Speicherung { Gespeichert, ZuLang, Weg, Fehler };
    // Writes `text` as the chain of row `zeile`'s module over the blocks of
    // the read and stores the first block in the module's TxPtr (only there).
    Speicherung textSpeichern(int zeile, const QString& text, Text& gelesen);

    // Sets the font of every module text to `schrift`. A module whose chain
    // reads as damaged, and one whose text became too long, keeps its text;
    // their numbers come back. `fortschritt` gets the record numbers.
    QStringList schriftAendern(const QString& schrift,
                               const std::function<void(qint32 satz)>& fortschritt = {});

    // The RTF of `rtf` with every character in font `schrift`; its last
    // paragraph end stands right before the closing brace.
    static QString SchriftSetzen(const QString& rtf, const QString& schrift);

private:
    void wegMelden(const QString& nr) const;

    zk::texts::TextbausteinDateien& dateien_;
    std::vector<Zeile> zeilen_;
};
