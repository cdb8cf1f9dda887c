// The position editor's calculation commands in the window: F9 (long text,
// quantity and price calculation), the global variables of a quote, the
// blank walk of Ctrl+L, and the removal of a long text (a right click on
// the long-text button, ZeilenEditorRahmen). The logic is PositionenBerechnung's; here the
// windows it opens are reached: the rich-text editor and the auxiliary
// sheet through their dialog wrappers, the quantity calculation and the
// definition of the variables through the dialog registry.
#include <QApplication>
#include <QEvent>
#include <QMetaObject>

#include <functional>

#include "base/platform/Interaction.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenBerechnung.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"

namespace Zk4AnReErfBerechnungDetail {

namespace P = zk::positions;

const QString kMengenFenster = QStringLiteral("Tq4BermGlVarsFrm");
const QString kVariablenFenster = QStringLiteral("GlobVarsDefFrm");

QVariantList TabelleHolen(QObject& w, const char* methode) {
    QVariantList t;
    QMetaObject::invokeMethod(&w, methode, Q_RETURN_ARG(QVariantList, t));
    return t;
}

// The quantity calculation with the quote's variables: its members in the
// order it takes them, shown modally, closed, read back.
void MengeZeigen(P::MengenFenster& f) {
    std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(kMengenFenster);
    if (!w) {
        f.abbruch = true;
        return;
    }
    w->setProperty("SSCol1Width", f.spalte1Breite);
    w->setProperty("SSCol2Width", f.spalte2Breite);
    w->setProperty("SSAnzZeilen", f.zeilen);
    w->setProperty("ShowMgRuRow", f.rundungsZeile);
    w->setProperty("MgRes", f.reserve);
    w->setProperty("Rundung", f.rundung);
    QMetaObject::invokeMethod(w.get(), "setGlobVarsTab", Q_ARG(QVariantList, f.globVars));
    QMetaObject::invokeMethod(w.get(), "setHlfBerTab", Q_ARG(QVariantList, f.tabelle));
    zk::Interaction::current().runWindow(*w);
    QMetaObject::invokeMethod(w.get(), "CloseForm");
    f.reserve = w->property("MgRes").toDouble();
    f.rundung = w->property("Rundung").toInt();
    f.tabelle = TabelleHolen(*w, "HlfBerTab");
    f.abbruch = w->property("Abbruch").toBool();
    f.gesamt = w->property("Gesamt").toDouble();
}

void VariablenZeigen(P::VariablenFenster& f) {
    std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(kVariablenFenster);
    if (!w) {
        f.abbruch = true;
        return;
    }
    w->setProperty("SSCol1Width", f.spalte1Breite);
    w->setProperty("AnzZeilen", f.zeilen);
    QMetaObject::invokeMethod(w.get(), "setGlobVarsTab", Q_ARG(QVariantList, f.tabelle));
    zk::Interaction::current().runWindow(*w);
    QMetaObject::invokeMethod(w.get(), "CloseForm");
    f.abbruch = w->property("Abbruch").toBool();
    if (!f.abbruch) f.tabelle = TabelleHolen(*w, "GlobVarsTab");
}

P::BerechnungsFenster Fenster() {
    P::BerechnungsFenster f;
    f.langtext = [](P::LangtextFenster& w) {
        qint16 ok = 0;
        FreieFormel::RTFTextZeigen(w.titel, w.schrift, w.groesse, w.einzugLinks, w.einzugRechts, w.text, ok);
        return ok != 0;
    };
    f.menge = MengeZeigen;
    f.hilfsblatt = ZeilenEditorRahmen::HilfsblattZeigen;
    f.variablen = VariablenZeigen;
    return f;
}

}  // namespace Zk4AnReErfBerechnungDetail

zk::positions::PositionenBerechnung Zk4AnReErfFrm::Berechnung() {
    return zk::positions::PositionenBerechnung(model_, edit_->editor(), *logik_,
                                               Zk4AnReErfBerechnungDetail::Fenster());
}

void Zk4AnReErfFrm::Berechnen() {
    if (logik_->nurLesen()) return;
    Berechnung().f9();
}

void Zk4AnReErfFrm::GlobaleVariablenDefinieren() {
    if (logik_->nurLesen()) return;
    // Cancelled: nothing changed.
    static_cast<void>(Berechnung().globaleVariablenDefinieren());
}

void Zk4AnReErfFrm::LeerstelleSuchen() {
    if (logik_->nurLesen()) return;
    Berechnung().leerstelleSuchen();
    SummeZeigen();
    FreigabeSetzen();
    MarkenZeigen();
}

void Zk4AnReErfFrm::LangtextEntfernen() {
    if (logik_->nurLesen() || !Berechnung().langtextEntfernen()) return;
    MarkenZeigen();
    QApplication::beep();
}
