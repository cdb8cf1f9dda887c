// The texts of a position that the document bodies print below its line:
// its long text and its quantity and price calculations.
#include <QList>
#include <QString>

#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "docprint/core/DruckBloecke.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "formulas/core/Berechnungszeilen.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4DruckenClsTexteDetail {

constexpr qint16 kLangtextBreite = 135;
constexpr int kLangtextZeilen = 10000;
constexpr double kLangtextPlatz = 50;
constexpr double kLangtextAbstand = 5;
const QString kMengenFormat = QStringLiteral("#,0.000;-#,0.000;0");

// The RTF text without its last paragraph mark when nothing follows it but
// the closing braces: the block ends with its last line of text.
QString OhneLetztenAbsatz(QString rtf) {
    // Both ends are found by scanning, so the closing braces survive. For "abc\par", a line break
    // of two characters and "}}", ende stops at 7 and danach at 9; six characters go from position
    // 3, leaving "abc}}".
    int ende = int(rtf.size());
    while (ende > 0 && (rtf.at(ende - 1) == u'}' || rtf.at(ende - 1).isSpace())) --ende;
    static const QString par = QStringLiteral("\\par");
    // The size test keeps the start position passed to mid from going negative. A text ending in
    // "\pard" comes back unchanged, since its last four characters are "pard".
    if (ende < par.size() || rtf.mid(ende - par.size(), par.size()) != par) return rtf;
    int danach = ende;  // the blanks that end the control word go with it
    while (danach < rtf.size() && rtf.at(danach).isSpace()) ++danach;
    rtf.remove(ende - par.size(), danach - ende + par.size());
    return rtf;
}

}  // namespace Zk4DruckenClsTexteDetail

namespace zk::docprint {

void Zk4DruckenCls::PrintRTFText(qint16 flag, qint32 start, qint16 kanal, qint32& hoechster) {
    namespace D = Zk4DruckenClsTexteDetail;
    if (flag != -1 || start <= 1 || !pp_) return;
    // The start block goes into entry 1, so the list needs one entry more than kLangtextZeilen for
    // index 10000 to exist.
    QList<qint32> bloecke(D::kLangtextZeilen + 1, 0);
    bloecke[1] = start;
    QString text;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kLangtextBreite, QStringLiteral("t"),
                                                   QString(14, u' '), kanal, hoechster, bloecke, text, 32)))
        return;
    bool umbruch = false;
    pp_->NeedSpace(D::kLangtextPlatz, &umbruch);
    // The gap separates the text from the line above it, so it is left out when NeedSpace reports
    // a break.
    if (!umbruch) pp_->MoveDown(D::kLangtextAbstand);
    pp_->IndentLeft(0);
    pp_->IndentRight(0);
    // Only the printed copy loses its last paragraph mark; text itself stays whole for the search
    // for "<$>" below.
    pp_->PrintRTF(Spalten[1], zk::ToAnsi(D::OhneLetztenAbsatz(text)));
    pp_->IndentLeft(0);
    pp_->IndentRight(0);
    if (text.contains(QStringLiteral("<$>"))) LueckeGefunden();
}

void Zk4DruckenCls::PrintBerechnungsText(qint16 art, qint16 flag, qint32 start, qint16 kanal,
                                         qint32& hoechster, double menge) {
    namespace D = Zk4DruckenClsTexteDetail;
    if (flag != -1 || start <= 1 || !pp_) return;
    // Every art other than 1 is treated as a price calculation, here and in the headings and
    // totals.
    const Berechnungszeilen::Art& kette = art == 1 ? Berechnungszeilen::kMenge : Berechnungszeilen::kPreis;
    Berechnungszeilen::Kette gelesen;
    // Leaving before the first output and before the font change means a failed read prints no
    // heading and leaves the font as it was.
    if (!Berechnungszeilen::KetteLesen(kanal, kette, start, gelesen)) return;
    (void)hoechster;  // the calculation chains are read whole; the highest block stays
    const double links = Spalten[1];
    const double rechts = Spalten[2] > 0 ? Spalten[2] : pp_->GetPageWidth();
    const auto wert = [](double v) { return InputMaskRules::FormatZahl(v, D::kMengenFormat); };
    pp_->SetFont(std::nullopt, 8.0);
    pp_->PrintText(links, art == 1 ? QStringLiteral("Mengenberechnung") : QStringLiteral("Preisberechnung"),
                   1, true);
    double summe = 0;
    int n = 0;
    for (const QByteArray& zeile : gelesen.zeilen) {
        // Lines are counted before the blank test, so blank ones use up maxZeilen too.
        if (++n > kette.maxZeilen) break;
        const Berechnungszeilen::Zeile z = Berechnungszeilen::Lesen(kette, zeile);
        // A line without a formula is skipped together with its value, which therefore doesn't
        // enter the total either.
        if (zk::QPTrim(z.formel).isEmpty()) continue;
        summe += z.wert;
        pp_->PrintText(links, zk::QPTrim(z.formel), 1, false);
        pp_->PrintText(rechts, wert(z.wert), 2, true);
    }
    pp_->DrawHLine(1, 0, links, rechts);
    pp_->PrintText(links, art == 1 ? QStringLiteral("Menge GESAMT") : QStringLiteral("Preis GESAMT"), 1,
                   false);
    pp_->PrintText(rechts, wert(summe), 2, true);
    // The difference is shown so that the printed figures lead to the position's quantity: with
    // menge 12.5 and a sum of 12.345 the line shows 0.155. The tolerance of 1e-8 ignores
    // floating-point noise, and a menge of zero gets no such line.
    if (art == 1 && std::fabs(menge) > 1e-8 && std::fabs(menge - summe) > 1e-8) {
        pp_->PrintText(links, QStringLiteral("Rundungsausgleich / Mengenreserve"), 1, false);
        pp_->PrintText(rechts, wert(menge - summe), 2, true);
    }
    pp_->SetFont(std::nullopt, 10.0);
}

}  // namespace zk::docprint
