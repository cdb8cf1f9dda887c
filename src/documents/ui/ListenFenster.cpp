/*
 * Opens document windows in place of their list, and supplies the toolbar table and the number
 * input. Both open functions first ask whether the window is there, then hide the list and pass it
 * along, so a missing window leaves the list on screen.
 */
#include "documents/ui/ListenFenster.h"

#include <QApplication>
#include <QWidget>

#include <optional>

#include "documents/ui/PositionenEditor.h"
#include "ui/dialogs/FreieFormelDialogs.h"

namespace ListenFenster {

Sanduhr::Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
// Qt stacks override cursors, so each one set must be taken off exactly once.
Sanduhr::~Sanduhr() { QApplication::restoreOverrideCursor(); }

std::vector<zk::grid::ToolbarZeile> SymbolTabelle(const std::vector<DokumentListeRegeln::Symbol>& symbole) {
    // Entry 0 stays a blank row, so the first symbol lands at index 1: two symbols give three
    // entries.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    for (const DokumentListeRegeln::Symbol& s : symbole) {
        // An empty key marks a separator, which gets a key made from its number: nr 4 becomes
        // SEP4.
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

bool Oeffnen(QWidget& liste, zk::DokumentFenster& fenster, qint32 satzNr, const QString& nummer, bool sanduhr,
             QWidget** offen) {
    // Cleared first, so the caller gets null and not an old pointer when the window is missing.
    if (offen) *offen = nullptr;
    if (!fenster.da()) return false;
    // Declared outside the condition, so a wait cursor set here lasts until the function returns.
    std::optional<Sanduhr> zeiger;
    if (sanduhr) zeiger.emplace();
    liste.hide();
    QWidget* frm = fenster.oeffnen({satzNr, nummer, &liste});
    if (offen) *offen = frm;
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
