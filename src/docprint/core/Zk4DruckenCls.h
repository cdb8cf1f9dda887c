// The print engine object of the document printouts: one print run prints
// the marked quotes, orders, invoices, purchase orders or delivery notes of
// a list into one print document, and passes it to the viewer, the printer,
// a PDF or the customer documents.
//
// The object keeps what a run's documents share: the print engine of the
// run (replaced at every run) with its legend painter, the letterhead state
// (kind, first page pending, page counter, first header height), the print
// options and column positions of the current document and the blank-error
// list. The frame of a run (Zk4DruckStart) takes the documents' numbers
// (DruckAuswahl; the lists make it of their rows), opens the kind's header
// file and the project's continuation file, finds each document in it,
// starts the print document with the first document that prints, breaks
// the page between two documents, shows the blank-error list after the
// last one, ends the document and files it. What one document prints is its kind's body
// printer (DokumentKoerper); a kind without one prints no body.
//
// The lists reach it through their document printer (the interface
// zk::DokumentDrucker of documents/core, made by ListenDrucker).
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "docprint/core/BriefkopfPlatzhalter.h"
#include "docprint/core/DokumentStand.h"
#include "docprint/core/DruckArten.h"
#include "docprint/core/DruckTemp.h"
#include "docprint/core/LueckenFehler.h"
#include "docprint/core/UstGruppen.h"
#include "documents/core/DokumentDrucker.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckAuswahl.h"
#include "documents/core/MahnDialog.h"
#include "documents/core/VerrechnungsJournal.h"
#include "einvoice/core/ERechnungZeilen.h"

class PPLegendenCls;

namespace zk::grid {
class GridModel;
}

namespace zk::print {
class PrintEngine;
}

namespace zk::texts {
class TextbausteinDateien;
}

namespace zk::textserver {
class TextServer;
}

namespace zk::docprint {

class Zk4DruckenCls;

// The name of a quote's state 0 to 11; empty for any other.
QString AnbotStatusText(int stat);

// One document of a run as its body printer gets it: its kind, its place
// among the run's documents, its header as read (record number and bytes)
// and the open files.
struct DruckDokument {
    const DruckArt& art;
    const modZk4_01::DruckAuswahl& auswahl;
    std::size_t index = 0;  // in auswahl.nummern
    qint32 satzNr = 0;
    modZk4_01::DokumentKopf kopf;
    qint16 kopfKanal = 0;
    qint16 folgeKanal = 0;
    qint32& folgeHoechster;

    // Tells the run's caller the list text of `wert` that the print reckoned anew.
    void melden(modZk4_01::ListenWert wert, const QString& text) const { auswahl.melden(index, wert, text); }
};

// The body of one document kind.
class DokumentKoerper {
public:
    virtual ~DokumentKoerper() = default;
    virtual void Drucken(Zk4DruckenCls& druck, DruckDokument& dokument) = 0;
};

// The filing of a finished print document (SaveToDocuSystem).
struct DokuSysAuftrag {
    qint16 modul = 0;  // code of the filing module (DruckArt::modul; 5 dunning letters too)
    QString nummer;    // the document's number
    QString match;     // address code filed under (trimmed before use)
    qint32 datum = 0;  // the document's date as day number
    bool lumerinVisible = false;
    qint32 anzahl = 0;      // documents in the print document
    qint16 mahnstufe = -1;  // dunning level; negative: none
    bool printDoc = false;  // print it after filing (with WartungRechnungenDrucken)
    bool quitPP = false;    // quit the print engine afterwards when the viewer is not to stay
};

class Zk4DruckenCls {
public:
    Zk4DruckenCls();
    ~Zk4DruckenCls();
    Zk4DruckenCls(const Zk4DruckenCls&) = delete;
    Zk4DruckenCls& operator=(const Zk4DruckenCls&) = delete;

    // One print run of kind `art` over `dokumente`, in their order; a number
    // the header file lacks is shown and passed over. With `lumerinVisible`
    // the document goes to the viewer (`druckVorschau`) or the printer, else
    // it is kept for a PDF or the filing. Any kind but 1, 2, 3, 4, 6 prints
    // nothing.
    void Zk4DruckStart(const modZk4_01::DruckAuswahl& dokumente, qint16 art, bool druckVorschau,
                       bool lumerinVisible, bool eRechnung);

    // A new print engine for a run the caller lays out itself (no
    // letterheads, no body printers), replacing the last run's: the engine
    // SaveToDocuSystem then files.
    zk::print::PrintEngine& FreierLauf();

    // Serial print: print each document right after filing it, from `PaperBin`.
    void WartungRechnungenDrucken(bool direkt) { wartungRechnungenDrucken_ = direkt; }
    void PaperBin(qint16 schacht) { paperBin_ = schacht; }
    // The last run's document as PDF; false without a print engine or when it was not written.
    bool PPSaveDocumentAsPDF(const QString& datei);
    // Closes the last run's print engine; nothing without one.
    void PPQuit();
    // Files the run's print document among the customer documents of
    // `auftrag.match` when the project is linked to them, prints it on the
    // paper bin in a serial print and quits the print engine when asked.
    void SaveToDocuSystem(const DokuSysAuftrag& auftrag);

    // Which letterhead files of the run's kind exist, and the room the print
    // engine keeps for the following pages' header and for the footer.
    void CheckKopfFussDateien();
    // The placeholder values of the letterheads of the current document on
    // its current page.
    std::vector<std::pair<QString, QString>> BriefkopfWerte() const;
    // The header the letterheads show (set for each document of a run; the
    // dunning letters set their invoice's).
    void AktuellerKopf(const modZk4_01::DokumentKopf& kopf) {
        aktuellerKopf_ = kopf;
        kopfWerte_.reset();
    }
    const std::optional<modZk4_01::DokumentKopf>& AktuellerKopf() const { return aktuellerKopf_; }
    // Where the letterheads look addresses and countries up (the register by default).
    void setAdressAuskunft(std::unique_ptr<AdressAuskunft> auskunft) {
        auskunft_ = std::move(auskunft);
        kopfWerte_.reset();
    }

    // A position's long text (chain start `start` of the open `.Z5F`
    // `kanal`), printed when `flag` is -1, from the description column to the
    // body's right edge; a blank "<$>" in it joins the blank-error list.
    void PrintRTFText(qint16 flag, qint32 start, qint16 kanal, qint32& hoechster);
    // A position's quantity (`art` 1) or price (2) calculation below the
    // current line in 8 points, printed when `flag` is -1: a line per
    // formula with its result, a rule and the total; for a quantity that
    // differs from the total also the difference as rounding or reserve.
    void PrintBerechnungsText(qint16 art, qint16 flag, qint32 start, qint16 kanal, qint32& hoechster,
                              double menge);

    // The open-items list (`funktion` 1) or the dunning letters (2) of the
    // invoices `zeilen`, each found by its number.
    // The list: the open and overdue invoices by customer with their sums;
    // with the automatic mark those get the dunning mark. The letters: one
    // per customer of the invoices with the dunning mark; their new level
    // and dunning date are written once the letters went out (printed, or
    // printed by the user from the viewer). A serial run asks its first
    // call only and keeps the answers.
    std::optional<zk::DruckFehler> PrintOPListe_Mahnung(qint16 funktion,
                                                        const modZk4_01::ListenZeilen& zeilen,
                                                        bool lumerinVisible = true);
    // The same of the invoices marked and not hidden in `liste`.
    std::optional<zk::DruckFehler> PrintOPListe_Mahnung(qint16 funktion, const zk::grid::GridModel& liste,
                                                        bool lumerinVisible = true);

    // The output a list printout's user chose; none when cancelled.
    struct ListenAusgabe {
        bool bildschirm = true;  // the viewer, else the printer
        qint16 ersteSeite = 1;
    };
    using AusgabeFrage = std::function<std::optional<ListenAusgabe>()>;
    // The contribution-margin list of the quotes ("A") or invoices ("R")
    // `zeilen`, to the output `frage` answers (without one: the viewer);
    // with `lumerinVisible` false the document is kept for a PDF. Nothing
    // when the user cancels.
    void DBListeDrucken(const QString& lAktion, const modZk4_01::ListenZeilen& zeilen,
                        const AusgabeFrage& frage = {}, bool lumerinVisible = true);
    // The same of the documents selected and not hidden in `SS`.
    void DBListeDrucken(const QString& lAktion, const zk::grid::GridModel& SS, const AusgabeFrage& frage = {},
                        bool lumerinVisible = true);
    std::array<double, 11> DBSpalte{};  // the list's columns 1 to 10 (index 0 unused)

    // The address block of the dunning letter whose letterhead header is the
    // current header, written into the text document `tx` at its cursor.
    void PrintMahnAdresse(zk::textserver::TextServer& tx);

    // The text document of the last dunning letters written into one; null when none.
    const std::shared_ptr<zk::textserver::TextServer>& TextDokument() const { return textDokument_; }

    // The body printer of kind `art`.
    void setKoerper(qint16 art, std::shared_ptr<DokumentKoerper> koerper);

    // The state the body printers share with the frame.
    zk::print::PrintEngine* PP() const { return pp_.get(); }
    qint16 LetterheadKind = 0;               // the run's kind; -1 no letterhead
    bool DruckVorschau = false;              // output to the viewer (else the printer)
    bool ERechnung = false;                  // an e-invoice after the run
    bool FirstPagePending = false;           // the next page is a document's first page
    double FirstHeaderHeight = 0;            // first-page letterhead header: where a first page's body starts
    int PageCounter = 0;                     // page within the current document
    qint16 ZkLiRa = 0;                       // the left column stays at 300 without article numbers
    int Gruppenzahl = 0;                     // group sums remembered for the recapitulation
    std::array<double, 5> Spalten{};         // body columns 1 to 4 (index 0 unused)
    QList<QVariant> DruckOpt;                // print options 1 to 30 of the current document (index 0 unused)
    bool ArtNrSpalte = false;                // the body prints the article-number column "Pos.Nr."
    DokumentStand Dok;                       // what the current document's body keeps
    std::vector<UstTabellenZeile> UstListe;  // the price list's VAT groups, read once per invoice run
    zk::einvoice::ERechnungZeilen ERechnungsZeilen;  // the current invoice's e-invoice lines
    UstGruppenTabelle ERechnungsGruppen{};           // its VAT groups over all its grand totals
    // Where a blank met now was met: the document and the position.
    struct LueckenKontext {
        QString nummer, artikelNr, bezeichnung;
        qint32 zeile = 0;
    } Luecke;
    // A blank "<$>" met at the current blank context.
    void LueckeGefunden();
    const std::vector<LueckenFehler>& Lueckenfehler() const { return lueckenfehler_; }
    // Documents printed in the current run.
    int Dokumente() const { return dokumente_; }

private:
    qint32 Heute() const;
    // Maker-internal: the days of the invoice's payment-term position; 0 when none.
    int ZahlungszielAusPositionen(const GLTyp::RechnungKopf& kopf, qint16 folgeKanal, qint32& hoechster);
    void LaufNeu(qint16 kopfArt);
    // `nichtFaellig`: the open items left out as not yet due, said on the list.
    void OPListeDrucken(const QList<GLTyp::RechnungKopf>& liste, const modZk4_01::MahnAuswahl& wahl,
                        const QString& bereich, const QString& titel, bool lumerinVisible, int nichtFaellig);
    // A failure when the letters went out but their levels could not all be written.
    std::optional<zk::DruckFehler> MahnungenDrucken(const QList<GLTyp::RechnungKopf>& liste,
                                                    const modZk4_01::MahnAuswahl& wahl, bool lumerinVisible);
    void MahnBlock(const GLTyp::RechnungKopf& kopf, double satz);
    void MahnTextbaustein(const QString& schluessel, zk::texts::TextbausteinDateien* dateien);
    // The letters into a new text document, shown to the user; the entries whose table was written.
    std::vector<int> MahnungenTextDokument(const QList<GLTyp::RechnungKopf>& liste,
                                           const modZk4_01::MahnAuswahl& wahl);
    void MahnTabelle(zk::textserver::TextServer& tx, int nummer, const GLTyp::RechnungKopf& kopf,
                     double satz);
    // The levels and dates of the letters that went out, noted in the dunning
    // journal first (PrintMahnungen.cpp); a failure when one could not be written.
    std::optional<zk::DruckFehler> MahnStandSchreiben(const QList<GLTyp::RechnungKopf>& liste,
                                                      const std::vector<int>& bloecke, bool erhoehen,
                                                      qint32 heute);
    // The levels a dunning run that ended early left unwritten; not
    // erledigt when one could not be written or its journal read whole, or
    // it names an invoice file that is not there (its journal stays).
    modZk4_01::JournalNachtrag MahnStandNachtragen();
    void KoerperDrucken(const modZk4_01::DruckAuswahl& dokumente, const DruckArt& art, bool lumerinVisible);
    void LaufEnde(const DruckArt& art, bool lumerinVisible,
                  const std::optional<modZk4_01::DokumentKopf>& letzter);
    void ERechnungErstellen(const modZk4_01::DokumentKopf& kopf);
    void PP_NewPage(int seitenArt);
    void Briefkopf(const QString& kopf, const QString& fuss, bool erste);
    void AbsenderHinweis(const std::vector<std::pair<QString, QString>>& werte);
    // The letterheads' "<SANZ>" of the document that began at page index
    // dokumentAnfang_: its page count, known once its last page is done.
    void SeitenGesamtEinsetzen();
    void PP_EndPage(int seitenArt);

    std::unique_ptr<PPLegendenCls> legende_;  // released after the print engine
    std::unique_ptr<zk::print::PrintEngine> pp_;
    std::array<std::shared_ptr<DokumentKoerper>, 7> koerper_{};
    std::vector<LueckenFehler> lueckenfehler_;
    DruckTemp druckTemp_;
    std::optional<modZk4_01::DokumentKopf> aktuellerKopf_;
    std::unique_ptr<AdressAuskunft> auskunft_;
    // The current document's letterhead values of kind `art` (all but the
    // page number stay within a document): made at its first page.
    struct KopfWerte {
        qint16 art = 0;
        std::vector<std::pair<QString, QString>> werte;
    };
    mutable std::optional<KopfWerte> kopfWerte_;
    bool wartungRechnungenDrucken_ = false;
    std::optional<modZk4_01::MahnAuswahl> serienWahl_;
    std::shared_ptr<zk::textserver::TextServer> textDokument_;  // a serial run's first answer
    qint16 paperBin_ = 0;
    bool gestartet_ = false;
    qint32 letzterSatz_ = 0;  // record of the run's last document
    int dokumente_ = 0;
    int dokumentAnfang_ = -1;  // page index of the current document's first page, -1 none
    int dokumentSeiten_ = 0;   // its pages so far (PageCounter at its last page)
};

}  // namespace zk::docprint
