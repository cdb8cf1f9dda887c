/*
 * Prints the contact log of the address that the store currently holds. The column positions are
 * chosen first and copied into an end-of-page handler, which prints the legend. The handler,
 * margins and head template are set before StartDoc; after it come the address line and one block
 * per contact, each closed by a rule. The handler holds a reference to the engine, so both ways
 * out of the function replace it with an empty one.
 */
#include "addressprint/core/KontakteDruck.h"

#include <QTime>

#include <array>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace zk::adressdruck {

namespace KontakteDruckDetail {

// Columns 1 to 10 (index 0 unused) and the extra width of fitted texts.
struct Spalten {
    std::array<double, 11> x{};
    double extra = 0;
};

// In portrait, columns 7 to 10 belong to the second line of a contact and reuse the positions of
// the first: 0, 160, 610 and 1300 are the left edge and columns 1, 3 and 5.
Spalten SpaltenVon(bool quer) {
    if (quer) return {{0, 160, 250, 580, 890, 1210, 1480, 1730, 1890, 1980, 2290}, 0};
    return {{0, 160, 250, 610, 950, 1300, 1600, 0, 160, 610, 1300}, 30};
}

// A stored time as hours and minutes.
QString KurzeZeit(const QString& zeit) {
    // The first format that parses wins, so "9:05:30" becomes "09:05". Text that fits no format is
    // printed trimmed but otherwise unchanged, and an empty time stays empty.
    const QString t = zeit.trimmed();
    for (const char* f : {"H:mm:ss", "H:mm", "HH:mm:ss", "HH:mm"}) {
        const QTime q = QTime::fromString(t, QString::fromLatin1(f));
        if (q.isValid()) return q.toString(QStringLiteral("HH:mm"));
    }
    return t;
}

}  // namespace KontakteDruckDetail

bool KontakteDrucken(print::PrintEngine& pp, ADRV3Cls& adr, bool quer, bool anmerkungen, bool bildschirm) {
    namespace D = KontakteDruckDetail;
    const D::Spalten s = D::SpaltenVon(quer);
    const QString font = printSettings().glPPFont;
    const QString titel = Txt(7615);
    // The positions, flag and font are captured by value; only the engine is captured by reference
    // and must outlive the handler.
    pp.OnEndPage([&pp, s, quer, font](int) {
        pp.SetFont(font, 8, false, false, true);
        pp.SetY(10, 2);
        if (quer) {
            pp.PrintText(0, Txt(7620), 1, false);
            pp.PrintText(s.x[7], Txt(7625), 1, false);
            pp.NewLine(1.0);
        }
        const std::pair<double, int> kopf[] = {{0, 180},       {s.x[1], 7630}, {s.x[2], 6790}, {s.x[3], 7635},
                                               {s.x[4], 7640}, {s.x[5], 7645}, {s.x[6], 4515}};
        for (const auto& [x, t] : kopf) pp.PrintText(x, Txt(t), 1, false);
        // Only landscape needs headings for the next contact; in portrait it stands beneath the
        // first seven columns.
        if (quer) {
            const std::pair<double, int> weiter[] = {
                {s.x[7], 180}, {s.x[8], 7630}, {s.x[9], 7635}, {s.x[10], 7645}};
            for (const auto& [x, t] : weiter) pp.PrintText(x, Txt(t), 1, false);
        }
    });
    pp.TopMargin(50);
    QString vorlage = QStringLiteral("Standard_02"), firma, kopf, bez1 = QStringLiteral(" "), bez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QString(), vorlage, firma, kopf, bez1, bez2, 1);
    if (quer) {
        pp.BodyWidth(2550);
    } else {
        pp.LeftMargin(50);
    }
    BIBModul01::PPDruckEinstellungen(pp, 1, QString());
    // The handler is already installed here, so a failed start has to remove it too.
    if (!pp.StartDoc(bildschirm ? 1 : 0, 1, QString(), quer ? QStringLiteral("Q") : QStringLiteral("H"), 0)) {
        pp.OnEndPage({});
        return false;
    }
    pp.SetFont(font, 10, false, false, false);
    pp.SetFont(std::nullopt, std::nullopt, true);
    pp.PrintText(0, adr.Nr().trimmed(), 1, false);
    pp.PrintText(s.x[2], adr.Nam1().trimmed(), 1, false);
    pp.NewLine(1.0);
    pp.MoveDown(5);
    pp.DrawHLine(1, 0, 0, 0, 4);
    pp.MoveDown(15);
    pp.SetFont(std::nullopt, 8, false);
    // Fitted texts get 300 in landscape and 330 in portrait. The narrowest fitted columns are 310
    // (580 to 890) and 340 (610 to 950), so at least 10 stays free before the next column.
    const double breite = 300 + s.extra;
    qint16 n = 0;
    adr.GetKont(n);
    // Contacts count from 1. The second bound keeps the index within the store's slots, whatever
    // count was reported.
    for (int i = 1; i <= n && i <= ADRV3Cls::pAnzKont(); ++i) {
        // Cancelling only leaves the loop; EndDoc and the removal of the handler still run.
        if (pp.Cancelled()) break;
        pp.PrintText(0, adr.koDat(i).trimmed(), 1, false);
        pp.PrintText(s.x[1], D::KurzeZeit(adr.koZeit(i)), 1, false);
        pp.PrintText(s.x[2], pp.FitText(adr.koThem(i).trimmed(), breite), 1, false);
        pp.PrintText(s.x[3], pp.FitText(adr.koAnsp(i).trimmed(), breite), 1, false);
        pp.PrintText(s.x[4], pp.FitText(adr.koWer(i).trimmed(), breite), 1, false);
        pp.PrintText(s.x[5], adr.KontaktArten(adr.koArt(i)), 1, false);
        pp.PrintText(s.x[6], adr.KontaktStatus(adr.koStat(i)), 1, false);
        if (!quer) pp.NewLine(1.0);
        pp.PrintText(s.x[7], adr.konxtD(i).trimmed(), 1, false);
        pp.PrintText(s.x[8], D::KurzeZeit(adr.konxtZ(i)), 1, false);
        pp.PrintText(s.x[9], pp.FitText(adr.konxtAnsp(i).trimmed(), breite), 1, false);
        pp.PrintText(s.x[10], adr.KontaktArten(adr.konxtArt(i)), 1, false);
        qint32 kopfNr = adr.KozAnm(i);
        if (anmerkungen && kopfNr > 0) {
            QString text;
            adr.KoAnmTxt(1, kopfNr, text);
            pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
            pp.NewLine(1.2);
            // The note is indented to the subject column. The indents and the font switch are
            // engine state and are reset below, or the next contact would inherit them.
            pp.IndentLeft(s.x[2]);
            pp.IndentFirstLine(s.x[2]);
            pp.IndentRight(quer ? 1400 : 600);
            pp.PrintText(s.x[2], text, 1, false);
            pp.IndentRight(0);
            pp.IndentFirstLine(0);
            pp.IndentLeft(0);
            pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
            pp.MoveDown(5);
        }
        pp.NewLine(1.0);
        pp.MoveDown(10);
        pp.DrawHLine(1, 0, 0, 0, 4);
        pp.MoveDown(10);
    }
    const bool ok = pp.EndDoc();
    pp.OnEndPage({});
    return ok;
}

}  // namespace zk::adressdruck
