#include "legends/core/LegendContext.h"

#include <algorithm>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"

namespace zk::legends {

const QVariant& LegendContext::Par(int i) const {
    static const QVariant empty;
    if (!par || i < 1 || i > 10) return empty;
    return (*par)[static_cast<size_t>(i)];
}

void LegendContext::SetPar(int i, const QVariant& v) {
    if (par && i >= 1 && i <= 10) (*par)[static_cast<size_t>(i)] = v;
}

QString LegendContext::Tx(int n) const {
    return WithoutAccelerators(text ? text(n) : QStringLiteral("#") + QString::number(n));
}

QString LegendContext::PriceComponentName(int i) const {
    return i >= 1 && i <= 4 ? priceComponentNames[static_cast<size_t>(i - 1)] : QString();
}

void LegendContext::Trace(const QString& line) const {
    if (trace) trace(line);
}

LegendContext LegendContext::FromProcess() {
    LegendContext c;
    PrintSettings& ps = printSettings();
    c.name = ps.gLegende;
    c.par = &ps.gLegendeWerte;
    c.printFont = ps.glPPFont;
    c.freitext = ps.gLegendeFreitext;
    c.btLogoKopf = ps.gBTLogoKopf;
    c.btLogoFussLinks = ps.gBTLogoFussLinks;
    c.btLogoFussRechts = ps.gBTLogoFussRechts;
    c.drPrj = ps.glDrPrj != 0;
    c.exePf = folderSettings().glExePf;
    c.progName = programIdentity().gProgName;
    c.versionMajor = programIdentity().gVersionMajor;
    c.versionMinor = programIdentity().gVersionMinor;
    c.titelZusatz = programIdentity().gTitelZusatz;
    c.pvDruckArt = ps.gPVDruckArt;
    c.pvSpaltenAnzahl = ps.gPVSpaltenAnzahl;
    c.pvSpaltenText = &ps.gPVSpaltenText;
    c.pvSpaltenStartX = ps.gPVSpaltenStartX;
    c.pvSpaltenBreite = ps.gPVSpaltenBreite;
    c.exeName = programIdentity().gExeName;
    c.firma = programIdentity().gFirma;
    CurrentProject& cp = currentProject();
    c.lvBez1 = cp.gLVBez1;
    c.projekt = cp.gProjekt;
    c.logoLinks = cp.gLVLogoLinks();
    c.logoRechts = cp.gLVLogoRechts();
    c.priceComponents = cp.gLVPreisAnteile;
    for (int i = 1; i <= 4; ++i) c.priceComponentNames[static_cast<size_t>(i - 1)] = cp.gLVPreisanteilBez(i);
    c.matMitProzent = cp.gLVMatMitProzent;
    c.kennzeichen = cp.gLVKennzeichen;
    c.modus = cp.gLVModus;
    c.decimalSeparator = numberSettings().gDezimalTrenner;
    c.text = [](int n) { return zk::Txt(n); };
    c.trace = [](const QString& line) { BIBModul01::Trace(QStringLiteral("PPLegendenCls"), line, 2); };
    return c;
}

QString WithoutAccelerators(QString text) {
    // Captions are short: a plain loop finds the first mark sooner than a
    // call of QString::indexOf.
    const auto* anfang = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    const qsizetype erstes = std::find(anfang, anfang + n, u'&') - anfang;
    if (erstes == n) return text;
    // The characters before the first mark stay where they are; the rest
    // move up over the marks dropped.
    QChar* p = text.data();
    qsizetype aus = erstes;
    for (qsizetype i = erstes; i < n; ++i) {
        if (p[i] == QLatin1Char('&')) {
            if (i + 1 < n && p[i + 1] == QLatin1Char('&')) {
                p[aus++] = QLatin1Char('&');
                ++i;
            }
            continue;
        }
        p[aus++] = p[i];
    }
    text.truncate(aus);
    return text;
}

}  // namespace zk::legends
