// The field-mapping dialog of an exchange, without widgets.
//
// On import the left list holds the fields of the kind, each a field line or
// a pair line ("Feld <==> Spalte"), and the right list the columns of the
// source file not yet paired; on export the left list holds the fields not
// chosen and the right list the chosen ones in output order. The window
// shows the two lists and forwards every button, key and menu entry here;
// the closing writes the results into gParameter and remembers the mapping
// of the kind and direction for the next time.
#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "office/core/ExcelMappe.h"

namespace zk::office {

// One line of a list: its text, its item data and whether it is selected.
struct ListenZeile {
    QString text;
    qint32 daten = 0;
    bool gewaehlt = false;
};
using ListenZeilen = std::vector<ListenZeile>;

class AdrCsvLogik {
public:
    static constexpr int kLinks = 0;
    static constexpr int kRechts = 1;
    static constexpr int kSpaltenBreite = 50;      // the column part of a pair line
    static constexpr int kProfilSchluessel = 100;  // keys 0 to 100 of a profile are read
    static constexpr int kProfilWertLaenge = 254;  // characters of a profile value read
    static inline const QString kPaar = QStringLiteral("<==>");

    qint16 Richtung = 0;  // 0 import, 1 export
    QStringList FeldNamen;
    QStringList FeldTypen;
    qint16 ExImArt = 0;
    QString DateiName;
    QString KopfZeile;
    QString LetzteZuordnung;
    // The columns of the file the remembered mapping was made for (import),
    // read beside it; empty for a mapping of an earlier version.
    QStringList LetzteSpalten;
    // The columns of the file opened, by their number (the data of a right line).
    QStringList DateiSpalten;
    // What restoring the remembered mapping found to tell before an import:
    // other columns than those it was made for, or a mapping that knows its
    // columns only by place; empty when there is nothing to tell.
    QString ZuordnungHinweis;
    std::vector<QVariant> VonWerte, BisWerte, ZusatzWerte;
    QString SortFeld;
    bool OkGedrueckt = false;
    bool ErstAktivierung = true;
    int MaxFeldLaenge = 0;
    bool FokusLinks = true;
    int Email = 0;  // the e-mail box: 0 not ticked, 1 ticked
    // The workbook KopfLesen read, for the run of the import (ExcelOpen).
    modExpImp::VorgeleseneMappe Vorgelesen;
    bool Preisblatt = false;  // the workbook read is a price sheet (kind 200)

    std::array<ListenZeilen, 2> List1;
    // The enabled state of the buttons Cmd1(0) to Cmd1(7).
    std::array<bool, 8> Cmd1Aktiv{false, true, false, false, false, false, true, true};

    // The loading: copies places 1 to 5 of gParameter (direction, an unused
    // text, the captions, the type codes, the kind), empties gParameter,
    // sizes the limits and reads the remembered mapping of kind and direction.
    void Laden();
    // Sets up the state as Laden does, from the given values.
    void Aufsetzen(qint16 richtung, const QStringList& feldNamen, const QStringList& feldTypen, qint16 art);

    // The window caption: the direction and the kind.
    QString Titel() const;
    // The setting that remembers the mapping: "51ImField", "500ExField"; the
    // one beside an import's that remembers the file's columns: "51ImFieldSpalten".
    static QString EinstellungName(int art, int richtung);
    static QString SpaltenEinstellungName(int art);

    // Mode 0 fills the list with the fields of the kind, mode 1 with the
    // columns of KopfZeile (split at Tabs, or at ";" when it holds no Tab).
    void ListeFuellen(int liste, int modus);
    // Mode 1 undoes the pair of left line p and returns its column part,
    // mode 2 pairs left line p with right line q, mode 3 returns the column
    // part of left line p (always 50 characters).
    QString ZuordnungBearbeiten(int p, int q, int modus);
    // Whether left line p is paired (its column part is not blank).
    bool Gepaart(int p);
    // Brings the enabled state of Cmd1(0) to Cmd1(5) into line with the lists.
    void SchalterSetzen();
    // Restores a remembered mapping: on export the stored fields go to the
    // right list; on import each stored pair (left place, column number) is
    // formed again when the field and the column are there and free. With
    // the columns the mapping was made for (`spalten`), the column is found
    // by its name, and a file of other columns is told in ZuordnungHinweis;
    // without them (a mapping of an earlier version) by its number.
    void LetzteZuordnungLaden(const QString& wert, const QStringList& spalten = {});

    // The pre-mapping of a price sheet (kind 200): the position number, the
    // four price columns standing before the unit price, the unit price and
    // the total paired by their captions.
    void PreisblattZuordnen();

    // The buttons: select all of one list, "&<<" (import: pair; export: move
    // back) and "&>>" (import: undo; export: choose).
    void AlleWaehlen(int liste);
    void Links();
    void Rechts();
    // The automatic mapping of equal names (case and surrounding blanks ignored).
    void Automatisch();
    // Moves the selected lines of the right list one place up (0) or down (1).
    void SSC_Click(int index);
    // A double click on a line of a list: runs "&>>" (left) or "&<<" (right)
    // when that button is enabled; false when nothing ran.
    bool DoppelKlick(int liste);

    // What confirming an import finds.
    enum class Pruefung { Ok, ErstesFeldFrei, Ausschluss };
    Pruefung ImportPruefen();
    // The chooser filters: on import the workbooks (when a workbook layer is
    // there), text files and all files; on export the workbook kind by the
    // version, then text files and all files.
    static QString OeffnenFilter(const QString& version);
    static QString SpeichernFilter(const QString& version);
    // The export file of the name and type chosen: the type decides the
    // format, so a name without one of the type's endings gets the type's
    // ending ("Adressen" as "Excel (*.XLSX *.xlsx)" is "Adressen.xlsx"); a
    // type without endings ("Alle Dateien (*)") leaves the name as it is.
    static QString ExportDatei(const QString& name, const QString& typ);
    // The proposed name of the export file; empty without a project.
    QString VorschlagName(const QString& projektName, const QString& exportOrdner) const;

    // Reads the column captions of DateiName into KopfZeile: a workbook's
    // first row up to its first empty cell or column 256, or a text file's
    // first line. A message text when the file cannot be read, else empty.
    QString KopfLesen();

    // The selection limits: places 1 to 7 of gParameter before the limits
    // window opens, and its results taken when it was confirmed (place 1
    // true); gParameter is emptied afterwards.
    void GrenzenVorbereiten() const;
    void GrenzenUebernehmen();

    // A profile: the mapping saved (the section written anew; false when the
    // file cannot be read or written) and applied (a profile of another kind
    // changes nothing; false when the file cannot be read).
    [[nodiscard]] bool ProfilSpeichern(const QString& pfad) const;
    bool ProfilOeffnen(const QString& pfad);

    // The result list: the pair lines (import) or the chosen fields trimmed
    // (export), with an empty element at the end.
    QStringList Ergebnis() const;
    // The value of the remembered mapping: import "place Tab column Tab"
    // per pair, export the field's place per chosen line.
    QString ZuordnungWert() const;
    // The closing: not confirmed writes place 1 false; confirmed remembers
    // the mapping and writes places 1 to 9.
    void Schliessen();
};

}  // namespace zk::office
