#include "positions/ui/ZeilenEditorOeffnen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/hooks/MainWindowService.h"

namespace ZeilenEditorOeffnen {

Maximiert::Maximiert(QWidget& frm, QWidget* zurueck) {
    if (zurueck) zurueck->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche()) {
        rahmen_ = flaeche->addSubWindow(&frm);
        rahmen_->setAttribute(Qt::WA_DeleteOnClose);
    }
}

void Maximiert::geladen(QWidget& frm, QWidget*, bool ok) {
    QApplication::restoreOverrideCursor();
    QWidget& fenster = rahmen_ ? static_cast<QWidget&>(*rahmen_) : frm;
    if (ok)
        fenster.showMaximized();
    else
        fenster.deleteLater();
}

}  // namespace ZeilenEditorOeffnen
