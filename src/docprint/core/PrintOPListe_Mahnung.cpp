// The open-items list and the dunning letters of the invoice list: the run's
// set-up and options dialog, the scan of the marked invoices, the list
// itself and the finish; the letters' blocks are in PrintMahnungen.cpp.
//
// The scan only reads, except for the automatic dunning mark of the list.
// A dunning letter's new level and date are written after the letters went
// out (MahnStandSchreiben), never for a preview left unprinted nor for a
// cancelled run; for letters written into a text document once the user
// confirms that they will be sent.
#include <QDate>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/OffenePostenRegeln.h"
#include "docprint/core/PPLegendenCls.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenHelfer.h"
#include "documents/core/MahnDialog.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace PrintOPListe_MahnungDetail {

namespace A = modZk4_01::DokumentArt;
const QString kBetrag = QStringLiteral("#,0.00;;\\ \\");

// The invoice file and the continuation file, open for the scan.
class ScanDateien {
public:
    // The results of both opens are not returned; the scan tests kopfKanal itself and gives up
    // without the invoice file.
    ScanDateien() {
        const QString projekt = zk::currentProject().gProjekt;
        QString kopf = projekt + QStringLiteral(".Z5R");
        QString folge = projekt + QStringLiteral(".Z5F");
        BIBModul01::DB_Open(kopf, 101, kopfKanal, letzter, kopfWarOffen);
        BIBModul01::DB_Open(folge, 201, folgeKanal, hoechster, folgeWarOffen);
    }
    ~ScanDateien() {
        // Each channel is closed with the flag its own open delivered, and a channel that was
        // never opened is left out.
        if (folgeKanal > 0) BIBModul01::DB_Close(folgeKanal, folgeWarOffen);
        if (kopfKanal > 0) BIBModul01::DB_Close(kopfKanal, kopfWarOffen);
    }
    // A copy would close the same two channels a second time.
    ScanDateien(const ScanDateien&) = delete;
    ScanDateien& operator=(const ScanDateien&) = delete;

    qint16 kopfKanal = 0, folgeKanal = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kopfWarOffen = false, folgeWarOffen = false;
};

// The header of the invoice of `zeile`: found by its number, the record
// number the list keeps as the first guess.
std::optional<std::pair<qint32, GLTyp::RechnungKopf>> KopfLesen(const modZk4_01::ListenZeilen::Zeile& zeile,
                                                                qint16 kanal) {
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(A::Rechnung);
    const QString& nummer = zeile.nummer;
    qint32 satzNr = zeile.satzNr;
    // A guess below the first document record cannot be an invoice, so the search starts at the
    // first one instead.
    if (satzNr < modZk4_01::kErsterDokumentSatz) satzNr = modZk4_01::kErsterDokumentSatz;
    std::optional<modZk4_01::DokumentKopf> kopf;
    // A blank number is refused before the file is read. `kopf` is used further down only after
    // the result Ok.
    if (zk::QPTrim(nummer).isEmpty() ||
        KopfNachNummer::Lesen(info, kanal, satzNr, nummer, kopf) != KopfNachNummer::Ergebnis::Ok)
        return std::nullopt;
    return std::make_pair(satzNr, GLTyp::RechnungKopf::fromBytes(kopf->bytes()));
}

QString Zahl(double wert) { return InputMaskRules::FormatZahl(wert, kBetrag); }

}  // namespace PrintOPListe_MahnungDetail

namespace zk::docprint {

bool MahnFelderSchreiben(qint16 kanal, qint32& satzNr, const GLTyp::RechnungKopf& neu,
                         std::initializer_list<const char*> felder) {
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
    const GLTyp::FieldInfo& nr = *info.rolle(modZk4_01::KopfRolle::Nr);
    const QByteArray bytes = neu.toBytes();
    // The key is the invoice number together with its place in the record. It ties the change to
    // the invoice, so that a stale record number does not lead to another one being overwritten.
    const zk::storage::HeldKey schluessel{bytes.mid(nr.offset, nr.width), nr.offset, nr.width};
    const zk::storage::CheckedChange r =
        zk::storage::ChangeCheckedRecord(kanal, satzNr, schluessel, [&](QByteArray& satz) {
            // Just the named fields are copied into the record as it stands in the file now, at
            // the same offsets, since `bytes` has the same layout. Changes made elsewhere to other
            // fields since the header was read are kept.
            for (const char* name : felder) {
                // An unknown field name is passed over without an error, so a misspelt name shows
                // up merely as a value that is not stored.
                const GLTyp::FieldInfo* f = GLTyp::FindField(GLTyp::RechnungKopf::kFields, name);
                if (f) satz.replace(f->offset, f->width, bytes.mid(f->offset, f->width));
            }
            return true;
        });
    // Every outcome other than a completed write counts as failure. The scan ignores it;
    // MahnStandSchreiben keeps its journal because of it.
    return r == zk::storage::CheckedChange::Written;
}

// The date as a day number, comparable with Dat, PDat and ManDat in the headers.
qint32 Zk4DruckenCls::Heute() const { return zk::Date2Num(zk::Clock::current().now().date()); }

void Zk4DruckenCls::LaufNeu(qint16 kopfArt) {
    pp_.reset();
    legende_.reset();
    pp_ = std::make_unique<zk::print::PrintEngine>();
    dokumentAnfang_ = -1;
    legende_ = std::make_unique<PPLegendenCls>();
    // The callbacks hold `this` and reach the run's state through it, so this object must outlive
    // the engine's work.
    pp_->OnNewPage([this](int seitenArt) { PP_NewPage(seitenArt); });
    pp_->OnEndPage([this](int seitenArt) { PP_EndPage(seitenArt); });
    LetterheadKind = kopfArt;
    kopfWerte_.reset();
    // Together with gestartet_ this puts the object back to the state before a first page. Without
    // the reset a second run on the same object would skip StartDoc, which OPListeDrucken and
    // MahnungenDrucken call when the flag is false.
    FirstPagePending = true;
    gestartet_ = false;
    dokumente_ = 0;
}

std::optional<zk::DruckFehler> Zk4DruckenCls::PrintOPListe_Mahnung(qint16 funktion,
                                                                   const zk::grid::GridModel& liste,
                                                                   bool lumerinVisible) {
    return PrintOPListe_Mahnung(funktion, modZk4_01::MarkierteListenZeilen(liste), lumerinVisible);
}

std::optional<zk::DruckFehler> Zk4DruckenCls::PrintOPListe_Mahnung(qint16 funktion,
                                                                   const modZk4_01::ListenZeilen& zeilen,
                                                                   bool lumerinVisible) {
    namespace D = PrintOPListe_MahnungDetail;
    namespace OP = OffenePosten;
    // 1 prints the open-items list, 2 the dunning letters; any other value returns before the
    // engine of an earlier run is dropped.
    if (funktion != 1 && funktion != 2) return std::nullopt;
    LaufNeu(funktion == 2 ? 2 : -1);
    const QString bereich = OP::BereichText(zeilen);
    const bool intern = ADRV3ClsIntern::IntLizVWLesen();

    // The options: a serial run asks once and keeps the first answer.
    modZk4_01::MahnAuswahl wahl;
    // Read before the dialog so that it can start from the stored rate. In a serial run with a
    // kept answer, the whole selection including this rate is replaced.
    wahl.zinssatz = OP::ZinssatzLesen();
    if (wartungRechnungenDrucken_ && serienWahl_) {
        wahl = *serienWahl_;
    } else {
        const qint16 modus = wartungRechnungenDrucken_ ? qint16{modZk4_01::MahnModus::Seriendruck} : funktion;
        // A cancelled dialog ends the run before serienWahl_ is set, so the next call of a serial
        // run asks again.
        if (!modZk4_01::MahnDialog(modus, bereich, wahl)) return std::nullopt;
        if (wartungRechnungenDrucken_) serienWahl_ = wahl;
    }
    // The rate chosen now is stored and becomes the starting value of the next dialog.
    OP::ZinssatzSchreiben(wahl.zinssatz);
    if (wahl.ausgabe == 3 && funktion == 1) return std::nullopt;  // the list has no text document

    zk::PrintSettings& druck = zk::printSettings();
    pp_->SetTemplateFile(zk::folderSettings().glExePf + druck.glPPDruckKopfFile + QStringLiteral(".dkf"));
    QString titel;
    if (funktion == 1) {
        pp_->SetTemplate(QStringLiteral("Standard_02"));
        // gLegende belongs to the shared print settings, not to this run, and is cleared again
        // after printing so that a later print does not pick it up.
        druck.gLegende = QStringLiteral("Leg_OPListe");
        titel = QStringLiteral("Liste der offenen Posten");
        BIBModul01::DruckFussInfo(*pp_, 1);
    } else {
        titel = QStringLiteral("Mahnung");
        BIBModul01::DruckFussInfo(*pp_, 0);
        pp_->DrawFooterTexts(false);
    }
    pp_->SetPlaceholders({{QStringLiteral("<Titel1>"), titel}, {QStringLiteral("<Bez>"), QString()}});
    // LaufNeu has just made both the engine and the legend, so the legend must be tied to the new
    // engine in each run.
    legende_->SetPPReferenz(*pp_);
    pp_->LeftMargin(80);
    pp_->BodyWidth(1700);

    // Levels a dunning run that ended early left unwritten come first, so
    // that no letter goes out twice at one level.
    if (funktion == 2)
        if (const modZk4_01::JournalNachtrag n = MahnStandNachtragen(); !n)
            return zk::DruckFehler{90502, n.Meldung(zk::Txt(90502))};
    // The scan of the marked rows.
    const qint32 heute = Heute();
    QList<GLTyp::RechnungKopf> liste2;
    std::vector<qint32> saetze;
    int nichtFaellig = 0;  // open, their payment date not yet reached: the list leaves them out
    {
        // The braces close both files before printing starts; MahnStandSchreiben opens the
        // invoices again on its own.
        D::ScanDateien dateien;
        if (dateien.kopfKanal <= 0)
            return zk::DruckFehler{75, QStringLiteral("Die Rechnungen sind nicht lesbar.")};
        for (const modZk4_01::ListenZeilen::Zeile& zeile : zeilen.zeilen) {
            auto gelesen = D::KopfLesen(zeile, dateien.kopfKanal);
            if (!gelesen || OP::Storniert(gelesen->second)) continue;
            // References into the value just read: a payment date or dunning mark set below is
            // also in the header that is added to the list.
            auto& [satzNr, kopf] = *gelesen;
            if (funktion == 1) {
                if (!OP::Offen(kopf)) continue;
                // An invoice without a payment date, of neither kind 1 nor 2, gets its term from
                // its items. This must come before the overdue test, which needs the payment date.
                if (intern && kopf.PDat <= 0 && kopf.ReArt != 1 && kopf.ReArt != 2) {
                    const int tage = ZahlungszielAusPositionen(kopf, dateien.folgeKanal, dateien.hoechster);
                    if (tage > 0 && kopf.Dat > 0) {
                        // Day numbers are simply added: date 9500 and a term of 30 days give 9530.
                        // The result is stored in the invoice, so the next scan finds it there.
                        kopf.PDat = kopf.Dat + tage;
                        (void)MahnFelderSchreiben(dateien.kopfKanal, satzNr, kopf, {"PDat"});
                    }
                }
                if (!OP::Ueberfaellig(kopf, heute)) {
                    ++nichtFaellig;
                    continue;
                }
                // Markieren changes the header, so it stands last in the condition and runs only
                // when marking is switched on and the invoice is not excluded. With `intern` set,
                // an invoice that already has a dunning date is excluded.
                if (wahl.automatik != 0 && !(intern && kopf.ManDat > 0) && OP::Markieren(kopf))
                    (void)MahnFelderSchreiben(dateien.kopfKanal, satzNr, kopf, {"ManMa", "ManStuf"});
            } else if (kopf.ManMa != -1) {
                // The letters take just the invoices whose mark is -1; due date and open amount
                // are not tested again here.
                continue;
            }
            liste2.append(kopf);
        }
    }
    // Both printers detect a new customer by comparing with the previous entry, so the entries of
    // one customer must be adjacent. Unsorted, a customer would get several sums or letters.
    if (liste2.size() > 1) modZk4_01::RechnungenSortieren(liste2);

    if (funktion == 1) {
        OPListeDrucken(liste2, wahl, bereich, titel, lumerinVisible, nichtFaellig);
        // The list is ended here, whereas MahnungenDrucken ends its own document, because it has
        // to file it and learn whether it was printed.
        if (gestartet_) pp_->EndDoc();
    } else {
        if (std::optional<zk::DruckFehler> f = MahnungenDrucken(liste2, wahl, lumerinVisible)) {
            druck.gLegende.clear();
            return f;
        }
    }
    druck.gLegende.clear();
    return std::nullopt;
}

void Zk4DruckenCls::OPListeDrucken(const QList<GLTyp::RechnungKopf>& liste,
                                   const modZk4_01::MahnAuswahl& wahl, const QString& bereich,
                                   const QString& titel, bool lumerinVisible, int nichtFaellig) {
    namespace D = PrintOPListe_MahnungDetail;
    const QString font = zk::printSettings().glPPFont;
    if (!gestartet_) {
        BIBModul01::PPDruckEinstellungen(*pp_, -1, QString());
        // Without a visible window the dialog's choice is set aside and output 3 is used.
        pp_->StartDoc(lumerinVisible ? wahl.ausgabe : 3, 1, titel, QStringLiteral("H"), 0);
        gestartet_ = true;
    }
    zk::print::PrintEngine& pp = *pp_;
    pp.SetFont(font, 10, true);
    pp.PrintText(0, QStringLiteral("Druckoptionen"));
    pp.NewLine(1);
    // The empty font and size leave those two as they are; only bold is switched off.
    pp.SetFont(std::nullopt, std::nullopt, false);
    if (wahl.automatik != 0) {
        pp.PrintText(0, QStringLiteral("Automatische Markierung für Mahnung ist aktiv"));
        pp.NewLine(1);
    }
    pp.PrintText(0, QStringLiteral("Druckbereich: ") + bereich);
    pp.NewLine(1);
    // The list holds the items due; the open ones not yet due are counted.
    pp.PrintText(0, zk::Txt(90510));
    pp.NewLine(1);
    if (nichtFaellig > 0) {
        // One item has its own wording; from two on the number is put into the text.
        pp.PrintText(0, nichtFaellig == 1 ? zk::Txt(90513)
                                          : zk::AppHelper::FillPlaceholders(zk::Txt(90511), {nichtFaellig}));
        pp.NewLine(1);
    }

    QString kunde;
    // `gesamt` grows only when a customer is closed. With A at 100 and 50 and B at 70, the change
    // to B prints 150 and adds it; the call after the loop adds 70, giving 220.
    double summeKunde = 0, gesamt = 0;
    const auto kundenSumme = [&] {
        pp.SetFont(font, 10, true);
        pp.DrawHLine(1, 0, 0, 0, 4);
        pp.PrintText(250, QStringLiteral("Summe Kunde ") + zk::QPRTrim(kunde));
        pp.PrintText(pp.GetPageWidth(), D::Zahl(summeKunde), 2, true);
        gesamt += summeKunde;
        summeKunde = 0;
    };
    for (const GLTyp::RechnungKopf& k : liste) {
        if (k.KdNr != kunde) {
            if (!kunde.isEmpty()) {
                // Keeps room for the sum, so that its line and text are not parted by a page
                // change.
                pp.NeedSpace(100);
                kundenSumme();
            }
            pp.MoveDown(30);
            pp.SetFont(font, 10, true);
            pp.PrintText(0, zk::QPRTrim(k.KdNr));
            // The name's two lines, parted only where both hold something.
            const QStringList name = QStringList{zk::QPTrim(k.RAdr1), zk::QPTrim(k.RAdr2)}.filter(
                QRegularExpression(QStringLiteral("\\S")));
            pp.PrintText(250, name.join(QStringLiteral(" / ")), 1, true);
            pp.SetFont(std::nullopt, std::nullopt, false);
        }
        const double offen = k.RBet - k.ZBet;
        // Set for each row, since the customer heading and the sum before it switch to bold.
        pp.SetFont(font, 10, false);
        pp.PrintText(250, zk::QPRTrim(k.Nr));
        pp.PrintText(450, zk::QPRTrim(k.Tit));
        pp.PrintText(1050, BIBModul01::NumToDate(k.Dat));
        pp.PrintText(1300, BIBModul01::NumToDate(k.PDat));
        pp.PrintText(pp.GetPageWidth(), D::Zahl(offen), 2, true);
        summeKunde += offen;
        kunde = k.KdNr;
        // Tested after the row was added, so the sums below cover exactly the rows printed up to
        // the cancellation.
        if (pp.Cancelled()) break;
    }
    // Closes the last customer, for whom no change follows in the loop. It must run before the
    // grand total is printed, which would otherwise lack that customer's sum.
    kundenSumme();
    pp.MoveDown(30);
    pp.DrawHLine(1, 0, 0, 0, 4);
    pp.SetFont(font, 11, true);
    pp.PrintText(250, QStringLiteral("Gesamtsumme der offenen Posten:"));
    pp.PrintText(pp.GetPageWidth(), D::Zahl(gesamt), 2, true);
}

}  // namespace zk::docprint
