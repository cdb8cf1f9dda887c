#include "formulas/ui/FormelnAnmelden.h"

#include <QApplication>
#include <QPointer>

#include "base/platform/Interaction.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/ui/FormelShowFrm.h"
#include "formulas/ui/GlobVarsDefFrm.h"
#include "formulas/ui/Tq4BerFrm.h"
#include "formulas/ui/Tq4BermGlVarsFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

namespace FormelnAnmeldenDetail {

// Undoes the service's hooks when the main window goes.
class Hooks : public zk::ShellHooks::Installed {
public:
    Hooks() {
        auto& z = FreieFormel::FormelZustand::current();
        z.fokusMerken = [] {
            QPointer<QWidget> fokus = QApplication::focusWidget();
            return std::function<void()>([fokus] {
                if (fokus) fokus->setFocus();
            });
        };
        z.variablenDialog = [] {
            std::unique_ptr<QObject> w =
                zk::DialogRegistry::current().create(QStringLiteral("FormelShowFrm"));
            if (w) zk::Interaction::current().runWindow(*w);
        };
    }
    ~Hooks() override {
        auto& z = FreieFormel::FormelZustand::current();
        z.fokusMerken = nullptr;
        z.variablenDialog = nullptr;
    }
};

}  // namespace FormelnAnmeldenDetail

void FormelnAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Tq4BerFrm"), [] { return std::make_unique<Tq4BerFrm>(); });
    shell.dialogs().add(QStringLiteral("Tq4BermGlVarsFrm"),
                        [] { return std::make_unique<Tq4BermGlVarsFrm>(); });
    shell.dialogs().add(QStringLiteral("GlobVarsDefFrm"), [] { return std::make_unique<GlobVarsDefFrm>(); });
    shell.dialogs().add(QStringLiteral("FormelShowFrm"), [] { return std::make_unique<FormelShowFrm>(); });
    shell.keep(std::make_unique<FormelnAnmeldenDetail::Hooks>());
}
