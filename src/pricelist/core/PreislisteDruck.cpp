#include "pricelist/core/PreislisteDruck.h"

#include <QList>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/RabattGruppen.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace zk::pricelist {

namespace PreislisteDruckDetail {

constexpr int kLinks = 1, kRechts = 2;
const QString kGruppenFormat = QStringLiteral("#,0;;\\ \\");
const QString kProzentFormat = QStringLiteral("#,0.00;;\\ \\");

QString Zahl(double v, const QString& format) { return InputMaskRules::FormatZahl(v, format); }
QString Preis(double v) { return Zahl(v, zk::currentProject().gFmtPreisLeer); }
QString Prozent(double v) { return Zahl(v, kProzentFormat) + QStringLiteral(" %"); }

QString OhneEndBlanks(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// The bounds of the range as the walk compares them: padded to the key's
// width, an empty upper bound taken from the lower one.
std::pair<QByteArray, QByteArray> Grenzen(const PreislisteDruckAuftrag& a) {
    QString von = BIBModul01::PadRight(a.von, 14);
    QString bis = BIBModul01::PadRight(a.bis, 14);
    BIBModul01::BisWertVorbelegen(von, bis);
    return {zk::ToAnsi(von), zk::ToAnsi(bis)};
}

// The columns of the layouts that stand right of the description, measured
// back from the body's width `w`: the last column ends at the margin and each
// keeps the room its widest head or value takes, so none is printed over
// its neighbour (the unit before the date, the discount before the price).
namespace S1 {
inline double eh(double w) { return w - 300; }
inline double rgr(double w) { return w - 420; }
inline double rabatt(double w) { return w - 230; }
inline double lieferant(double w) { return w - 230; }
}  // namespace S1
namespace S2 {
inline double eh(double w) { return w - 480; }
inline double netto(double w) { return w - 220; }
}  // namespace S2
namespace S3 {
inline double eh(double w) { return w - 680; }
inline double liste(double w) { return w - 420; }
inline double rabatt(double w) { return w - 210; }
}  // namespace S3

class Lauf {
public:
    Lauf(zk::print::PrintEngine& pp, const PreislisteDruckAuftrag& a, const PreislisteKanaele& d)
        : pp_(pp), a_(a), d_(d) {}

    // The bounds compare by their Windows-1252 codes, as the file's keys do.
    void walk(const QByteArray& unten, const QByteArray& oben) {
        GLTyp::PLSatz s;
        for (qint32 nr = 2; nr <= d_.zmpLetzter; ++nr) {
            if (!ArtikelLesen(d_.zmp, nr, s)) continue;
            if (pp_.Cancelled()) return;
            const QByteArray artNr = zk::ToAnsi(BIBModul01::PadRight(s.ArtNr, 14));
            if (artNr < unten || artNr > oben) continue;
            switch (a_.layout) {
                case 1: layout1(s); break;
                case 2: layout2(s); break;
                default: layout3(s); break;
            }
            ++gedruckt_;
        }
    }

    QList<BIBModul01::RabattGruppe> rabatte;

private:
    bool opt(int i) const { return a_.option[i]; }
    static bool Ueberschrift(const GLTyp::PLSatz& s) { return OhneEndBlanks(s.EH) == u"--"; }
    void text(double x, const QString& t, int al = kLinks, bool ende = false) {
        pp_.PrintText(x, t, al, ende, -1, 0, QString());
    }

    double kopf(const GLTyp::PLSatz& s) {
        if (gedruckt_ > 0 && opt(2))
            pp_.PageBreak(0, 0);
        else
            pp_.MoveDown(30);
        pp_.SetFont(std::nullopt, 11, true);
        text(0, OhneEndBlanks(s.ArtNr));
        text(300, OhneEndBlanks(s.ArtBez));
        pp_.SetFont(std::nullopt, 10, false);
        const double y = pp_.GetY(4);
        pp_.NewLine(1.4);
        return y;
    }

    QString kettenText(const QString& art, const QString& artNr, qint32 start) {
        QList<qint32> bloecke(1001, 0);
        bloecke[1] = start;
        QString t;
        qint16 kanal = d_.zmf;
        qint32 hoechster = d_.zmfHoechster;
        zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextZeile, art, KettenSchluessel(artNr), kanal,
                                                  hoechster, bloecke, t, 32));
        return OhneEndBlanks(t);
    }

    void langtext(const GLTyp::PLSatz& s) {
        if (!opt(0) || s.PtrTx <= 1) return;
        const QString t = kettenText(QStringLiteral("T"), s.ArtNr, s.PtrTx);
        pp_.NeedSpace(100);
        pp_.SetFont(std::nullopt, 8, std::nullopt, std::nullopt, true);
        text(0, QStringLiteral("Langtext"));
        pp_.SetFont(std::nullopt, 10, std::nullopt, std::nullopt, false);
        pp_.IndentRight(-20);  // stays for the rest of the run
        pp_.PrintRTF(0, t);
        y_ = 0;
    }

    void anmerkung(const GLTyp::PLSatz& s) {
        if (!opt(1) || s.PtrAnm <= 1) return;
        const QString t = kettenText(QStringLiteral("A"), s.ArtNr, s.PtrAnm);
        pp_.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
        pp_.IndentLeft(300);
        pp_.IndentRight(400);
        pp_.TextIndent(0);
        if (y_ > 0) {
            pp_.SetY(y_, 4);
            pp_.NewLine(1.0);
        }
        pp_.SetFont(std::nullopt, 8, std::nullopt, std::nullopt, true);
        text(0, QStringLiteral("Anmerkung"));
        pp_.SetFont(std::nullopt, 10, std::nullopt, std::nullopt, false);
        text(300, t, kLinks, true);
        pp_.TextIndent(0);
        pp_.IndentLeft(0);
        pp_.IndentRight(0);
        pp_.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
        pp_.NewLine(1.0);
    }

    void hilfsberechnung(const GLTyp::PLSatz& s, const QString& art, qint32 start) {
        QStringList zeilen(1001);
        QList<qint32> bloecke(1001, 0);
        bloecke[1] = start;
        qint16 anzahl = 0;
        qint16 kanal = d_.zmf;
        qint32 hoechster = d_.zmfHoechster;
        zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), kTextZeile, art, KettenSchluessel(s.ArtNr),
                                                   kanal, hoechster, zeilen, bloecke, anzahl));
        pp_.SetFont(std::nullopt, 8, std::nullopt, std::nullopt, true);
        text(0, QStringLiteral("Hilfsberechnung ") + art);
        pp_.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
        for (int i = 1; i <= anzahl && i < zeilen.size(); ++i) {
            const GLTyp::PLHilfsZeile z = GLTyp::PLHilfsZeile::fromBytes(zk::ToAnsi(zeilen.at(i)));
            pp_.SetFont(std::nullopt, 8);
            text(300, OhneEndBlanks(z.Text));
            text(950, QStringLiteral("="));
            text(1170, Zahl(z.Wert, kProzentFormat), kRechts, true);
        }
        pp_.NewLine(1.0);
        pp_.SetFont(std::nullopt, 10, std::nullopt, std::nullopt, false);
    }

    void layout1(const GLTyp::PLSatz& s) {
        pp_.NeedSpace(100);
        pp_.SetFont(std::nullopt, 10, true);
        if (Ueberschrift(s)) {
            y_ = kopf(s);
            langtext(s);
            anmerkung(s);
            return;
        }
        const double liste = s.Lo + s.So;
        const double proz = BIBModul01::RabattProzentSuchen(rabatte, s.RGr);
        const double vk = BIBModul01::VKPreisBerechnen(s.Lo, s.So, proz);
        const double w = pp_.GetPageWidth();
        text(0, OhneEndBlanks(s.ArtNr));
        text(300, pp_.FitText(OhneEndBlanks(s.ArtBez), S1::eh(w) - 320));
        text(S1::eh(w), OhneEndBlanks(s.EH));
        pp_.SetFont(std::nullopt, std::nullopt, false);
        y_ = pp_.GetY(4);
        text(w, BIBModul01::NumToDate(s.Datum), kRechts, true);
        langtext(s);
        anmerkung(s);
        if (opt(7) && s.PtrHbLo > 1) hilfsberechnung(s, QStringLiteral("L"), s.PtrHbLo);
        if (opt(8) && s.PtrHbSo > 1) hilfsberechnung(s, QStringLiteral("S"), s.PtrHbSo);
        text(500, Preis(s.Lo), kRechts);
        text(800, Preis(s.So), kRechts);
        text(1100, Preis(liste), kRechts);
        if (opt(3)) {
            text(S1::rgr(w), Zahl(s.RGr, kGruppenFormat), kRechts);
            if (s.RGr > 0) text(S1::rabatt(w), Prozent(proz), kRechts);
            text(w, Preis(vk), kRechts, true);
        } else {
            pp_.NewLine(1.0);
        }
        if (opt(4)) {
            text(800, Zahl(s.WGr, kGruppenFormat), kRechts);
            text(1100, Zahl(s.KoA, kGruppenFormat), kRechts);
        }
        if (opt(6) || opt(9)) text(S1::lieferant(w), Preis(s.LiPrLief), kRechts);
        if (opt(6)) text(w, Preis(s.EKPreis), kRechts);
        pp_.NewLine(1.0);
        pp_.MoveDown(15);
        pp_.DrawHLine(1, 0, 0, 0, 4);
        pp_.MoveDown(15);
    }

    void layout2(const GLTyp::PLSatz& s) {
        pp_.NeedSpace(100);
        pp_.SetFont(std::nullopt, 9, false);
        if (Ueberschrift(s)) {
            kopf(s);
            return;
        }
        const double proz = BIBModul01::RabattProzentSuchen(rabatte, s.RGr);
        const double netto = opt(3) ? BIBModul01::VKPreisBerechnen(s.Lo, s.So, proz) : s.Lo + s.So;
        const double brutto = netto / 100 * mwst + netto;
        text(0, OhneEndBlanks(s.ArtNr));
        const double w = pp_.GetPageWidth();
        text(300, pp_.FitText(OhneEndBlanks(s.ArtBez), S2::eh(w) - 320));
        text(S2::eh(w), OhneEndBlanks(s.EH));
        text(S2::netto(w), Preis(netto), kRechts);
        text(pp_.GetPageWidth(), Preis(brutto), kRechts, true);
        pp_.MoveDown(20);
    }

    void layout3(const GLTyp::PLSatz& s) {
        pp_.NeedSpace(100);
        pp_.SetFont(std::nullopt, 10, false);
        if (Ueberschrift(s)) {
            kopf(s);
            return;
        }
        const double proz = BIBModul01::RabattProzentSuchen(rabatte, s.RGr);
        text(0, OhneEndBlanks(s.ArtNr));
        const double w = pp_.GetPageWidth();
        text(300, pp_.FitText(OhneEndBlanks(s.ArtBez), S3::eh(w) - 320));
        text(S3::eh(w), OhneEndBlanks(s.EH));
        if (opt(5)) {
            text(S3::liste(w), Preis(s.Lo + s.So), kRechts);
            if (s.RGr > 0) text(S3::rabatt(w), Prozent(proz), kRechts);
        }
        text(pp_.GetPageWidth(), Preis(BIBModul01::VKPreisBerechnen(s.Lo, s.So, proz)), kRechts, true);
    }

public:
    double mwst = 20;

private:
    zk::print::PrintEngine& pp_;
    const PreislisteDruckAuftrag& a_;
    const PreislisteKanaele& d_;
    qint32 gedruckt_ = 0;
    double y_ = 0;
};

}  // namespace PreislisteDruckDetail

QString PreislisteDruckTitel(const PreislisteDruckAuftrag& a) {
    switch (a.layout) {
        case 1: return QStringLiteral("Preisliste");
        case 2: return a.option[3] ? QStringLiteral("Nettopreisliste") : QStringLiteral("Listenpreisliste");
        default: return QStringLiteral("Verkaufspreisliste");
    }
}

void PreislisteLegendeMalen(zk::print::PrintEngine& pp, const PreislisteDruckAuftrag& a) {
    namespace S1 = PreislisteDruckDetail::S1;
    namespace S2 = PreislisteDruckDetail::S2;
    namespace S3 = PreislisteDruckDetail::S3;
    pp.SetFont(zk::printSettings().glPPFont, 8, false, false, true);
    pp.SetY(10, 2);
    const QString& legende = zk::printSettings().gLegende;
    const double w = pp.GetPageWidth();
    const auto t = [&pp](double x, const char* s, int al, bool ende = false) {
        pp.PrintText(x, QString::fromUtf8(s), al, ende, -1, 0, QString());
    };
    constexpr int L = 1, R = 2;
    const auto& o = a.option;
    if (legende == u"Leg_Zk4PR_01") {
        // Three rows of heads in the room the page keeps for them: a size smaller than one row.
        pp.SetFont(std::nullopt, 7);
        t(0, "Art. Nr.", L), t(300, "Artikelbezeichnung", L), t(S1::eh(w), "EH", L), t(w, "Datum", R);
        pp.NewLine(1.0);
        t(500, "Lohn", R), t(800, "Sonstiges", R), t(1100, "Listenpreis", R);
        if (o[3]) t(S1::rgr(w), "RGr", R), t(S1::rabatt(w), "Rabatt in %", R), t(w, "VK-Preis", R);
        pp.NewLine(1.0);
        if (o[4]) t(800, "Warengruppennummer", R), t(1100, "Kostenartennummer", R);
        if (o[9]) t(S1::lieferant(w), "Lieferantenpreis", R);
        if (o[6]) t(w, "EK-Preis", R);
    } else if (legende == u"Leg_Zk4PR_02") {
        t(0, "Art. Nr.", L), t(300, "Artikelbezeichnung", L), t(S2::eh(w), "EH", L);
        t(S2::netto(w), o[3] ? "Nettopreis" : "Listenpreis", R);
        t(w, "Bruttopreis", R, true);
    } else if (legende == u"Leg_Zk4PR_03") {
        t(0, "Art. Nr.", L), t(300, "Artikelbezeichnung", L), t(S3::eh(w), "EH", L);
        if (o[5]) t(S3::liste(w), "Listenpreis", R), t(S3::rabatt(w), "Rabatt in %", R);
        t(w, "Verkaufspreis", R, true);
    }
}

qint32 PreislisteImBereich(const PreislisteDruckAuftrag& a, const PreislisteKanaele& d) {
    const auto [unten, oben] = PreislisteDruckDetail::Grenzen(a);
    qint32 n = 0;
    GLTyp::PLSatz s;
    for (qint32 nr = 2; nr <= d.zmpLetzter; ++nr) {
        if (!ArtikelLesen(d.zmp, nr, s)) continue;
        const QByteArray artNr = zk::ToAnsi(BIBModul01::PadRight(s.ArtNr, 14));
        if (artNr >= unten && artNr <= oben) ++n;
    }
    return n;
}

QString PreislisteLeererBereich(const PreislisteDruckAuftrag& a) {
    const QString von = a.von.trimmed(), bis = a.bis.trimmed();
    const QString bereich = bis.isEmpty() ? QStringLiteral("Ab „%1“").arg(von)
                                          : QStringLiteral("Von „%1“ bis „%2“").arg(von, bis);
    return bereich + QStringLiteral(
                         " steht kein Artikel in der Preisliste: es wird nichts gedruckt. Die "
                         "Grenzen vergleichen sich Zeichen für Zeichen mit den Artikelnummern.");
}

bool PreislisteDrucken(zk::print::PrintEngine& pp, const PreislisteDruckAuftrag& a,
                       const PreislisteKanaele& d) {
    namespace D = PreislisteDruckDetail;
    const auto [von, bis] = D::Grenzen(a);
    D::Lauf lauf(pp, a, d);
    BIBModul01::RabattGruppenLaden(lauf.rabatte, d.zmp, d.zmf, d.zmfHoechster);
    static const char* const kLegenden[] = {"Leg_Zk4PR_01", "Leg_Zk4PR_02", "Leg_Zk4PR_03"};
    const int layout = qBound(1, a.layout, 3);
    pp.LeftMargin(layout == 1 ? 100 : 50);
    zk::printSettings().gLegende = QString::fromLatin1(kLegenden[layout - 1]);
    pp.AddEndPageHandler([&pp, &a](int) { PreislisteLegendeMalen(pp, a); });
    QString vorlage = QStringLiteral("Standard_02"), firma, kopfText,
            projBez1 = zk::currentProject().gPreisliste, projBez2;
    BIBModul01::DruckKopfVorlage(pp, PreislisteDruckTitel(a), QString(), vorlage, firma, kopfText, projBez1,
                                 projBez2, 1);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    if (!pp.StartDoc(a.ausgabe, 1, QString(), QStringLiteral("H"), 0)) return false;
    pp.SetFont(zk::printSettings().glPPFont, 10, false, false, false, 0);
    if (layout == 2) {
        const zk::ProgramIdentity& id = zk::programIdentity();
        lauf.mwst = BIBModul01::Reg_GetNumber(BIBModul01::HKEY_CURRENT_USER, id.gProgramKey,
                                              QStringLiteral("ZkMwst"), 20);
    }
    lauf.walk(von, bis);
    pp.EndDoc();
    return true;
}

}  // namespace zk::pricelist
