/*
 * Prints a directory of numbers and names, filtered by a text range. BereichVorbelegen brings the
 * bounds into the form that ImBereich expects, and Drucken applies ImBereich to the entries one by
 * one. The column legend comes from an end-of-page handler that Drucken registers on the shared
 * engine and has to take off again on both ways out.
 */
#include "addressprint/core/BranchenDruck.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "richtext/core/RtfPlaceholders.h"

namespace BranchenDruck {

namespace BranchenDruckDetail {

// Gives exactly 6 characters: "12" gets four blanks appended, "1234567" becomes "123456".
QString Sechs(const QString& s) { return BIBModul01::PadRight(s, 6).left(6); }

// A note as a rich-text block in the print font at 9 points.
QByteArray Anmerkung(const QString& font, const QString& text) {
    // \fs counts half points, so 18 is the 9 points that Drucken also sets. Font name and note are
    // escaped, so braces or backslashes in them cannot alter the RTF structure.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 " + zk::rtf::EscapeValue(font) + ";}}\\plain\\f0\\fs18 " +
           zk::rtf::EscapeValue(text.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))) +
           "\\par}";
}

}  // namespace BranchenDruckDetail

Bereich BereichVorbelegen(const QString& von, const QString& bis) {
    Bereich b{BranchenDruckDetail::Sechs(von), BranchenDruckDetail::Sechs(bis)};
    BIBModul01::BisWertVorbelegen(b.von, b.bis);
    return b;
}

bool ImBereich(const Bereich& b, const QString& nr) {
    // This is a comparison of text, not of numbers. In the range "10" to "20" the number "100"
    // lies inside, because it sorts between the padded bounds, while "9" sorts behind "20" and is
    // left out.
    const QByteArray n = zk::ToAnsi(BranchenDruckDetail::Sechs(nr));
    return n >= zk::ToAnsi(b.von) && n <= zk::ToAnsi(b.bis);
}

bool Drucken(zk::print::PrintEngine& pp, const QList<zk::adr::BranchenEintrag>& eintraege, const Bereich& b,
             bool anmerkungen, bool ausgabe) {
    const QString titel = zk::Txt(5280);
    const QString font = zk::printSettings().glPPFont;
    // Font and flag are captured by value, the engine by reference, so the handler must not
    // outlive pp.
    pp.OnEndPage([&pp, font, anmerkungen](int) {
        pp.SetFont(font, 8, false, false, true);
        pp.SetY(10, 2);
        pp.PrintText(0, zk::Txt(470));
        pp.PrintText(200, zk::Txt(475));
        if (anmerkungen) {
            pp.NewLine(1);
            pp.PrintText(200, zk::Txt(1200));
        }
    });
    pp.SetTemplateFile(zk::folderSettings().glExePf + zk::printSettings().glPPDruckKopfFile +
                       QStringLiteral(".dkf"));
    pp.SetTemplate(QStringLiteral("Standard_02"));
    pp.SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                       QStringList{titel, QString()});
    BIBModul01::DruckFussInfo(pp, 1);
    pp.LeftMargin(80);
    BIBModul01::PPDruckEinstellungen(pp, 1, QString());
    if (!pp.StartDoc(ausgabe ? 1 : 0, 1, titel, QStringLiteral("H"), 0)) {
        // Without this the handler would stay on the engine and print its legend into the next
        // document.
        pp.OnEndPage({});
        return false;
    }
    pp.SetFont(font, 10, false, false, false);
    for (qsizetype i = 1; i < eintraege.size(); ++i) {
        const zk::adr::BranchenEintrag& e = eintraege[i];
        if (pp.Cancelled()) break;
        if (!ImBereich(b, e.nr)) continue;
        // More room is asked for with notes, to keep an entry's first line together with the start
        // of its note.
        pp.NeedSpace(anmerkungen ? 200 : 50);
        pp.PrintText(0, e.nr, 1, false);
        pp.PrintText(200, e.name, 1, true);
        if (anmerkungen && !e.anm.trimmed().isEmpty()) {
            pp.SetFont(std::nullopt, 9);
            pp.IndentLeft(200);
            pp.IndentRight(650);
            // Wrapped between the indents; the note enters as text, never as RTF.
            pp.PrintRTF(0, BranchenDruckDetail::Anmerkung(font, e.anm));
            // Back to the size and indents of the list before the next entry.
            pp.SetFont(std::nullopt, 10);
            pp.IndentLeft(0);
            pp.IndentRight(0);
            pp.MoveDown(10);
        }
        pp.MoveDown(10);
    }
    const bool ok = pp.EndDoc();
    // Removed only after EndDoc, so the handler is still in place while the document is being
    // closed.
    pp.OnEndPage({});
    return ok;
}

}  // namespace BranchenDruck
