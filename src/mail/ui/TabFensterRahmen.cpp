/*
 * Makes both buttons as children of the dialog, hands them back through the references and leaves
 * it to the caller to connect them.
 */
#include "mail/ui/TabFensterRahmen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"

namespace zk::mail {

void TabFensterRahmen(QDialog& fenster, QTabWidget* tabs, QPushButton*& ok, QPushButton*& abbrechen,
                      const QString& okName, const QString& abbrechenName) {
    ok = new QPushButton(zk::Txt(820), &fenster);
    abbrechen = new QPushButton(zk::Txt(815), &fenster);
    ok->setObjectName(okName);
    abbrechen->setObjectName(abbrechenName);
    ok->setDefault(true);
    auto* v = new QVBoxLayout(&fenster);
    // Stretch 1 gives the tabs all spare height; the button row keeps its own.
    v->addWidget(tabs, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    v->addLayout(knoepfe);
}

}  // namespace zk::mail
