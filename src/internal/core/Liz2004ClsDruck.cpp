// The printouts of the customer records: the master sheet of one customer
// and the list of the customers holding chosen modules.
#include <cmath>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizExportDatei.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace Liz2004ClsDruckDetail {

constexpr int kRef = 4;  // y and areas measured from the top of the body

// Packs the colour with red in the lowest byte, then green, then blue: Rgb(220, 220, 220) gives
// 220 + 56320 + 14417920 = 14474460. The parts are not limited here, so each must lie in 0 .. 255
// or it carries into the next one.
int Rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// A quantity, factor or amount: empty when it is 0.
QString Anzeige(double v) { return std::abs(v) < 1e-9 ? QString() : zk::intern::ZahlText(v); }

// A maintenance percentage; 0 shows blank.
QString Prozent(double v) {
    // Compares with exactly 0, while Anzeige blanks whatever is smaller than 1e-9 in size; a tiny
    // percentage that is not 0 is therefore still formatted.
    return v == 0 ? QString() : InputMaskRules::FormatZahl(v, QStringLiteral("#,0.00"));
}

// A time of day "hh:mm:ss" as "hh:mm".
QString Uhrzeit(const QString& t) { return t.left(5); }

// The page template file of the printouts.
QString Vorlagendatei() {
    // The three parts are joined with no separator between them, so glExePf has to end with one
    // and the configured file name has to come without ".dkf".
    return zk::folderSettings().glExePf + zk::printSettings().glPPDruckKopfFile + QStringLiteral(".dkf");
}

// Text at x, left-aligned unless given, on the current line or ending it.
void Text(zk::print::PrintEngine& pp, double x, const QString& t, bool lf = false, int ausrichtung = 1) {
    // The order of the last two parameters changes on the way: this helper takes the line end
    // before the alignment, PrintText the alignment before the line end.
    pp.PrintText(x, t, ausrichtung, lf, -1, 0, QString());
}

}  // namespace Liz2004ClsDruckDetail

// Works on pp_, so it may be called only between the creation of the engine and its reset. Italic
// is always switched off.
void Liz2004Cls::setzeSchrift(const DruckSchrift& s) {
    pp_->SetFont(s.name, s.groesse, s.fett, false, s.unterstrichen);
}

// Completes the payment term line begun in Print_StammblattKunde: 30 days at 0 percent read "30
// Tage netto ohne Abzug".
QString Liz2004Cls::SkontoText(double prozent) {
    if (prozent == 0) return QStringLiteral("ohne Abzug");
    return zk::intern::ZahlText(prozent) + QStringLiteral("% Skonto");
}

// Prints the customer as it stands in memory and reads no record itself, so a GetLizenz must have
// come before. The address part comes first, then the module headings, then the lines; the three
// helpers share pp_, the font members and the current y position, each going on where the one
// before stopped.
void Liz2004Cls::Print_Stammblatt(bool BranchenDrucken) {
    namespace D = Liz2004ClsDruckDetail;
    // Fonts and value column are set anew on each run, because they are members and
    // Print_LizenzModulFilter also writes labelFont_ and wertFont_. The later fonts take their
    // name from the earlier ones, so the order of these assignments counts.
    labelFont_ = {QStringLiteral("Arial"), 8, true, false};
    wertFont_ = {labelFont_.name, 8, false, false};
    kopfFont_ = {wertFont_.name, 8, false, true};
    zeilenFont_ = {wertFont_.name, 8, false, false};
    wertSpalte_ = 300;

    pp_ = std::make_shared<zk::print::PrintEngine>();
    zk::print::PrintEngine& pp = *pp_;
    if (adr_) adr_->BRAVerzInit();
    pp.SetTemplateFile(D::Vorlagendatei());
    pp.SetTemplate(QStringLiteral("Standard_02"));
    BIBModul01::DruckFussInfo(pp, 1);
    pp.HeaderHeight(100);
    pp.LeftMargin(0);
    // The two lists belong together by position; both placeholders are given an empty text.
    pp.SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                       QStringList{QString(), QString()});
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    pp.DocMode(64);
    // The first argument -1 selects the viewer; the filter list passes 0 there to print. When the
    // document cannot be started nothing is output, but the engine is still released below.
    if (pp.StartDoc(-1, 1, QStringLiteral("Stammblatt"), QStringLiteral("H"), 0)) {
        pp.SetPageText(1, QStringLiteral("Stammblatt: ") + kopf_.Match);
        pp.SetY(20, D::kRef);
        Print_StammblattKunde(BranchenDrucken);
        // Asks for room for the heading rows and the start of the grid, so that the headings do
        // not end up alone at the foot of a page. The new-page flag is not needed here since the
        // headings follow in either case.
        pp.NeedSpace(300);
        Print_StammblattModulKopf();
        Print_StammblattModule();
        pp.EndDoc();
    }
    // Releases the engine, after which druck() gives null and the local reference pp must not be
    // used any more.
    pp_.reset();
}

// Builds the sheet from top to bottom with labels at x 0 and values at wertSpalte_. A call to Text
// that ends the line moves the position on, so the last value of each row has to carry the line
// end, and optional blocks print their label only when they have content.
void Liz2004Cls::Print_StammblattKunde(bool BranchenDrucken) {
    namespace D = Liz2004ClsDruckDetail;
    zk::print::PrintEngine& pp = *pp_;
    ADRV3Cls& a = *adr_;
    const double w = wertSpalte_;
    // Prints the label without ending the line, so the value lands beside it, and leaves wertFont_
    // set. Code that changes the font for a value has to set it back before the next plain value.
    const auto label = [&](const QString& t) {
        setzeSchrift(labelFont_);
        D::Text(pp, 0, t);
        setzeSchrift(wertFont_);
    };

    // The box on the right: match code, name, postcode and town.
    const double y0 = pp.GetY(D::kRef);
    pp.SetPen(1, 0, 1);
    pp.SetColor(D::Rgb(220, 220, 220));
    // The box is drawn before its texts, from 10 above the remembered y0 to 200 below it; the
    // texts start at 1180, 10 inside its left edge.
    pp.DrawBox(1170, y0 - 10, 1800, y0 + 200, D::kRef);
    pp.SetFont(QStringLiteral("Arial"), 16, true);
    D::Text(pp, 1180, kopf_.Match, true);
    pp.SetY(pp.GetY(D::kRef) + 10, D::kRef);
    pp.SetColor(D::Rgb(120, 120, 120));
    const double yLinie = pp.GetY(D::kRef);
    pp.DrawLine(1170, yLinie, 1800, yLinie, D::kRef);
    pp.SetY(pp.GetY(D::kRef) + 10, D::kRef);
    pp.SetFont(QStringLiteral("Arial"), 10, false);
    D::Text(pp, 1180, a.Nam1(), true);
    pp.SetFont(QStringLiteral("Arial"), 12, true);
    D::Text(pp, 1180, a.PLZ());
    pp.SetFont(QStringLiteral("Arial"), 12, false);
    // The width 450 is what remains between x 1350 and the right edge of the box at 1800, so a
    // long town name is fitted into it.
    D::Text(pp, 1350, pp.FitText(a.Ort(), 450), true);
    // Goes back to the height where the box began, so the left column starts beside the box and
    // not below it.
    pp.SetY(y0, D::kRef);

    label(QStringLiteral("Kundennummer:"));
    D::Text(pp, w, a.KdNr(), true);
    pp.MoveDown(10);
    label(QStringLiteral("Anrede:"));
    D::Text(pp, w, a.Anr(), true);
    label(QStringLiteral("Name:"));
    pp.SetFont(wertFont_.name, wertFont_.groesse, true);
    D::Text(pp, w, a.Nam1(), true);
    setzeSchrift(wertFont_);
    // The trimmed test keeps a name of blanks only from producing an empty line; the same holds
    // for the third name and the second telephone number.
    if (!a.Nam2().trimmed().isEmpty()) D::Text(pp, w, a.Nam2(), true);
    if (!a.Nam3().trimmed().isEmpty()) D::Text(pp, w, a.Nam3(), true);
    pp.MoveDown(20);
    label(QStringLiteral("Straße:"));
    D::Text(pp, w, a.Str(), true);
    label(QStringLiteral("PLZ Ort:"));
    D::Text(pp, w, a.PLZ());
    D::Text(pp, w + 200, a.Ort(), true);
    pp.MoveDown(10);
    label(QStringLiteral("Telefon:"));
    D::Text(pp, w, a.Tel1(), true);
    if (!a.Tel2().trimmed().isEmpty()) D::Text(pp, w, a.Tel2(), true);
    pp.MoveDown(20);
    label(QStringLiteral("Fax:"));
    D::Text(pp, w, a.Fax(), true);
    label(QStringLiteral("E-Mail:"));
    D::Text(pp, w, a.Email(), true);

    qint16 anzAnsp = 0;
    // Loads the contact persons and their number; the ap... getters below are indexed from 1 up to
    // that number.
    a.GetAnspPers(anzAnsp);
    if (anzAnsp > 0) {
        pp.MoveDown(20);
        label(QStringLiteral("Ansprechpersonen:"));
        for (int i = 1; i <= anzAnsp; ++i) {
            const QString name = (a.apAnr(i) + u' ' + a.apNam1(i) + u' ' + a.apNam2(i)).trimmed();
            D::Text(pp, w, pp.FitText(name, 1450), true);
            // One number is enough for the row. The second text is printed even when empty,
            // because it carries the line end for both.
            if (!a.apTel1(i).isEmpty() || !a.apTel2(i).isEmpty()) {
                D::Text(pp, w, a.apTel1(i));
                D::Text(pp, 900, a.apTel2(i), true);
            }
            if (!a.ApEmail(i).isEmpty()) D::Text(pp, w, a.ApEmail(i), true);
            pp.MoveDown(10);
        }
    }

    const QString anm = a.AnmTxt();
    if (!anm.isEmpty()) {
        pp.MoveDown(20);
        label(QStringLiteral("Anmerkungen:"));
        // The indents hold the wrapped lines of a long note in the value column. They stay in
        // force until changed, hence the reset to 0 after the text.
        pp.IndentLeft(w);
        pp.IndentRight(180);
        D::Text(pp, w, anm, true);
        pp.IndentLeft(0);
        pp.IndentRight(0);
    }

    if (BranchenDrucken) {
        // One entry more than there are slots, because the branches are counted from 1 and entry 0
        // is not printed.
        QList<zk::adr::AdrBranche> branchen(ADRV3Cls::kBranchenSlots + 1);
        qint16 anzBra = 0;
        a.GetAdrBra(branchen, anzBra);
        if (anzBra > 0) {
            pp.MoveDown(20);
            label(QStringLiteral("Branchen:"));
            // Bounded by the reported number and by the list's size, so a count larger than the
            // list cannot index past its end.
            for (int i = 1; i <= anzBra && i < branchen.size(); ++i) {
                D::Text(pp, w, branchen.at(i).nr);
                D::Text(pp, w + 200, branchen.at(i).name, true);
            }
        }
    }

    QList<zk::adr::WeitereAdresse> weitere;
    a.GetwAdr(weitere);
    int n = 0;
    // Finds the last used slot, not the number of used ones. With slots 1 and 3 filled n becomes
    // 3, and the loop below prints three rows, the middle one with an empty match code; this keeps
    // the slot order visible.
    for (int i = 1; i <= ADRV3Cls::pAnzWAdr() && i < weitere.size(); ++i)
        if (!weitere.at(i).match.trimmed().isEmpty()) n = i;
    if (n > 0) {
        pp.MoveDown(20);
        label(QStringLiteral("weitere Adressen:"));
        for (int i = 1; i <= n; ++i) {
            D::Text(pp, w, weitere.at(i).match);
            D::Text(pp, w + 200, weitere.at(i).bez, true);
        }
    }

    qint16 anzKont = 0;
    a.GetKont(anzKont);
    if (anzKont > 0) {
        pp.MoveDown(20);
        label(QStringLiteral("Kontakte:"));
        // Each contact takes two rows with shared columns, the koDat group above and the konxt
        // group below. With w = 300 the fitted texts start at 550, 800 and 1050 and are 200 wide,
        // so the last one ends at 1250, where the kind of contact begins.
        for (int i = 1; i <= anzKont; ++i) {
            D::Text(pp, w, a.koDat(i));
            D::Text(pp, w + 160, D::Uhrzeit(a.koZeit(i)));
            D::Text(pp, w + 250, pp.FitText(a.koThem(i), 200));
            D::Text(pp, w + 500, pp.FitText(a.koAnsp(i), 200));
            D::Text(pp, w + 750, pp.FitText(a.koWer(i), 200));
            D::Text(pp, 1250, a.KontaktArten(a.koArt(i)));
            D::Text(pp, 1530, a.KontaktStatus(a.koStat(i)));
            pp.NewLine(1);
            D::Text(pp, w, a.konxtD(i));
            D::Text(pp, w + 160, D::Uhrzeit(a.konxtZ(i)));
            D::Text(pp, w + 500, pp.FitText(a.konxtAnsp(i), 200));
            D::Text(pp, 1530, a.KontaktArten(a.konxtArt(i)));
            pp.NewLine(1);
            qint32 kozAnm = a.KozAnm(i);
            QString notiz;
            // The note appears only when the contact refers to one, reading it succeeds and its
            // text is not empty; the && order means nothing is read for a reference of 0.
            if (kozAnm > 0 && a.KoAnmTxt(1, kozAnm, notiz) && !notiz.isEmpty()) {
                // Gives a value for the underline alone, the fifth argument as in setzeSchrift;
                // the call after the note takes it back so the next contact is not underlined.
                pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
                pp.IndentLeft(w);
                pp.IndentRight(w + 200);
                D::Text(pp, w, notiz, true);
                pp.IndentLeft(0);
                pp.IndentRight(0);
                pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
                pp.MoveDown(10);
            }
            pp.MoveDown(10);
        }
    }

    // Billing, licence data, payment terms.
    pp.MoveDown(10);
    pp.DrawHLine(3, 0, 0, 0, D::kRef);
    pp.MoveDown(50);
    pp.MoveDown(30);
    setzeSchrift(labelFont_);
    D::Text(pp, 0, QStringLiteral("Verrechnung"), true);
    setzeSchrift(wertFont_);
    D::Text(pp, 0, QStringLiteral("Rechnungsadresse:"));
    D::Text(pp, 700, a.ReMatch(), true, 2);
    D::Text(pp, 0, QStringLiteral("Mitgliedsnummer:"));
    D::Text(pp, 700, a.MtgNr(), true, 2);
    D::Text(pp, 0, QStringLiteral("Kostenstelle:"));
    D::Text(pp, 700, AdrKoStNr(), true, 2);
    pp.MoveDown(30);
    setzeSchrift(labelFont_);
    D::Text(pp, 0, QStringLiteral("Lizenzdaten"), true, 0);
    setzeSchrift(wertFont_);
    D::Text(pp, 0, QStringLiteral("Partner:"), false, 0);
    D::Text(pp, 700, kopf_.VPartner, true, 2);
    pp.MoveDown(20);
    D::Text(pp, 0, QStringLiteral("Wartung Software in %:"));
    // Both percentages come from the header in memory, so a change not yet written with PutLizenz
    // is printed as well.
    D::Text(pp, 500, D::Prozent(WSProz()), true, 2);
    D::Text(pp, 0, QStringLiteral("Wartung Daten in %:"));
    D::Text(pp, 500, D::Prozent(WDProz()), true, 2);
    pp.MoveDown(20);
    setzeSchrift(labelFont_);
    D::Text(pp, 0, QStringLiteral("Zahlungsbedingungen"), true);
    setzeSchrift(wertFont_);
    const std::pair<qint16, double> bedingungen[] = {
        {a.s1t(), a.s1p()}, {a.s2t(), a.s2p()}, {a.s3t(), a.s3p()}};
    // A term counts as unused when its days are 0, whatever its percentage; the remaining terms
    // keep their order.
    for (const auto& [tage, prozent] : bedingungen)
        if (tage != 0)
            D::Text(pp, w, QString::number(tage) + QStringLiteral(" Tage netto ") + SkontoText(prozent),
                    true);
    pp.MoveDown(100);
}

// Prints the three heading rows and the rule under them. It leaves kopfFont_ set, so a caller that
// goes on with module lines has to set zeilenFont_ again.
void Liz2004Cls::Print_StammblattModulKopf() {
    namespace D = Liz2004ClsDruckDetail;
    zk::print::PrintEngine& pp = *pp_;
    setzeSchrift(kopfFont_);
    const double rechts = pp.GetPageWidth();
    // An entry with lf true closes its row: the first ends at "W", the second at "Preisbasis", the
    // third at "Username". The x values go with those in Print_StammblattModule, so a column is
    // moved in both places.
    const struct {
        double x;
        const char* text;
        int ausrichtung;
        bool lf;
    } koepfe[] = {
        {0, "M.Nr.", 1, false},      {250, "Modul", 1, false},
        {860, "Menge", 2, false},    {920, "Typ", 3, false},
        {1000, "#N/C", 1, false},    {1280, "Inst.Dat", 2, false},
        {1350, "Version", 1, false}, {1550, "Faktor", 4, false},
        {1700, "Pak", 2, false},     {-1, "W", 2, true},
        {250, "Wart.ab", 1, false},  {450, "Wart.bis", 1, false},
        {700, "W.Betrag", 1, false}, {1000, "Wart.Verr.bis", 1, false},
        {1250, "Gl.", 1, false},     {1350, "Preisbasis", 1, true},
        {250, "Kurztext", 1, false}, {1000, "Lizenznr.", 1, false},
        {1250, "Username", 1, true},
    };
    // A negative x stands for the page width, which is known only at run time and so cannot be
    // written into the table.
    for (const auto& k : koepfe)
        D::Text(pp, k.x < 0 ? rechts : k.x, QString::fromUtf8(k.text), k.lf, k.ausrichtung);
    pp.DrawHLine(1, 5, 0, 0, D::kRef);
    pp.MoveDown(5);
}

void Liz2004Cls::Print_StammblattModule() {
    namespace D = Liz2004ClsDruckDetail;
    zk::print::PrintEngine& pp = *pp_;
    setzeSchrift(zeilenFont_);
    // Goes through all 250 lines instead of stopping at the first blank one, since used lines may
    // follow a gap.
    for (int i = 1; i <= kMaxFolgeZ; ++i) {
        const GLTyp::LizZeileSatz& z = zeilen_.at(i);
        if (zk::QPTrim(z.ModulNr).isEmpty()) continue;  // a cleared line between used ones
        QString bez;
        double preis = 0;
        // Only the description is wanted; the price is fetched because the call returns both, and
        // it is not printed.
        GetPLBezPreis(z.ModulNr, bez, preis);
        bool neueSeite = false;
        // Reserves the height of a whole module entry, up to three rows and the rule, so that it
        // is not split between pages. The flag tells whether this started a new page, which then
        // needs the headings first.
        pp.NeedSpace(120, &neueSeite);
        if (neueSeite) {
            Print_StammblattModulKopf();
            // The headings have left their underlined font behind; without this the lines after a
            // page change would be underlined too.
            setzeSchrift(zeilenFont_);
        }
        D::Text(pp, 0, z.ModulNr);
        D::Text(pp, 250, bez);
        D::Text(pp, 860, D::Anzeige(z.Mg), false, 2);
        D::Text(pp, 920, z.LizTyp, false, 3);
        // Shown when at least one of the two counts is set: 5 and 0 print as "5/0", while 0 and 0
        // leave the column empty.
        if (z.MaxUser + z.ConcUser > 0)
            D::Text(pp, 1000, QString::number(z.MaxUser) + u'/' + QString::number(z.ConcUser));
        D::Text(pp, 1280, BIBModul01::NumToDate(z.InstDatum), false, 2);
        D::Text(pp, 1350, z.VerNr);
        D::Text(pp, 1550, D::Anzeige(z.ffliz), false, 4);
        D::Text(pp, 1700, z.PakZuo, false, 2);
        if (zk::QPTrim(z.WartTyp).isEmpty()) {
            // The empty text is there for its line end: it closes the first row of a line without
            // maintenance, which has no second row.
            D::Text(pp, pp.GetPageWidth(), QString(), true, 2);
        } else {
            D::Text(pp, pp.GetPageWidth(), QStringLiteral("X"), true, 2);
            D::Text(pp, 250, BIBModul01::NumToDate(z.WAb));
            D::Text(pp, 450, BIBModul01::NumToDate(z.WBis));
            D::Text(pp, 800, D::Anzeige(z.WBetrag), false, 4);
            D::Text(pp, 1000, BIBModul01::NumToDate(z.WVerBis));
            D::Text(pp, 1250, z.Gleitung);
            D::Text(pp, 1350, BIBModul01::NumToDate(z.Preisbasis), true);
        }
        // The three texts are joined so that one test covers them: the third row appears as soon
        // as one of them holds more than blanks.
        if (!zk::QPTrim(z.KTx + z.LizNr + z.LizUsr).isEmpty()) {
            D::Text(pp, 250, z.KTx);
            D::Text(pp, 1000, z.LizNr);
            D::Text(pp, 1250, z.LizUsr, true);
        }
        pp.DrawHLine(1, 5, 0, 0, D::kRef);
        pp.MoveDown(5);
    }
}

// Prints the chosen modules and criteria, then reads the customers one after another into this
// same object. The customer current before is replaced and its unwritten changes are lost, so they
// must be saved first.
void Liz2004Cls::Print_LizenzModulFilter(const QString& ModulAuswahl, qint16 WelcherButton, int AuswahlWart,
                                         int AuswahlMod) {
    namespace D = Liz2004ClsDruckDetail;
    labelFont_ = {QStringLiteral("Arial"), 8, true, false};
    wertFont_ = {QStringLiteral("Arial"), 8, false, false};

    pp_ = std::make_shared<zk::print::PrintEngine>();
    zk::print::PrintEngine& pp = *pp_;
    pp.SetTemplateFile(D::Vorlagendatei());
    pp.SetTemplate(QString());
    pp.HeaderHeight(0);
    pp.LeftMargin(0);
    BIBModul01::DruckFussInfo(pp, 1);
    pp.SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                       QStringList{QString(), QString()});
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    pp.DocMode(64);
    // Leaves before the first GetLizenz, so when the document cannot be started the current
    // customer stays loaded; the new engine remains in pp_.
    if (!pp.StartDoc(WelcherButton == 1 ? 0 : -1, 1, QStringLiteral("gefilterte Module"), QStringLiteral("H"),
                     0))
        return;

    // The pieces: the texts before each "|"; what follows the last is ignored.
    QStringList teile = ModulAuswahl.split(u'|');
    // A split gives at least one piece, so there is always one to remove: "A|B|" leaves A and B,
    // an empty selection leaves an empty list, and "A" without its bar leaves nothing.
    teile.removeLast();

    setzeSchrift(labelFont_);
    D::Text(pp, 0, QStringLiteral("Ausgewählte Module:"), true);
    setzeSchrift(wertFont_);
    for (const QString& teil : teile) {
        GLTyp::PLSatz art;
        // A module missing from the price list is left out of this printed list only; it stays in
        // teile and still counts in the search below.
        if (!artikel(teil, art)) continue;
        D::Text(pp, 0, art.ArtNr);
        D::Text(pp, 300, art.ArtBez.trimmed(), true);
    }
    pp.MoveDown(3 * labelFont_.groesse);

    setzeSchrift(labelFont_);
    D::Text(pp, 0, QStringLiteral("Auswahlkriterien:"), true);
    setzeSchrift(wertFont_);
    const char* const wartung[] = {"alle Module", "nur gewartete Module", "nur nicht gewartete Module"};
    // The texts stand in the order of the codes Contains takes, so the value serves as index; one
    // outside 0 .. 2 prints no line here.
    if (AuswahlWart >= 0 && AuswahlWart <= 2) D::Text(pp, 0, QString::fromUtf8(wartung[AuswahlWart]), true);
    if (AuswahlMod == 0) D::Text(pp, 0, QStringLiteral("mind. 1 Modul muß vorahnden sein"), true);
    if (AuswahlMod == 1) D::Text(pp, 0, QStringLiteral("alle Module müssen vorhanden sein"), true);
    pp.MoveDown(3 * labelFont_.groesse);

    setzeSchrift(labelFont_);
    D::Text(pp, 0, QStringLiteral("Gefundene Adressen:"), true);
    setzeSchrift(wertFont_);
    qint32 gefunden = 0;
    for (qint32 r = ErsterSatz(); r <= livInd_; ++r) {
        // GetLizenz writes the record number it read back into its argument. The copy keeps that
        // from changing the loop counter.
        qint32 satz = r;
        // A record that cannot be read whole is passed over and is not in the total.
        if (!GetLizenz(satz)) continue;
        bool treffer = false;
        // Without the test for an empty list, mode 1 would start as a hit with nothing to disprove
        // it and list every customer.
        if (!teile.isEmpty() && (AuswahlMod == 0 || AuswahlMod == 1)) {
            // "All modules" starts as true and falls at the first one missing; "at least one"
            // starts as false and rises at the first one found. A customer holding A but not B is
            // thus a hit in mode 0 after A, and in mode 1 is dropped at B.
            treffer = AuswahlMod == 1;
            for (const QString& teil : teile) {
                // Contains gives the index of a line, so any value but 0 means found. The
                // maintenance choice is applied to each module separately, and different modules
                // may be found in different lines.
                const bool hat = Contains(teil, AuswahlWart) != 0;
                if (AuswahlMod == 0 && hat) {
                    treffer = true;
                    break;
                }
                if (AuswahlMod == 1 && !hat) {
                    treffer = false;
                    break;
                }
            }
        }
        if (!treffer) continue;
        ++gefunden;
        pp.MoveDown(20);
        D::Text(pp, 0, kopf_.Match);
        // Empty for a customer without an address, who is listed and counted all the same.
        D::Text(pp, 350, AdrName1(), true);
        pp.DrawHLine(1, 20, 0, 0, D::kRef);
    }
    pp.MoveDown(40);
    setzeSchrift(labelFont_);
    D::Text(pp, 0,
            QStringLiteral("Total: ") + QString::number(gefunden) + QStringLiteral(" Adressen gefunden."));
    // The engine is not released here, unlike in Print_Stammblatt, so druck() still gives it to
    // the caller until the next printout replaces it.
    pp.EndDoc();
}
