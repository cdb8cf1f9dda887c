#include "documents/ui/ListenFenster.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

#include "documents/ui/PositionenEditor.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/MainWindowAccess.h"

namespace ListenFenster {

Sanduhr::Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Sanduhr::~Sanduhr() { QApplication::restoreOverrideCursor(); }

std::vector<zk::grid::ToolbarZeile> SymbolTabelle(const std::vector<DokumentListeRegeln::Symbol>& symbole) {
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    for (const DokumentListeRegeln::Symbol& s : symbole) {
        const bool trenner = *s.key == '\0';
        tabelle.push_back(zk::grid::ToolbarZeileVon(
            s.nr, trenner ? QStringLiteral("SEP%1").arg(s.nr) : QString::fromLatin1(s.key), QString(),
            trenner ? 3 : 0, s.bild, QString::fromUtf8(s.tip), 0));
    }
    return tabelle;
}

zk::NummerAbfrage NummerEingabe() {
    return [](const QString& caption, const QString& prompt, const QString& vorschlag) {
        qint16 ok = 0;
        return FreieFormel::InputBoxZeigen(caption, prompt, vorschlag, 10, QStringLiteral("M"), ok).trimmed();
    };
}

bool Oeffnen(QWidget& liste, const QString& klasse, const char* satzFeld, qint32 satzNr, bool sanduhr,
             QObject** offen, const QString& nummer) {
    if (offen) *offen = nullptr;
    std::unique_ptr<QObject> objekt = zk::DialogRegistry::current().create(klasse);
    if (!objekt) return false;
    objekt->setProperty(satzFeld, satzNr);
    if (!nummer.isEmpty()) objekt->setProperty("pNummer", nummer);
    objekt->setProperty("pBackForm", QVariant::fromValue<QWidget*>(&liste));
    std::optional<Sanduhr> zeiger;
    if (sanduhr) zeiger.emplace();
    const bool oeffner = objekt->metaObject()->indexOfMethod("Form_Open()") >= 0;
    auto* fenster = qobject_cast<QWidget*>(objekt.get());
    if (oeffner) {
        // An opener shows the window itself (and hides the list, when it hides its caller).
        liste.hide();
        QMetaObject::invokeMethod(objekt.get(), "Form_Open", Qt::DirectConnection);
        // The window is open now and goes when it closes.
        if (fenster) {
            objekt.release();
            if (offen) *offen = fenster;
        }
        return true;
    }
    if (!fenster) return false;
    objekt.release();
    liste.hide();
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* flaeche = zk::KindFensterFlaeche()) {
        QMdiSubWindow* rahmen = flaeche->addSubWindow(fenster);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        rahmen->show();
    } else {
        fenster->show();
    }
    if (offen) *offen = fenster;
    return true;
}

bool PositionenOeffnen(QWidget& liste, qint16 art, qint32 satzNr, const QString& nummer) {
    zk::PositionenEditor& editor = zk::PositionenEditor::current();
    if (!editor.da()) return false;
    const Sanduhr zeiger;
    liste.hide();
    (void)editor.oeffnen(art, {satzNr, nummer, &liste});
    return true;
}

}  // namespace ListenFenster
