// The customer module editor without its widgets: one customer's header and
// its 250 module lines between the record class and the grid, the header and
// line-detail fields, the edit lock, the switches between customers, the
// grid commands, the choice tables, the searches and the data-check lists.
//
// The window (LizVerwFrm) mirrors the fields it shows into Im, Im2 and the
// labels before it calls a routine here and shows them again afterwards.
// What needs a window of another subsystem (the address, article, invoice
// and date searches, the pick lists) comes in as functions (LizVerwDienste),
// which the window fills and the tests script.
//
// A customer is written only while this editor holds its lock: the lock is
// taken when an editable field gets the focus or a grid command changes the
// lines, the customer is then read and shown again as it stands under the
// lock, and the lock is freed once the customer was written. A customer held
// by another user is shown read-only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "base/records/CustomerModuleRecords.h"
#include "grid/core/GridModel.h"
#include "grid/core/Tq4ArrayViewerLogik.h"

class Liz2004Cls;
namespace zk::print {
class PrintEngine;
}

struct LizVerwDienste {
    // The address search (113 match list, 114 text search) from `match`;
    // true with the chosen match in `match`.
    std::function<bool(int taste, QString& match)> adresseSuchen;
    // The article search of a price list (modZk4_01::ArtikelSuchen).
    std::function<void(int startTab, const QString& preisliste, const QString& artNr, bool& ok,
                       qint32& satzNr)>
        artikelSuchen;
    // The invoice list of the current project: the chosen number, empty when cancelled.
    std::function<void(QString& nummer)> rechnungSuchen;
    // The date picker: the picked date "dd.mm.yyyy", the start date when cancelled.
    std::function<QString(const QString& datum)> datumSuchen;
    // A pick list (the array viewer, action 2): true with the chosen row (from 1).
    std::function<bool(const QString& caption, const zk::grid::WerteFeld& werte, qint32& zeile)> auswahl;
    // The progress of the internal walks (label L1(33)).
    std::function<void(const QString& text)> fortschritt;
};

class LizVerwLogik {
public:
    static constexpr int kZeilen = 250;

    explicit LizVerwLogik(LizVerwDienste dienste = {});
    ~LizVerwLogik();
    LizVerwLogik(const LizVerwLogik&) = delete;
    LizVerwLogik& operator=(const LizVerwLogik&) = delete;

    LizVerwDienste& dienste() { return dienste_; }

    // ---- Opening and closing ------------------------------------------------
    // Opens the files and finds (or, after asking, creates) the header of
    // `match`; true when the window is to be shown. Where it is not shown,
    // OnFormUnload has been raised with the address's record number.
    bool Form_Open(const QString& match);
    // Writes the shown customer (when held), raises OnFormUnload, closes.
    void Form_Unload();
    bool DateienOffen() const { return liz_ != nullptr; }
    std::function<void(qint32 adrSaNr)> OnFormUnload;
    Liz2004Cls& liz() { return *liz_; }

    // ---- Between the record class and the grid --------------------------------
    void SSAufbauen(zk::grid::GridModel& grid, double zoom = 1.0) const;
    void LizenzToMaske();
    // Takes the header fields and the 250 rows into the record class (memory).
    void MaskeToLizenz();
    // Leaves the loaded customer in the record class as showing it and
    // taking it back unchanged would (LizenzToMaske, MaskeToLizenz): the
    // module numbers in their new form, numbers, dates and percentages as the
    // cells hold them, the lines in the grid's order; the grid is not touched.
    void Rundreise();
    // Takes back and writes the shown customer while this editor holds its
    // lock, then frees the lock; a customer not held is not written.
    void Sichern();
    void ZeilenInfoAnzeigen();
    void WechsleLizenz(qint32 satzNr);
    void WechsleZuMatch(const QString& match);
    bool gesperrt() const { return gesperrt_; }

    // ---- Field entry ------------------------------------------------------------
    // Takes the lock of the shown customer for an edit; shows the holder
    // and returns false when another user holds it. A lock newly taken reads
    // the customer again and shows it as it stands under the lock (the
    // window then shows every field anew: NeuGelesen).
    bool SperreNehmen();
    // True once after SperreNehmen read the customer again.
    bool NeuGelesen();
    // A header field (1, 2) or a detail field got the focus; false when the
    // lock was refused (the focus then goes to Im(0) or the grid).
    bool KopfFeldBetreten(int index);
    bool FeldBetreten(int index);
    // A detail field lost the focus: its text into the row (or the marked rows).
    void FeldVerlassen(int index);
    void ZeilenFelderFreigeben();
    void EditModusSetzen(int modus) { EditModus = modus; }
    // The next (richtung 1) or previous (-1) enabled detail field.
    int NaechstesFeld(int index, int richtung) const;
    // The text written into the grid for a detail field's text.
    static QString Gewandelt(int index, const QString& text);
    // A number as a number cell holds it: the session's decimal separator,
    // no thousands, no trailing zeros.
    static QString ZahlText(double v);

    // ---- Grid -------------------------------------------------------------------
    int LetzteBelegteZeile() const;
    // The row the cursor may stop on when it is moved to `row`.
    int ZielZeile(int row) const;
    void ZelleBetreten(int col, int row);
    void KopfKlick(int col);
    // A marked block: copies (column 1), starts block editing (the field
    // index to give the focus to) or does nothing (-1).
    int BlockAuswahl(int col1, int row1, int col2, int row2);
    // Pastes the copied lines after the used ones; the number pasted (0 for a
    // second paste of the same copy, reported as such), -1 when nothing was
    // copied or there is no room (a message says it).
    int KopierteZeilenEinfuegen();
    bool ZeileEinfuegen();
    bool ZeileLoeschen();
    void AenderungenVerwerfen();
    int kopierteZeilen() const { return static_cast<int>(SS2.size()); }
    // The copy buffer holds nothing to paste (after an export).
    void KopierpufferLeeren() {
        SS2.clear();
        SS2Aufgebaut = false;
    }

    // ---- Searches and choice lists ---------------------------------------------
    // The focused control: kein (nothing), grid, or a header or detail field.
    enum class Fokus { Keiner, Grid, Kopf, Detail };
    void Suchen(int index, Fokus fokus, int feld);
    QString LizTypAuswahl(const QString& text);
    QString GleitungAuswahl(const QString& text);
    static zk::grid::WerteFeld LizTypTabelle();
    static zk::grid::WerteFeld GleitungTabelle();

    // ---- Menus ------------------------------------------------------------------
    // The note of the customer's address; refreshes the note marker.
    void AnmerkungBearbeiten();
    void RechnungImportieren();
    // "Intern: Versionseinträge ändern": every customer shown and written
    // once, under its lock; the number of customers other users held.
    int Versionseintraege();
    // "Intern: Prüfe auf fehlerhafte Pointer": every customer read once;
    // `caption` gets the window caption of each.
    void PointerPruefen(const std::function<void(const QString& caption)>& caption);
    // The version designations of Wartungsdaten.ini into the "WS" lines.
    void VersionenSetzen(bool matchHatFokus);
    // The data checks of "D&atenpflege" 2 .. 5: the match to go to.
    enum class Pruefung { WVerBis, Firmenlizenz, Mengen, Gleitung };
    QString DatenpflegeListe(Pruefung pruefung, const QString& match);
    static QString DruckTitel(Pruefung pruefung);
    static QString ListenTitel(Pruefung pruefung);
    // The command of "&Drucken" / "D&atenpflege" takes over and saves first.
    void VorBefehl() { Sichern(); }
    // After a run through all customers: the shown customer read back.
    void NachBefehl() { LizenzToMaske(); }
    zk::print::PrintEngine* druck() const { return pp_.get(); }

    // ---- What the window shows ---------------------------------------------------
    zk::grid::GridModel SS;
    std::array<QString, 3> Im{};
    std::array<QString, 20> Im2{};
    std::array<bool, 20> Im2Frei{};
    std::array<QString, 11> L2{};  // 0 .. 6 address, 7 .. 10 line info
    QString L4;                    // invoice number of the active row
    QString lblPartner;
    bool anmerkung = false;  // the address carries a note
    qint32 AktSaNr = 0;
    bool BlockEdit = false;
    bool AuswahlAktiv = false;
    int EditModus = 1;
    int SortSpalte = 1, SortFolge = 1;
    int blockSpalte = 0, blockVon = 0, blockBis = 0;
    QList<QStringList> SS2;     // the copied rows, 24 cells each
    bool SS2Aufgebaut = false;  // a copy set the buffer up (its rows may be pasted already)

private:
    void sortieren(int col, int order);
    void stempeln(int row);
    void zeileZuTexten(const GLTyp::LizZeileSatz& z, QString* texte);  // index 1 .. 24
    // The text cells of a line (1, 3, 4, 7 .. 9, 17 .. 20, 22 .. 24); the others stay.
    void textZellen(const GLTyp::LizZeileSatz& z, QString* texte);
    // The value taking back the cell of a number or date of a line gives,
    // kept as it is made (for the separators it was made with, which
    // zurueckTrennerPruefen compares with the session's first).
    void zurueckTrennerPruefen();
    double zahlZurueck(double v);
    qint32 datumZurueck(qint32 tag);
    qint32 datumAus(const QString& text) const;  // a date cell's text read back, 0 when empty
    // Takes a row into line `slot`: `text(c)` the text of cell c, `zahl(c)`
    // and `datum(c)` the value of a number or date cell.
    template <class Text, class Zahl, class Datum>
    void zeileSetzen(int slot, const Text& text, const Zahl& zahl, const Datum& datum);
    void zeileZuGrid(int row, const GLTyp::LizZeileSatz& z);
    // Takes the 24 texts of a row (index 1 .. 24) into line `slot`.
    void gridZuZeile(const QString* texte, int slot);
    // The shown forms of dates and numbers, kept as they are made: a
    // customer's lines repeat few of them, and a kept text is shared, not made
    // again (the number forms hold for one decimal separator).
    const QString& datumText(qint32 tag);
    const QString& zahlText(double v);
    // A percentage of the header as showing it in its field and taking it
    // back gives it, kept as it is made (for the separators it was made with).
    double prozentZurueck(double v);
    void zeigeKopf();
    // Shows the customer the record class holds (header fields and rows), without reading.
    void maskeFuellen();
    // The grid shows what the record class holds: filled after the record
    // class's last read, or after one that found the same stored bytes, and
    // not changed since.
    bool zeigtGelesenes() const;
    // Shows the customer the record class holds after a read: the grid stays
    // where it shows it already (a fill would bring back the same rows in the
    // order by module number), the header fields are shown afresh.
    void maskeNachLesen();
    // Frees the lock this editor holds on the shown customer.
    void freigeben();
    // Reads the header AktSaNr (bounded) and shows it with row 1 active.
    void zeigeSatz(qint32 satzNr);
    void ende();

    LizVerwDienste dienste_;
    std::unique_ptr<Liz2004Cls> liz_;
    std::shared_ptr<zk::print::PrintEngine> pp_;
    bool gesperrt_ = false;    // this editor holds the shown customer's lock
    bool neuGelesen_ = false;  // read again under a lock just taken, not yet shown
    // What the last fill showed: the record class's read (Lesestand), the
    // grid's content after it and the decimal separator of its numbers. A
    // read under the lock that finds the same stored bytes, with the grid
    // untouched since, would fill the grid with what it holds already.
    struct Gefuellt {
        bool gueltig = false;
        quint64 lesestand = 0, inhalt = 0;
        QString trenner;
    } gefuellt_;
    // What the last take-back left: the grid's content it took back, the
    // record class's lines after it (Zeilenstand) and the decimal and
    // thousands separators it read the numbers with. While these stand so,
    // the lines hold what taking back the grid gives (taking it back twice
    // gives what once does).
    struct Zurueckgenommen {
        bool gueltig = false;
        quint64 inhalt = 0, zeilenstand = 0;
        QString trenner, tausender;
    } zurueck_;
    // The grid's content when it was last sorted by sortiertNach_ (column,
    // order): sorting it again by the same key while it stands so leaves it.
    quint64 sortiertInhalt_ = 0;
    std::pair<int, int> sortiertNach_{0, 0};
    QHash<qint32, QString> datumTexte_;
    QHash<QString, qint32> datumTage_;  // the day each of datumTexte_ reads as
    QHash<quint64, QString> zahlTexte_;
    QString zahlTrenner_;  // the decimal separator zahlTexte_ were made with
    QHash<quint64, double> prozentWerte_;
    QHash<quint64, double> zahlZurueck_;
    std::pair<QString, QString> zurueckTrenner_;  // the separators zahlZurueck_ were made with
    QHash<qint32, qint32> datumZurueck_;
    std::pair<QString, QString> prozentTrenner_;  // the separators prozentWerte_ were made with
};
