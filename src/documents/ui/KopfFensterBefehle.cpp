#include "documents/ui/KopfFensterBefehle.h"

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "addresses/ui/AdressFenster.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "documents/core/WaehrungsPruefung.h"
#include "documents/ui/PositionenEditor.h"
#include "grid/ui/ToolbarBuilder.h"
#include "shell/core/DialogRoutines.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KopfFensterBefehle {

bool PositionenDa() { return zk::PositionenEditor::current().da(); }

bool AdressenDa() { return zk::DialogRegistry::current().has(kAdressen); }

void LeisteSetzen(zk::grid::ToolbarUI& leiste, const QString& zustand, bool gesperrt,
                  std::initializer_list<const char*> aus) {
    std::vector<zk::grid::ToolbarZeile> leer;
    BIBModul01::L_ToolbarAufbauen(2, leiste, leer, zustand);
    const auto ab = [&leiste](const char* key) {
        if (auto* item = leiste.itemByKey(QString::fromLatin1(key))) leiste.setEnabled(*item, false);
    };
    if (!PositionenDa()) ab("ID_F9");
    if (!AdressenDa()) ab("ID_ADR");
    if (gesperrt)
        for (const char* key : aus) ab(key);
}

void MenueSetzen(const std::array<QAction*, 4>& menBA, bool nummer, bool text, const QString& nummerText) {
    menBA[0]->setEnabled(nummer);
    menBA[0]->setText(nummerText + QStringLiteral("\tF2"));
    menBA[1]->setEnabled(text);
    menBA[3]->setEnabled(PositionenDa());
}

void PositionenOeffnen(QWidget& fenster, qint16 art, qint32 satzNr, const QString& nummer,
                       const std::function<void()>& erstellt) {
    if (!zk::currentProject().gPreisliste.isEmpty() && !zk::WaehrungsPruefung::current()()) return;
    zk::PositionenEditor& editor = zk::PositionenEditor::current();
    if (!editor.da()) return;
    QWidget* zurueck = zk::KindFensterRahmen(fenster);
    if (!zurueck) zurueck = &fenster;
    if (erstellt) erstellt();
    (void)editor.oeffnen(art, {satzNr, nummer, zurueck});
}

void AdressenOeffnen(std::unique_ptr<QObject>& editor, const QString& startMatch,
                     const std::function<void()>& erstellt) {
    editor = zk::DialogRegistry::current().create(kAdressen);
    if (!editor) return;
    if (erstellt) erstellt();
    editor->setProperty("StartMatch", startMatch);
    QMetaObject::invokeMethod(editor.get(), "Form_Open");
}

bool NachSpeichernWeiter(zk::KopfLogikBasis::Gespeichert g) {
    using G = zk::KopfLogikBasis::Gespeichert;
    return g == G::Ja || g == G::NurLesen;
}

AdressFenster::AdressSuche AdressSucheVon(KopfSuchen::Taste taste) {
    return taste == KopfSuchen::Taste::F3 ? AdressFenster::AdressSuche::NachText
                                          : AdressFenster::AdressSuche::NachNummer;
}

qint32 AdresseSuchen(KopfSuchen::Taste taste, zk::MaskedLineEdit& box, QLabel* bauvorhabenName) {
    const AdressFenster::AdressWahl wahl =
        AdressFenster::AdresseSuchen(AdressSucheVon(taste), zk::QPRTrim(box.boxText()));
    if (!wahl.pOk || wahl.pAdrSaNr <= 0) return 0;
    if (bauvorhabenName) {
        box.setBoxText(zk::QPRTrim(wahl.pAdrMatch));
        bauvorhabenName->setText(zk::QPRTrim(wahl.pAdrName));
    }
    return wahl.pAdrSaNr;
}

}  // namespace KopfFensterBefehle
