/*
 * Keeps the login, password and address of the price-database service in step between this object
 * and their two stores, the registry and the secret store. LoadAccessData fills the three fields;
 * Speichern and AllesLoeschen change them and both end in SaveAccessData, which writes all three
 * and shows the result. Speichern takes no address, so LoadAccessData has to run before it, or the
 * address field is written as it stands.
 */
#include "projects/core/Opt_BDBZugangLogik.h"

#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretStore.h"

namespace Opt_BDBZugangLogikDetail {

const QString kLogin = QStringLiteral("Tq42ADB_Login");
const QString kPasswort = QStringLiteral("Tq42ADB_PW");
const QString kAdresse = QStringLiteral("Tq42ADB_URL");

QString Lesen(const QString& name, const QString& vorgabe) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, name,
                                    vorgabe)
        .toString();
}

void Schreiben(const QString& name, const QString& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, name, wert);
}

}  // namespace Opt_BDBZugangLogikDetail

void Opt_BDBZugangLogik::LoadAccessData() {
    namespace D = Opt_BDBZugangLogikDetail;
    // An unset login or password reads as empty, while an unset address falls back to
    // StandardAdresse().
    kundennummer = D::Lesen(D::kLogin, QString());
    passwort = zk::SecretStore::current().readSecret(D::kPasswort).value_or(QString());
    adresse = D::Lesen(D::kAdresse, StandardAdresse());
}

void Opt_BDBZugangLogik::SaveAccessData() {
    namespace D = Opt_BDBZugangLogikDetail;
    kundennummer = kundennummer.trimmed();
    passwort = passwort.trimmed();
    adresse = adresse.trimmed();
    D::Schreiben(D::kLogin, kundennummer);
    // The result is held back so that the address is written and the main message shown before the
    // warning about the password.
    const bool behalten = zk::SecretStore::current().writeSecret(D::kPasswort, passwort);
    D::Schreiben(D::kAdresse, adresse);
    const QString titel = zk::Txt(38205);
    // An empty customer number selects the text for deleted data: Speichern refuses blank input,
    // so within this class it comes from AllesLoeschen.
    zk::MsgBox(zk::Txt(kundennummer.isEmpty() ? 40830 : 40825), zk::MsgStyle::vbInformation, titel);
    if (!behalten) zk::MsgBox(zk::Txt(27995), zk::MsgStyle::vbExclamation, titel);
}

bool Opt_BDBZugangLogik::Speichern(const QString& kundeFeld, const QString& passwortFeld) {
    if (kundeFeld.trimmed().isEmpty() || passwortFeld.trimmed().isEmpty()) {
        zk::MsgBox(zk::Txt(40810), zk::MsgStyle::vbExclamation, zk::Txt(38205));
        return false;
    }
    kundennummer = kundeFeld;
    passwort = passwortFeld;
    SaveAccessData();
    return true;
}

bool Opt_BDBZugangLogik::AllesLoeschen() {
    const int antwort = zk::MsgBox(zk::Txt(40815) + QLatin1Char('\n') + zk::Txt(40820),
                                   zk::MsgStyle::vbOKCancel | zk::MsgStyle::vbQuestion, zk::Txt(38205));
    if (antwort != zk::MsgAnswer::vbOK) return false;
    kundennummer.clear();
    passwort.clear();
    adresse.clear();
    SaveAccessData();
    return true;
}
