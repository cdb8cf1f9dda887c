/*
 * Holds the data of one report run and passes it to the installed back end. ReportingInit picks
 * the back end and empties the data, the sources are then filled by name, ReportStarten hands them
 * over, and ReportingExit drops both.
 */
#include "addressprint/core/ReportingBas.h"

#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"

namespace zk::reporting {

QVariant ReportDataRow::Wert(const QString& feld) const {
    // Setting a field again appends a second entry, so the search runs from the back and the
    // latest value wins.
    for (auto i = werte.crbegin(); i != werte.crend(); ++i)
        if (i->first.compare(feld, Qt::CaseInsensitive) == 0) return i->second;
    return {};
}

QString ReportingBas::InstallationsSchluessel() {
    // Keeps the first two parts of the common key: "A\B\C" gives "A\B\Reporting\1.0".
    return programIdentity().gCommonKey.section(QLatin1Char('\\'), 0, 1) + QStringLiteral("\\Reporting\\1.0");
}

bool ReportingBas::ReportingInit() {
    const QString installiert =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, InstallationsSchluessel(),
                                 QStringLiteral("Installed"))
            .toString();
    ReportBackEnd& b = ReportBackEndSlot::get();
    if (installiert == QStringLiteral("1") && b.Vorhanden()) {
        backEnd_ = &b;
        daten_ = {};
        return true;
    }
    MsgBox(QStringLiteral("\n") + Txt(45205) + QStringLiteral("\n") + Txt(17200) + QStringLiteral(": 0"),
           MsgStyle::vbCritical, Txt(1110));
    return false;
}

// Call it once per run after ReportingInit, which clears the data; a second call would append the
// fields and the row again.
void ReportingBas::SetAppDaten() {
    ReportDataSource& q = GetDatenQuelle(QStringLiteral("App_Daten"));
    q.Append(QStringLiteral("Firma"), kText);
    q.Append(QStringLiteral("User"), kText);
    ReportDataRow& z = q.Add();
    z.SetText(QStringLiteral("Firma"), programIdentity().gFirma.trimmed());
    z.SetText(QStringLiteral("User"), programIdentity().glUsr.trimmed());
}

// An unknown name creates an empty source. The reference stays valid while other sources are
// added, until the data is reset.
ReportDataSource& ReportingBas::GetDatenQuelle(const QString& name) { return daten_.quellen[name]; }

bool ReportingBas::ReportStarten(const QString& datei, bool mitFirma) {
    // Without a successful ReportingInit this fails silently.
    if (!backEnd_) return false;
    QString fehler;
    int nummer = 0;
    if (backEnd_->Run(datei, daten_, mitFirma ? programIdentity().gFirma.trimmed() : QString(), fehler,
                      nummer))
        return true;
    MsgBox(fehler + QStringLiteral("\n") + Txt(17200) + QStringLiteral(": ") + QString::number(nummer),
           MsgStyle::vbCritical, Txt(1110));
    return false;
}

void ReportingBas::ReportingExit() {
    backEnd_ = nullptr;
    daten_ = {};
}

}  // namespace zk::reporting
