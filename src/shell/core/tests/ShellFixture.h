// The fixture of the shell's tests: fresh user and machine hives and a fresh
// user data folder for every test, on top of the common fixture.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"

namespace zk::test {

// Gives a test its own registry hives and data folder by redirecting QSettings and XDG_DATA_HOME
// into the test's folder. The places in force before are remembered in SetUp and put back in
// TearDown, so the order there matters: read first, then redirect. User, Machine and UserText then
// go through the program's own registry functions.
class ShellFixture : public Fixture {
protected:
    void SetUp() override {
        previousUser_ = HiveFolder(QSettings::UserScope);
        previousMachine_ = HiveFolder(QSettings::SystemScope);
        previousData_ = qEnvironmentVariable("XDG_DATA_HOME");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path(QStringLiteral("user")));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, path(QStringLiteral("machine")));
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    }
    void TearDown() override {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, previousUser_);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, previousMachine_);
        qputenv("XDG_DATA_HOME", previousData_.toLocal8Bit());
    }

    static void User(const QString& key, const QString& name, const QVariant& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, name, v);
    }
    static void Machine(const QString& key, const QString& name, const QVariant& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, name, v);
    }
    // A missing value reads as an empty string, so a test that expects isEmpty() cannot tell it
    // from a value stored empty.
    static QString UserText(const QString& key, const QString& name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, name, QString()).toString();
    }

private:
    // QSettings has no getter for the folder given to setPath, so it is worked back from a file
    // name: from <folder>/<organisation>/registry.ini the file and then the organisation folder
    // are taken off.
    static QString HiveFolder(QSettings::Scope scope) {
        const QSettings s(QSettings::IniFormat, scope, QStringLiteral("Velmar"), QStringLiteral("registry"));
        QDir dir = QFileInfo(s.fileName()).dir();
        dir.cdUp();
        return dir.path();
    }
    QString previousUser_, previousMachine_, previousData_;
};

}  // namespace zk::test
