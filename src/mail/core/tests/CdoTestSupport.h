// What the calendar-and-contacts tests share: the contacts root and the
// items folder inside the test's folder, the desktop's programs recorded,
// and the session logged off at the end.
#pragma once

#include <QDir>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "mail/core/CdoSitzung.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "testsupport/Fixture.h"

namespace zk::mail::test {

class CdoFixture : public zk::test::Fixture {
protected:
    CdoFixture() {
        const QString key = zk::programIdentity().gCommonKey;
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QString::fromLatin1(kKontakteOrdnerWert),
                                 root());
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QString::fromLatin1(kKalenderOrdnerWert),
                                 items());
    }
    ~CdoFixture() override { BIB_CDO::CDO_LogOff(); }
    QString root() const { return folder() + QStringLiteral("/Kontakte/"); }
    QString items() const { return folder() + QStringLiteral("/Kalender/"); }
    // The calendar files handed to the desktop.
    QStringList handedOver() {
        QStringList out;
        for (const QUrl& u : programs_->opened) out << u.toLocalFile();
        return out;
    }
    zk::test::RecordingProgramsScope programs_;
    zk::mail::CdoSessionSlot::Scope<> session_;
};

}  // namespace zk::mail::test
