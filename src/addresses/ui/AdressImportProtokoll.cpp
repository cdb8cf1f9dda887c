#include "addresses/ui/AdressImportProtokoll.h"

#include "base/platform/Interaction.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"

namespace ADRXml {

bool ImportAbschliessen(const ImportProtokoll& log) {
    // A file that was refused has shown its message already; there is nothing to log.
    if (!log.gelesen) return false;
    const int answer =
        zk::MsgBox(QString::fromUtf8(kProtokollFrage), zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo,
                   QString::fromUtf8(kImportTitel));
    if (answer != zk::MsgAnswer::vbYes) return false;
    zk::print::PrintEngine pe;
    return ProtokollDrucken(pe, log, 1);
}

bool ProtokollDrucken(zk::print::PrintEngine& pe, const ImportProtokoll& log, int mode) {
    const QString titel = QString::fromUtf8(kProtokollTitel);
    pe.TopMargin(0);
    pe.LeftMargin(0);
    BIBModul01::DruckFussInfo(pe, 1);
    // The log names no project: the footer's project line stays empty
    // whatever the list printouts' setting says.
    pe.FooterProject(QString());
    if (!pe.StartDoc(mode, 1, titel, QStringLiteral("H"))) return false;
    pe.SetFont(std::nullopt, 16.0, true);
    pe.PrintText(0, titel, 1, true);
    pe.DrawHLine(1, 0, 0, pe.GetPageWidth());
    pe.NewLine(1);
    for (const ProtokollAbschnitt& a : ProtokollAbschnitte(log)) {
        pe.SetFont(std::nullopt, 14.0, true);
        pe.PrintText(0, a.caption, 1, true);
        pe.SetFont(std::nullopt, 10.0, false);
        for (const QString& e : a.entries) pe.PrintText(50, e, 1, true);
        pe.NewLine(1);
    }
    return pe.EndDoc();
}

}  // namespace ADRXml
