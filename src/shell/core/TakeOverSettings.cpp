/*
 * Copies the settings of the previous version from its registry keys into those of the current
 * program. The offer passes a switch value, a check of the previous installation and a question to
 * the user; a failed check, a refusal and a finished copy each turn the switch off. The general
 * copy leaves out the names that need their own treatment, and the languages follow under new
 * names. The address folder is a separate step without a question.
 */
#include "shell/core/TakeOverSettings.h"

#include "base/core/AppHelper.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"

namespace TakeOverSettingsDetail {

const QString kModul = QStringLiteral("BIBModul01");

// Names the general copy passes over: the language values and the program folder.
bool PassedOver(const QString& name) {
    // Trimmed and in lower case, so spelling does not matter: "Tq4_6_Sprache" is caught by
    // "_sprache", "Tq4_6_PRNSprache" only by "_prnsprache".
    const QString n = name.trimmed().toLower();
    return n.contains(u"_prnsprache") || n == u"glexepf" || n.contains(u"_sprache");
}

void CopyTextValues(const QString& from, const QString& to, bool skipPassedOver) {
    QStringList names, values;
    int count = 0;
    BIBModul01::Reg_EnumValues(BIBModul01::HKEY_CURRENT_USER, from, names, values, count);
    // Names and values are counted from 1; index 0 is not read.
    for (int i = 1; i <= count; ++i) {
        if (skipPassedOver && PassedOver(names[i])) continue;
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, to, names[i], values[i]);  // empty deletes
    }
}

void CopyLanguage(const QString& previousName, const QString& currentName) {
    QString v = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, BIBModul01::VorgaengerProgramKey(),
                                         previousName, QString())
                    .toString();
    // A missing or blank language becomes "Austria", so the current name receives a usable text in
    // either case.
    if (v.trimmed().isEmpty()) v = QStringLiteral("Austria");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, currentName,
                             v);
}

// Stores the text "0", which the first test of the take-over reads as a number and finds different
// from 1.
void Switch_Off() {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("TakeOverUserSettings"), QStringLiteral("0"));
}

}  // namespace TakeOverSettingsDetail

namespace BIBModul01 {

QString VorgaengerCommonKey() { return QStringLiteral("Software\\Velmar\\Common\\6.0"); }
QString VorgaengerProgramKey() {
    return QStringLiteral("Software\\Velmar\\") + zk::programIdentity().gProgName + QStringLiteral("\\6.0");
}

void AdressOrdnerUebernehmen() {
    const QString v =
        Reg_GetValue(HKEY_CURRENT_USER, VorgaengerCommonKey(), QStringLiteral("glAdrPf"), QString())
            .toString();
    // A blank previous folder leaves the current one as it is.
    if (!v.trimmed().isEmpty())
        Reg_SetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, QStringLiteral("glAdrPf"), v);
}

bool TakeOverPrevVersionUserSettings() {
    using namespace TakeOverSettingsDetail;
    Trace(kModul, QStringLiteral("TakeOverPrevVersionUserSettings()"), 1);
    // A missing value counts as "1", so a user without the switch gets the offer.
    const double offer =
        SettingNumber(Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                   QStringLiteral("TakeOverUserSettings"), QStringLiteral("1"))
                          .toString());
    if (offer != 1) return false;

    const QString prev = VorgaengerProgramKey();
    const QString exeMachine =
        Reg_GetValue(HKEY_LOCAL_MACHINE, prev, QStringLiteral("glExePf"), QString()).toString();
    const QString exeUser =
        Reg_GetValue(HKEY_CURRENT_USER, prev, QStringLiteral("glExePf"), QString()).toString();
    // The machine and the user part must both name the program folder and agree, upper and lower
    // case aside. Otherwise the offer ends here without a question, and later calls stop at the
    // switch.
    if (exeMachine.isEmpty() || exeUser.isEmpty() || exeMachine.compare(exeUser, Qt::CaseInsensitive) != 0) {
        Trace(kModul, QStringLiteral("Invalid previous version settings"), 4);
        Switch_Off();
        return false;
    }

    const QString question = zk::AppHelper::FillPlaceholders(
        QStringLiteral(
            "{1} hat festgestellt, dass eine frühere Version dieses Programmes auf dem Gerät installiert "
            "ist.\nEs ist nun möglich die persönlichen Einstellungen der Vorgängerversion zu "
            "übernehmen.\n\nMöchten Sie Ihre persönlichen Einstellungen (Pfade, Favoriten, ...) von "
            "der Vorgängerversion übernehmen?"),
        {zk::programIdentity().gProgName});
    if (zk::MsgBox(question, zk::MsgStyle::vbInformation | zk::MsgStyle::vbYesNo,
                   QStringLiteral("Einstellungen übernehmen")) != zk::MsgAnswer::vbYes) {
        Trace(kModul, QStringLiteral("Do not copy previous version settings"), 4);
        Switch_Off();
        return false;
    }

    Trace(kModul, QStringLiteral("Copying previous settings ..."), 4);
    CopyTextValues(prev, zk::programIdentity().gProgramKey, true);
    // The general copy has passed over both languages, because their value names change: the new
    // ones begin with gExeName.
    CopyLanguage(QStringLiteral("Tq4_6_Sprache"),
                 zk::programIdentity().gExeName + QStringLiteral("_Sprache"));
    CopyLanguage(QStringLiteral("Tq4_6_PRNSprache"),
                 zk::programIdentity().gExeName + QStringLiteral("_PRNSprache"));
    // The quick-menu values sit in a subkey of their own and are copied without leaving out a
    // name.
    CopyTextValues(prev + QStringLiteral("\\QMenü"),
                   zk::programIdentity().gProgramKey + QStringLiteral("\\QMenü"), false);
    if (zk::programIdentity().gOSMajor == 6 &&
        (zk::programIdentity().gOSMinor == 1 || zk::programIdentity().gOSMinor == 2))
        Reg_SetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, QStringLiteral("glScreenFont"),
                     QStringLiteral("Segoe"));
    // Switched off last: a run broken off while copying leaves the switch on, and the next call
    // asks again.
    Switch_Off();
    Trace(kModul, QStringLiteral("Copying previous settings ... ok"), 4);
    return true;
}

}  // namespace BIBModul01
