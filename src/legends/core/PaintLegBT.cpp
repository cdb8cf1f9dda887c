// The construction-diary legends: the column captions "Leg_BT01" to
// "Leg_BT05c" and the page frame "BTB" (header band with picture or firm
// name, title block with the page counter, frame, footer with captions,
// pictures, project path and version).
#include <QFileInfo>

#include <cmath>

#include "base/core/PathSplit.h"
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendPicture.h"
#include "legends/core/LegendTable.h"
#include "legends/core/LegendValue.h"

namespace zk::legends {

namespace {

double BtNearest(double v) { return static_cast<double>(RoundEven(v)); }

// "Leg_BT01" and "Leg_BT04": two lines; the second moves two columns right.
LegendTable Bt0104(bool bt04) {
    std::vector<Row> rows;
    if (bt04) rows.push_back(T(X(0), Tx(1965), 1));
    const double a = bt04 ? 150 : 0, b = bt04 ? 450 : 270;
    rows.push_back(T(X(a), Tx(45), 1));
    rows.push_back(T(X(b), Tx(50), 1));
    rows.push_back(NL(1));
    rows.push_back(T(X(b), Tx(1585), 1));
    rows.push_back(T(WNow(-100), Tx(60), 2));
    rows.push_back(T(WNow(), Tx(65), 2));
    return LegendTable{rows};
}

const LegendTable& Bt01() {
    static const LegendTable t = Bt0104(false);
    return t;
}

const LegendTable& Bt04() {
    static const LegendTable t = Bt0104(true);
    return t;
}

const LegendTable& Bt02() {
    static const LegendTable t{{
        T(X(0), Tx(1950), 1),
        T(X(250), Tx(1955), 1),
        T(X(650), Tx(1960), 1),
        T(X(1100), Tx(60), 2),
        T(X(1130), Tx(700), 1),
        T(X(1250), Tx(475), 1),
    }};
    return t;
}

const LegendTable& Bt03() {
    static const LegendTable t{{
        T(X(0), Tx(1965), 1),
        T(X(150), Tx(180), 1),
        T(X(350), Tx(1970), 1),
        T(X(1200), Tx(4110), 3),
    }};
    return t;
}

const LegendTable& Bt05a() {
    static const LegendTable t{{
        T(X(0), Tx(1965), 1),
        T(X(300), Tx(180), 1),
        T(X(550), Tx(1970), 1),
        NL(1),
        T(X(0), Tx(1350), 1),
        T(X(300), Tx(1355), 1),
        T(X(890), Tx(1585), 1),
        T(X(1750), Tx(1860), 2),
        T(WNow(), Tx(65), 2),
    }};
    return t;
}

const LegendTable& Bt05b() {
    static const LegendTable t{{
        T(X(0), Tx(1350), 1),
        T(X(300), Tx(1355), 1),
        T(X(1230), Tx(60), 2),
        T(X(1250), Tx(65), 1),
        T(X(1500), Tx(480), 2),
        T(WNow(), Tx(500), 2),
    }};
    return t;
}

const LegendTable& Bt05c() {
    static const LegendTable t{{
        T(X(0), Tx(1975), 1),
        T(X(300), Tx(1980), 1),
        T(WNow(), Tx(500), 2),
    }};
    return t;
}

// The page counter after this page: parameter 4 plus 1, written back.
// Empty counts as 0; a value that is no number is traced and the count
// starts again, so the page still prints.
double NextPageCount(LegendContext& ctx) {
    const QVariant& v = ctx.Par(4);
    double n = 0;
    if (!IsEmpty(v)) {
        const std::optional<double> k = NumberOf(v);
        if (k && std::isfinite(*k) && std::abs(*k) < 1e15)
            n = *k;
        else
            ctx.Trace(QStringLiteral("Legende %1: Seitenzähler (Parameter 4) ist keine Zahl").arg(ctx.name));
    }
    const double next = n + 1;
    if (next == std::floor(next))
        ctx.SetPar(4, QVariant(static_cast<qint64>(next)));
    else
        ctx.SetPar(4, QVariant(next));
    return next;
}

// A number as the pattern "####" shows it: digits, no leading zeros,
// nothing for 0.
QString FourHashes(double v) {
    const qint64 n = RoundEven(v);
    return n == 0 ? QString() : QString::number(n);
}

QString BtVersionText(const LegendContext& ctx) {
    // The program always shows its title prefix: a blank and the addition follow.
    return ctx.Tx(95) + QLatin1Char(' ') + ctx.progName + QStringLiteral(" Vers. ") +
           QString::number(ctx.versionMajor) + QLatin1Char('.') +
           QStringLiteral("%1").arg(ctx.versionMinor, 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
           ctx.titelZusatz;
}

// Whether the header picture is there to be placed: a file of at least one
// byte that the canvas will accept as a picture of the program folder.
bool HasHeaderPicture(const LegendContext& ctx) {
    if (ctx.btLogoKopf.isEmpty()) return false;
    const QString file = ctx.exePf + ctx.btLogoKopf;
    const QFileInfo fi(file);
    if (!fi.isFile() || fi.size() < 1) return false;
    QString why;
    if (!AcceptedPicture(file, ctx.exePf, &why)) {
        ctx.Trace(
            QStringLiteral("Legende %1: Kopfbild %2 nicht verwendet: %3").arg(ctx.name, ctx.btLogoKopf, why));
        return false;
    }
    return true;
}

void PaintBtb(LegendCanvas& pp, LegendContext& ctx) {
    const auto W = [&pp] { return pp.GetPageWidth(); };
    // Grey right half of the header.
    pp.SetPen(0, 5, 0);
    pp.SetFill(std::nullopt, 13684944);
    pp.DrawBox(BtNearest(W() / 2), 0, W(), pp.HeaderHeight(), 1);
    pp.SetFill(0);
    // Frame and rules.
    pp.SetPen(1, 0, 5);
    pp.DrawBox(0, 0, W(),
               pp.HeaderHeight() + pp.LegendHeight() + 2 * pp.BodyGap() + pp.GetPageHeight() +
                   pp.FooterHeight() - 50,
               1);
    pp.DrawLine(0, pp.HeaderHeight(), W(), pp.HeaderHeight(), 1);
    pp.DrawLine(0, 0, W(), 0, 3);
    pp.DrawLine(BtNearest(W() / 2), 0, BtNearest(W() / 2), pp.HeaderHeight(), 1);
    pp.DrawLine(BtNearest(W() / 2), 0, BtNearest(W() / 2), pp.FooterHeight() - 50, 3);
    // Left half of the header: the picture or the firm.
    if (HasHeaderPicture(ctx)) {
        pp.TextInBox(10, 10, BtNearest(W() / 2 - 10), pp.HeaderHeight() - 10, ctx.exePf + ctx.btLogoKopf, 1,
                     11);
    } else {
        pp.SetFont(ctx.printFont, 9, false, false, false);
        pp.SetY(30, 1);
        pp.PrintText(20, ctx.Tx(740), 1, true);
        pp.PrintText(20, ctx.firma, 1);
    }
    // Title block.
    pp.SetFont(ctx.printFont, 18, false, false, false);
    pp.SetY(30, 1);
    pp.PrintText(BtNearest(W() / 2 + 20), TextForm(ctx.Par(1), ctx.decimalSeparator), 1);
    pp.PrintText(W() - 20, TextForm(ctx.Par(2), ctx.decimalSeparator), 2, true);
    pp.MoveDown(30);
    pp.SetFont(std::nullopt, 12, true);
    pp.PrintText(BtNearest(W() / 2 + 20), TextForm(ctx.Par(3), ctx.decimalSeparator), 1);
    pp.SetFont(std::nullopt, 10, false);
    const double count = NextPageCount(ctx);
    pp.PrintText(W() - 20, ctx.Tx(90) + QStringLiteral(" : ") + FourHashes(count), 2, true);
    // Continuation note one line above the footer.
    if (EqualsTrue(ctx.Par(5)) == Truth::True && count >= 1) {
        pp.SetY(BtNearest(-pp.TextHeight(QStringLiteral("Äg"))), 3);
        pp.PrintText(W() - 10,
                     ctx.Tx(1230) + QLatin1Char(' ') + TextForm(QVariant(count + 1), ctx.decimalSeparator),
                     2);
    }
    // Footer captions and pictures.
    pp.SetY(10, 3);
    pp.SetFont(std::nullopt, 9);
    pp.PrintText(BtNearest(W() / 4), ctx.Tx(750), 3);
    pp.PrintText(BtNearest(static_cast<double>(RoundEven(3 * W())) / 4), ctx.Tx(755), 3);
    const double h9 = pp.TextHeight(QStringLiteral("Äg"));
    pp.TextInBox(100, BtNearest(h9 + 10), BtNearest(W() / 2 - 100), pp.FooterHeight() - 60,
                 ctx.exePf + ctx.btLogoFussLinks, 3, 11);
    pp.TextInBox(BtNearest(W() / 2 + 100), BtNearest(h9 + 10), W() - 100, pp.FooterHeight() - 60,
                 ctx.exePf + ctx.btLogoFussRechts, 3, 11);
    // Project and version line.
    pp.SetFont(QStringLiteral("Arial"), 6, false, false, false);
    pp.SetY(BtNearest(pp.FooterHeight() - pp.TextHeight(QStringLiteral("Äg"))), 3);
    pp.PrintText(
        10, pp.FitText(ctx.Tx(85) + QStringLiteral(": ") + BIBModul01::PfadKuerzen(ctx.projekt), 880), 1);
    pp.PrintText(W(), BtVersionText(ctx), 2);
}

}  // namespace

void PaintLegBT(LegendCanvas& pp, LegendContext& ctx) {
    if (ctx.name == QLatin1String("BTB")) {
        PaintBtb(pp, ctx);
        return;
    }
    static const TablesByName t{
        {QStringLiteral("Leg_BT01"), &Bt01},   {QStringLiteral("Leg_BT02"), &Bt02},
        {QStringLiteral("Leg_BT03"), &Bt03},   {QStringLiteral("Leg_BT04"), &Bt04},
        {QStringLiteral("Leg_BT05a"), &Bt05a}, {QStringLiteral("Leg_BT05b"), &Bt05b},
        {QStringLiteral("Leg_BT05c"), &Bt05c},
    };
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
