// The logic of the print range dialog.
#include "maintenance/core/LizVonBisLogik.h"

#include <QDate>

#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"

namespace LizVonBisLogikDetail {

// Keeps the dialog's decisions apart from its window. The remembered texts are string values under
// the program key of the current user, and the kind of maintenance alone picks the pair of value
// names, so reading and writing must name the same pair. The checks report their first failure and
// change nothing.
QVariant Lesen(const char* name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                    QString::fromUtf8(name), QString());
}

void Schreiben(const char* name, const QString& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QString::fromUtf8(name), wert);
}

}  // namespace LizVonBisLogikDetail

namespace Wartung {

QString PruefDatumVorschlag(const QString& datum) {
    const QDate d = QDate::fromString(datum.trimmed(), QStringLiteral("dd.MM.yyyy"));
    // Day arithmetic crosses months and years: "01.08.2024" gives "14.01.2024". Text that does not
    // parse in exactly this form gives an empty string.
    return d.isValid() ? d.addDays(-200).toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

std::optional<VonBisFehler> VonBisPruefen(int aktion, const QString& preisliste, const QString& nummer) {
    if (aktion != 1) return std::nullopt;
    // The name is trimmed before the extension is added, since trailing blanks would otherwise end
    // up inside the file name.
    if (!zk::Exist(preisliste.trimmed() + QStringLiteral(".ZMP")))
        return VonBisFehler{QStringLiteral("Ungültige Preisliste!"), 2};
    if (nummer.trimmed().isEmpty())
        return VonBisFehler{QStringLiteral("Rechnungsnummer muß eingegeben werden!"), 0};
    return std::nullopt;
}

VonBisTexte VonBisTexteLesen(bool programmwartung) {
    namespace D = LizVonBisLogikDetail;
    return programmwartung ? VonBisTexte{D::Lesen("ProgFür").toString(), D::Lesen("ProgLZ").toString()}
                           : VonBisTexte{D::Lesen("DatenFür").toString(), D::Lesen("DatenLZ").toString()};
}

void VonBisTexteSchreiben(bool programmwartung, const VonBisTexte& texte) {
    namespace D = LizVonBisLogikDetail;
    D::Schreiben(programmwartung ? "ProgFür" : "DatenFür", texte.fuer);
    D::Schreiben(programmwartung ? "ProgLZ" : "DatenLZ", texte.zeitraum);
}

}  // namespace Wartung
