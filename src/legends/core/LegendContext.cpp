/*
 * Collects the process-wide settings, program identity and project values into one LegendContext
 * and gives painters bounded access to them. RefreshFromProcess does the whole work and
 * FromProcess merely runs it on a new context, so a field added to the struct needs its line there
 * or it keeps its old value from page to page. Most texts are held as shared copies, while the
 * parameters and the price-comparison captions stay pointers into the process values.
 * WithoutAccelerators cleans each catalogue text that Tx hands out.
 */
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
    // A reference is returned, so the empty value must be static to outlive the call. Index 0 is
    // refused although the array has a slot for it.
    static const QVariant empty;
    if (!par || i < 1 || i > 10) return empty;
    return (*par)[static_cast<size_t>(i)];
}

void LegendContext::SetPar(int i, const QVariant& v) {
    // Without an array, or outside 1 to 10, the value is dropped silently; otherwise it lands in
    // the array `par` points to, and references taken from Par(i) see it.
    if (par && i >= 1 && i <= 10) (*par)[static_cast<size_t>(i)] = v;
}

QString LegendContext::Tx(int n) const {
    // With no text function set the number itself shows: text 90 becomes "#90".
    return WithoutAccelerators(text ? text(n) : QStringLiteral("#") + QString::number(n));
}

QString LegendContext::PriceComponentName(int i) const {
    // Components count from 1, the array from 0: component 4 is element 3, and 0 or 5 give an
    // empty name.
    return i >= 1 && i <= 4 ? priceComponentNames[static_cast<size_t>(i - 1)] : QString();
}

void LegendContext::Trace(const QString& line) const {
    if (trace) trace(line);
}

LegendContext LegendContext::FromProcess() {
    LegendContext c;
    c.RefreshFromProcess();
    return c;
}

namespace {

// `field` set to `value`; a field that holds the same characters already
// (an unchanged process value) is left, which spares the copy.
void Take(QString& field, const QString& value) {
    // QString shares its buffer between copies, and a writer detaches first; same address and same
    // length therefore mean same text. Equal texts in different buffers are simply assigned.
    if (field.constData() != value.constData() || field.size() != value.size()) field = value;
}

}  // namespace

void LegendContext::RefreshFromProcess() {
    PrintSettings& ps = printSettings();
    Take(name, ps.gLegende);
    par = &ps.gLegendeWerte;
    // Emptied here and filled by LegendPageEnd, so the refresh has to come before the page end's
    // painting, not within it.
    legendText.clear();
    Take(printFont, ps.glPPFont);
    Take(freitext, ps.gLegendeFreitext);
    Take(btLogoKopf, ps.gBTLogoKopf);
    Take(btLogoFussLinks, ps.gBTLogoFussLinks);
    Take(btLogoFussRechts, ps.gBTLogoFussRechts);
    drPrj = ps.glDrPrj != 0;
    Take(exePf, folderSettings().glExePf);
    const ProgramIdentity& id = programIdentity();
    Take(progName, id.gProgName);
    versionMajor = id.gVersionMajor;
    versionMinor = id.gVersionMinor;
    Take(titelZusatz, id.gTitelZusatz);
    druckStempel.reset();
    amblStandFuss = false;
    amblNrSeite1 = 0;
    pvDruckArt = ps.gPVDruckArt;
    pvSpaltenAnzahl = ps.gPVSpaltenAnzahl;
    pvSpaltenText = &ps.gPVSpaltenText;
    pvSpaltenStartX = ps.gPVSpaltenStartX;
    pvSpaltenBreite = ps.gPVSpaltenBreite;
    Take(exeName, id.gExeName);
    Take(firma, id.gFirma);
    CurrentProject& cp = currentProject();
    Take(lvBez1, cp.gLVBez1);
    Take(projekt, cp.gProjekt);
    Take(logoLinks, cp.gLVLogoLinks());
    Take(logoRechts, cp.gLVLogoRechts());
    priceComponents = cp.gLVPreisAnteile;
    for (int i = 1; i <= 4; ++i)
        Take(priceComponentNames[static_cast<size_t>(i - 1)], cp.gLVPreisanteilBez(i));
    matMitProzent = cp.gLVMatMitProzent;
    Take(kennzeichen, cp.gLVKennzeichen);
    modus = cp.gLVModus;
    Take(decimalSeparator, numberSettings().gDezimalTrenner);
    // An invalid date makes Today() ask the clock at each call.
    today = QDate();
    text = &zk::Txt;
    trace = [](const QString& line) { BIBModul01::Trace(QStringLiteral("PPLegendenCls"), line, 2); };
}

QString WithoutAccelerators(QString text) {
    // Captions are short: a plain loop finds the first mark sooner than a
    // call of QString::indexOf.
    const auto* anfang = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    const qsizetype erstes = std::find(anfang, anfang + n, u'&') - anfang;
    // Returned before data() is called, so a text without marks keeps its shared buffer.
    if (erstes == n) return text;
    // The characters before the first mark stay where they are; the rest
    // move up over the marks dropped.
    QChar* p = text.data();
    // `aus` never passes `i`, so no character is overwritten before it is read. "A&&B&C" starts at
    // 1: the pair writes one "&", B moves to 2, the single mark is dropped, C moves to 3, and the
    // text is cut to the 4 characters "A&BC".
    qsizetype aus = erstes;
    for (qsizetype i = erstes; i < n; ++i) {
        if (p[i] == QLatin1Char('&')) {
            // The bound comes first, so a mark at the very end has no partner and is dropped.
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
