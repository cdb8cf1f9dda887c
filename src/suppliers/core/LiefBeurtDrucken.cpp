// The printout of the supplier assessments of one address: a landscape list
// of what the grid holds, and the legend of every page with the criterion
// names written upwards.
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "suppliers/core/LiefBeurtAdrLogik.h"

namespace LiefBeurtDruckenDetail {

namespace S = zk::adr::LiefBeurtSpalte;

// "#,0.00;;\ \": two decimals with thousands separators, zero blank.
QString Zahl(const zk::grid::GridModel& ss, int col, int row) {
    // A zero prints as nothing, so a missing average leaves a gap instead of "0,00". A value of
    // 2.5 prints as "2,50".
    const double v = ss.value(col, row);
    if (v == 0.0) return QString();
    QLocale de(QLocale::German, QLocale::Austria);
    return de.toString(v, 'f', 2);
}

// Criteria count from 1. With a step of 170 the first stands at 1630 and the fifth at 1630 + 4 *
// 170 = 2310. The list and the legend both use this, which keeps each name at its column.
double KritX(int i, double schritt) { return LiefBeurtAdrLogik::kKritSpalteX + (i - 1) * schritt; }

}  // namespace LiefBeurtDruckenDetail

// The step shrinks as criteria are added, so that the last one stays left of the total at the
// right edge. Five end at 2310, six at 1630 + 5 * 150 = 2380 and ten at 1630 + 9 * 90 = 2440,
// within the body width of 2550.
double LiefBeurtAdrLogik::KritSchritt(int anzahl) {
    if (anzahl <= 5) return 170;
    switch (anzahl) {
        case 6: return 150;
        case 7: return 135;
        case 8: return 115;
        case 9: return 100;
        default: return 90;
    }
}

// Needs a grid set up by Laden, because the criteria count and the names in the legend come from
// there. Rows print in their present order, so a sort in the window shows on paper.
bool LiefBeurtAdrLogik::LiefBeurtDrucken(zk::print::PrintEngine& pp, const QString& match,
                                         const QString& name, int modus) {
    namespace D = LiefBeurtDruckenDetail;
    namespace S = zk::adr::LiefBeurtSpalte;
    const double schritt = KritSchritt(AnzKriterien);
    const QString schrift = zk::printSettings().glPPFont;
    // The handler holds this object and the engine by reference. It is therefore taken off again
    // on both ways out, so that a later document of the same engine does not call back into this
    // window.
    pp.OnEndPage([this, &pp](int) { PP_EndPage(pp); });
    pp.BodyWidth(2550);
    pp.LeftMargin(250);
    QString vorlage = QStringLiteral("Standard_03"), firma, kopfText, projBez1, projBez2;
    BIBModul01::DruckKopfVorlage(pp, zk::Txt(6510), QString(), vorlage, firma, kopfText, projBez1, projBez2,
                                 1);
    pp.FooterProject(BIBModul01::MitSlash(zk::folderSettings().glAdrPf) + QStringLiteral("STAMM___.ADB"));
    pp.SetPageText(3, QString());
    pp.SetPageText(4, QString());
    if (!pp.StartDoc(modus, 1, zk::Txt(6510), QStringLiteral("Q"), 0)) {
        pp.OnEndPage({});
        return false;
    }
    pp.SetFont(schrift, 10, false, false, false);
    pp.SetFont(std::nullopt, 12, true, std::nullopt, true);
    pp.PrintText(0, zk::Txt(1385) + u':', 1, false);
    pp.SetFont(std::nullopt, std::nullopt, true, std::nullopt, false);
    pp.PrintText(500, match, 1, true);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.PrintText(500, name, 1, true);
    pp.SetFont(std::nullopt, 10);
    pp.DrawHLine(1, 0, 0, 0, 4);
    pp.MoveDown(10);
    // The last row holds the averages. The loop stops before it, and the closing line prints it,
    // so a grid without assessments still gives the heading and an average line.
    const int letzte = ss_.maxRows();
    for (int r = 1; r < letzte; ++r) {
        pp.NeedSpace(50);
        if (DruckDetails) pp.SetFont(std::nullopt, std::nullopt, true);
        pp.PrintText(0, zk::QPRTrim(ss_.text(S::Baust, r)), 1, false);
        pp.PrintText(kDruckSpalten[1], zk::QPRTrim(ss_.text(S::EigBL, r)), 1, false);
        pp.PrintText(kDruckSpalten[2], ss_.text(S::uDat, r), 1, false);
        // The single marks print as the grid shows them; only the total and the averages go
        // through Zahl and lose their zeros.
        for (int i = 1; i <= AnzKriterien; ++i)
            pp.PrintText(D::KritX(i, schritt), ss_.text(S::Note1 + i - 1, r), 2, false);
        pp.PrintText(pp.GetPageWidth(), D::Zahl(ss_, S::GesNote, r), 2, false);
        pp.SetFont(std::nullopt, std::nullopt, false);
        pp.NewLine(1.1);
        if (DruckDetails) {
            // The detail lines ask for their own space, apart from the 50 asked for the main line.
            pp.NeedSpace(100);
            pp.PrintText(0, ss_.text(S::SubBL, r), 1, false);
            pp.PrintText(kDruckSpalten[3], ss_.text(S::SubPol, r), 1, false);
            pp.PrintText(kDruckSpalten[4], ss_.text(S::Gew, r), 1, false);
            pp.PrintText(kDruckSpalten[5], ss_.text(S::EigOBL, r), 1, false);
            pp.NewLine(1.0);
            // Joins user and date as "user / date". The slash prints even when both cells are
            // empty.
            const auto paar = [&](int user, int datum) {
                return zk::QPRTrim(ss_.text(user, r)) + QStringLiteral(" / ") + ss_.text(datum, r);
            };
            pp.PrintText(0, paar(S::eUser, S::Edat), 1, false);
            pp.PrintText(kDruckSpalten[3], paar(S::uUser, S::uDat), 1, false);
            pp.PrintText(kDruckSpalten[4], paar(S::LstEdtUser, S::LstEdtDat), 1, false);
            pp.NewLine(1.1);
        }
        const QString text = ss_.text(S::Text, r);
        if (DruckText && !text.isEmpty()) {
            pp.NeedSpace(150);
            pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
            pp.PrintText(0, zk::Txt(1200), 1, false);
            pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
            // The text stands beside its heading, in a block that begins at 500 and is narrowed by
            // 950 on the right. The indents go back to 0 afterwards, or they would carry over to
            // the lines of the next assessment.
            pp.FirstLineIndent(500);
            pp.IndentLeft(500);
            pp.IndentRight(950);
            pp.PrintText(500, text, 1, false);
            pp.FirstLineIndent(0);
            pp.IndentLeft(0);
            pp.IndentRight(0);
            pp.NewLine(1.1);
        }
        if (DruckDetails || DruckText) pp.MoveDown(30);
    }
    pp.DrawHLine(1, 0, 0, 0, 4);
    pp.SetFont(std::nullopt, std::nullopt, true);
    pp.PrintText(kDruckSpalten[1], zk::Txt(7020), 1, false);
    for (int i = 1; i <= AnzKriterien; ++i)
        pp.PrintText(D::KritX(i, schritt), D::Zahl(ss_, S::Note1 + i - 1, letzte), 2, false);
    pp.PrintText(pp.GetPageWidth(), D::Zahl(ss_, S::GesNote, letzte), 2, false);
    pp.NewLine(1.0);
    pp.DrawHLine(3, 0, kDruckSpalten[1], 0, 4);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.EndDoc();
    // Comes after EndDoc, so that the handler is still in place while the document is being
    // finished.
    pp.OnEndPage({});
    return true;
}

// Called through the handler set in LiefBeurtDrucken. It works out the same step from AnzKriterien
// and uses the same column positions as the list, so a change to one has to be made in the other.
void LiefBeurtAdrLogik::PP_EndPage(zk::print::PrintEngine& pp) const {
    namespace D = LiefBeurtDruckenDetail;
    namespace S = zk::adr::LiefBeurtSpalte;
    const double schritt = KritSchritt(AnzKriterien);
    const double a = pp.LegendHeight();
    pp.SetFont(zk::printSettings().glPPFont, 8, false, false, true);
    pp.SetY(10, 2);
    pp.PrintText(0, zk::Txt(6515), 1, false);
    pp.PrintText(kDruckSpalten[1], zk::Txt(7025), 1, false);
    pp.PrintText(kDruckSpalten[2], zk::Txt(180), 1, false);
    // From here the text runs upwards, which is why it starts at the legend height a and not at
    // the top.
    pp.TextAngle(900);
    pp.SetY(a, 2);
    for (int i = 1; i <= AnzKriterien; ++i) {
        // A turned name uses up height instead of width, so it is fitted to the legend height less
        // 30: with a height of 300, to 270.
        const QString name = pp.FitText(ss_.text(S::Note1 + i - 1, kKopfZeile2), a - 30);
        pp.PrintText(D::KritX(i, schritt) - 30, name, 1, false);
    }
    pp.PrintText(pp.GetPageWidth() - 50, zk::Txt(7030), 1, false);
    // The detail headings below run level again, so both the angle and the height have to be set
    // back first.
    pp.TextAngle(0);
    pp.SetY(10, 2);
    // Two further heading lines match the two detail lines under each assessment, at the same
    // positions 0, 500, 1000 and 1300.
    if (DruckDetails) {
        pp.NewLine(1.0);
        pp.PrintText(0, zk::Txt(6520), 1, false);
        pp.PrintText(kDruckSpalten[3], zk::Txt(6525), 1, false);
        pp.PrintText(kDruckSpalten[4], zk::Txt(40), 1, false);
        pp.PrintText(kDruckSpalten[5], zk::Txt(7035), 1, false);
        pp.NewLine(1.0);
        pp.PrintText(0, zk::Txt(7040), 1, false);
        pp.PrintText(kDruckSpalten[3], zk::Txt(7045), 1, false);
        pp.PrintText(kDruckSpalten[4], zk::Txt(1395), 1, false);
    }
}
