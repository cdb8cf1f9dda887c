// Helpers of the options tests: fonts of known widths, own registry keys per
// test, an address file in the test's folder, and a recorder of web pages.
#pragma once

#include <QDir>
#include <QMap>
#include <QUrl>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "options/core/Optionen5Logik.h"
#include "shell/core/ExternalPrograms.h"
#include "testsupport/Fixture.h"

namespace OptionenTest {

// Each font is `faktor` times as wide as "Arial".
class Schriften : public OptionenSchriften {
public:
    QStringList namen{QStringLiteral("Arial")};
    // A family without an entry counts as 1.0, so it is as wide as Arial.
    QMap<QString, double> faktor;
    QStringList installierte() const override { return namen; }
    // Gives widths that can be worked out by hand: 10 per character, a tenth more for bold, times
    // the font's factor. Five bold characters at factor 1.2 give 5 * 10 * 1.1 * 1.2 = 66.
    double breite(const QString& familie, bool fett, const QString& text) const override {
        return text.size() * 10.0 * (fett ? 1.1 : 1.0) * faktor.value(familie, 1.0);
    }
};

// Records the addresses handed to the desktop instead of opening them.
class Seiten : public zk::ExternalPrograms {
public:
    QList<QUrl> geoeffnet;
    // Returning true tells the caller that the page was opened, so it has no reason to try another
    // way.
    bool openUrl(const QUrl& url) override {
        geoeffnet << url;
        return true;
    }
    // Starting a program fails and findProgram finds nothing, so an address can be recorded only
    // through openUrl.
    bool startDetached(const QString&, const QStringList&) override { return false; }
    QString findProgram(const QString&) const override { return {}; }
};

// Gives each test its own settings and address file. The global paths are set first, because the
// address files are created from them at the end of SetUp.
class Fixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        // The running test's name becomes part of all three keys, so values stored by one test are
        // not read by another test with a different name.
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        zk::programIdentity().gCommonKey =
            QStringLiteral("Software\\OptTest\\") + name + QStringLiteral("\\Common");
        zk::programIdentity().gProgramKey =
            QStringLiteral("Software\\OptTest\\") + name + QStringLiteral("\\Program");
        zk::programIdentity().gFormsKey =
            QStringLiteral("Software\\OptTest\\") + name + QStringLiteral("\\Forms");
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/prog/");
        zk::programIdentity().glUsr = QStringLiteral("HM");
        // Tests put language and layout files into this folder, so it is created here while still
        // empty.
        QDir().mkpath(zk::folderSettings().glExePf);
        // Opening once and closing again leaves the files on disk without holding them open for
        // the test.
        ADRV3Cls adr;  // creates the address files
        adr.OpenADR(100);
        adr.CloseADR();
    }
    // Reads a value under the common key as text; pk does the same under the program key. A test
    // that uses the wrong one misses the value.
    QString ck(const char* name) const {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                        QString::fromUtf8(name))
            .toString();
    }
    QString pk(const char* name) const {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        QString::fromUtf8(name))
            .toString();
    }
    void setCk(const char* name, const QString& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 QString::fromUtf8(name), v);
    }
    void setPk(const char* name, const QString& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QString::fromUtf8(name), v);
    }
    // The dialog's opening: pages built, settings read.
    zk::OptionenModell oeffnen(Optionen5Logik& logik) {
        // InitControls has to come first, because DatenLesen selects entries in the lists it
        // fills. Tests concerned only with the lists call InitControls alone.
        zk::OptionenModell m;
        logik.InitControls(m);
        logik.DatenLesen(m);
        return m;
    }
    // Tests set its names and factors before they build an Optionen5Logik from it.
    Schriften schriften;
};

}  // namespace OptionenTest
