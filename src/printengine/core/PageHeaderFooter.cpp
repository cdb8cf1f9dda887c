#include "printengine/core/PageHeaderFooter.h"

#include <QLocale>

#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"

namespace BIBModul01 {

void DruckKopfVorlage(zk::print::PrintEngine& pp, const QString& titel1, const QString& titel2,
                      QString& vorlage, QString& firma, QString& kopfText, QString& projBez1,
                      QString& projBez2, qint32 fussWert) {
    if (vorlage.isEmpty()) vorlage = QStringLiteral("Standard_01");
    if (firma.isEmpty()) firma = zk::programIdentity().gFirma;
    // The head text's default is a text of its own: the number once used for it
    // is the caption of the "&Schließen" buttons.
    if (kopfText.isEmpty()) kopfText = zk::Txt(94095);
    if (projBez1.isEmpty()) projBez1 = zk::currentProject().gLVBez1;
    if (projBez2.isEmpty()) projBez2 = zk::currentProject().gLVBez2;

    pp.SetTemplateFile(MitSlash(zk::folderSettings().glExePf) + zk::printSettings().glPPDruckKopfFile +
                       QStringLiteral(".dkf"));
    pp.SetTemplate(vorlage);
    pp.SetPlaceholders(
        QStringList{QStringLiteral("<Firma>"), QStringLiteral("<KopfText1>"), QStringLiteral("<ProjBez1>"),
                    QStringLiteral("<ProjBez2>"), QStringLiteral("<Titel1>"), QStringLiteral("<Titel2>"),
                    QStringLiteral("<Bez>"), QStringLiteral("<#LOGO>"), QStringLiteral("<#KADR>"),
                    QStringLiteral("<Gewerk>")},
        QStringList{firma, kopfText, projBez1, projBez2, titel1, titel2, projBez1,
                    zk::printSettings().glPPLogoFile, zk::printSettings().glPPZusAdr,
                    zk::currentProject().gLVGewerk});
    DruckFussInfo(pp, fussWert);
}

void DruckFussInfo(zk::print::PrintEngine& pp, qint32 fussWert) {
    pp.FooterMode(fussWert);
    pp.FooterProject(zk::printSettings().glDrPrj != 0 ? zk::currentProject().gProjekt : QString());
    pp.FooterDateUser(DruckStempel());
    pp.FooterProgram(zk::programIdentity().gProgName);
    pp.FooterVersion(QStringLiteral("%1.%2 ")
                         .arg(zk::programIdentity().gVersionMajor)
                         .arg(zk::programIdentity().gVersionMinor, 2, 10, QLatin1Char('0')));
}

// The time in the locale's short time form ("10:00" in German and Austrian).
QString DruckStempel() {
    const QDateTime now = zk::Clock::current().now();
    QString stempel;
    if (zk::printSettings().glDrUID != 0) {
        stempel += zk::programIdentity().glUsr;
        if (zk::printSettings().glDrDat != 0 || zk::printSettings().glDrZeit != 0)
            stempel += QStringLiteral(" / ");
    }
    if (zk::printSettings().glDrDat != 0) {
        stempel += now.date().toString(QStringLiteral("dd.MM.yyyy"));
        if (zk::printSettings().glDrZeit != 0) stempel += QLatin1Char(' ');
    }
    if (zk::printSettings().glDrZeit != 0) stempel += QLocale().toString(now.time(), QLocale::ShortFormat);
    return stempel;
}

bool PraefixImTitel() { return true; }

}  // namespace BIBModul01
