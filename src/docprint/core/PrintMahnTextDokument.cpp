// The dunning letters into a text document: one new document of the text
// server with each letter's address block (PrintMahnAdresse), its text
// modules as rich text, a table per invoice and a form feed between two
// letters. The document is shown and stays open for the user; nothing is
// filed among the customer documents. Since the letters leave only when
// the user sends the document, the new level and date are written after
// the user confirms that the letters will be sent.
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/records/DocumentRecords.h"
#include "docprint/core/OffenePostenRegeln.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "texts/core/TextbausteinDateien.h"
#include "textserver/core/OffeneDokumente.h"
#include "textserver/core/TextServer.h"
#include "ui/core/InputMaskRules.h"

namespace PrintMahnTextDokumentDetail {

const QString kBetrag = QStringLiteral("#,0.00;;\\ \\");
QString Zahl(double wert) { return InputMaskRules::FormatZahl(wert, kBetrag); }
const QString kZeile = QStringLiteral("\n");  // one line break (a paragraph of the document)

// Tenths of a millimetre as the twips of the server's cell attributes.
int Twips(int zehntelMm) { return qRound(zehntelMm * 5.67); }

QString Sprache(const char* endung) {
    // The value's name is the program name followed by the suffix, read from the user's part of
    // the registry. A missing value gives an empty string, which goes on to Init as it is.
    const zk::ProgramIdentity& id = zk::programIdentity();
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, id.gProgramKey,
                                    id.gExeName + QLatin1String(endung), QString())
        .toString();
}

// A new server with an empty document, set up with the program's folder,
// name and languages.
std::shared_ptr<zk::textserver::TextServer> ServerStarten() {
    std::shared_ptr<zk::textserver::TextServer> tx = zk::textserver::CreateTextServer();
    tx->Init(zk::folderSettings().glExePf, zk::programIdentity().gExeName, Sprache("_Sprache"),
             Sprache("_PRNSprache"));
    tx->ClearDocument();
    return tx;
}

// The rich text of the module `schluessel`; nothing for an empty or unknown key.
void Textbaustein(zk::textserver::TextServer& tx, const QString& schluessel,
                  zk::texts::TextbausteinDateien* dateien) {
    // The key test comes first, so a blank key never touches the module file. A null or unopened
    // file is treated the same way, which lets the caller pass a null pointer when neither module
    // was chosen.
    if (zk::QPTrim(schluessel).isEmpty() || !dateien || !dateien->offen()) return;
    const qint32 satzNr = dateien->suchen(schluessel);
    // Record numbers 0 and 1 both count as not found; a module's record starts at 2.
    if (satzNr <= 1) return;
    const std::optional<GLTyp::TBVSatz> satz = dateien->satz(satzNr);
    QString text;
    // The order of these tests matters: the record must exist before its text pointer is looked
    // at, and `text` is filled by textLesen before it is tested for blanks.
    if (!satz || satz->TxPtr < 1 || !dateien->textLesen(*satz, text) || text.trimmed().isEmpty()) return;
    tx.InsertRTF(zk::ToAnsi(text));
}

// The cell's text selected, as the server's table operations count it.
void ZelleWaehlen(zk::textserver::TextServer& tx, int tabelle, int zeile, int spalte) {
    // The cell start is counted from 1 and the selection from 0: a cell starting at 1 is selected
    // from 0.
    tx.SelStart(tx.TableCellStart(tabelle, zeile, spalte) - 1);
    tx.SelLength(tx.TableCellLength(tabelle, zeile, spalte));
}

}  // namespace PrintMahnTextDokumentDetail

namespace zk::docprint {

void Zk4DruckenCls::PrintMahnAdresse(zk::textserver::TextServer& tx) {
    namespace D = PrintMahnTextDokumentDetail;
    // The address comes from the header that AktuellerKopf set last, not from a parameter.
    // MahnungenTextDokument therefore sets it before each call; without a header the letter would
    // get no address block.
    if (!aktuellerKopf_) return;
    const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(aktuellerKopf_->bytes());
    const QString& z = D::kZeile;
    tx.FontName(QStringLiteral("RotisSemiSans"));
    tx.FontSize(11);
    tx.Bold(true);
    // Font, size and weight are a running state of the server: each setting holds for the text
    // inserted after it until it is changed. The order of settings and inserts below is therefore
    // the layout.
    tx.InsertText(z.repeated(6));
    tx.InsertText(zk::QPRTrim(k.RAdr1) + z + zk::QPRTrim(k.RAdr2) + z);
    tx.Bold(false);
    tx.InsertText(zk::QPRTrim(k.RAdr3) + z + zk::QPTrim(k.RStr) + z);
    tx.Bold(true);
    QString ort = zk::QPTrim(k.RPlz) + QLatin1Char('\t') + zk::QPTrim(k.ROrt1);
    // A tab parts the postcode, the town and the second part of the town. The second tab is added
    // with its text, so that an empty field leaves no stray tab at the end of the line.
    if (!zk::QPTrim(k.ROrt2).isEmpty()) ort += QLatin1Char('\t') + zk::QPTrim(k.ROrt2);
    tx.InsertText(ort + z);
    // The country line is left out for recipients whose country code equals the program's own.
    if (k.RLndCode != zk::languageSettings().Länderkennung)
        tx.InsertText(zk::QPTrim(auskunft_->DruckLand(zk::QPTrim(k.RLndCode))).toUpper() + z);
    tx.FontSize(9);
    tx.Bold(false);
    // Alignment 1 is right-aligned, and it stays on for the date, the sign and the two numbers
    // until Alignment(0) below. Without that reset the title and the letter text would be
    // right-aligned too.
    tx.Alignment(1);
    tx.InsertText(zk::QPTrim(k.Ort) + QStringLiteral(", ") + BIBModul01::NumToDate(k.Dat) + z);
    tx.FontSize(7);
    tx.InsertText(QStringLiteral("unser Zeichen: ") + zk::QPTrim(k.Zei) + z);
    tx.InsertText(QStringLiteral("Kundennummer Zeichen: ") + zk::QPTrim(k.KdNr) + z);
    tx.FontSize(9);
    tx.InsertText(QStringLiteral("Lieferantennummer: ") +
                  zk::QPTrim(auskunft_->Adresse(k.KdNr, AdressAuskunft::Feld::LiefNr)) + z);
    tx.Alignment(0);
    tx.InsertText(z);
    tx.FontName(QStringLiteral("RotisSemiSans ExtraBold"));
    tx.FontSize(16);
    tx.InsertText(zk::QPTrim(k.Tit) + z);
    tx.FontName(QStringLiteral("RotisSemiSans"));
    tx.FontSize(10);
    tx.InsertText(z);
}

void Zk4DruckenCls::MahnTabelle(zk::textserver::TextServer& tx, int nummer, const GLTyp::RechnungKopf& k,
                                double satz) {
    namespace D = PrintMahnTextDokumentDetail;
    const QString waehrung = zk::currentProject().gProjWaehrung + QLatin1Char(' ');
    // The open amount is the invoice amount less what was paid: 500.00 billed and 120.00 paid
    // leave 380.00.
    const double offen = k.RBet - k.ZBet;
    tx.FontSize(10);
    // The table always has five rows, even where fewer are filled. `nummer` is the handle for all
    // later cell calls, so the caller must give each table of the document its own number.
    tx.TableInsert(nummer, 5, 3, -1);
    tx.InsertText(D::kZeile);
    for (int zeile = 1; zeile <= 5; ++zeile)
        for (int spalte = 1; spalte <= 3; ++spalte) {
            tx.TableCellAttribute(nummer, zeile, spalte, 2, 10);
            tx.TableCellAttribute(nummer, zeile, spalte, 10, 30);
            tx.TableCellAttribute(nummer, zeile, spalte, 12, 30);
            // Attributes 0 and 1 take lengths in twips, here 25 mm and 45 mm; attribute 0 is set
            // in the first column alone.
            if (spalte == 1) tx.TableCellAttribute(nummer, zeile, spalte, 0, D::Twips(250));
            tx.TableCellAttribute(nummer, zeile, spalte, 1, D::Twips(450));
        }
    const auto zelle = [&](int zeile, int spalte, const QString& text) {
        tx.TableCellText(nummer, zeile, spalte, text);
    };
    zelle(1, 1, QStringLiteral("NR. ") + zk::QPRTrim(k.Nr));
    zelle(1, 2, QStringLiteral("vom ") + BIBModul01::NumToDate(k.Dat));
    zelle(1, 3, QStringLiteral("über ") + waehrung + D::Zahl(offen));
    // Without an interest rate rows 2 to 5 stay blank, and row 1 with number, date and open amount
    // is the whole content.
    if (satz > 0) {
        const OffenePosten::Zinsen z = OffenePosten::ZinsBerechnen(offen, satz, k.PDat, k.Dat, Heute());
        zelle(2, 1, QStringLiteral("Zahlungsziel:"));
        zelle(2, 2, BIBModul01::NumToDate(z.faellig));
        // When the calculation yields no interest rows, its interest is dropped as well, so the
        // total in row 5 equals the open amount. With 380.00 open and 2.50 interest, row 5 shows
        // 382.50.
        const double zins = z.zeilen ? z.zins : 0;
        if (z.zeilen) {
            zelle(3, 1, QStringLiteral("Verzugszinsen  ") + D::Zahl(satz) + QStringLiteral("% p.a."));
            zelle(3, 2,
                  D::Zahl(z.proTag) + QLatin1Char(' ') + zk::currentProject().gProjWaehrung +
                      QStringLiteral("/Tag"));
            zelle(4, 1, QStringLiteral("Verzugszinsen bis"));
            zelle(4, 2, BIBModul01::NumToDate(z.bis));
            zelle(4, 3, waehrung + D::Zahl(zins));
        }
        zelle(5, 1, QStringLiteral("Gesamt"));
        zelle(5, 3, waehrung + D::Zahl(offen + zins));
    }
    // Rows 1 and 5 bold, column 2 centred and column 3 right-aligned, once the texts are in.
    for (int zeile = 1; zeile <= 5; ++zeile)
        for (int spalte = 1; spalte <= 3; ++spalte) {
            D::ZelleWaehlen(tx, nummer, zeile, spalte);
            if (zeile == 1 || zeile == 5) tx.Bold(true);
            if (spalte > 1) tx.Alignment(spalte == 2 ? 2 : 1);
        }
    // The loop leaves the last cell selected and bold on. Moving an empty selection to the end of
    // the text makes the next table or text module follow behind this table, in normal weight.
    tx.SelStart(int(tx.Text().size()));
    tx.SelLength(0);
    tx.Bold(false);
}

std::vector<int> Zk4DruckenCls::MahnungenTextDokument(const QList<GLTyp::RechnungKopf>& liste,
                                                      const modZk4_01::MahnAuswahl& wahl) {
    namespace D = PrintMahnTextDokumentDetail;
    const qint32 heute = Heute();
    std::optional<zk::texts::TextbausteinDateien> texte;
    if (!zk::QPTrim(wahl.textbaustein1).isEmpty() || !zk::QPTrim(wahl.textbaustein2).isEmpty())
        texte.emplace(zk::texts::TextbausteinDateien::Zugriff::Teilen);
    zk::texts::TextbausteinDateien* tb = texte ? &*texte : nullptr;

    std::shared_ptr<zk::textserver::TextServer> tx;
    std::vector<int> bloecke;
    QString kunde;
    int tabellen = 0;
    for (int i = 0; i < liste.size(); ++i) {
        const GLTyp::RechnungKopf& k = liste[i];
        if (k.ManStuf < 1) continue;  // no block for level 0
        // A change of customer starts a new letter, so the list must be sorted by customer: A, A,
        // B gives two letters, A, B, A would give three. The test on `tx` covers the first entry,
        // whose customer number could equal the empty start value.
        if (k.KdNr != kunde || !tx) {
            GLTyp::RechnungKopf brief = k;
            // The letter covers several invoices, so its own number is blanked, keeping the
            // field's length. `brief` is a copy; the table below still shows the number and date
            // from `k`.
            brief.Nr = QString(brief.Nr.size(), QLatin1Char(' '));
            brief.Tit = QString::number(k.ManStuf) + QStringLiteral(". ") + wahl.titel;
            brief.Dat = heute;
            brief.Zei = zk::programIdentity().glUsr;
            AktuellerKopf(modZk4_01::DokumentKopf(
                *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung), brief.toBytes()));
            if (!tx) {
                tx = D::ServerStarten();
            } else {
                // The previous letter is closed here, before the next address: closing module
                // first, then the form feed. The last letter has no successor and gets its closing
                // module after the loop.
                tx->InsertText(D::kZeile);
                D::Textbaustein(*tx, wahl.textbaustein2, tb);
                tx->InsertText(QString(QChar(12)));
            }
            PrintMahnAdresse(*tx);
            D::Textbaustein(*tx, wahl.textbaustein1, tb);
            tx->InsertText(D::kZeile.repeated(2));
        }
        // Table numbers run on across all letters, because they all stand in one document.
        MahnTabelle(*tx, ++tabellen, k, wahl.zinssatz);
        // The index into `liste` is kept, not the invoice number; MahnStandSchreiben matches its
        // entries by this index.
        bloecke.push_back(i);
        kunde = k.KdNr;
    }
    // The server is started with the first letter, so a list with nothing but level 0 opens no
    // document and returns an empty result.
    if (!tx) return {};
    tx->InsertText(D::kZeile);
    D::Textbaustein(*tx, wahl.textbaustein2, tb);
    tx->Show(QStringLiteral("Mahnung"));
    zk::textserver::OffenHalten(tx);
    textDokument_ = std::move(tx);
    return bloecke;
}

}  // namespace zk::docprint
