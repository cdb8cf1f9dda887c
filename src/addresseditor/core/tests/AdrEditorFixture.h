// The address folder of the address editor's tests: a country table, a
// branch directory and addresses with all their related data, built by the
// test in its own folder.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Progress.h"
#include "testsupport/Fixture.h"

namespace AdrEditorTest {

// The status-bar calls of the code under test.
class StatusBar : public zk::Progress {
public:
    void StatusBar_Handler(int aktion, int, int, const QString& kommentar) override {
        if (aktion == zk::StatusAction::Comment) kommentar_ = kommentar;
        if (aktion == zk::StatusAction::ClearComment) kommentar_.clear();
    }
    QString kommentar_;
};

class Fixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("TST");
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            "Code;Austria;ISO 3166 ALPHA-3\nAT;\xd6sterreich;AUT\nDE;Deutschland;DEU\n");
    }
    zk::ProcessWide<zk::Progress>::Scope<StatusBar> status_;
    QString kommentar() { return status_->kommentar_; }

    QByteArray adr() const { return zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))); }
    QByteArray adf() const { return zk::test::ReadFile(path(QStringLiteral("STAMM___.ADF"))); }
};

// Creates `match` in the open store (current record afterwards); its number.
inline qint32 Neu(ADRV3Cls& s, const QString& match) {
    QString m = match;
    qint32 n = s.NewADR(m);
    EXPECT_GT(n, 0);
    s.GetADR(n);
    return n;
}

// Loads `match` into the current record.
inline bool Laden(ADRV3Cls& s, const QString& match) {
    QString m = match;
    qint32 n = s.SucheADR(m);
    if (n == 0) return false;
    s.GetADR(n);
    return true;
}

// The lock field of `match` as the file holds it.
inline QString SperreAufDisk(const QString& match) {
    ADRV3Cls s;
    if (!s.OpenADR(102)) return QStringLiteral("?");
    QString m = match;
    GLTyp::ADRSatz satz;
    const qint32 n = s.SucheADR(m);
    const bool ok = n > 0 && s.ReadRecord(n, satz);
    s.CloseADR();
    return ok ? satz.LockFlg.trimmed() : QStringLiteral("?");
}

// Sets the lock field of `match` in the file to `code`, as another user's program does.
inline void FremdSperren(const QString& match, const QString& code) {
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(100));
    QString m = match;
    qint32 n = s.SucheADR(m);
    s.GetADR(n);
    QString c = code;
    EXPECT_TRUE(s.LockADR(n, c));
    s.CloseADR();
}

}  // namespace AdrEditorTest
