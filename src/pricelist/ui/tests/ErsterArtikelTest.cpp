// The editor command on a list without articles: below 440 bytes it asks
// for the first article number first; a cancelled prompt opens nothing and
// leaves the file closed and as it was.
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/FileClaim.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/PreislisteBearbeiten.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ErsterArtikelTest {

class ErsterArtikel : public PlTest::ListeTest {
protected:
    void SetUp() override { zk::currentProject().gPreisliste = prefix(); }
    QString zmpPfad() const { return prefix() + QStringLiteral(".ZMP"); }
    // The prompt, answered with `nr` (nothing: cancelled).
    void prompt(std::optional<QString> nr) {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [nr](QObject& o) {
            auto& frm = static_cast<Tq4InputBoxFrm&>(o);
            frm.show();
            EXPECT_TRUE(frm.Im->text().isEmpty()) << "no proposal";
            if (!nr) {
                QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
                return 0;
            }
            QTest::keyClicks(frm.Im, *nr);
            QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
            return 1;
        });
    }
    static void schliessen(Zk4PreiseListeFrm* frm) {
        ASSERT_NE(frm, nullptr);
        frm->close();
        QApplication::processEvents();
    }
};

TEST_F(ErsterArtikel, TheFileSizeDecidesWhetherThePromptComes) {
    const QByteArray mitArtikel =
        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("x"))});
    ASSERT_EQ(mitArtikel.size(), 440);
    // 440 bytes: one whole article, the editor opens at once.
    zk::test::WriteFile(zmpPfad(), mitArtikel);
    schliessen(modZk4_01::PreislisteBearbeiten());
    EXPECT_EQ(zmp(), mitArtikel);

    // The header alone, and 439 bytes: the prompt; cancelled, nothing opens.
    for (const QByteArray& kurz : {PlTest::ZmpBytes({}), PlTest::ZmpBytes({}) + QByteArray(219, ' ')}) {
        SCOPED_TRACE(kurz.size());
        zk::test::WriteFile(zmpPfad(), kurz);
        prompt(std::nullopt);
        EXPECT_EQ(modZk4_01::PreislisteBearbeiten(), nullptr);
        EXPECT_EQ(zmp(), kurz);
        EXPECT_FALSE(zk::storage::FileInUse(zmpPfad())) << "the file is closed again";
    }

    // Answered: the article of the key kind, then the editor.
    zk::test::WriteFile(zmpPfad(), PlTest::ZmpBytes({}));
    prompt(QStringLiteral("k-100"));
    schliessen(modZk4_01::PreislisteBearbeiten());
    ASSERT_EQ(zmp().size(), 440);
    EXPECT_EQ(satz(2).ArtNr, QStringLiteral("K-100").leftJustified(14));
    EXPECT_EQ(satz(2).Kenn, QStringLiteral("L"));
}

}  // namespace ErsterArtikelTest
