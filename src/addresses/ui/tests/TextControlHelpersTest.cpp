// The contact-person list box of the document headers.
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "addresses/ui/TextControlHelpers.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace TextControlHelpersTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

// Builds a small window with the list box and the contact-person field, as a caller would have
// them. The window owns both widgets, so the plain pointers need no deleting.
class AnspPers : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        AdrFixture::SetUp();
        auto* l = new QVBoxLayout(&fenster);
        liste = new QListWidget(&fenster);
        feld = new zk::MaskedLineEdit(&fenster);
        l->addWidget(liste);
        l->addWidget(feld);
        // An old entry in a hidden list makes it visible later whether the call cleared, filled
        // and showed the list.
        liste->addItem(QStringLiteral("alt"));
        liste->hide();
        // Child widgets count as visible only while their window is shown, so without this the
        // isVisible check would fail.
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
    // Person 1 has no salutation and person 2 has one, which tests that a missing part leaves no
    // leading blank.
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
    // Two entries and not three: the old one was removed first.
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Eva Berger"));
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Herr Karl Bauer"));
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_EQ(fenster.focusWidget(), liste);
    // The caller's store is still open and reads on.
    QString m = QStringLiteral("OHNE");
    EXPECT_GT(kopf.SucheADR(m), 0);

    // Nothing to choose from: the user is told why.
    const std::pair<QString, QString> faelle[] = {
        {QStringLiteral("OHNE"), QStringLiteral("Für die Adresse ´OHNE´ sind keine Ansprechpersonen")},
        {QStringLiteral("FEHLT"), QStringLiteral("Die Adresse ´FEHLT´ steht nicht im Adressstamm")},
        {QStringLiteral("  "), QStringLiteral("Es ist noch keine Adresse gewählt.")},
    };
    for (const auto& [match, meldung] : faelle) {
        // The list gets the focus before each call, so finding it on the field afterwards proves
        // that the call moved it.
        liste->setFocus();
        ui().expectMessage(meldung);
        AdTx01::AnspPersListe(kopf, match, *liste, feld);
        ui().verifyAllUsed();
        EXPECT_EQ(liste->count(), 2);  // left as it was
        EXPECT_EQ(fenster.focusWidget(), feld);
    }
}

}  // namespace TextControlHelpersTest
