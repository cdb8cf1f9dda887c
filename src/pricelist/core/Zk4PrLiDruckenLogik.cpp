/*
 * Keeps the state of ten print options as a pair of flags each, enabled and on, and stores the
 * choice in the registry. Value changes go through setzen(), which runs optionRegel() only on a
 * real change; user clicks and restored values first pass optionSetzen(), which turns disabled
 * options away. Choosing a layout resets the options before its defaults are set, so a layout must
 * be chosen before single options are applied.
 */
#include "pricelist/core/Zk4PrLiDruckenLogik.h"

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"

namespace Zk4PrLiDruckenLogikDetail {

// The position here is the option index used throughout, and also the position of its digit in the
// stored option string; reordering would give saved choices another meaning.
const char* const kOptionsTexte[Zk4PrLiDruckenLogik::kOptionen] = {
    "&Langtexte drucken",
    "&Interne Anmerkungen drucken",
    "&Seitenumbruch vor Gruppenüberschriften",
    "&Rabatt",
    "&Warengruppen- und Kostenartennummer",
    "Listenpreis u. Rabatt drucken",
    "Einkaufspreis drucken",
    "Hilfsberechnung für Lohn drucken",
    "Hilfsberechnung für Sonstiges drucken",
    "Listenpreis Lieferant drucken",
};

const QString kWertLayout = QStringLiteral("PreislisteDruckLayout");
const QString kWertOptionen = QStringLiteral("PreislisteDruckOptionen");

}  // namespace Zk4PrLiDruckenLogikDetail

// The plain caption is only a start value: layoutWaehlen(0) switches option 3 on, and the rule
// replaces it with the net price caption.
Zk4PrLiDruckenLogik::Zk4PrLiDruckenLogik() : rabattText_(OptionsText(3)) { layoutWaehlen(0); }

QStringList Zk4PrLiDruckenLogik::Layouts() {
    return {QStringLiteral("Layout 1: Alle Preisinformationen"),
            QStringLiteral("Layout 2: Nettopreise / Listenpreise"),
            QStringLiteral("Layout 3: Verkaufspreisliste")};
}

QString Zk4PrLiDruckenLogik::OptionsText(int index) {
    if (index < 0 || index >= kOptionen) return {};
    return QString::fromUtf8(Zk4PrLiDruckenLogikDetail::kOptionsTexte[index]);
}

// An index outside the list is clamped: -1 gives the first layout, 5 the third. layout_ is set
// before the options because optionRegel() looks at it while they are reset.
void Zk4PrLiDruckenLogik::layoutWaehlen(int index) {
    layout_ = qBound(0, index, 2);
    for (int i = 0; i < kOptionen; ++i) {
        optionen_[i].aktiv = true;
        setzen(i, false);
    }
    switch (layout_) {
        case 0:
            setzen(3, true);
            setzen(4, true);
            setzen(6, true);
            optionen_[5].aktiv = false;
            break;
        case 1:
            for (Option& o : optionen_) o.aktiv = false;
            optionen_[2].aktiv = true;
            optionen_[3].aktiv = true;
            setzen(3, true);
            break;
        default:
            for (Option& o : optionen_) o.aktiv = false;
            optionen_[2].aktiv = true;
            optionen_[5].aktiv = true;
            setzen(5, true);
            break;
    }
}

// Stored values are taken only if the layout is a number from 0 to 2 and the option text has
// exactly ten characters; otherwise the present state stays.
void Zk4PrLiDruckenLogik::gespeicherteLaden() {
    namespace D = Zk4PrLiDruckenLogikDetail;
    const QString schluessel = zk::programIdentity().gProgramKey;
    const QString layout =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, schluessel, D::kWertLayout).toString();
    const QString optionen =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, schluessel, D::kWertOptionen).toString();
    bool ok = false;
    const int index = layout.toInt(&ok);
    if (!ok || index < 0 || index > 2 || optionen.size() != kOptionen) return;
    layoutWaehlen(index);
    // Ascending order lets option 3 decide about option 6 first: with "0" at 3 and "1" at 6 in the
    // first layout, the rule disables 6 and its "1" is ignored.
    for (int i = 0; i < kOptionen; ++i) optionSetzen(i, optionen.at(i) == u'1');
}

void Zk4PrLiDruckenLogik::speichern() const {
    namespace D = Zk4PrLiDruckenLogikDetail;
    const QString schluessel = zk::programIdentity().gProgramKey;
    QString optionen;
    for (const Option& o : optionen_) optionen += o.an ? u'1' : u'0';
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, schluessel, D::kWertLayout,
                             QString::number(layout_));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, schluessel, D::kWertOptionen, optionen);
}

void Zk4PrLiDruckenLogik::optionSetzen(int index, bool an) {
    if (index < 0 || index >= kOptionen || !optionen_[index].aktiv) return;
    setzen(index, an);
}

std::array<bool, Zk4PrLiDruckenLogik::kOptionen> Zk4PrLiDruckenLogik::werte() const {
    std::array<bool, kOptionen> w{};
    for (int i = 0; i < kOptionen; ++i) w[i] = optionen_[i].an;
    return w;
}

// Does not look at the enabled flag, so layout defaults and the rule can also change a disabled
// option.
void Zk4PrLiDruckenLogik::setzen(int index, bool an) {
    if (optionen_[index].an == an) return;  // a check box clicks only when its value changes
    optionen_[index].an = an;
    optionRegel(index);
}

// Outside the first layout the caption and option 6 are left alone. The nested setzen(6, false)
// calls this again with index 6, which returns at once.
void Zk4PrLiDruckenLogik::optionRegel(int index) {
    if (layout_ != 0 || index != 3) return;
    if (optionen_[3].an) {
        rabattText_ = QStringLiteral("&Rabatt (Nettopreis)");
        optionen_[6].aktiv = true;
    } else {
        rabattText_ = QStringLiteral("&Rabatt (Listenpreis)");
        optionen_[6].aktiv = false;
        setzen(6, false);
    }
}
