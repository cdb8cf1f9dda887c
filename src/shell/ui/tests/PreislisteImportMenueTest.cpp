// Datenaustausch entries 6, 7 and 8 as a user reaches them in the running
// program: each opens its import window modally; entry 8 with a cooperative
// file and an existing target through the scripted chooser, the description
// question answered, leaves the target as the import itself makes it.
// Bearbeiten item 14 in the maker-internal mode opens the category window.
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Registry.h"
#include "pricelist/core/tests/ImportTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/PreislisteImporte.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"

namespace PreislisteImportMenueTestDetail {

// The tests start the main window through hauptfenster(), trigger a menu entry and let a handler
// registered beforehand stand in for the user in the window that opens. The handler runs inside
// trigger(), so its results can be checked on the next line. The cooperative import is judged by
// comparison: one list is filled through the window, a twin through the import logic directly, and
// both must end up with the same bytes.
class PreislisteImportMenue : public zk::test::MainWindowFixture {
protected:
    // Sends aboutToShow for "menDA" only; a test that uses another menu has to send that menu's
    // signal itself. Form_Load() is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::unique_ptr<MDIMain> hauptfenster() {
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        w->show();
        emit w->menuOf(QStringLiteral("menDA"))->aboutToShow();
        return w;
    }
    zk::ShellCommandsScope commands_;
};

TEST_F(PreislisteImportMenue, EntriesSixToEightOpenTheirImportWindows) {
    auto w = hauptfenster();
    const struct {
        int eintrag;
        const char* klasse;
    } faelle[] = {{6, "frmZk4MatTq4Imp"}, {7, "LVtoZk4PrLiFrm"}, {8, "frmZk4BGImp"}};
    for (const auto& f : faelle) {
        QAction* eintrag = w->entry(QStringLiteral("menDA"), f.eintrag);
        ASSERT_NE(eintrag, nullptr);
        EXPECT_TRUE(eintrag->isEnabled()) << f.klasse;
        // Set only inside the handler, so it stays false if no window comes up as well as if the
        // window is not a PreislisteImportFenster.
        bool offen = false;
        ui().expectWindow(QString::fromLatin1(f.klasse), [&offen](QObject& o) {
            offen = qobject_cast<PreislisteImportFenster*>(&o) != nullptr;
            return 0;
        });
        eintrag->trigger();
        EXPECT_TRUE(offen) << f.klasse;
    }
}

TEST_F(PreislisteImportMenue, TheCooperativeImportFillsAnExistingList) {
    const QString quelle = path(QStringLiteral("PREISE.DAT"));
    // A header line starting with 0, then one article line of fixed columns: 1 + 8 + 60 + 2 + 10 +
    // 46 + 10 = 137 characters before the line end. The padding keeps each field in its column.
    zk::test::WriteFile(
        quelle, "0ARGE 2.00 Baugenossenschaft Muster  Zk2       \r\n1" + QByteArray("1000").leftJustified(8) +
                    QByteArray("Stahlrohr").leftJustified(60) + "ST" + QByteArray("990").rightJustified(10) +
                    QByteArray(46, ' ') + "01.02.2026\r\n");
    const QString a = path(QStringLiteral("A")), b = path(QStringLiteral("B"));
    PlTest::StandardListe(a);
    PlTest::StandardListe(b);
    // Without this earlier state, two imports that both did nothing would also pass the comparison
    // of a and b.
    const QByteArray vorher = ImportTest::Paar(a);
    auto w = hauptfenster();
    ui().expectWindow(QStringLiteral("frmZk4BGImp"), [&](QObject& o) {
        auto& f = static_cast<frmZk4BGImp&>(o);
        // Each file answer is queued just before the click that asks for it: first the source,
        // then the target list.
        ui().expectFile(quelle);
        f.CSCmd[0]->click();
        ui().expectFile(a + QStringLiteral(".ZMP"));
        f.CSCmd[1]->click();
        f.Opt[0]->setChecked(true);
        // Both messages are queued before the start button is clicked, as the import asks and
        // reports within that click. One changed and none new means that article 1000 is already
        // in the list.
        ui().expectMessage(QStringLiteral("Bezeichnung vom Datenträger übernehmen ?"), zk::MsgAnswer::vbNo);
        ui().expectMessage(QStringLiteral("0 Datensätze neu übernommen, 1 geändert, 0 übersprungen."));
        f.Cmd[0]->click();
        return f.result();
    });
    w->entry(QStringLiteral("menDA"), 8)->trigger();

    Zk4BGImpLogik l;
    // Answers the description question with no, matching vbNo in the window; a different answer
    // could make the two lists differ.
    l.bezeichnungUebernehmen = [](const QString&, const QString&) { return false; };
    ASSERT_TRUE(l.einlesen({quelle, b + QStringLiteral(".ZMP"), false}).ok);
    EXPECT_EQ(ImportTest::Paar(a), ImportTest::Paar(b));
    EXPECT_NE(ImportTest::Paar(a), vorher);
}

TEST_F(PreislisteImportMenue, BearbeitenItemFourteenOpensTheCategoriesInTheInternalMode) {
    PlTest::StandardListe(path(QStringLiteral("Liste")));
    User(zk::programIdentity().gProgramKey, QStringLiteral("ZkPrLi"), path(QStringLiteral("Liste")));
    zk::programModes().gInternModus = true;
    auto w = hauptfenster();
    // Written after the main window has loaded but before "menBA" is told it is about to show, the
    // point after which the entry's state is checked.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    emit w->menuOf(QStringLiteral("menBA"))->aboutToShow();
    QAction* eintrag = w->entry(QStringLiteral("menBA"), 14);
    // The entry has to be both shown and enabled.
    ASSERT_TRUE(eintrag->isVisible() && eintrag->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4KatBearbFrm"), [](QObject&) { return 0; });
    eintrag->trigger();
}

}  // namespace PreislisteImportMenueTestDetail
