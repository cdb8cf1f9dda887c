/*
 * Runs one print job from a list of document numbers to a finished, filed print document.
 * Zk4DruckStart sets up a new engine, KoerperDrucken finds each header, starts the document or
 * breaks the page and hands over to the kind's body printer, and LaufEnde closes and files the
 * result. Page changes come back through PP_NewPage, which draws the letterhead from the current
 * header, so that header and FirstPagePending must be set before a page begins. PageCounter,
 * dokumentAnfang_ and dokumentSeiten_ carry the page count to SeitenGesamtEinsetzen, which puts it
 * into the letterheads once a document is complete.
 */
#include "docprint/core/Zk4DruckenCls.h"

#include <algorithm>

#include <QDir>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/AnbotsKoerper.h"
#include "docprint/core/Briefkopf.h"
#include "docprint/core/LeereAngaben.h"
#include "docprint/core/LieferscheinKoerper.h"
#include "docprint/core/PPLegendenCls.h"
#include "docprint/core/RechnungsKoerper.h"
#include "documents/core/DokuSysClient.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KundenDokumente.h"
#include "documents/core/ListenSuche.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "richtext/core/RtfPlaceholders.h"

namespace Zk4DruckenClsDetail {

namespace A = modZk4_01::DokumentArt;

// StartDoc's output: the viewer (-1), the printer (0), or kept (3).
constexpr int kBehalten = 3;
constexpr int kAnsicht = -1;
constexpr int kDrucker = 0;
constexpr double kSpalteArtNr = 300;
constexpr qint16 kWasserzeichen = -1;
constexpr long kDateiFehler = 75;  // path or file access error

// The kind's header file and the project's continuation file, open for one run.
class LaufDateien {
public:
    explicit LaufDateien(const modZk4_01::DokumentArtInfo& info) {
        const QString projekt = zk::currentProject().gProjekt;
        QString kopf = projekt + QString::fromLatin1(info.endung);
        QString folge = projekt + QStringLiteral(".Z5F");
        BIBModul01::DB_Open(kopf, 100, kopfKanal, kopfLetzter, kopfWarOffen);
        BIBModul01::DB_Open(folge, 200, folgeKanal, folgeHoechster, folgeWarOffen);
    }
    ~LaufDateien() { schliessen(); }
    // A copy would close the same two channels a second time.
    LaufDateien(const LaufDateien&) = delete;
    LaufDateien& operator=(const LaufDateien&) = delete;

    // A channel of 0 counts as not open. Both are set to 0 afterwards, so a call before the
    // destructor's does no harm. DB_Close gets back the state DB_Open reported for the file.
    void schliessen() {
        if (kopfKanal > 0) BIBModul01::DB_Close(kopfKanal, kopfWarOffen);
        if (folgeKanal > 0) BIBModul01::DB_Close(folgeKanal, folgeWarOffen);
        kopfKanal = folgeKanal = 0;
    }

    qint16 kopfKanal = 0;
    qint32 kopfLetzter = 0;
    bool kopfWarOffen = false;
    qint16 folgeKanal = 0;
    qint32 folgeHoechster = 0;
    bool folgeWarOffen = false;
};

// The trimmed text of a header field; empty for a null name or a field this kind of header lacks.
// LaufEnde relies on that: an empty second address means a single filing.
QString Feld(const modZk4_01::DokumentKopf& kopf, const char* name) {
    if (!name) return {};
    const GLTyp::FieldInfo* f = kopf.feld(std::string_view(name));
    return f ? zk::QPTrim(kopf.text(f)) : QString();
}

}  // namespace Zk4DruckenClsDetail

namespace zk::docprint {

Zk4DruckenCls::Zk4DruckenCls() : auskunft_(std::make_unique<RegisterAuskunft>()) {
    namespace A = modZk4_01::DokumentArt;
    // One object serves all three kinds, so anything it kept between documents would be shared by
    // quotes, orders and purchase orders.
    const auto anbote = std::make_shared<AnbotsKoerper>();
    for (qint16 art : {A::Anbot, A::Auftrag, A::Bestellung}) setKoerper(art, anbote);
    setKoerper(A::Rechnung, std::make_shared<RechnungsKoerper>());
    setKoerper(A::Lieferschein, std::make_shared<LieferscheinKoerper>());
}

Zk4DruckenCls::~Zk4DruckenCls() {
    pp_.reset();  // its page handlers reach the legend painter
    legende_.reset();
}

// Kinds 0 to 6 have a place in the array; any other number is ignored. A null printer is allowed,
// since KoerperDrucken tests for it before the call.
void Zk4DruckenCls::setKoerper(qint16 art, std::shared_ptr<DokumentKoerper> koerper) {
    if (art >= 0 && art < qint16(koerper_.size())) koerper_[std::size_t(art)] = std::move(koerper);
}

// Copies the context as it stands now, so Luecke has to name the document and position being
// printed before a blank is reported.
void Zk4DruckenCls::LueckeGefunden() {
    lueckenfehler_.push_back({Luecke.nummer, Luecke.artikelNr, Luecke.bezeichnung, Luecke.zeile});
}

void Zk4DruckenCls::Zk4DruckStart(const modZk4_01::DruckAuswahl& dokumente, qint16 art, bool druckVorschau,
                                  bool lumerinVisible, bool eRechnung) {
    Gruppenzahl = 0;
    DruckVorschau = druckVorschau;
    ERechnung = eRechnung;

    // A new print engine and legend painter for every run.
    LaufNeu(art);
    BIBModul01::DruckFussInfo(*pp_, 0);
    // The letterhead's footer is the page's footer.
    pp_->DrawFooterTexts(false);
    // Needs the engine and the painter that LaufNeu made; both are used here without a test for
    // null.
    legende_->SetPPReferenz(*pp_);

    pp_->LeftMargin(0);
    pp_->PageMarginRight(200);
    pp_->PageMarginLeft(200);
    pp_->BodyWidth(1700);
    pp_->LineGap(30);

    // Read anew for every run, 0 when the registry has no value. It decides the left column in
    // KoerperDrucken.
    ZkLiRa = qint16(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                             QStringLiteral("ZkLiRa"), 0)
                        .toInt());
    lueckenfehler_.clear();
    // Comes before the print document is started, so the room for header and footer is known when
    // the first page is laid out.
    CheckKopfFussDateien();
    pp_->LayoutFlags(64);

    // An unknown kind gives null here: nothing is printed, yet the output is still finished below.
    if (const DruckArt* a = DruckArtVon(art)) KoerperDrucken(dokumente, *a, lumerinVisible);
    pp_->FinishOutput(false);
}

void Zk4DruckenCls::KoerperDrucken(const modZk4_01::DruckAuswahl& dokumente, const DruckArt& art,
                                   bool lumerinVisible) {
    namespace D = Zk4DruckenClsDetail;
    const modZk4_01::DokumentArtInfo& info = *art.info();
    // Shifted by one because Spalten counts from 1: spalten[0] becomes Spalten[1]. Columns 1 and 4
    // may be replaced for each document further down.
    for (std::size_t i = 0; i < art.spalten.size(); ++i) Spalten[i + 1] = art.spalten[i];
    std::optional<modZk4_01::DokumentKopf> letzter;
    {
        // The block around this object closes both files before LaufEnde runs, so the document is
        // ended and filed with neither of them held open from here.
        D::LaufDateien dateien(info);
        bool vorher = false;
        zk::PrintSettings& druck = zk::printSettings();
        druck.gLegendeWerte[6] = 0;
        for (std::size_t index = 0; index < dokumente.nummern.size(); ++index) {
            // Starts at 0 because PP_NewPage counts up first, which makes a document's first page
            // number 1. The count of the document before is not lost: dokumentSeiten_ still holds
            // it.
            PageCounter = 0;
            druck.gLegendeWerte[2] = QString();
            druck.gLegendeWerte[4] = QString();
            // By its number under the header's read lock: a document another
            // desk moved since the list was read prints as itself, a gone one is named.
            qint32 satzNr = 0;
            std::optional<modZk4_01::DokumentKopf> kopf = modZk4_01::KopfVonNummer(
                dokumente.nummern[index], info.schluesselArt, dateien.kopfKanal, satzNr);
            // Passed over before any page break or StartDoc, so a missing document leaves no empty
            // page behind.
            if (!kopf) continue;
            DruckDokument dokument{art,
                                   dokumente,
                                   index,
                                   satzNr,
                                   std::move(*kopf),
                                   dateien.kopfKanal,
                                   dateien.folgeKanal,
                                   dateien.folgeHoechster};
            // Clears the position of the document before, so a blank met ahead of the first
            // position is not listed under an old article.
            Luecke = {zk::QPTrim(dokument.kopf.text(modZk4_01::KopfRolle::Nr)), {}, {}, 0};
            // Must come before StartDoc and PageBreak: the letterhead of the page they begin is
            // filled from this header. It also drops the cached values of the document before.
            AktuellerKopf(dokument.kopf);

            // True once a document has printed in this run, so the break falls between two
            // documents and not ahead of the first. FirstPagePending has to be set before
            // PageBreak, or the new page would get the following-page letterhead.
            if (vorher) {
                druck.gLegendeWerte[6] = pp_->PageNumber();
                FirstPagePending = true;
                pp_->PageBreak(0);
            }
            // A fresh list for each document, so no option of the one before survives. The extra
            // entry is there because options count from 1.
            DruckOpt = QList<QVariant>(modZk4_01::kDruckOptAnzahl + 1);
            qint32 optionen = dokument.kopf.i32(modZk4_01::KopfRolle::DruckOptionen);
            modZk4_01::DruckOptionenLesenSchreiben(1, optionen, dateien.folgeKanal, dateien.folgeHoechster,
                                                   DruckOpt);
            ArtNrSpalte = DruckOpt.value(1).toInt() != 0;
            // Without the article-number column and with ZkLiRa 0 the body starts at 0; with
            // option 1 set, or ZkLiRa other than 0, at 300.
            Spalten[1] = !ArtNrSpalte && ZkLiRa == 0 ? 0 : D::kSpalteArtNr;

            // Starts with the first document that was found, so a run whose numbers are all gone
            // opens no print document and LaufEnde returns at once.
            if (!gestartet_) {
                FirstPagePending = true;
                BIBModul01::PPDruckEinstellungen(*pp_, D::kWasserzeichen, QString());
                // The preview flag matters only for a visible run: visible with preview gives -1,
                // visible without it 0, and an invisible run 3 whatever the flag says.
                const int ausgabe =
                    lumerinVisible ? (DruckVorschau ? D::kAnsicht : D::kDrucker) : D::kBehalten;
                pp_->StartDoc(ausgabe, 1, QString::fromUtf8(art.titel), QStringLiteral("H"), 0);
                gestartet_ = true;
            }
            ++dokumente_;
            // The height was measured when this document's first-page letterhead was drawn, so
            // this has to follow StartDoc or PageBreak.
            pp_->SetY(FirstHeaderHeight, 1);
            if (art.art == D::A::Anbot || art.art == D::A::Auftrag) Spalten[4] = pp_->GetPageWidth() - 3;
            if (art.art == D::A::Rechnung) Spalten[4] = pp_->GetPageWidth();

            if (const auto& koerper = koerper_[std::size_t(art.art)]) koerper->Drucken(*this, dokument);
            vorher = true;
            // Copied after the body has printed, so changes the body made to the header reach the
            // filing too.
            letzter = dokument.kopf;
            letzterSatz_ = dokument.satzNr;
        }
        // Delivery notes: a closing rule after the run's last one.
        if (vorher && art.art == D::A::Lieferschein) {
            pp_->DrawHLine(3, 0, 0, 0, 4);
            pp_->MoveDown(5);
        }
        LueckenFehlerZeigen(lueckenfehler_);
        lueckenfehler_.clear();
    }
    LaufEnde(art, lumerinVisible, letzter);
}

// After the last row: the document ends and is filed; a run in which no
// document printed has no document to end or file.
void Zk4DruckenCls::LaufEnde(const DruckArt& art, bool lumerinVisible,
                             const std::optional<modZk4_01::DokumentKopf>& letzter) {
    namespace D = Zk4DruckenClsDetail;
    if (!gestartet_ || !letzter) return;
    // The last document has no following first page that would fill in its page count, so it is
    // done here, before EndDoc closes the document.
    SeitenGesamtEinsetzen();
    pp_->EndDoc();
    if (ERechnung && art.art == D::A::Rechnung) ERechnungErstellen(*letzter);
    DokuSysAuftrag auftrag;
    auftrag.modul = art.modul;
    auftrag.nummer = zk::QPTrim(letzter->text(modZk4_01::KopfRolle::Nr));
    auftrag.match = D::Feld(*letzter, art.adresse);
    auftrag.datum = letzter->i32(modZk4_01::KopfRolle::Datum);
    auftrag.lumerinVisible = lumerinVisible;
    auftrag.anzahl = dokumente_;
    auftrag.printDoc = true;
    const QString zweite = D::Feld(*letzter, art.zweiteAdresse);
    // The engine may be quit in the first filing only if no second one follows, because the second
    // saves the same document again. With two addresses the first call prints and the second
    // quits.
    auftrag.quitPP = zweite.isEmpty();
    SaveToDocuSystem(auftrag);
    if (zweite.isEmpty()) return;
    auftrag.match = zweite;
    auftrag.printDoc = false;
    auftrag.quitPP = true;
    SaveToDocuSystem(auftrag);
}

void Zk4DruckenCls::SaveToDocuSystem(const DokuSysAuftrag& auftrag) {
    namespace D = Zk4DruckenClsDetail;
    if (!zk::currentProject().gDokuSysAktiv || !pp_) return;
    // All documents of a run share one print document, so a PDF of a single one cannot be cut out:
    // 1 is filed, 2 or more end with the message.
    if (auftrag.anzahl >= 2) {
        zk::MsgBox(QStringLiteral("Bei einem Mehrfachausdruck können die einzelnen Dokumente nicht in die "
                                  "Kundendokumente übernommen werden!"),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, QStringLiteral("Achtung"));
        return;
    }
    const QString match = zk::QPTrim(auftrag.match);
    if (match.isEmpty()) return;
    {
        // The working PDF lies in a folder of its own that only this user can
        // enter, under its logical name, and goes with that folder.
        const QString tmp = zk::folderSettings().glTmpPf;
        // Created by this constructor, with the X's replaced by a unique part, and deleted with
        // its contents when the block ends. The system's temporary folder is used when none is set
        // or the set one does not exist.
        QTemporaryDir ordner(tmp.isEmpty() || !QDir(tmp).exists()
                                 ? QDir::tempPath() + QStringLiteral("/zk4-ablage-XXXXXX")
                                 : QDir(tmp).filePath(QStringLiteral("zk4-ablage-XXXXXX")));
        const QString datei = ordner.filePath(
            modZk4_01::DokuSysDateiName(auftrag.modul, auftrag.nummer, auftrag.datum, auftrag.mahnstufe) +
            QStringLiteral(".pdf"));
        QString fehler;
        // The steps depend on one another: folder, then PDF, then filing. The first that fails
        // leaves its reason in `fehler` and the later ones are not tried.
        if (!ordner.isValid())
            fehler = QStringLiteral("Kein Arbeitsordner für die PDF-Datei: %1").arg(ordner.errorString());
        else if (!pp_->SaveDocument(datei, 1))
            fehler = QStringLiteral("Die PDF-Datei %1 wurde nicht geschrieben.").arg(datei);
        else {
            zk::DokuSysClient client;
            modZk4_01::KundenOrdnerInit(client);
            // Has to be finished with the file when it returns, as the folder is removed at the
            // end of this block.
            const zk::DokuSysAblage ablage =
                client.DokumentAblegen(match, QString::number(auftrag.modul), datei, 1);
            if (!ablage.ok) fehler = ablage.grund;
        }
        // A failed filing is reported but does not stop the run: the printing and quitting below
        // still take place.
        if (!fehler.isEmpty())
            BIBModul01::GlobalErrorMessage(D::kDateiFehler, fehler,
                                           QStringLiteral("Zk4DruckenCls.SaveToDocuSystem"));
    }
    if (auftrag.printDoc && wartungRechnungenDrucken_) pp_->PrintOut(true, QString(), 0, 5, paperBin_);
    // A visible run keeps its engine even when quitPP is set, since the user may still have the
    // document on screen.
    if (!auftrag.lumerinVisible && auftrag.quitPP) pp_->Quit();
}

// Kind -1 makes PP_NewPage stop after counting, so these pages get no letterhead. Resetting
// dokumentAnfang_ keeps a page index of the old engine from being applied to the new one. The
// reference holds until the next run replaces the engine.
zk::print::PrintEngine& Zk4DruckenCls::FreierLauf() {
    pp_.reset();
    legende_.reset();
    LetterheadKind = -1;
    pp_ = std::make_unique<zk::print::PrintEngine>();
    dokumentAnfang_ = -1;
    return *pp_;
}

bool Zk4DruckenCls::PPSaveDocumentAsPDF(const QString& datei) { return pp_ && pp_->SaveDocument(datei, 1); }

void Zk4DruckenCls::PPQuit() {
    if (pp_) pp_->Quit();
}

// Every page of a document counts. The first page of a document carries the
// kind's first-page header, footer and logo, and its body begins below that
// header; every further page the following-page header and footer, its body
// where the print engine put it (below the room kept for that header).
void Zk4DruckenCls::PP_NewPage(int) {
    ++PageCounter;
    BriefkopfDateien dateien;
    if (LetterheadKind == -1 || !BriefkopfDateienVon(LetterheadKind, dateien)) return;
    // Remembered before header and footer are drawn, because drawing may move the position; it is
    // set again at the end.
    double y0 = pp_->GetY(1);
    // Order matters: the old start index and page count are used before both are overwritten. With
    // a first document of 3 pages, page 4 puts "3" into the pages from index 0 on, and then
    // dokumentAnfang_ becomes 3.
    if (FirstPagePending) {
        SeitenGesamtEinsetzen();  // the document before this one is complete
        dokumentAnfang_ = pp_->PageCount() - 1;
    }
    dokumentSeiten_ = PageCounter;
    if (FirstPagePending) {
        Briefkopf(dateien.kopf1, dateien.fuss1, true);
        // Read after Briefkopf, which has just measured it for this document's filled header.
        y0 = FirstHeaderHeight;
        PrintLogo(*pp_, dateien.logo);
        FirstPagePending = false;
    } else {
        Briefkopf(dateien.kopf2, dateien.fuss2, false);
    }
    pp_->SetY(y0, 1);
    druckTemp_.Leeren();
}

// One page's header and footer, their placeholders filled; the first
// page's header height is measured after filling.
void Zk4DruckenCls::Briefkopf(const QString& kopf, const QString& fuss, bool erste) {
    // druckTemp_ holds one text at a time, so the header is measured and drawn before the footer
    // is loaded. The height is taken at the same width as the drawing, or the line breaks and with
    // them the body's start would differ.
    const BriefkopfLage lage = BriefkopfLageVon(DruckVorschau);
    const auto fuellen = [this](const QByteArray& quelle) {
        const PlatzhalterWerte werte = BriefkopfWerte();
        // Tested on the unfilled text: a letterhead that does not name the sender brings no hint.
        if (quelle.contains("<FNAME1>")) AbsenderHinweis(werte);
        return zk::rtf::FillPlaceholders(LeereAngabenWeglassen(quelle, werte), werte);
    };
    druckTemp_.Laden(kopf, fuellen);
    if (erste) FirstHeaderHeight = druckTemp_.TextRTFH(lage.rechts - lage.links);
    druckTemp_.Zeichnen(*pp_, lage.links, lage.rechts, lage.kopfOben, lage.seitenUnten);
    druckTemp_.Laden(fuss, fuellen);
    double unten = 0;
    pp_->PrinterMargins(nullptr, nullptr, nullptr, &unten);
    druckTemp_.Zeichnen(*pp_, lage.links, lage.rechts, FussOben(DruckVorschau, pp_->FooterHeight(), unten),
                        FussUnten());
}

// The first letterhead of the session that names the sender while no own
// address is chosen says where it is chosen.
void Zk4DruckenCls::AbsenderHinweis(const PlatzhalterWerte& werte) {
    if (zk::printSettings().gAbsenderHinweis) return;
    for (const auto& [platzhalter, wert] : werte)
        if (platzhalter == QStringLiteral("<FNAME1>") && wert.trimmed().isEmpty()) {
            // Set before the box opens, so a letterhead drawn while it is showing does not bring
            // up a second one. With a sender name present the flag stays unset and later
            // letterheads are tested again.
            zk::printSettings().gAbsenderHinweis = true;
            zk::MsgBox(zk::Txt(90508), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly,
                       QStringLiteral("Briefkopf"));
            return;
        }
}

// Does nothing while no document start is noted. The index is cleared after use, so the calls from
// PP_NewPage and LaufEnde cannot fill the same document twice.
void Zk4DruckenCls::SeitenGesamtEinsetzen() {
    if (!pp_ || dokumentAnfang_ < 0) return;
    pp_->ReplaceInRichText(dokumentAnfang_, QStringLiteral("<SANZ>"), QString::number(dokumentSeiten_));
    dokumentAnfang_ = -1;
}

void Zk4DruckenCls::CheckKopfFussDateien() {
    BriefkopfDateien dateien;
    // LetterheadKind must already be that of the run; a kind without letterhead files leaves the
    // engine's header and footer room as it is.
    if (!pp_ || !BriefkopfDateienVon(LetterheadKind, dateien)) return;
    if (druckTemp_.Laden(dateien.kopf2)) pp_->HeaderHeight(druckTemp_.TextRTFH(MessBreite()));
    // The footer keeps at least 100: a measured 60 gives 100, a measured 140 stays 140. The text
    // is measured with its placeholders unfilled.
    if (druckTemp_.Laden(dateien.fuss1))
        pp_->FooterHeight(std::max(druckTemp_.TextRTFH(MessBreite()), 100.0));
    druckTemp_.Leeren();
}

// The project's folder and name; the document's values join them (made at the
// document's first letterhead; each page sets its number).
std::vector<std::pair<QString, QString>> Zk4DruckenCls::BriefkopfWerte() const {
    // Rebuilt when the kind changes or the cache was dropped by a new header or a new address
    // lookup. Otherwise the further pages of a document are served without looking addresses up
    // again.
    if (!kopfWerte_ || kopfWerte_->art != LetterheadKind) {
        QString ordner, name, endung, laufwerk;
        PlatzhalterWerte werte = BriefkopfPlatzhalter(
            LetterheadKind, aktuellerKopf_ ? &*aktuellerKopf_ : nullptr, PageCounter, *auskunft_);
        if (DruckArtVon(LetterheadKind)) {
            BIBModul01::PfadZerlegen(zk::currentProject().gProjekt, ordner, name, endung, laufwerk);
            werte.emplace_back(QStringLiteral("<PFAD>"), ordner);
            werte.emplace_back(QStringLiteral("<PROJEKT>"), name);
        }
        kopfWerte_ = KopfWerte{LetterheadKind, std::move(werte)};
    }
    PlatzhalterWerte werte = kopfWerte_->werte;
    // Changes the copy, not the cache: the cached page number is that of the page on which the
    // values were made.
    for (auto& [platzhalter, wert] : werte)
        if (platzhalter == QStringLiteral("<SNR>")) wert = QString::number(PageCounter);
    return werte;
}

// The legend frame of the list printouts on this engine: nothing while no
// legend is set, as during document printing.
void Zk4DruckenCls::PP_EndPage(int) {
    const QString& legende = zk::printSettings().gLegende;
    if (legende.isEmpty()) return;
    zk::print::PrintEngine& pp = *pp_;
    pp.SetFont(zk::printSettings().glPPFont, 8.0, false, false, true);
    pp.SetY(10, 2);
    // For any other legend just the font and position above are set and no column heads appear.
    if (legende == QLatin1String("Leg_DBListe")) {
        const std::array<double, 11>& s = DBSpalte;
        pp.PrintText(0, QStringLiteral("Art.Nr."));
        pp.PrintText(s[1], QStringLiteral("Artikelbezeichnung"));
        // Heads with alignment 2 end at their column position, the others begin there. So s[2]
        // serves twice: the quantity ends at it and the unit begins 10 to its right.
        pp.PrintText(s[2], QStringLiteral("Menge"), 2);
        pp.PrintText(s[2] + 10, QStringLiteral("EH"));
        pp.PrintText(s[3], QStringLiteral("Einzelpreis"), 2);
        pp.PrintText(s[4], QStringLiteral("Rabatt%"), 2);
        pp.PrintText(s[5], QStringLiteral("VK/EH"), 2);
        pp.PrintText(s[6], QStringLiteral("VK-Gesamt"), 2);
        pp.PrintText(s[7], QStringLiteral("EK/EH"), 2);
        pp.PrintText(s[8], QStringLiteral("EK-Gesamt"), 2);
        pp.PrintText(s[9], QStringLiteral("DB-Gesamt"), 2);
        pp.PrintText(s[10], QStringLiteral("DB-%"), 2);
        pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    }
}

}  // namespace zk::docprint
