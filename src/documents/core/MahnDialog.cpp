/*
 * Drives one run of the dunning print dialog: the window is created by name, set up for the mode,
 * shown modally, and its entries are copied into the caller's choices. All access goes through the
 * MahnDruckDialog interface. Presets must be made before the modal run and answers read after it,
 * while the owning pointer still keeps the window alive.
 */
#include "documents/core/MahnDialog.h"

#include <memory>

#include <QObject>

#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogRegistry.h"

namespace modZk4_01 {

namespace MahnDialogDetail {

// A mode outside the three leaves the window as it was created.
void Einrichten(zk::MahnDruckDialog& d, qint16 modus) {
    if (modus == MahnModus::OffenePosten) {
        d.setCaption(QStringLiteral("Liste der offenen Posten drucken"));
        d.setChkCaption(QStringLiteral("Automatische &Markierung für Mahnung"));
        for (int i = 2; i <= 6; ++i) {
            d.setL1Visible(i, false);
            d.setSEVisible(i, false);
        }
        d.setCheck1Visible(false);
        d.setFrame1Visible(false);
        d.setCmdVisible(3, false);
        d.setHeightTwips(2200);
    } else if (modus == MahnModus::Mahnungen || modus == MahnModus::Seriendruck) {
        d.setCaption(QStringLiteral("Mahnungen drucken"));
        d.setChkCaption(QStringLiteral("Automatische &Erhöhung der Mahnstufe"));
        for (int i = 2; i <= 6; ++i) {
            d.setL1Visible(i, true);
            d.setSEVisible(i, true);
        }
        // Must follow the loop, which would show number 4 again.
        d.setL1Visible(4, false);
        d.setSEVisible(4, false);
        d.setCheck1Visible(true);
        d.setHeightTwips(6200);
        if (modus == MahnModus::Seriendruck) {
            d.setCaption(QStringLiteral("Seriendruck der Mahnungen"));
            d.setCmdVisible(3, false);
            d.setCmdEnabled(0, true);
            d.setCmdEnabled(1, false);
        }
    }
}

double Zahl(QString text) { return BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble(); }

}  // namespace MahnDialogDetail

bool MahnDialog(qint16 modus, const QString& auswahlText, MahnAuswahl& auswahl) {
    namespace D = MahnDialogDetail;
    std::unique_ptr<QObject> fenster =
        zk::DialogRegistry::current().create(QStringLiteral("Zk4MahnDruckFrm"));
    // A null window and one lacking the interface both give null here, so one test covers both.
    auto* d = dynamic_cast<zk::MahnDruckDialog*>(fenster.get());
    if (!d) {
        auswahl.ausgabe = 0;
        return false;
    }
    D::Einrichten(*d, modus);
    d->setL1Caption(1, auswahlText);
    d->setSEText(5, QStringLiteral("Mahnung"));
    // A rate of 0 leaves box and field as the window made them.
    if (auswahl.zinssatz > 0) {
        d->setCheck1Checked(true);
        d->setSEValue(6, auswahl.zinssatz);
    }
    zk::Interaction::current().runWindow(*fenster);
    const qint16 knopf = d->GetButton();
    if (knopf == 0) {
        auswahl.ausgabe = 0;
        return false;
    }
    auswahl.automatik = d->chkChecked() ? -1 : 0;
    auswahl.textbaustein1 = d->seText(2);
    auswahl.textbaustein2 = d->seText(3);
    auswahl.mahnstufe = qint16(D::Zahl(d->seText(4)));
    auswahl.titel = d->seText(5);
    // Unticking the box or blanking the field gives 0, even when a rate was passed in.
    auswahl.zinssatz = d->check1Checked() && !d->seText(6).trimmed().isEmpty() ? D::Zahl(d->seText(6)) : 0.0;
    // With no option set, waehrung keeps the caller's value.
    for (int i = 0; i <= 2; ++i)
        if (d->option1Value(i)) auswahl.waehrung = qint16(i);
    // Button 1 gives 0, the same value as a cancel, so callers must go by the return value.
    auswahl.ausgabe = knopf == 1 ? 0 : knopf == 2 ? -1 : 3;
    return true;
}

}  // namespace modZk4_01
