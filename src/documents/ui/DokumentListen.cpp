#include "documents/ui/DokumentListen.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/ProjektKonvertierung.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "base/platform/Interaction.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ErstesDokument.h"
#include "documents/ui/ListenFenster.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/OffeneFenster.h"

namespace modZk4_01 {

namespace DokumentListenDetail {

// Shows the list of kind `art` (the window of `klasse`) as the one child
// window of its kind: an open one comes to the front.
void KindFensterZeigen(qint16 art, const QString& klasse) {
    QMdiArea* flaeche = zk::KindFensterFlaeche();
    auto* offen = dynamic_cast<QWidget*>(zk::OffeneFenster::current().finden<zk::DokumentListenFenster>(
        [art](const zk::DokumentListenFenster& l) { return l.DokumentArt() == art; }));
    if (QMdiSubWindow* rahmen = offen ? zk::KindFensterRahmen(*offen) : nullptr; rahmen && flaeche) {
        flaeche->setActiveSubWindow(rahmen);
        rahmen->raise();
        return;
    }
    std::unique_ptr<QObject> objekt = zk::DialogRegistry::current().create(klasse);
    auto* fenster = qobject_cast<QWidget*>(objekt.get());
    if (!fenster) return;
    objekt.release();
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    if (!flaeche) {
        fenster->show();
        return;
    }
    QMdiSubWindow* rahmen = flaeche->addSubWindow(fenster);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->show();
}

// The main window takes no input from the start of a conversion to its end
// (and is given back as it was); the questions and messages the conversion
// shows are made while it is locked and so come up enabled above it.
class HauptfensterGesperrt {
public:
    HauptfensterGesperrt()
        : fenster_(zk::HauptfensterWidget()), warAktiv_(fenster_ && fenster_->isEnabled()) {
        if (warAktiv_) fenster_->setEnabled(false);
    }
    ~HauptfensterGesperrt() {
        if (fenster_ && warAktiv_) fenster_->setEnabled(true);
    }
    HauptfensterGesperrt(const HauptfensterGesperrt&) = delete;
    HauptfensterGesperrt& operator=(const HauptfensterGesperrt&) = delete;

private:
    QPointer<QWidget> fenster_;
    bool warAktiv_;
};

bool Konvertieren() {
    const HauptfensterGesperrt gesperrt;
    return zk::ProjektKonvertierung::current()();
}

}  // namespace DokumentListenDetail

qint16 ErstesDokumentAnlegen(qint16 art) {
    return ErstesDokumentAnlegen(art, DokumentListenDetail::Konvertieren, [](const QString& prompt) {
        qint16 ok = 0;
        return FreieFormel::InputBoxZeigen(QString(), prompt, QStringLiteral("0001"), 10, QStringLiteral("M"),
                                           ok);
    });
}

void DokumentListeOeffnen(qint16 art) {
    const DokumentArtInfo* info = DokumentArtVon(art);
    if (!info || ErstesDokumentAnlegen(art) == 0) return;
    const ListenFenster::Sanduhr sanduhr;
    DokumentListenDetail::KindFensterZeigen(art, QString::fromLatin1(info->liste));
}

void AnboteOeffnen() { DokumentListeOeffnen(DokumentArt::Anbot); }
void AuftraegeOeffnen() { DokumentListeOeffnen(DokumentArt::Auftrag); }
void RechnungenOeffnen() { DokumentListeOeffnen(DokumentArt::Rechnung); }
void BestellungenOeffnen() { DokumentListeOeffnen(DokumentArt::Bestellung); }
void LieferscheineOeffnen() { DokumentListeOeffnen(DokumentArt::Lieferschein); }
void TermineOeffnen() { DokumentListeOeffnen(DokumentArt::Termin); }

}  // namespace modZk4_01
