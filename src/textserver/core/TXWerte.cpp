/*
 * Turns addresses and surcharge lists into the texts of merge fields. The two match-code functions
 * share AdresseVon(), so each call asks the installed reader anew and nothing is kept between
 * calls. LandName() and AdressBlock() measure a country code against the home country from the
 * language settings. ZuschlagListe() extends its three texts in step, one line in each per
 * surcharge, so that they can stand side by side as columns.
 */
#include "textserver/core/TXWerte.h"

#include <cmath>
#include <optional>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "textserver/core/TXAllgCls.h"
#include "ui/core/InputMaskRules.h"

namespace zk::textserver::TXWerte {

namespace TXWerteDetail {
// No result has three causes: an empty match code, for which the reader is not even asked, no
// installed reader, or a reader that finds nothing.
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
    // The home code has to take the form of the address's code: with home "DE", a code of two
    // letters is compared with "DE" itself, one of three letters with the home country's
    // three-letter code.
    const QString vergleich = land.size() < 3 ? heim : adr.GetLänderCodeID3(heim);
    if (land != vergleich) zeilen[5] = zeilen[5].toUpper();
    const QString crlf = QStringLiteral("\r\n");
    const QString block = zeilen[1] + crlf + zeilen[4] + crlf + zeilen[5];
    if (land == vergleich || land.isEmpty()) return block;
    const QString name = adr.GetLänderCodeName(1, land, anderer);
    // A code the table does not know adds no line, nor does a different code that leads to the
    // home country's name.
    if (name.isEmpty() || name == heimName) return block;
    return block + crlf + name.toUpper();
}

void ZuschlagListe(const TXAbfWrapper* wrapper, QString& namen, QString& prozente, QString& betraege) {
    if (zk::currentProject().gLVKopf.art != 2 || !wrapper || !wrapper->phase || !wrapper->phase->zuschlaege)
        return;
    const QString crlf = QStringLiteral("\r\n");
    const QString& betragFormat = zk::numberSettings().gFmtLVBetragLeer;
    for (const TXZuschlag& z : *wrapper->phase->zuschlaege) {
        // Taking the absolute value keeps discounts with a negative percentage. The negated
        // comparison also skips a percentage that is not a number.
        if (!(std::abs(z.Prozent) > 0.00001)) continue;
        namen += z.Name + QStringLiteral(" (") + z.Nummer + QStringLiteral(")") + crlf;
        prozente +=
            InputMaskRules::FormatZahl(z.Prozent, QStringLiteral("+ #,0.00")) + QStringLiteral(" %") + crlf;
        betraege += (betragFormat.isEmpty() ? QString::number(z.Betrag)
                                            : InputMaskRules::FormatZahl(z.Betrag, betragFormat)) +
                    crlf;
    }
    for (QString* text : {&namen, &prozente, &betraege})
        if (text->size() > 2) text->chop(2);
}

}  // namespace zk::textserver::TXWerte
