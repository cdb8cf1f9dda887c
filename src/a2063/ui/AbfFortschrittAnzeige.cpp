// The progress display over the progress window.
#include "a2063/ui/AbfFortschrittAnzeige.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "a2063/ui/AbfFortschrittFrm.h"

namespace zk::a2063 {

AbfFortschrittAnzeige::AbfFortschrittAnzeige() = default;

AbfFortschrittAnzeige::~AbfFortschrittAnzeige() = default;

void AbfFortschrittAnzeige::zeigen(const QString& titel, const QString& text, int wert, int maximum) {
    if (!fenster_) fenster_ = std::make_unique<AbfFortschrittFrm>();
    fenster_->Anzeigen(titel, text, wert, maximum);
    fenster_->show();
    // The run holds the one thread: let the window paint its new state.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AbfFortschrittAnzeige::schliessen() { fenster_.reset(); }

}  // namespace zk::a2063
