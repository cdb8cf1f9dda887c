// Every header window builds its input boxes from its kind's field table:
// box i has row i's input code, pattern, most characters and binding, and
// where the row names a place, the box stands there (alone, or in its row
// in the table's order) with its caption.
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>

#include <span>
#include <vector>

#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "base/records/RecordLayout.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBoxen.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KopfFelderTabellenTestDetail {

// The grid of `box`'s frame and the cell of the box or of the row it
// stands in (`reihe`, nullptr for a box alone in its cell), or nullptr.
QGridLayout* GitterVon(QWidget& box, int& zeile, int& spalte, int& breite, QBoxLayout*& reihe) {
    QWidget* rahmen = box.parentWidget();
    for (auto* g : rahmen ? rahmen->findChildren<QGridLayout*>() : QList<QGridLayout*>{}) {
        for (int i = 0; i < g->count(); ++i) {
            QLayoutItem* item = g->itemAt(i);
            auto* r = qobject_cast<QBoxLayout*>(item->layout());
            if (item->widget() != &box && !(r && r->indexOf(&box) >= 0)) continue;
            int zeilen = 0;
            g->getItemPosition(i, &zeile, &spalte, &zeilen, &breite);
            reihe = r;
            return g;
        }
    }
    return nullptr;
}

void WieDieTabelle(std::span<zk::MaskedLineEdit* const> boxen, std::span<const KopfBoxen::Box> tabelle,
                   qint16 art, const char* satz) {
    ASSERT_EQ(boxen.size(), tabelle.size());
    const auto& felder = modZk4_01::DokumentArtVon(art)->felder;
    for (size_t i = 0; i < tabelle.size(); ++i) {
        const KopfBoxen::Box& b = tabelle[i];
        zk::MaskedLineEdit& box = *boxen[i];
        SCOPED_TRACE(testing::Message() << satz << " box " << i << " (" << b.feld << ")");
        EXPECT_EQ(box.objectName(), QStringLiteral("Im_%1").arg(i));
        EXPECT_EQ(box.tag(), QString::fromLatin1(b.code));
        const QString muster = *b.muster           ? QString::fromLatin1(b.muster)
                               : box.tag() == u"d" ? QStringLiteral("%%.%%.%%%%")
                                                   : QString();
        EXPECT_EQ(box.inputPattern(), muster);
        const bool gebunden = KopfBoxen::Gebunden(b);
        EXPECT_EQ(box.property(zk::kFeldBindung).toString(),
                  gebunden ? QString::fromLatin1(satz) + u'.' + QString::fromLatin1(b.feld) : QString());
        const int breite = gebunden ? KopfBoxen::Breite(felder, b.feld, GLTyp::FieldKind::Text) : b.laenge;
        EXPECT_EQ(box.maxLength(), std::min(b.laenge, breite));
        if (b.zelle.rahmen == KopfBoxen::kEigenerPlatz) continue;
        int zeile = -1, spalte = -1, spanne = -1;
        QBoxLayout* reihe = nullptr;
        QGridLayout* g = GitterVon(box, zeile, spalte, spanne, reihe);
        ASSERT_TRUE(g);
        EXPECT_EQ(zeile, b.zelle.zeile);
        EXPECT_EQ(spalte, b.zelle.spalte);
        EXPECT_EQ(spanne, b.zelle.breite);
        // A box of a row stands after the boxes of its row that come before it
        // in the table, and takes the room left where its row says so.
        EXPECT_EQ(reihe != nullptr, b.zelle.reihe != KopfBoxen::Reihe::Allein);
        if (reihe) {
            const int stelle = reihe->indexOf(&box);
            for (size_t j = 0; j < i; ++j) {
                const KopfBoxen::Zelle& z = tabelle[j].zelle;
                if (z.rahmen == b.zelle.rahmen && z.zeile == b.zelle.zeile && z.spalte == b.zelle.spalte) {
                    EXPECT_LT(reihe->indexOf(boxen[j]), stelle) << "box " << j << " stands before";
                }
            }
            EXPECT_EQ(reihe->stretch(stelle), b.zelle.reihe == KopfBoxen::Reihe::Dehnend ? 1 : 0);
        }
        if (!*b.text) continue;
        QLayoutItem* vor = g->itemAtPosition(b.zelle.zeile, b.zelle.spalte - 1);
        auto* text = vor ? qobject_cast<QLabel*>(vor->widget()) : nullptr;
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), QString::fromUtf8(b.text));
    }
}

// The boxes `boxen` in the order the tab goes through them from the first.
std::vector<int> TabFolgeVon(std::span<zk::MaskedLineEdit* const> boxen) {
    std::vector<int> folge;
    QWidget* w = boxen.front();
    do {
        for (size_t i = 0; i < boxen.size(); ++i)
            if (boxen[i] == w) folge.push_back(int(i));
        w = w->nextInFocusChain();
    } while (w && w != boxen.front());
    return folge;
}

class KopfFelderTabellen : public zk::test::Fixture {};

// Where a window takes its tab order from its table, the tab goes through
// the boxes in the order of their places.
TEST_F(KopfFelderTabellen, TheTabGoesThroughTheBoxesInTheOrderOfTheirPlaces) {
    {
        Zk4AnbotsKopfFrm f;
        EXPECT_EQ(TabFolgeVon(f.Im), KopfBoxen::NachPlatz(AnbotsKopfFelder::kBoxen));
    }
    {
        Zk4AuftragsKopfFrm f;
        EXPECT_EQ(TabFolgeVon(f.Im), KopfBoxen::NachPlatz(AuftragsKopfFelder::kBoxen));
    }
    {
        Zk4LiefKopfFrm f;
        EXPECT_EQ(TabFolgeVon(f.Im), KopfBoxen::NachPlatz(LiefKopfFelder::kBoxen));
    }
    {
        Zk4TerminKopfFrm f;
        EXPECT_EQ(TabFolgeVon(f.Im), KopfBoxen::NachPlatz(TerminKopfFelder::kBoxen));
    }
}

TEST_F(KopfFelderTabellen, EveryHeaderWindowsBoxesFollowTheirTableRowByRow) {
    namespace A = modZk4_01::DokumentArt;
    {
        Zk4RechKopfFrm f;
        WieDieTabelle(f.Im, RechnungsKopfFelder::kBoxen, A::Rechnung, "RechnungKopf");
    }
    {
        Zk4AnbotsKopfFrm f;
        WieDieTabelle(f.Im, AnbotsKopfFelder::kBoxen, A::Anbot, "AnbotKopf");
    }
    {
        Zk4AuftragsKopfFrm f;
        WieDieTabelle(f.Im, AuftragsKopfFelder::kBoxen, A::Auftrag, "AuftragKopf");
    }
    {
        Zk4BestKopfFrm f;
        WieDieTabelle(f.Im, BestKopfFelder::kBoxen, A::Bestellung, "BestellungKopf");
    }
    {
        Zk4LiefKopfFrm f;
        WieDieTabelle(f.Im, LiefKopfFelder::kBoxen, A::Lieferschein, "LieferscheinKopf");
    }
    {
        Zk4TerminKopfFrm f;
        WieDieTabelle(f.Im, TerminKopfFelder::kBoxen, A::Termin, "TerminKopf");
    }
}

}  // namespace KopfFelderTabellenTestDetail
