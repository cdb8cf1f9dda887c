// The dunning letters on the print engine: one letter per customer with the
// invoice letterhead, the text modules before and after the invoice blocks,
// one framed block per invoice with its open amount and interest, the
// filing of the letter, and the new dunning level and date written once
// the letters went out.
#include <QFileInfo>

#include <algorithm>
#include <memory>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/OffenePostenRegeln.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/MahnDialog.h"
#include "documents/core/VerrechnungsJournal.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "texts/core/TextbausteinDateien.h"
#include "ui/core/InputMaskRules.h"

namespace zk::docprint {
// Defined in PrintOPListe_Mahnung.cpp and declared here by hand. Both signatures must be changed
// together, otherwise the program no longer links.
bool MahnFelderSchreiben(qint16 kanal, qint32& satzNr, const GLTyp::RechnungKopf& neu,
                         std::initializer_list<const char*> felder);
}  // namespace zk::docprint

namespace PrintMahnungenDetail {

const QString kBetrag = QStringLiteral("#,0.00;;\\ \\");
QString Zahl(double wert) { return InputMaskRules::FormatZahl(wert, kBetrag); }

const modZk4_01::DokumentArtInfo& Rechnungen() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
}

// The journal of the levels a run writes once its letters went out, beside
// the project's invoices (VerrechnungsJournal.h): a run killed while it
// writes them leaves them to the next dunning run.
constexpr long kStandFehlt = 90501;  // the letters went out, their levels not

// MahnStandSchreiben creates its journal under this stem and MahnStandNachtragen looks for
// journals under it, so both must go on using the same name.
QString JournalStamm() { return zk::currentProject().gProjekt + QStringLiteral(".Z5R.Mahn"); }

// One invoice's new level (and date) as the journal keeps it.
struct Stufe {
    QString nr;
    // `vorher` is the level the letter was printed with and `nachher` the one to store. They are
    // equal when the levels are not raised automatically; then the date alone changes.
    qint16 vorher = 0, nachher = 0;
    qint16 datum = 0;  // 0: the date stays
};

// One line per invoice with four fields parted by blanks. The number is written in hex because it
// may hold blanks itself, which would upset the split in StufenAus. Number "25 1", level 1 to 2
// and date 9500 become "32352031 1 2 9500".
QByteArray Marken(const QList<Stufe>& stufen) {
    QByteArray b;
    for (const Stufe& s : stufen)
        b += zk::ToAnsi(s.nr).toHex() + ' ' + QByteArray::number(s.vorher) + ' ' +
             QByteArray::number(s.nachher) + ' ' + QByteArray::number(s.datum) + '\n';
    return b;
}

QList<Stufe> StufenAus(const QByteArray& b) {
    QList<Stufe> r;
    for (const QByteArray& z : b.split('\n')) {
        const QList<QByteArray> f = z.split(' ');
        // The line break after the last entry leaves an empty piece at the end of the split; it
        // has one field instead of four and is skipped here, as is a line cut short.
        if (f.size() != 4) continue;
        r << Stufe{zk::FromAnsi(QByteArray::fromHex(f[0])), qint16(f[1].toInt()), qint16(f[2].toInt()),
                   qint16(f[3].toInt())};
    }
    return r;
}

// Writes `s` into its invoice (open on `kanal`) unless the level there is
// no longer the one before it (written already, or changed since).
bool StufeNachtragen(qint16 kanal, const Stufe& s) {
    QString key = s.nr;
    qint32 letzter = 0, satzNr = 0;
    bool gefunden = false;
    // False means the file could not be read or written, and the entry stays in the journal. True
    // means there is nothing left to do, which includes an invoice that no longer exists.
    if (!BIBModul01::DB_Seek(key, letzter, 101, kanal, satzNr, gefunden)) return false;
    if (!gefunden) return true;
    QByteArray satz;
    if (!zk::storage::GetRecord(kanal, satzNr, satz).ok()) return false;
    GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(satz);
    // This test keeps a repeated run from raising a level twice. For an entry from 1 to 2, an
    // invoice already at 2 is left alone, as is one set to another level in the meantime.
    if (k.ManStuf != s.vorher) return true;
    k.ManStuf = s.nachher;
    // With date 0 `k` keeps the date just read from the record, so naming ManDat in the write
    // below puts the same value back.
    if (s.datum != 0) k.ManDat = s.datum;
    return zk::docprint::MahnFelderSchreiben(kanal, satzNr, k, {"ManStuf", "ManDat"});
}

}  // namespace PrintMahnungenDetail

namespace zk::docprint {

void Zk4DruckenCls::MahnTextbaustein(const QString& schluessel, zk::texts::TextbausteinDateien* dateien) {
    // Printing needs a started document; before StartDoc the call does nothing.
    if (!gestartet_) return;
    zk::print::PrintEngine& pp = *pp_;
    if (zk::QPTrim(schluessel).isEmpty()) {
        // Where no module was chosen, a fixed gap stands in its place, so that the invoice blocks
        // do not stick to the text around them.
        pp.MoveDown(80);
        return;
    }
    // A file that did not open or a key that is not found prints nothing, not even the gap. The
    // gap is kept for a blank key and for a module without text.
    if (!dateien || !dateien->offen()) return;
    const qint32 satzNr = dateien->suchen(schluessel);
    if (satzNr <= 1) return;
    const std::optional<GLTyp::TBVSatz> satz = dateien->satz(satzNr);
    if (!satz) return;
    if (satz->TxPtr < 1) {
        pp.MoveDown(80);
        return;
    }
    QString text;
    if (!dateien->textLesen(*satz, text) || !pp.CanPrintRTF()) return;
    // The indents are set to 0 before and again after the rich text, so that neither earlier
    // settings shift the module nor its own shift the invoice blocks that follow.
    pp.IndentLeft(0);
    pp.IndentRight(0);
    pp.MoveDown(50);
    pp.PrintRTF(0, text);
    pp.MoveDown(50);
    pp.IndentLeft(0);
    pp.IndentRight(0);
}

void Zk4DruckenCls::MahnBlock(const GLTyp::RechnungKopf& k, double satz) {
    namespace D = PrintMahnungenDetail;
    zk::print::PrintEngine& pp = *pp_;
    const QString font = zk::printSettings().glPPFont;
    const QString waehrung = zk::currentProject().gProjWaehrung;
    const double w = pp.GetPageWidth();
    const double offen = k.RBet - k.ZBet;
    const auto linie = [&] { pp.DrawHLine(1, 0, 200, w - 300, 4); };
    // The top edge is noted before the first line is drawn; the vertical lines of the frame are
    // drawn last, from here to `unten`. This works as long as the block stays on one page, which
    // the caller's NeedSpace provides for.
    const double oben = pp.GetY(4);
    pp.SetPrintMark(0, 0, 3);
    linie();
    pp.MoveDown(10);
    pp.SetFont(font, 9, true);
    // The texts stand 10 units inside the frame, at 210 and at w - 310 against edges at 200 and w
    // - 300. The middle text at 850 sits halfway between the column lines at 633 and 1066. The
    // last text of a row passes true and so ends the row.
    pp.PrintText(210, QStringLiteral("NR. ") + zk::QPRTrim(k.Nr), 1);
    pp.PrintText(850, QStringLiteral("vom ") + BIBModul01::NumToDate(k.Dat), 3);
    pp.PrintText(w - 310, QStringLiteral("über ") + waehrung + QLatin1Char(' ') + D::Zahl(offen), 2, true);
    pp.MoveDown(10);
    linie();
    pp.MoveDown(10);
    // Stays 0 unless interest rows are printed, so the total row can add it in either case.
    double zins = 0;
    if (satz > 0) {
        const OffenePosten::Zinsen z = OffenePosten::ZinsBerechnen(offen, satz, k.PDat, k.Dat, Heute());
        pp.SetFont(font, 9, false);
        pp.PrintText(210, QStringLiteral("Zahlungsziel:"), 1);
        pp.PrintText(850, BIBModul01::NumToDate(z.faellig), 3, true);
        pp.MoveDown(10);
        linie();
        pp.MoveDown(10);
        if (z.zeilen) {
            zins = z.zins;
            pp.PrintText(210, QStringLiteral("Verzugszinsen  ") + D::Zahl(satz) + QStringLiteral("% p.a."),
                         1);
            pp.PrintText(850, D::Zahl(z.proTag) + QLatin1Char(' ') + waehrung + QStringLiteral("/Tag"), 3,
                         true);
            pp.MoveDown(10);
            linie();
            pp.MoveDown(10);
            pp.PrintText(210, QStringLiteral("Verzugszinsen bis"), 1);
            pp.PrintText(850, BIBModul01::NumToDate(z.bis), 3);
            pp.PrintText(w - 310, waehrung + QLatin1Char(' ') + D::Zahl(zins), 2, true);
            pp.MoveDown(10);
            linie();
            pp.MoveDown(10);
        }
    }
    double unten = 0;
    // The total row needs a rate but not interest: an invoice with a rate and no interest rows
    // still gets a total, equal to its open amount.
    if (satz > 0) {
        pp.SetFont(font, 9, true);
        pp.PrintText(210, QStringLiteral("Gesamt"), 1);
        pp.PrintText(w - 310, waehrung + QLatin1Char(' ') + D::Zahl(offen + zins), 2, true);
        pp.MoveDown(10);
        linie();
        unten = pp.GetY(4);
    } else {
        // Row 1 ended with a line and a move of 10, so 10 is taken off again to let the vertical
        // lines end on that line. In the branch above the position is read right after the line,
        // before any move.
        unten = pp.GetY(4) - 10;
    }
    for (double x : {200.0, 633.0, 1066.0, w - 300}) pp.DrawLine(x, oben, x, unten, 4);
    // The total row leaves bold on; the font is reset before the next block or text module.
    pp.SetFont(font, 9, false);
    pp.MoveDown(30);
}

std::optional<zk::DruckFehler> Zk4DruckenCls::MahnungenDrucken(const QList<GLTyp::RechnungKopf>& liste,
                                                               const modZk4_01::MahnAuswahl& wahl,
                                                               bool lumerinVisible) {
    namespace D = PrintMahnungenDetail;
    // Read once and handed on, so that the date in the letters and the date stored with the levels
    // agree even when the run passes midnight.
    const qint32 heute = Heute();
    if (wahl.ausgabe == 3) {
        // The letters leave with the text document: the user says when.
        const std::vector<int> bloecke = MahnungenTextDokument(liste, wahl);
        // With no blocks there is no letter to ask about, and the call writes at most the entries
        // still at level 0. A "no" writes nothing, and the invoices keep level and date although
        // the text document stays open.
        if (bloecke.empty() || zk::MsgBox(zk::Txt(90500), zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion,
                                          QStringLiteral("Mahnungen")) == zk::MsgAnswer::vbYes)
            return MahnStandSchreiben(liste, bloecke, wahl.automatik != 0, heute);
        return std::nullopt;
    }
    // Without a letter to write the run says why instead of closing silently.
    if (std::none_of(liste.begin(), liste.end(),
                     [](const GLTyp::RechnungKopf& k) { return k.ManStuf >= 1; })) {
        // With automatic raising the level-0 entries move to 1 here, although no letter is
        // printed; the next run then has a letter for them.
        if (wahl.automatik != 0 && !liste.isEmpty())
            if (std::optional<zk::DruckFehler> f = MahnStandSchreiben(liste, {}, true, heute)) return f;
        // Three cases: nothing in the list, level-0 entries just raised to 1, or level-0 entries
        // left as they are. A serial run puts the text into the trace so that no message box halts
        // it.
        const int text = liste.isEmpty() ? 90505 : wahl.automatik != 0 ? 90507 : 90506;
        if (wartungRechnungenDrucken_)
            BIBModul01::Trace1(QStringLiteral("Zk4DruckenCls"), QStringLiteral("Keine Mahnung: {1}"),
                               zk::Txt(text), 3);
        else
            zk::MsgBox(zk::Txt(text), zk::MsgStyle::vbInformation, QStringLiteral("Mahnungen"));
        return std::nullopt;
    }
    std::optional<zk::texts::TextbausteinDateien> texte;
    if (!zk::QPTrim(wahl.textbaustein1).isEmpty() || !zk::QPTrim(wahl.textbaustein2).isEmpty())
        texte.emplace(zk::texts::TextbausteinDateien::Zugriff::Teilen);
    zk::texts::TextbausteinDateien* tb = texte ? &*texte : nullptr;

    QString kunde;
    int briefe = 0;
    bool abgebrochen = false;
    std::vector<int> bloecke;  // entries whose block printed
    qint16 letzteStufe = 0;
    for (int i = 0; i < liste.size(); ++i) {
        const GLTyp::RechnungKopf& k = liste[i];
        if (k.ManStuf < 1) continue;  // no block for level 0
        // The letterhead fields are changed on a copy. The list entry keeps its own number, title
        // and date for MahnBlock, the filing and MahnStandSchreiben.
        GLTyp::RechnungKopf brief = k;
        brief.Nr = QString(brief.Nr.size(), QLatin1Char(' '));
        brief.Tit = QString::number(k.ManStuf) + QStringLiteral(". ") + wahl.titel;
        brief.Dat = heute;
        // The firm's sign, as a new invoice takes it (not the user's name).
        brief.Zei = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                             QStringLiteral("ZkZei"), QString())
                        .toString();
        // Set before StartDoc and PageBreak below, so that the letter's header is in place when
        // either of them begins a page.
        AktuellerKopf(modZk4_01::DokumentKopf(D::Rechnungen(), brief.toBytes()));
        // The document is started with the first block and once per run; LaufNeu cleared the flag
        // beforehand.
        if (!gestartet_) {
            CheckKopfFussDateien();
            BIBModul01::PPDruckEinstellungen(*pp_, -1, QString());
            // A serial run's letter is printed once on its paper bin after filing.
            const int ausgabe = wartungRechnungenDrucken_ || !lumerinVisible ? 3 : wahl.ausgabe;
            // The 3 chosen above is the engine's output value. It does not clash with the dialog's
            // 3 for a text document, since that choice has already returned at the top.
            pp_->StartDoc(ausgabe, 1, QStringLiteral("Mahnung"), QStringLiteral("H"), 0);
            gestartet_ = true;
        }
        // Room for the whole frame is asked for before it begins: 300 for up to five rows with
        // interest, 70 for the single row without. A page change inside the frame would spoil its
        // vertical lines.
        pp_->NeedSpace(wahl.zinssatz > 0 ? 300 : 70);
        if (k.KdNr != kunde) {
            // `kunde` is empty for the first letter, which has nothing to close. From the second
            // on, the previous customer's closing module is printed on the old page, before the
            // break.
            if (!kunde.isEmpty()) {
                MahnTextbaustein(wahl.textbaustein2, tb);
                // Must be set before PageBreak, so that the page it begins counts as the first
                // page of a letter and not as a continuation.
                FirstPagePending = true;
                pp_->PageBreak(0, 0);
            }
            pp_->SetY(FirstHeaderHeight, 1);
            MahnTextbaustein(wahl.textbaustein1, tb);
            ++briefe;
        }
        MahnBlock(k, wahl.zinssatz);
        bloecke.push_back(i);
        letzteStufe = k.ManStuf;
        kunde = k.KdNr;
        // The block just printed still counts in `bloecke`, and the document is closed and filed
        // as usual. `abgebrochen` then keeps all new levels from being written.
        if (pp_->Cancelled()) {
            abgebrochen = true;
            break;
        }
    }
    if (!bloecke.empty()) MahnTextbaustein(wahl.textbaustein2, tb);

    bool raus = !gestartet_;  // nothing to send: the level-0 entries alone
    if (gestartet_) {
        SeitenGesamtEinsetzen();
        pp_->EndDoc();
        // `raus` tells whether the letters left: in a serial run the result of printing on the
        // given bin, in a preview whether the user printed it. Otherwise it stays false and no
        // level is written.
        if (wartungRechnungenDrucken_)
            raus = pp_->PrintOut(true, QString(), 0, 5, paperBin_);
        else if (lumerinVisible)
            raus = pp_->Printed();
        // `bloecke` cannot be empty here, because each pass that starts the document also adds a
        // block.
        const GLTyp::RechnungKopf& letzter = liste[bloecke.back()];
        DokuSysAuftrag auftrag;
        auftrag.modul = 5;
        auftrag.nummer = zk::QPTrim(letzter.Nr);
        auftrag.match = letzter.KdNr;
        auftrag.datum = heute;
        auftrag.lumerinVisible = lumerinVisible;
        auftrag.anzahl = briefe;
        auftrag.mahnstufe = letzteStufe;
        auftrag.printDoc = false;  // printed above
        // quitPP may be true for the last filing alone. If the invoice names a second customer
        // number in LKdNr, the same document is filed once more under it, so the first call must
        // not yet finish with the engine.
        auftrag.quitPP = zk::QPTrim(letzter.LKdNr).isEmpty();
        SaveToDocuSystem(auftrag);
        if (!auftrag.quitPP) {
            auftrag.match = letzter.LKdNr;
            auftrag.quitPP = true;
            SaveToDocuSystem(auftrag);
        }
    }
    if (raus && !abgebrochen) return MahnStandSchreiben(liste, bloecke, wahl.automatik != 0, heute);
    return std::nullopt;
}

std::optional<zk::DruckFehler> Zk4DruckenCls::MahnStandSchreiben(const QList<GLTyp::RechnungKopf>& liste,
                                                                 const std::vector<int>& bloecke,
                                                                 bool erhoehen, qint32 heute) {
    namespace D = PrintMahnungenDetail;
    QList<D::Stufe> stufen;
    for (int i = 0; i < liste.size(); ++i) {
        const GLTyp::RechnungKopf& k = liste[i];
        const bool block = std::find(bloecke.begin(), bloecke.end(), i) != bloecke.end();
        // With raising on, an invoice printed at level 1 is stored as 2 with today's date; with
        // raising off it stays at 1 and gets the date. An entry at level 0 goes to 1 without a
        // date, since no letter was written for it.
        if (block)
            stufen << D::Stufe{k.Nr, k.ManStuf, qint16(erhoehen ? k.ManStuf + 1 : k.ManStuf), qint16(heute)};
        else if (k.ManStuf < 1 && erhoehen)
            stufen << D::Stufe{k.Nr, k.ManStuf, 1, 0};
    }
    if (stufen.isEmpty()) return std::nullopt;
    const auto melden = [&stufen] {
        QStringList nummern;
        for (const D::Stufe& s : stufen) nummern << zk::QPTrim(s.nr);
        return zk::DruckFehler{
            D::kStandFehlt,
            zk::Txt(D::kStandFehlt).replace(QStringLiteral("{1}"), nummern.join(QStringLiteral(", ")))};
    };
    QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    const std::unique_ptr<modZk4_01::VerrechnungsJournal> journal =
        modZk4_01::VerrechnungsJournal::Anlegen(D::JournalStamm());
    // The journal is written before the first invoice is touched. If that fails, nothing is
    // changed and the message lists the invoices concerned; if a later step fails or the program
    // ends, the journal still holds the levels.
    if (!journal || !journal->Vormerken({pfad, QString(), 0, D::Marken(stufen)})) return melden();
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 101, kanal, letzter, warOffen)) return melden();
    bool ok = true;
    for (const D::Stufe& s : stufen) {
        // Nearly empty on purpose: MahnFelderSchreiben copies just the named fields into the
        // stored record, with the number as key, so the blank remaining fields never reach the
        // file.
        GLTyp::RechnungKopf k;
        k.Nr = s.nr;
        k.ManStuf = s.nachher;
        k.ManDat = s.datum;
        // Set anew for each entry, because the call takes the record number by reference as a
        // starting guess and may change it.
        qint32 satzNr = modZk4_01::kErsterDokumentSatz;
        // The write stands before `&& ok`, so each invoice is tried even after an earlier one
        // failed. For date 0, ManDat is not named and the stored date survives.
        ok = (s.datum != 0 ? MahnFelderSchreiben(kanal, satzNr, k, {"ManStuf", "ManDat"})
                           : MahnFelderSchreiben(kanal, satzNr, k, {"ManStuf"})) &&
             ok;
    }
    BIBModul01::DB_Close(kanal, warOffen);
    if (!ok) return melden();  // the journal stays: the next dunning run writes them
    (void)journal->Abschliessen();
    return std::nullopt;
}

modZk4_01::JournalNachtrag Zk4DruckenCls::MahnStandNachtragen() {
    namespace D = PrintMahnungenDetail;
    using modZk4_01::Nachtrag;
    return modZk4_01::JournaleNachtragen(D::JournalStamm(), [](const modZk4_01::JournalEintrag& e) {
        QString pfad = e.rechnungsDatei;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool warOffen = false;
        // A project renamed or moved: its invoices keep the levels they had.
        if (!QFileInfo::exists(pfad)) return Nachtrag::ZielFehlt;
        // A file that exists but cannot be opened leaves the entry for a later run, unlike a
        // missing one above.
        if (!BIBModul01::DB_Open(pfad, 101, kanal, letzter, warOffen)) return Nachtrag::Offen;
        bool ok = true;
        // As in MahnStandSchreiben, the call precedes `&& ok`, so one failure does not stop the
        // others. The entry then stays open as a whole; on the next try the levels already raised
        // are passed over by StufeNachtragen.
        for (const D::Stufe& s : D::StufenAus(e.marken)) ok = D::StufeNachtragen(kanal, s) && ok;
        BIBModul01::DB_Close(kanal, warOffen);
        return ok ? Nachtrag::Erledigt : Nachtrag::Offen;
    });
}

}  // namespace zk::docprint
