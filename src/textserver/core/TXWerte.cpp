#include "textserver/core/TXWerte.h"

#include <optional>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/LanguageSettings.h"
#include "textserver/core/TXAllgCls.h"

namespace zk::textserver::TXWerte {

namespace TXWerteDetail {
std::optional<TXAdresse> AdresseVon(const QString& match) {
    if (match.isEmpty()) return std::nullopt;
    const auto& lesen = InstalledTXDialoge().adresseLesen;
    if (!lesen) return std::nullopt;
    return lesen(match);
}
}  // namespace TXWerteDetail

QString LandName(const ADRV3Cls& adr, const QString& code) {
    if (code.isEmpty() || code == zk::languageSettings().Länderkennung) return {};
    QString anderer;
    return adr.GetLänderCodeName(2, code, anderer).toUpper();
}

QString KdNrVonMatch(const QString& match) {
    const auto a = TXWerteDetail::AdresseVon(match);
    return a ? a->KdNr : QString();
}

QString UIDNrVonMatch(const QString& match) {
    const auto a = TXWerteDetail::AdresseVon(match);
    return a ? a->UIDNr : QString();
}

QString AdressBlock(const ADRV3Cls& adr, Adresszeilen& zeilen) {
    const QString heim = zk::languageSettings().Länderkennung;
    QString anderer;
    const QString heimName = heim.isEmpty() ? QString() : adr.GetLänderCodeName(1, heim, anderer);
    const QString& land = zeilen[7];
    const QString vergleich = land.size() < 3 ? heim : adr.GetLänderCodeID3(heim);
    if (land != vergleich) zeilen[5] = zeilen[5].toUpper();
    const QString crlf = QStringLiteral("\r\n");
    const QString block = zeilen[1] + crlf + zeilen[4] + crlf + zeilen[5];
    if (land == vergleich || land.isEmpty()) return block;
    const QString name = adr.GetLänderCodeName(1, land, anderer);
    if (name.isEmpty() || name == heimName) return block;
    return block + crlf + name.toUpper();
}

// No part of the program sets an exchange phase, so there is nothing to list.
void ZuschlagListe(QString&, QString&, QString&) {}
void ZuschlagListeK(QString&, QString&, QString&) {}

}  // namespace zk::textserver::TXWerte
