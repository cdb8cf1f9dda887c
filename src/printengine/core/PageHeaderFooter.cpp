#include "printengine/core/PageHeaderFooter.h"

#include <QLocale>

#include "base/core/Clock.h"
#include "base/core/Paths.h"
#include "base/core/Session.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"

namespace BIBModul01 {

void DruckKopfVorlage(zk::print::PrintEngine& pp, const QString& titel1, const QString& titel2,
                      QString& vorlage, QString& firma, QString& kopfText, QString& projBez1,
                      QString& projBez2, qint32 fussWert) {
    const zk::Session& s = zk::session();
    if (vorlage.isEmpty()) vorlage = QStringLiteral("Standard_01");
    if (firma.isEmpty()) firma = s.gFirma;
    // The head text's default is a text of its own: the number once used for it
    // is the caption of the "&Schließen" buttons.
    if (kopfText.isEmpty()) kopfText = zk::Txt(94095);
    if (projBez1.isEmpty()) projBez1 = s.gLVBez1;
    if (projBez2.isEmpty()) projBez2 = s.gLVBez2;

    pp.SetTemplateFile(MitSlash(s.glExePf) + s.glPPDruckKopfFile + QStringLiteral(".dkf"));
    pp.SetTemplate(vorlage);
    pp.SetPlaceholders(
        QStringList{QStringLiteral("<Firma>"), QStringLiteral("<KopfText1>"), QStringLiteral("<ProjBez1>"),
                    QStringLiteral("<ProjBez2>"), QStringLiteral("<Titel1>"), QStringLiteral("<Titel2>"),
                    QStringLiteral("<Bez>"), QStringLiteral("<#LOGO>"), QStringLiteral("<#KADR>"),
                    QStringLiteral("<Gewerk>")},
        QStringList{firma, kopfText, projBez1, projBez2, titel1, titel2, projBez1, s.glPPLogoFile,
                    s.glPPZusAdr, s.gLVGewerk});
    DruckFussInfo(pp, fussWert);
}

void DruckFussInfo(zk::print::PrintEngine& pp, qint32 fussWert) {
    const zk::Session& s = zk::session();
    pp.FooterMode(fussWert);
    pp.FooterProject(s.glDrPrj != 0 ? s.gProjekt : QString());
    pp.FooterDateUser(DruckStempel());
    pp.FooterProgram(s.gProgName);
    pp.FooterVersion(
        QStringLiteral("%1.%2 ").arg(s.gVersionMajor).arg(s.gVersionMinor, 2, 10, QLatin1Char('0')));
}

// The time in the locale's short time form ("10:00" in German and Austrian).
QString DruckStempel() {
    const zk::Session& s = zk::session();
    const QDateTime now = zk::Clock::current().now();
    QString stempel;
    if (s.glDrUID != 0) {
        stempel += s.glUsr;
        if (s.glDrDat != 0 || s.glDrZeit != 0) stempel += QStringLiteral(" / ");
    }
    if (s.glDrDat != 0) {
        stempel += now.date().toString(QStringLiteral("dd.MM.yyyy"));
        if (s.glDrZeit != 0) stempel += QLatin1Char(' ');
    }
    if (s.glDrZeit != 0) stempel += QLocale().toString(now.time(), QLocale::ShortFormat);
    return stempel;
}

bool PraefixImTitel() { return true; }

}  // namespace BIBModul01
