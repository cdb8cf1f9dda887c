#include "pricelist/ui/PreislisteBefehle.h"

#include <QApplication>
#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/PriceListMenu.h"
#include "pricelist/ui/ListenDialoge.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "ui/widgets/MainWindowAccess.h"

namespace PreislisteBefehleDetail {

QString OhneEndung(const QString& pfad) {
    return BIBModul01::OhneEndung(pfad, {QStringLiteral(".ZMP"), QStringLiteral(".ZMF")});
}

}  // namespace PreislisteBefehleDetail

namespace modZk4_01 {

void ArtikelSuchen(int startTab, const QString& preisliste, const QString& artNr, bool& ok, qint32& satzNr) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Zk4PrLiSucheFrm frm(zk::HauptfensterWidget());
    frm.pAktivTab = startTab;
    frm.pSuchPrLi = preisliste;
    frm.pSuchArtNr = artNr;
    QApplication::restoreOverrideCursor();
    ok = false;
    if (!frm.Form_Open()) return;
    ok = frm.pOk();
    if (ok) satzNr = frm.pGewSaNr();
}

QString PreislisteAuswaehlen(const QString& titel) { return PriceListMenu::Waehlen(titel); }

void PreislisteAnlegen() {
    namespace D = PreislisteBefehleDetail;
    namespace P = zk::pricelist;
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Save;
    frage.title = QStringLiteral("Preisliste anlegen");
    const QString aktuell = zk::currentProject().gPreisliste;
    frage.folder = aktuell.isEmpty() ? zk::folderSettings().glPrjPf : QFileInfo(aktuell).path();
    frage.filter = zk::Txt(93020) + QStringLiteral(" (*.ZMP *.zmp)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return;
    const QString prefix = D::OhneEndung(*datei);
    QString zmp = prefix + QStringLiteral(".ZMP");
    // An existing list is never overwritten (whatever case its extension has).
    if (QFileInfo::exists(*datei) || QFileInfo::exists(zmp) ||
        QFileInfo::exists(prefix + QStringLiteral(".zmp")))
        return;
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(zmp, 101, kanal, last, warOffen);
    if (kanal < 1) return;
    const bool geschrieben = BIBModul01::DB_WriteByte(kanal, 1, P::kZmpSatzLaenge, P::kPosWaehrNr, 2,
                                                      QVariant::fromValue(qint16(4)));
    BIBModul01::DB_Close(kanal, warOffen);
    if (!geschrieben) return;
    zk::currentProject().gPreisliste = prefix;
    Zk4PrLiWaehFrm(zk::HauptfensterWidget()).Form_Open();
}

}  // namespace modZk4_01
