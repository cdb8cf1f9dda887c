// The text window as the address editor opens it, through
// FreieFormel::TextFensterZeigen: its place, the ways of closing, the limit
// of 35000 characters, the keys, and an address inserted by F2.
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/ModalParameters.h"
#include "grid/ui/GridWidget.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "texts/ui/TextFrm.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/ScreenRoom.h"

namespace TextFrmTestDetail {

// Each test hands zeigen a callback that works the open window, then checks the text and the ok
// value that the caller gets back.
class Textfenster : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        AdrFixture::SetUp();
        registry_->add(QStringLiteral("TextFrm"), [] { return std::make_unique<TextFrm>(); });
    }
    // The place goes in as twips, top before left. `fill` has to close the form itself, because
    // result() is read as soon as it returns.
    std::pair<QString, qint16> zeigen(const QString& text, qint16 top, qint16 left,
                                      const std::function<void(TextFrm&)>& fill) {
        // The handler is registered before the call because the window is opened and worked inside
        // TextFensterZeigen.
        ui().expectWindow(QStringLiteral("TextFrm"), [&fill](QObject& w) {
            auto& frm = static_cast<TextFrm&>(w);
            frm.show();
            fill(frm);
            return frm.result();
        });
        QString t = text;
        // 5 is neither of the values a close can give, -1 or 0, so a call that left ok alone would
        // show.
        qint16 ok = 5;
        FreieFormel::TextFensterZeigen(QStringLiteral("Anmerkung zum Kontakt"), t, top, left, ok);
        return {t, ok};
    }
    zk::DialogRegistryScope registry_;
};

TEST_F(Textfenster, ClosingAndPlace) {
    // Each row pairs a way of closing with a different place. Cancel alone gives 0, the other
    // three count as OK with -1.
    struct Fall {
        const char* name;
        qint16 top, left;
        std::function<void(TextFrm&)> schliessen;
        qint16 ok;
    } const faelle[] = {
        {"OK", 0, 0, [](TextFrm& f) { f.Cmd[0]->click(); }, -1},
        {"Esc", 300, 0, [](TextFrm& f) { QTest::keyClick(f.TXT1, Qt::Key_Escape); }, -1},
        {"close box", 0, 300, [](TextFrm& f) { f.close(); }, -1},
        {"Cancel", 600, 900, [](TextFrm& f) { f.Cmd[1]->click(); }, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto [text, ok] = zeigen(QStringLiteral("Notiz"), f.top, f.left, [&f](TextFrm& frm) {
            EXPECT_EQ(frm.windowTitle(), QStringLiteral("Anmerkung zum Kontakt"));
            EXPECT_EQ(frm.TXT1->text(), QStringLiteral("Notiz"));
            EXPECT_EQ(frm.TXT1->maxLength(), 35000);
            EXPECT_EQ(frm.TXT1->zoom(), 100);
            EXPECT_TRUE(zk::modalParameters().gParameter[1].toString().isEmpty()) << "the list emptied";
            // Only the Cancel row has both values above zero, so it alone fixes a position: left
            // 900 and top 600, turned from twips into pixels. Rows with a zero expect no
            // particular place.
            if (f.top > 0 && f.left > 0) {
                EXPECT_EQ(frm.pos(), QPoint(zk::DialogTwips::Px(f.left), zk::DialogTwips::Px(f.top)));
            }
            // One click on the status bar's button takes the zoom from 100 to 105, which shows
            // that the bar works on this text control.
            frm.TXSB1->Groesser->click();
            EXPECT_EQ(frm.TXT1->zoom(), 105);
            // The caret goes to the end first, since typed keys land at the caret and the expected
            // text is "Notiz neu".
            QTest::keyClick(frm.TXT1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(frm.TXT1, QStringLiteral(" neu"));
            f.schliessen(frm);
            EXPECT_FALSE(frm.isVisible());
        });
        EXPECT_EQ(ok, f.ok);
        // The changed text comes back after Cancel too, so a caller has to look at ok before using
        // it.
        EXPECT_EQ(text, QStringLiteral("Notiz neu"));
    }
}

TEST_F(Textfenster, TheLimitAndTheKeys) {
    // 34998 characters leave room for two. Of the five keys typed, b and c fill the text to 35000
    // and d, e and f are dropped.
    const auto [text, ok] = zeigen(QString(34998, QLatin1Char('a')), 0, 0, [](TextFrm& frm) {
        QTest::keyClick(frm.TXT1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(frm.TXT1, QStringLiteral("bcdef"));
        EXPECT_EQ(frm.TXT1->text().size(), 35000);
        QTest::keyClick(frm.TXT1, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(frm.TXT1->selLength(), 35000);
        // Insert only switches to overwriting here. No key is typed after it, so the selected text
        // is still whole when OK hands it back.
        QTest::keyClick(frm.TXT1, Qt::Key_Insert);
        EXPECT_FALSE(frm.TXT1->insertMode());
        frm.Cmd[0]->click();
    });
    EXPECT_EQ(text, QString(34998, QLatin1Char('a')) + QStringLiteral("bc"));
}

TEST_F(Textfenster, F2InsertsThePickedAddressAtTheCaret) {
    ADRV3Cls store;
    {
        // The block ends the life of `o` before the text window is run, so the search opened by F2
        // starts after this test is done with the store.
        AdrTest::Opened o(store);
        ASSERT_TRUE(o.ok);
        qint32 n = AdrTest::Add(store, QStringLiteral("AICHER"), QStringLiteral("Aicher Bau"),
                                QStringLiteral("Graz"));
        // The new record is read back by its number before the two further fields are set, and
        // PutADR then stores them with it.
        store.GetADR(n);
        store.Anr(QStringLiteral("Firma"));
        store.PLZ(QStringLiteral("8010"));
        ASSERT_TRUE(store.PutADR());
    }
    zeigen(QStringLiteral("An: \r\nDanke"), 0, 0, [this](TextFrm& frm) {
        // "An: " has four characters, so the caret stands just before the line end. The inserted
        // address brings its own closing line end, and the one already there then makes the empty
        // line above "Danke".
        frm.TXT1->setSelStart(4);
        ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
            auto& such = static_cast<ADRSuchen3Frm&>(w);
            such.show();
            QTest::keyClick(such.SS[0], Qt::Key_Return);
            return such.result();
        });
        QTest::keyClick(frm.TXT1, Qt::Key_F2);
        EXPECT_EQ(frm.TXT1->text(), QStringLiteral("An: Firma\r\nAicher Bau\r\n8010 Graz\r\n\r\nDanke"));
        // Each F2 opens one search, so the second one needs a handler of its own, registered
        // before the key is pressed.
        ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
            auto& such = static_cast<ADRSuchen3Frm&>(w);
            such.show();
            QTest::keyClick(such.SS[0], Qt::Key_Escape);
            return such.result();
        });
        QTest::keyClick(frm.TXT1, Qt::Key_F2);
        EXPECT_EQ(frm.TXT1->text(), QStringLiteral("An: Firma\r\nAicher Bau\r\n8010 Graz\r\n\r\nDanke"))
            << "a cancelled search inserts nothing";
        frm.Cmd[0]->click();
    });
}

}  // namespace TextFrmTestDetail
