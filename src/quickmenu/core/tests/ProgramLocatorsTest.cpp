#include <QDir>

#include "base/platform/Registry.h"
#include "quickmenu/core/ProgramLocators.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"

namespace {

using BIBModul01::HKEY_CURRENT_USER;
using BIBModul01::HKEY_LOCAL_MACHINE;

class ProgramLocators : public zk::test::QuickMenuFixture {
protected:
    const QString siblingKey = QStringLiteral("Software\\Velmar\\Velmar Tavolin\\6.0");
    ~ProgramLocators() override {
        BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, siblingKey, QStringLiteral("glExePf"), QString());
        BIBModul01::Reg_SetValue(
            HKEY_LOCAL_MACHINE,
            ProgramLocatorsDetail::ZeiterfassungSchluessel(ProgramLocatorsDetail::ZeiterfassungDatei(2)),
            QStringLiteral("Path"), QString());
    }
};

TEST_F(ProgramLocators, SiblingProgramFoundOnlyWhileItsFileExists) {
    const QString ordner = path(QStringLiteral("tavolin")) + u'/';
    QDir().mkpath(ordner);
    BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, siblingKey, QStringLiteral("glExePf"), ordner);
    QString pfad = QStringLiteral("vorher");
    EXPECT_FALSE(BIBModul01::ProgrammPfadSuchen(1, pfad));  // key there, file deleted
    EXPECT_EQ(pfad, QStringLiteral("vorher"));
    zk::test::WriteFile(ordner + QStringLiteral("Tq4_7.EXE"), "x");
    EXPECT_TRUE(BIBModul01::ProgrammPfadSuchen(1, pfad));
    EXPECT_EQ(pfad, ordner + QStringLiteral("Tq4_7.EXE"));
    for (qint16 n : {0, 5}) {
        pfad = QStringLiteral("vorher");
        EXPECT_FALSE(BIBModul01::ProgrammPfadSuchen(n, pfad));
        EXPECT_EQ(pfad, QStringLiteral("vorher"));
    }
}

TEST_F(ProgramLocators, TimeRecordingFromConfiguredFolderOrSearchPath) {
    const QString datei = ProgramLocatorsDetail::ZeiterfassungDatei(2);
    const QString ordner = path(QStringLiteral("temlor"));
    QDir().mkpath(ordner);
    zk::test::WriteFile(ordner + u'/' + datei, "x");
    QString pfad;
    EXPECT_FALSE(BIBModul01::ZeiterfassungSuchen(2, pfad));
    // A configured folder without a trailing "/".
    BIBModul01::Reg_SetValue(HKEY_LOCAL_MACHINE, ProgramLocatorsDetail::ZeiterfassungSchluessel(datei),
                             QStringLiteral("Path"), QStringLiteral("  ") + ordner + QStringLiteral(" "));
    EXPECT_TRUE(BIBModul01::ZeiterfassungSuchen(2, pfad));
    EXPECT_EQ(pfad, ordner + u'/' + datei);
    // Found in the executable search path.
    const QString datei1 = ProgramLocatorsDetail::ZeiterfassungDatei(1);
    zk::test::WriteFile(ordner + u'/' + datei1, "x");
    external().inPath.insert(datei1, ordner + u'/' + datei1);
    EXPECT_TRUE(BIBModul01::ZeiterfassungSuchen(1, pfad));
    EXPECT_EQ(pfad, ordner + u'/' + datei1);
    pfad = QStringLiteral("vorher");
    EXPECT_FALSE(BIBModul01::ZeiterfassungSuchen(4, pfad));
    EXPECT_EQ(pfad, QStringLiteral("vorher"));
}

}  // namespace
