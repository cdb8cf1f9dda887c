// The frame every header window stands on, over a small window of its own:
// the keys its filter hands on (the window's, then its texts', then its
// lists' arrow keys), the toolbar's dispatch with its searches and
// positions, and the close course (once only, refused where the window says
// so, unloaded only when loaded).
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <span>

#include "documents/ui/KopfFensterRahmen.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KopfFensterRahmenTestDetail {

// A header window with a box, a list and a text; it records what reaches it.
class ProbeKopf : public KopfFensterRahmen {
public:
    ProbeKopf() {
        setObjectName(QStringLiteral("ProbeKopf"));
        auto* l = new QVBoxLayout(this);
        box = new zk::MaskedLineEdit(this);
        liste = new QComboBox(this);
        liste->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        nach = new zk::MaskedLineEdit(this);
        text[0] = new zk::richtext::RichTextControl(this);
        for (QWidget* w : std::initializer_list<QWidget*>{box, liste, nach, text[0]}) l->addWidget(w);
        PfeilListen_ = {liste};
        boxen = {box, nach};
        felder_.anlegen(boxen);
        texte_.aufnehmen(0, *text[0]);
        menu = menueLeisteAnlegen();
        // One search, whatever has the focus: it records its key's menu item (0 F2, 1 F3).
        suchen_.anlegen([](int, int, bool) { return 1; });
        suchen_.suche(1, [this](KopfSuchen::Taste taste, int, int) {
            menue.push_back(taste == KopfSuchen::Taste::F2 ? 0 : 1);
        });
        menuesAnlegen(QStringLiteral("menBA"),
                      {.erfassen = QStringLiteral("&Erfassen"),
                       .eigene = {{.id = kEigen, .knopf = "ID_EIGEN", .tun = [this] { ++eigene; }}}});
        ereignisseAbfangen();
        FormGeladen_ = true;
    }

    static constexpr zk::BefehlsId kEigen{"Eigen"};
    void Form_Activate() override {}
    void positionen() override { menue.push_back(3); }
    void adressverwaltung() override { ++adressen; }
    void rechtschreibungWerkzeug() override { ++rechtschreibung; }
    void entladen() override { ++entladungen; }
    bool schliessenAufhalten() override { return aufhalten; }

    bool fensterTaste(QKeyEvent& k) override {
        if (k.key() != Qt::Key_F5) return false;
        ++f5;
        return true;
    }
    bool textTaste(int k, QKeyEvent& taste) override {
        textTasten.push_back({k, taste.key()});
        return taste.key() == Qt::Key_F6;
    }

    zk::MaskedLineEdit* box = nullptr;
    QComboBox* liste = nullptr;
    zk::MaskedLineEdit* nach = nullptr;
    std::array<zk::MaskedLineEdit*, 2> boxen{};
    std::array<zk::richtext::RichTextControl*, 1> text{};
    std::vector<int> menue;
    std::vector<std::pair<int, int>> textTasten;
    int adressen = 0, rechtschreibung = 0, entladungen = 0, f5 = 0, eigene = 0;
    bool aufhalten = false;
    void pfeilOhneUmschaltung() { PfeilOhneUmschaltung_ = true; }
};

class KopfFensterRahmenTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        kopf.show();
        kopf.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&kopf));
    }
    ProbeKopf kopf;
};

TEST_F(KopfFensterRahmenTest, TheWindowsKeysComeFirstThenTheTextsThenTheListsArrows) {
    // The window's own key, wherever the focus is.
    QTest::keyClick(kopf.text[0], Qt::Key_F5);
    EXPECT_EQ(kopf.f5, 1);
    EXPECT_TRUE(kopf.textTasten.empty());
    // A text's key reaches the window with the text's index; what it takes stays out of the text.
    kopf.text[0]->setFocus();
    QTest::keyClick(kopf.text[0], Qt::Key_F6);
    QTest::keyClicks(kopf.text[0], QStringLiteral("a"));
    ASSERT_EQ(kopf.textTasten.size(), 2u);
    EXPECT_EQ(kopf.textTasten[0], std::make_pair(0, int(Qt::Key_F6)));
    EXPECT_EQ(kopf.textTasten[1], std::make_pair(0, int(Qt::Key_A)));
    EXPECT_TRUE(kopf.text[0]->toPlainText().startsWith(u'a'));
    // Down in a closed list moves on to the next control and keeps the entry; a box's key is no text's.
    kopf.liste->setFocus();
    QTest::keyClick(kopf.liste, Qt::Key_Down);
    EXPECT_EQ(kopf.liste->currentIndex(), 0);
    // (the Tab it stands for is posted)
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == kopf.nach; }));
    QTest::keyClick(kopf.nach, Qt::Key_X);
    EXPECT_EQ(kopf.textTasten.size(), 2u);
    EXPECT_EQ(kopf.nach->text(), QStringLiteral("x"));
}

TEST_F(KopfFensterRahmenTest, AListThatStepsOnlyWithoutAModifierLeavesAShiftedArrowToItself) {
    kopf.pfeilOhneUmschaltung();
    kopf.liste->setFocus();
    QTest::keyClick(kopf.liste, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(kopf.liste->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), kopf.liste);
    // Without a modifier the arrow still moves on to the next control.
    QTest::keyClick(kopf.liste, Qt::Key_Up);
    EXPECT_EQ(kopf.liste->currentIndex(), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == kopf.box; }));
}

TEST_F(KopfFensterRahmenTest, TheToolbarsKeysRunTheWindowsCommands) {
    for (const char* key : {"ID_F2", "ID_F3", "ID_F9", "ID_ADR", "ID_RPR", "ID_STR", "ID_XYZ", "ID_EIGEN"})
        kopf.werkzeug(QString::fromLatin1(key));
    EXPECT_EQ(kopf.menue, (std::vector<int>{0, 1, 3}));
    // The kind's own command by its key; an unknown key runs nothing.
    EXPECT_EQ(kopf.eigene, 1);
    EXPECT_EQ(kopf.adressen, 1);
    EXPECT_EQ(kopf.rechtschreibung, 1);
    // The control characters of every text switch.
    EXPECT_TRUE(kopf.text[0]->controlChars());
    kopf.werkzeug(QStringLiteral("ID_STR"));
    EXPECT_FALSE(kopf.text[0]->controlChars());
    // A disabled search item searches nothing.
    kopf.menBA[1]->setEnabled(false);
    kopf.werkzeug(QStringLiteral("ID_F3"));
    EXPECT_EQ(kopf.menue.size(), 3u);
}

TEST_F(KopfFensterRahmenTest, ACloseTheWindowRefusesKeepsItOpenAndALoadedWindowUnloadsOnce) {
    kopf.aufhalten = true;
    EXPECT_FALSE(kopf.close());
    EXPECT_TRUE(kopf.isVisible());
    EXPECT_TRUE(kopf.offen());
    EXPECT_EQ(kopf.entladungen, 0);
    kopf.aufhalten = false;
    EXPECT_TRUE(kopf.close());
    EXPECT_FALSE(kopf.offen());
    // Closed once: a second close neither asks nor unloads again.
    kopf.aufhalten = true;
    QCloseEvent zweites;
    QApplication::sendEvent(&kopf, &zweites);
    EXPECT_TRUE(zweites.isAccepted());
    EXPECT_EQ(kopf.entladungen, 1);
}

}  // namespace KopfFensterRahmenTestDetail
