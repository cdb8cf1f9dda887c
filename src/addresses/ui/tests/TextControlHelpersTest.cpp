// The rich-text helpers for tab stops and underlining, and the contact-person
// list box of the document headers.
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "addresses/ui/TextControlHelpers.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace TextControlHelpersTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;
using zk::richtext::RichTextControl;

TEST(TextControlHelpers, TabStopsLieBeyondThePageUntilSet) {
    RichTextControl tx;
    tx.setPageWidth(11906);
    AdTx01::TabStoppsInit(tx);
    for (int i = 1; i <= RichTextControl::kTabStops; ++i) {
        tx.setCurrentTab(i);
        EXPECT_EQ(tx.tabPosition(), 12006) << i;
    }
    AdTx01::TabStoppSetzen(tx, 1, 300, RichTextControl::kTabLeft);
    AdTx01::TabStoppSetzen(tx, 2, 1850, RichTextControl::kTabRight);
    tx.setCurrentTab(1);
    EXPECT_EQ(tx.tabPosition(), 1701);
    EXPECT_EQ(tx.tabType(), RichTextControl::kTabLeft);
    tx.setCurrentTab(2);
    EXPECT_NEAR(tx.tabPosition(), 10489.5, 0.5);
    EXPECT_EQ(tx.tabType(), RichTextControl::kTabRight);
}

TEST(TextControlHelpers, MarkingUnderlinesUpToTheClosingTabAndKeepsTheCaret) {
    RichTextControl tx;
    tx.setText(QStringLiteral("Artikel:  Ziegel\tRest der Zeile"));
    tx.setSelStart(25);
    AdTx01::TextMarkieren(tx, 10, 17, RichTextControl::kUnderlineDouble);
    EXPECT_EQ(tx.selStart(), 25);
    EXPECT_EQ(tx.selLength(), 0);
    for (int i = 8; i <= 17; ++i) {
        tx.setSelStart(i);
        tx.setSelLength(1);
        EXPECT_EQ(tx.underline(), i >= 10 && i <= 15) << i;
        if (i == 10) {
            EXPECT_EQ(tx.underlineStyle(), RichTextControl::kUnderlineDouble);
        }
    }
    for (int ende : {11, 10}) {  // nothing between start and end: nothing underlined
        RichTextControl leer;
        leer.setText(QStringLiteral("Artikel:  Ziegel"));
        leer.setSelStart(3);
        AdTx01::TextMarkieren(leer, 10, ende, RichTextControl::kUnderlineSingle);
        EXPECT_EQ(leer.selStart(), 3);
        leer.setSelStart(0);
        leer.setSelLength(-1);
        for (QTextBlock b = leer.document()->firstBlock(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_FALSE(it.fragment().charFormat().fontUnderline());
    }
}

class AnspPers : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        AdrFixture::SetUp();
        auto* l = new QVBoxLayout(&fenster);
        liste = new QListWidget(&fenster);
        feld = new zk::MaskedLineEdit(&fenster);
        l->addWidget(liste);
        l->addWidget(feld);
        liste->addItem(QStringLiteral("alt"));
        liste->hide();
        fenster.show();
    }
    QWidget fenster;
    QListWidget* liste = nullptr;
    zk::MaskedLineEdit* feld = nullptr;
};

TEST_F(AnspPers, ContactPersonsAreOfferedInTheListBox) {
    ADRV3Cls kopf;  // the header window's own store, open all along
    Opened o(kopf);
    Add(kopf, QStringLiteral("BERGER"));
    ASSERT_TRUE(Load(kopf, QStringLiteral("BERGER")));
    kopf.DimAnspPers();
    kopf.apNam1(1, QStringLiteral("Eva"));
    kopf.apNam2(1, QStringLiteral("Berger"));
    kopf.apAnr(2, QStringLiteral("Herr"));
    kopf.apNam1(2, QStringLiteral("Karl"));
    kopf.apNam2(2, QStringLiteral("Bauer"));
    ASSERT_TRUE(kopf.PutAnspPers());
    ASSERT_TRUE(kopf.PutADR());
    Add(kopf, QStringLiteral("OHNE"));

    AdTx01::AnspPersListe(kopf, QStringLiteral("BERGER"), *liste, feld);
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Eva Berger"));
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Herr Karl Bauer"));
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_EQ(fenster.focusWidget(), liste);
    // The caller's store is still open and reads on.
    QString m = QStringLiteral("OHNE");
    EXPECT_GT(kopf.SucheADR(m), 0);

    for (const QString& match : {QStringLiteral("OHNE"), QStringLiteral("FEHLT")}) {
        liste->setFocus();
        AdTx01::AnspPersListe(kopf, match, *liste, feld);
        EXPECT_EQ(liste->count(), 2);  // left as it was
        EXPECT_EQ(fenster.focusWidget(), feld);
    }
}

}  // namespace TextControlHelpersTest
