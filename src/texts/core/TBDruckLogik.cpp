#include "texts/core/TBDruckLogik.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "texts/core/TextbausteinDateien.h"

namespace TBDruckLogikDetail {

void Text(zk::print::PrintEngine& pp, double x, const QString& text) {
    pp.PrintText(x, text, 1, false, -1, 0, QString());
}

// The columns are laid out for a printable width of 18 cm; a narrower page
// (wider margins) moves them closer together, so the last flag still ends
// inside the right margin.
constexpr double kEntwurfsBreite = 1800;

double Massstab(const zk::print::PrintEngine& pp) {
    const double breite = pp.GetPageWidth();
    return breite > 0 ? std::min(1.0, breite / kEntwurfsBreite) : 1.0;
}

}  // namespace TBDruckLogikDetail

namespace TBDruckLogik {

namespace DruckD = TBDruckLogikDetail;

Bereich BereichVorbelegen(const QString& von, const QString& bis) {
    Bereich b{BIBModul01::PadRight(von, 10), BIBModul01::PadRight(bis, 10)};
    BIBModul01::BisWertVorbelegen(b.von, b.bis);
    return b;
}

bool ImBereich(const Bereich& bereich, const QString& nr) {
    const QByteArray n = zk::ToAnsi(nr);
    return zk::ToAnsi(bereich.von) <= n && n <= zk::ToAnsi(bereich.bis);
}

bool Drucken(zk::print::PrintEngine& pp, zk::texts::TextbausteinDateien& dateien, const Bereich& bereich,
             bool langtexte, int modus) {
    const QString titel = zk::Txt(4955);
    const QString font = zk::printSettings().glPPFont;
    double massstab = 1.0;
    const auto x = [&massstab](double entwurf) { return entwurf * massstab; };
    pp.OnEndPage([&pp, &font, &x, langtexte](int) {
        pp.SetFont(font, 8, false, false, true);
        pp.SetY(10, 2);
        DruckD::Text(pp, 0, zk::Txt(470));
        DruckD::Text(pp, x(300), zk::Txt(475));
        DruckD::Text(pp, x(1200), zk::Txt(180));
        if (langtexte) {
            pp.NewLine(1.0);
            DruckD::Text(pp, x(300), zk::Txt(4960));
        }
    });
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    QString vorlage = QStringLiteral("Standard_02"), firma, kopfText, projBez1, projBez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QString(), vorlage, firma, kopfText, projBez1, projBez2, 1);
    pp.LeftMargin(70);
    if (!pp.StartDoc(modus, 1, titel, QStringLiteral("H"), 0)) {
        pp.OnEndPage({});
        return false;
    }
    massstab = DruckD::Massstab(pp);
    pp.SetFont(font, 10, false, false, false, false);
    const qint32 letzter = dateien.letzterSatz();
    dateien.saetze(2, letzter, [&](qint32, const GLTyp::TBVSatz& satz) {
        if (pp.Cancelled()) return false;
        if (!ImBereich(bereich, satz.Nr)) return true;
        const bool mitText = langtexte && satz.TxPtr > 1;
        pp.NeedSpace(mitText ? 150 : 50);
        if (langtexte) pp.SetFont(std::nullopt, std::nullopt, true);
        pp.MoveDown(10);
        DruckD::Text(pp, 0, satz.Nr);
        DruckD::Text(pp, x(300), satz.Bez);
        pp.SetFont(std::nullopt, std::nullopt, false);
        DruckD::Text(pp, x(1200), BIBModul01::NumToDate(satz.Datum));
        for (int i = 0; i < 7; ++i)
            DruckD::Text(pp, x(1450 + 50 * i),
                         satz.Verwendung[size_t(i)] == -1 ? QString::fromLatin1(kBuchstaben[i]) : QString());
        pp.NewLine(1.0);
        if (mitText) {
            QString text;
            dateien.textLesen(satz, text);
            pp.PrintRTF(0, text);
        }
        return true;
    });
    pp.EndDoc();
    pp.OnEndPage({});
    return true;
}

}  // namespace TBDruckLogik
