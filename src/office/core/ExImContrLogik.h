// The state of one exchange of the exchange window, without widgets.
//
// Holds the call parameters, the field table of the kind, the mapping and
// file the field-mapping dialog returns, the record range, the current
// record, the stop flags, the take-over options and the record buffers. The
// window forwards to it; the run, the record routines, the stores and the
// selection filter work on it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/ImportBilanz.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/PriceListRecords.h"
#include "office/core/ExImFeldTabelle.h"
#include "office/core/ExcelMappe.h"
#include "office/core/FeldPositionen.h"
#include "office/core/PersonalDatei.h"
#include "office/core/UebernahmeOptionen.h"
#include "office/core/WeitereArten.h"
#include "pricelist/core/RabattGruppen.h"

class QIODevice;

namespace zk::office {

// An entry of the kind-400 table: the number and the text at their places.
namespace Eintrag400 {
inline constexpr int kLaenge = 188;
inline constexpr int kNummer = 0, kNummerBreite = 14, kText = 16, kTextBreite = 52;
}  // namespace Eintrag400

class ExImContrLogik {
public:
    // Call parameters.
    qint16 ExImArt = 0;
    qint16 Richtung = 0;  // 0 import, 1 export
    qint16 AufrufFlags = 0;
    qint16 AufrufWert = 0;
    qint32 AufrufZahl = 0;

    // The field table of the kind and the work list of the mapping.
    QStringList FeldNamen;
    QStringList FeldTypen;
    QStringList FeldZuordnung;
    // Where each caption of FeldNamen stands, for the record routines that
    // find a cell's column by its caption (FeldStellen.Suchen(FeldNamen, feld)).
    FeldPositionen FeldStellen;

    QString Titel;  // the window caption
    QString ProjektPfad;
    QString DateiName;
    // The workbook the field mapping read for its captions: a workbook
    // import takes it while its file stands unchanged (ExcelOpen).
    modExpImp::VorgeleseneMappe Vorgelesen;
    bool Abbruch = false;
    bool Aktiviert = false;
    bool AbbruchFrage = false;
    bool AbbruchGewuenscht = false;  // the user stopped the run through the closing question
    qint32 VonSatz = 0;              // unset: 0, as kind 400 and the address import leave it
    qint32 BisSatz = 0;
    qint32 AktSatzNr = 0;
    std::vector<QVariant> VonWerte, BisWerte, ZusatzWerte;
    QString SortFeld;
    int MitEmail = 0;
    std::unique_ptr<ADRV3Cls> AdrStamm;
    QString AktSchluessel;
    QString AdrAuswahl;
    bool ZusatzZeilen = false;
    QStringList AdrBranchen;  // kind 51: branch slots from index 1 (index 0 unused)
    // Texts of the imported line kept for the save, which writes their
    // chains once the record's key is final: the address note, the
    // article's long text and note.
    std::optional<QString> NeueAnmerkung, NeuerLangtext, NeueNotiz;
    UebernahmeOptionen Optionen;

    std::array<QString, 2> Label1;  // key and name of the record loaded last

    // Record buffers: the article of kind 500 and the wage element of kind 1,
    // the material, equipment and "A" elements of kinds 2, 3 and 41.
    GLTyp::PLSatz ArtikelSatz{};
    GLTyp::BMSatzM MaterialSatz{};
    GLTyp::BMSatzG GeraeteSatz{};
    GLTyp::BMSatzA ASatz{};
    // Kinds 1, 2, 3 and 41: the additional fields of the line in progress,
    // made new for every taken line.
    std::unique_ptr<ElementZusatzfelder> Zusatzfelder;

    // The parts of the further kinds owned elsewhere (see WeitereArten.h);
    // installed by the caller, not owned.
    ElementDateien* Elemente = nullptr;
    WeitereSatzRoutinen* SatzRoutinen = nullptr;
    PositionsRaster* Raster = nullptr;
    // Kind 300: the personnel master file, installed by the caller, not
    // owned; or, when the caller gives none, made by PrepareExchange from the
    // installed services (WeitereArtenDienste.h) and kept here.
    PersonalDatei* Personal = nullptr;
    std::unique_ptr<PersonalDatei> PersonalBesitz;

    // The address choice of an address export: shows the address print
    // window in its choosing mode on the open store; it writes the chosen
    // match codes to the file it is given, one a line, and no file when
    // cancelled. Installed by the window; without one nothing is chosen.
    std::function<void(ADRV3Cls& store, const QString& datei)> AdressenWaehlen;

    // The window's loading: copies places 1 to 5 of gParameter into the call
    // parameters, empties gParameter, sets the caption and builds the field
    // table of the kind with its work list (kinds 100 and 200 also take the
    // current project path).
    void Laden();

    // Builds the state for the given call parameters as Laden does.
    void Aufsetzen(qint16 exImArt, qint16 richtung, qint16 flags = 0, qint16 wert = 0, qint32 zahl = 0);

    // Opens what the kind needs and sets the range VonSatz..BisSatz; (-1, -1)
    // means nothing to do. False when the exchange cannot go on (an import
    // into a store that cannot be written; the message has been shown).
    [[nodiscard]] bool PrepareExchange();
    // Reads record `satzNr` of the kind into its buffer, sets AktSchluessel
    // and the two labels. False when the record cannot be read.
    bool LoadCurrentRecord(qint32& satzNr);
    // Closes what the preparation opened.
    void FinishExchange();

    // The price list's channels (kind 500) and discount groups.
    struct PreislisteKanaele {
        qint16 zmp = 0, zmf = 0;
        qint32 zmpLetzter = 0, zmfLetzter = 0;
        bool zmpWarOffen = false, zmfWarOffen = false;
    } Preisliste;
    QList<BIBModul01::RabattGruppe> RabattGruppen;

    // Kinds 4 to 7: the header table of the bill of quantities, one
    // 117-character line each. On import a line sits at the index of its
    // number (0 to the capacity) and a line numbered outside lies in
    // ZeilenAusserhalb; on export the lines are at 1 to n in chain order.
    std::vector<QString> Zeilentabelle;
    QStringList ZeilenAusserhalb;
    QString AktuelleZeile;
    qint16 Pk7Kanal = 0;
    qint32 Pk7Hoechster = 0;

    // Kinds 100 and 200: the bill of quantities' files, its sorted mark and
    // the current position.
    struct LvKanaele {
        qint16 plv = 0, plt = 0, pvf = 0;
        qint32 plvLetzter = 0, pltLetzter = 0, pvfLetzter = 0;
        bool plvWarOffen = false, pltWarOffen = false, pvfWarOffen = false;
        qint16 sortiert = 0;
        qint16 pvfSatzLaenge = 0;
    } Lv;
    GLTyp::LVPosSatz LVPosition{};
    QString GespeicherteNummer;  // the found position's number as the file holds it
    // Kind 100: the position's three long texts of the line and its long
    // text in the second language.
    std::array<QString, 3> LvTexte;
    QString LvLangtextZweitsprache;
    // Kind 100: the additional fields of the position in progress, made new
    // for every line and every record read (SatzRoutinen makes them), read
    // from the position's record for an existing one and written by its save.
    std::unique_ptr<PositionsZusatzfelder> LvZusatzfelder;
    // Kind 200: the six amounts of a line (amount n at index n - 1), its
    // marker, the text to append to the position's entry, and the grid row
    // of the previous hit (0 at first).
    struct PositionsMengen {
        std::array<double, 6> Betrag{};
        QString Marke;
        QString Anfuegen;
    } Mengen;
    qint32 SuchZeile = 0;

    // Kind 400: the key and text table (188-byte entries, index 0 to 50 at the
    // start) and its count.
    std::vector<QByteArray> Tabelle400;
    int Anzahl400 = 0;

    // True when the field `feld` holds lines (the address note, an article's
    // long text and note): a line break read into its value is kept there.
    bool MehrzeiligesFeld(const QString& feld) const;

    // Kind 51: one column value of an imported line into the current address
    // of AdrStamm, under the take-over options; the value of one output
    // column of the current address (an invalid value for a caption not in
    // the table).
    void ImportAddressRecord(const QString& feld, const UebernahmeOptionen& optionen, QString& wert);
    QVariant ExportAddressRecord(const QString& feld);
    // Kind 51: the slots of a line start empty (a new address) or as the
    // address's 60 stored ones (an existing address, read by LoadCurrentRecord).
    void AdrBranchenLeeren();
    void AdrBranchenLesen();

    // Kind 500: one column value of an imported line into ArtikelSatz under
    // the take-over options. False when the value cannot be stored (a whole
    // number or a date outside its field); FeldFehler then says which field
    // and value, and the import stops at this line.
    [[nodiscard]] bool ImportArticleRecord(const QString& feld, const UebernahmeOptionen& optionen,
                                           QString& wert);
    // The value of one output column of ArtikelSatz: a text, a double, a
    // 16-bit integer, or an invalid value for a caption not in the table.
    QVariant ExportArticleRecord(const QString& feld);
    // Kind 500: whether the field at `n` of the table holds lines.
    static bool ArtikelMehrzeilig(int n);
    // A number text: "0" for an empty text or a text that is no number in
    // the program's locale; otherwise the value unchanged. `wert` takes the result.
    static QString NumericOrZero(QString& wert);
    QString FeldFehler;

    // Moves one field of the current record: direction 0 hands `wert` to the
    // kind's import routine, 1 puts the kind's export value into `ergebnis`
    // (an invalid value otherwise). False when the import refuses the line
    // (FeldFehler says why).
    [[nodiscard]] bool TransferRecord(qint16 richtung, const QString& feld,
                                      const UebernahmeOptionen& optionen, QString& wert, QVariant& ergebnis);
    // Looks the line's key up; `key` is folded as the keyed insert folds it
    // and cut or padded to the kind's key length. Sets AktSatzNr (-1 when
    // absent); true when the record exists.
    bool FindExistingRecord(QString& key);
    // Writes the current record of the kind: a new one (AktSatzNr -1) is
    // inserted under its key first, then its texts are written under that
    // key and the record at the place that holds the key now. A key another
    // desk inserted meanwhile writes nothing of the line; the line is noted
    // in Protokoll. False when a write failed.
    [[nodiscard]] bool SaveRecord();
    // What became of a new article's save.
    enum class NewArticle {
        Saved,      // as SaveRecord's true: inserted, or a key taken meanwhile noted in Protokoll
        KeyStands,  // the line's article is stored already: AktSatzNr its record, nothing written
        Failed,     // a write failed (noted in Protokoll)
    };
    // Kind 500: saves ArtikelSatz as a new article for a line whose key was
    // not looked up before (FindExistingRecord left out), as SaveRecord saves
    // a new one. Its insertion searches the key under its lock in any case:
    // a key that stands then is the line's stored article, not one taken
    // meanwhile, and nothing is written, shown or noted. A line that brings a
    // long text or a note is looked up first (its texts are written before
    // the insertion).
    [[nodiscard]] NewArticle InsertArticleUnlessStored();
    QStringList Protokoll;
    // The summary of the last import: records taken and changed, lines
    // skipped, values shortened or dropped by the record routines (each
    // finding under ImportZeile, the line or row in progress).
    zk::ImportBilanz Bilanz;
    qint64 ImportZeile = 0;
    // Notes in Bilanz the characters of `wert` that the record's code page
    // cannot hold (they are stored as "?"), under ImportZeile and `feld`.
    void ZeichensatzPruefen(const QString& feld, const QString& wert);

    // Whether the current record of an export is written: an address when
    // its match code is among AdrAuswahl, a record of another kind when every
    // field lies within its limits of VonWerte and BisWerte (an empty limit
    // is no bound).
    bool RecordSelected();

    // Sets the number format of the sheet's column `spalte` (from 0) by the
    // type code of the field `caption`; `typ` takes that type code (unchanged
    // for a caption not in the table). Access modes 1 and 2 set the format,
    // every other mode none.
    void SetExcelColumnFormats(const QString& caption, qint32 spalte, modExpImp::ExcelMappe& blatt,
                               QString& typ, qint16 modus) const;

    // Kinds 1, 2, 3 and 41: after the row or line of the current element,
    // one more for every component of its chain: the element's key, ".#" and
    // the component's running number, then its eight values. A workbook
    // (`mappe` -1) gets rows after `zeile`, which advances, with the key in
    // column 1 and the values in columns `ersteSpalte` to `ersteSpalte` + 7;
    // a text file gets Tab-ended lines in `datei`. False when the chain
    // cannot be read or a line cannot be written.
    [[nodiscard]] bool ExportComponentLines(qint32 satzNr, qint16 mappe, QIODevice* datei, qint32& zeile,
                                            modExpImp::ExcelMappe* blatt, qint16 modus, qint16 ersteSpalte);

    // One import or export from preparation to finishing: reads or writes
    // DateiName line by line (a text file, or a workbook for ".xls"/".xlsx")
    // and moves each line through TransferRecord under `optionen`, whose
    // element 3 the run sets for every imported line. Messages and the
    // closing message go through the interaction layer, progress through
    // zk::Progress; after every line and record NachrichtenLaufen lets the
    // window's messages run and Abbruch is read.
    void RunExchange(UebernahmeOptionen& optionen);
    std::function<void()> NachrichtenLaufen;
    int BlaetterBenutzt = 0;  // worksheets filled by the last workbook export

    // The control window's steps around the run. Before the field-mapping
    // dialog: places 1 to 5 of gParameter (direction, project path, work
    // list, type codes, kind). After it: whether it was confirmed (a null
    // place 1 is not), and when it was, the mapping, file, limits, sort
    // field and e-mail wish taken from places 2 to 9; gParameter emptied.
    void EinstellungenSchreiben() const;
    bool EinstellungenLesen();
    // Whether the take-over options are asked for (an import of a kind other than 200 and 400).
    bool MitUebernahmeOptionen() const { return Richtung == 0 && ExImArt != 200 && ExImArt != 400; }
    // Whether the written file goes to the mail program.
    bool MitMail() const;
    // Whether the quick menu comes back when the window closes.
    bool SchnellmenueZurueck() const { return ExImArt != 200 && ExImArt != 400; }
    // A request to close the window. While AbbruchFrage is set, the user is
    // asked; Yes sets Abbruch. During a run the window never closes at once:
    // it closes when the run has returned.
    enum class Schliessen { Jetzt, Bleiben, NachDemLauf };
    Schliessen SchliessenAnfrage(bool laeuft);

    // The field table as one value.
    ExImFeldTabelle Tabelle() const { return {FeldNamen, FeldTypen}; }

private:
    // Kind 51 export: the contact persons, branches and note of the address
    // loaded last, read from their chains once for all of its columns; the
    // first chain column of an address reads every chain that a column of
    // FeldZuordnung asks for, under one read lock.
    struct AdressKetten {
        bool anspGelesen = false;
        qint16 ansp = 0;
        bool branchenGelesen = false;
        QList<adr::AdrBranche> branchen;
        bool anmGelesen = false;
        QString anmerkung;
    } adrKetten_;
    // The chains the columns of `adrKettenZuordnung_` ask for; copies of
    // FeldZuordnung and FeldNamen, so that a change of either shows as other data.
    QStringList adrKettenZuordnung_;
    QStringList adrKettenFelder_;
    ADRV3Cls::KettenWahl adrKettenWahl_;
    void adrKettenLesen(int feld);
    // The chosen match codes of AdrAuswahl as a set, and the text it was made of.
    QString auswahlQuelle_;
    QSet<QString> auswahlCodes_;
};

}  // namespace zk::office
