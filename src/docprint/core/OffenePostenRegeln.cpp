/*
 * Works out the dunning and open-items decisions from invoice header fields and day numbers passed
 * in, so the results don't depend on the clock. Only the interest rate touches outside state,
 * being kept in the current user's registry.
 */
#include "docprint/core/OffenePostenRegeln.h"

#include <cmath>

#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/platform/Registry.h"

namespace OffenePostenRegelnDetail {

// Cents of an amount, rounded half to even as a Long conversion rounds.
qint64 Cent(double betrag) { return qint64(std::nearbyint(betrag * 100)); }

const QString kZinsSchluessel = QStringLiteral("Zk4VZ");

}  // namespace OffenePostenRegelnDetail

namespace zk::docprint::OffenePosten {

bool Storniert(const GLTyp::RechnungKopf& kopf) { return BIBModul01::BitGesetzt(kopf.Bit, 1); }

bool Offen(const GLTyp::RechnungKopf& kopf) {
    namespace D = OffenePostenRegelnDetail;
    // Comparing cents keeps fractions from leaving an invoice open: 99.996 paid of 100.00 is 10000
    // cents on both sides, so it is settled. Magnitudes make negative amounts work too: -50 paid
    // of -100 is open.
    return std::llabs(D::Cent(kopf.ZBet)) < std::llabs(D::Cent(kopf.RBet)) && kopf.SKo != 1.0;
}

bool Ueberfaellig(const GLTyp::RechnungKopf& kopf, qint32 heute) {
    // Without a due date day 0 is used, so such an invoice is overdue for any positive `heute`.
    const qint32 faellig = kopf.PDat > 0 ? kopf.PDat : 0;
    return faellig < heute;
}

bool Markieren(GLTyp::RechnungKopf& kopf) {
    // Kept for comparison, so marking an invoice already marked at level 1 or higher returns
    // false.
    const GLTyp::RechnungKopf vorher = kopf;
    kopf.ManMa = -1;
    if (kopf.ManStuf < 1) kopf.ManStuf = 1;
    return kopf.ManMa != vorher.ManMa || kopf.ManStuf != vorher.ManStuf;
}

int ZahlungszielTage(const QString& text) {
    int ende = int(text.size()) - 1;
    while (ende >= 0 && !text.at(ende).isDigit()) --ende;
    // "Zahlbar in 14 Tagen" stops at the 4 and then widens to 14; text without digits ends here.
    if (ende < 0) return 0;
    int anfang = ende;
    while (anfang > 0 && text.at(anfang - 1).isDigit()) --anfang;
    bool ok = false;
    const int tage = text.mid(anfang, ende - anfang + 1).toInt(&ok);
    // A run of digits too long for an int gives 0.
    return ok ? tage : 0;
}

Zinsen ZinsBerechnen(double offen, double satz, qint32 pdat, qint32 dat, qint32 heute) {
    Zinsen z;
    const qint32 faellig = pdat > 0 ? pdat : dat;
    z.faellig = faellig;
    // `faellig` is already set, so the due date can be shown even without interest rows.
    if (satz <= 0 || faellig <= 0 || faellig > heute) return z;
    const qint32 tage = std::abs(faellig - heute);
    z.zeilen = true;
    // 1000 at 12 percent, 30 days late: 1000 * 12 * (30 / 360) / 100 = 10.
    z.zins = offen * satz * (double(tage) / 360.0) / 100.0;
    // An invoice due today has 0 days, which must not become a divisor.
    z.proTag = tage == 0 ? 0 : z.zins / tage;
    z.bis = faellig + tage;
    return z;
}

QString BereichText(const modZk4_01::ListenZeilen& zeilen) {
    return zeilen.alle ? QStringLiteral("Alle Zeilen") : QStringLiteral("Selektierte Zeile(n)");
}

double ZinssatzLesen() {
    namespace D = OffenePostenRegelnDetail;
    const double satz = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                                 zk::programIdentity().gProgramKey, D::kZinsSchluessel, 0)
                            .toDouble();
    // An unset rate reads as 0 and so becomes 12; a stored 0 does too.
    return std::abs(satz) < 0.00001 ? 12.0 : satz;
}

void ZinssatzSchreiben(double satz) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             OffenePostenRegelnDetail::kZinsSchluessel, satz);
}

}  // namespace zk::docprint::OffenePosten
