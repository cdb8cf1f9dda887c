// A stand-in for the window of kind `Art` (zk::DokumentFensterVon<Art>) in
// place of what the main window installed, while it lives: hold it after
// the main window, so that it goes first.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>

#include "documents/ui/DokumentFenster.h"
#include "ui/widgets/MainWindowAccess.h"

namespace zk::test {

// Each opening runs `oeffnen`; its answer is the window opened.
template <class Art>
class FensterPlatzhalter final : public zk::DokumentFensterVon<Art> {
public:
    using Oeffnen = std::function<QWidget*(const zk::DokumentAufruf& aufruf)>;
    explicit FensterPlatzhalter(Oeffnen oeffnen) : oeffnen_(std::move(oeffnen)), borrow_(*this) {}
    bool da() const override { return true; }
    QWidget* oeffnen(const zk::DokumentAufruf& aufruf) override { return oeffnen_(aufruf); }

private:
    Oeffnen oeffnen_;
    typename zk::DokumentFensterSlot<Art>::Borrow borrow_;
};

// An empty widget named `name` with the properties pCurrSaNr, pNummer and
// pBackForm as `aufruf` gives them; it goes when it closes. Not shown yet.
inline QWidget* PlatzhalterWidget(const QString& name, const zk::DokumentAufruf& aufruf) {
    auto* w = new QWidget;
    w->setObjectName(name);
    w->setProperty("pCurrSaNr", int(aufruf.satzNr));
    w->setProperty("pNummer", aufruf.nummer);
    w->setProperty("pBackForm", QVariant::fromValue<QWidget*>(aufruf.zurueck.data()));
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

// Shows `w` in the main window's area (a window of its own without one);
// its frame goes when it closes.
inline QWidget* PlatzhalterInFlaeche(QWidget* w) {
    if (QMdiArea* flaeche = zk::KindFensterFlaeche()) {
        QMdiSubWindow* rahmen = flaeche->addSubWindow(w);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        rahmen->show();
    } else {
        w->show();
    }
    return w;
}

// PlatzhalterWidget shown in the main window's area.
inline QWidget* PlatzhalterZeigen(const QString& name, const zk::DokumentAufruf& aufruf) {
    return PlatzhalterInFlaeche(PlatzhalterWidget(name, aufruf));
}

}  // namespace zk::test
