/*
 * Prints one address as a label. Rtf turns the address into rich text, and SeiteVon turns the
 * label settings into page measures in twips. Drucken needs the results of both: it sets up the
 * engine, starts the document and draws the text into the label's area. What happened comes back
 * in an Ablauf, so a caller can tell a document that never started from one without a drawing
 * surface.
 */
#include "addressprint/core/ADEtDrLogik.h"

#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "base/core/PrintSettings.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintSettingsApply.h"
#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfPlaceholders.h"

namespace ADEtDrLogikDetail {

int Twips(float cm) {
    return static_cast<int>(std::lround(static_cast<double>(cm) * ADEtDrLogik::kTwipsProCm));
}

}  // namespace ADEtDrLogikDetail

// Salutation, contact person, post box and country are left out when blank, so the lines below
// move up. The two names, the street and the town line are written in any case and leave an empty
// line when blank.
QByteArray ADEtDrLogik::Rtf(const Adresse& a) {
    QByteArray rtf =
        "{\\rtf1\\ansi \\deff0{\\fonttbl{\\f0\\fswiss "
        "Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255"
        "\\blue255;}\\deftab1134\\plain\\f0\\fs22 \\pard ";
    const auto zeile = [&rtf](const QByteArray& inhalt) { rtf += inhalt + "\\par "; };
    // Values are escaped because a brace or backslash in an address would otherwise be read as
    // RTF.
    const auto wert = [](const QString& s) { return zk::rtf::EscapeValue(s.trimmed()); };
    if (!a.AdrAnrede.trimmed().isEmpty()) zeile(wert(a.AdrAnrede));
    zeile(wert(a.AdrName1));
    zeile(wert(a.AdrName2));
    if (!a.Ansprechperson.trimmed().isEmpty()) zeile("\\b " + wert(a.Ansprechperson) + " \\b0 ");
    zeile(wert(a.AdrStr));
    if (!a.AdrPf.trimmed().isEmpty()) zeile(wert(a.AdrPf));
    zeile(wert(a.AdrPlz) + ' ' + wert(a.AdrOrt));
    if (!a.AdrLand.trimmed().isEmpty()) zeile(wert(a.AdrLand));
    return rtf + '}';
}

// The right and lower margins are worked out from the rounded values, so margins and label add up
// exactly to the page.
ADEtDrLogik::Seite ADEtDrLogik::SeiteVon(const zk::adressdruck::EtikettEinstellungen& e) {
    namespace D = ADEtDrLogikDetail;
    Seite s;
    s.links = D::Twips(e.AdETlR);
    s.oben = D::Twips(e.AdEToR);
    s.ansichtBreite = D::Twips(e.AdETB);
    s.ansichtHoehe = D::Twips(e.AdETH);
    // A label beyond the sheet widens the page, so the margins stay at 0 or above.
    s.breite = std::max(kA4BreiteTwips, s.links + s.ansichtBreite);
    s.hoehe = std::max(kA4HoeheTwips, s.oben + s.ansichtHoehe);
    s.rechts = s.breite - (s.links + s.ansichtBreite);
    s.unten = s.hoehe - (s.oben + s.ansichtHoehe);
    return s;
}

// An empty result means that no printer is chosen, either because none was saved or because the
// saved one is no longer installed. Drucken then leaves the engine's printer as it is.
QString ADEtDrLogik::Drucker(const QStringList& installiert, const QString& gespeichert) {
    if (gespeichert.isEmpty()) return {};
    return installiert.contains(gespeichert) ? gespeichert : QString();
}

ADEtDrLogik::Ablauf ADEtDrLogik::Drucken(zk::print::PrintEngine& pp, const QTextDocument& text,
                                         const Seite& seite, const zk::adressdruck::EtikettEinstellungen& e,
                                         const QString& titel) {
    Ablauf ablauf;
    zk::printSettings().gLegende.clear();
    const QString drucker = Drucker(zk::print::PrintOutput::current().Printers(), e.AdETDr);
    if (!drucker.isEmpty()) pp.SetPrinter(drucker);
    pp.PaperMarginTop(seite.oben);
    pp.PaperMarginLeft(seite.links);
    // The left position is read back from the engine, so it reports the margin in effect and not
    // just the one asked for.
    ablauf.ansichtLinks = static_cast<int>(std::lround(pp.PaperMarginLeft()));
    pp.PaperMarginTop(seite.oben);
    BIBModul01::DruckFussInfo(pp, 0);
    BIBModul01::PPDruckEinstellungen(pp, 1, QString());
    // The paper size is set only for a label that reaches beyond A4.
    if (seite.breite > kA4BreiteTwips || seite.hoehe > kA4HoeheTwips)
        pp.PaperSize(QSizeF(seite.breite / 5.67, seite.hoehe / 5.67));
    pp.StartDoc(0, 1, titel, QStringLiteral("H"), 0, &ablauf.gestartet);
    if (!ablauf.gestartet) return ablauf;
    if (QPainter* dc = pp.GetPageDC()) {
        // The label's area on the paper, in tenths of a millimetre.
        const double x = static_cast<double>(e.AdETlR) * 100.0;
        const double y = static_cast<double>(e.AdEToR) * 100.0;
        const double b = static_cast<double>(e.AdETB) * 100.0;
        const double h = static_cast<double>(e.AdETH) * 100.0;
        const zk::richtext::PagedText seiten(text, b, h, 254.0);
        // Only the first page is drawn. The reported text is taken from the same page, so it
        // leaves out what did not fit on the label.
        seiten.drawPage(*dc, 1, x, y);
        if (const auto seite = seiten.pageDocument(1)) ablauf.text = seite->toPlainText();
        ablauf.gedruckt = true;
    }
    // A started document is ended even when there was no surface to draw on; gedruckt then stays
    // unset.
    pp.EndDoc();
    return ablauf;
}
