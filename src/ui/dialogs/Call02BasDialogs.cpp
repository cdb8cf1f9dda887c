// The dialog wrappers of Call02Bas for windows of later subsystems.
#include "ui/dialogs/Call02BasDialogs.h"

#include "base/core/ModalParameters.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "ui/dialogs/DialogWindows.h"

namespace Call02Bas {

void TextbausteinSuchen(const QString& tbNr, const QString& filter, qint16& ok, qint32& recNo,
                        qint16 topMost) {
    // Cleared first, so a caller gets "not chosen" and record 0 when no window is registered.
    ok = 0;
    recNo = 0;
    std::unique_ptr<QObject> w = DialogWindows::Oeffnen(QStringLiteral("frmTBSuche"));
    if (!w) return;
    w->setProperty("TopMost", topMost);
    w->setProperty("pTbNr", tbNr);
    w->setProperty("pFilter", filter);
    {
        // The block ends the busy pointer as soon as the window has run, before its answers are
        // read.
        const DialogWindows::BusyPointer busy;
        zk::Interaction::current().runWindow(*w);
    }
    ok = DialogWindows::OkFlag(w->property("pOk"));
    QVariant saNr = w->property("pSaNr").toString();
    recNo = BIBModul01::FeldKompakt(u'L', saNr).toInt();
    // A true pOk is not enough: with pSaNr "0" the caller still gets ok = 0, so an ok of -1 comes
    // with a positive record number.
    if (recNo <= 0) ok = 0;
}

void ExImContrAufrufen(qint16 kind, qint16 direction, qint16 value1, qint16 value2, qint32 value3) {
    // Filled before the window is created, so the values are in place however early it reads them.
    auto& p = zk::modalParameters().gParameter;
    p[1] = kind;
    p[2] = direction;
    p[3] = value1;
    p[4] = value2;
    p[5] = value3;
    if (std::unique_ptr<QObject> w = DialogWindows::Oeffnen(QStringLiteral("ExImContrFrm")))
        zk::Interaction::current().runWindow(*w);
}

}  // namespace Call02Bas
