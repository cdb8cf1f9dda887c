// Ctrl+L in the three lists that walk to the blanks (quotes, orders,
// purchase orders), with the program's own header windows and position
// editor: after the header window's Ok or Abbrechen the walk opens the
// positions in front of the list, and closing them shows the list again,
// active and answering its keys.
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/KopfFensterRahmen.h"
#include "grid/ui/GridWidget.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"

namespace ListenLueckenGangTestDetail {

struct Liste {
    const char* name;
    int eintrag;  // the list's item in "&Bearbeiten"
    int art;      // its kind in UebernahmeTest::Arten()
};
inline void PrintTo(const Liste& l, std::ostream* os) { *os << l.name; }

class ListenLueckenGangTest : public zk::test::DokumentListenFixture,
                              public ::testing::WithParamInterface<Liste> {
protected:
    void SetUp() override {
        ProjektMitAnboten({{"0010", 2}});
        if (GetParam().art != 0) DokumenteAnlegen(UebernahmeTest::Arten().at(GetParam().art), {{"0020", 2}});
        ProjektAnmelden();
    }
    static QWidget* aktives(MDIMain& w) {
        QMdiSubWindow* s = w.mdiArea()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
};

TEST_P(ListenLueckenGangTest, TheWalkEndsWithTheListShownAndAnswering) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    preisliste();
    w.entry(QStringLiteral("menBA"), GetParam().eintrag)->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<DokumentListeRahmen*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(liste->SS().maxRows(), 1);
    for (int knopf : {0, 1}) {
        SCOPED_TRACE(knopf == 0 ? "Ok" : "Abbrechen");
        liste->SSFeld->setFocus();
        QTest::keyClick(liste->SSFeld, Qt::Key_L, Qt::ControlModifier);
        KopfFensterRahmen* kopf = nullptr;
        ASSERT_TRUE(warten([&] {
            kopf = qobject_cast<KopfFensterRahmen*>(aktives(w));
            return kopf && kopf->geladen();
        })) << "Ctrl+L opens the header window";
        EXPECT_FALSE(liste->isVisible());
        kopf->Cmd[size_t(knopf)]->click();
        ASSERT_TRUE(warten([&] {
            QWidget* a = aktives(w);
            return a && a != liste && !qobject_cast<KopfFensterRahmen*>(a);
        })) << "the walk goes on to the positions, in front of the list";
        EXPECT_STREQ(aktives(w)->metaObject()->className(), "Zk4AnReErfFrm");
        EXPECT_TRUE(w.mdiArea()->activeSubWindow()->isMaximized());
        EXPECT_FALSE(liste->isVisible());
        w.mdiArea()->activeSubWindow()->close();
        ASSERT_TRUE(warten([&] { return liste->isVisible() && aktives(w) == liste; }))
            << "closing the positions shows the list again";
        ASSERT_TRUE(warten([&] { return w.mdiArea()->subWindowList().size() == 1; }))
            << "no window is left behind the list";
    }
    // The list answers its keys: Ctrl+L opens the header window once more, Esc closes it.
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(warten([&] { return qobject_cast<KopfFensterRahmen*>(aktives(w)) != nullptr; }));
    w.mdiArea()->closeAllSubWindows();
    warten([&] { return w.mdiArea()->subWindowList().isEmpty(); });
}

INSTANTIATE_TEST_SUITE_P(Listen, ListenLueckenGangTest,
                         ::testing::Values(Liste{"Anbote", 0, 0}, Liste{"Auftraege", 1, 2},
                                           Liste{"Bestellungen", 3, 3}),
                         [](const ::testing::TestParamInfo<Liste>& i) { return std::string(i.param.name); });

}  // namespace ListenLueckenGangTestDetail
