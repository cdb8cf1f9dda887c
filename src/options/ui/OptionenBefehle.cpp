/*
 * Connects the options dialog to the shell's command table and can also build it loaded but
 * unshown. Anmelden stores a command that runs Optionen5Frm::Anzeigen, while Fenster constructs
 * the dialog itself and ties the font source to it.
 */
#include "options/ui/OptionenBefehle.h"

#include "options/ui/Optionen5Frm.h"
#include "options/ui/QtOptionenSchriften.h"
#include "shell/hooks/ShellCommands.h"

namespace OptionenBefehleDetail {

// The font source of a dialog, as long as the dialog lives.
class Schriften : public QObject {
public:
    zk::QtOptionenSchriften schriften;
};

}  // namespace OptionenBefehleDetail

namespace OptionenBefehle {

void Anmelden(const OptionenHauptfenster& haupt) {
    zk::ShellCommands& befehle = zk::ShellCommands::current();
    // The lambda copies haupt, so the caller's object may go out of scope after the registration.
    befehle.add(QStringLiteral("Optionen5Frm"), [haupt](int) { Optionen5Frm::Anzeigen(haupt); });
}

std::unique_ptr<QObject> Fenster(const OptionenHauptfenster& haupt) {
    auto* quelle = new OptionenBefehleDetail::Schriften;
    auto frm = std::make_unique<Optionen5Frm>(quelle->schriften, haupt);
    // The dialog's logic is built on these fonts. As a child object the source is deleted in the
    // QObject destructor, after the dialog's own members are gone.
    quelle->setParent(frm.get());
    frm->Form_Load();
    return frm;
}

}  // namespace OptionenBefehle
