// Every header window builds its input boxes from its kind's field table:
// box i has row i's input code, pattern, most characters and binding, and
// where the row names a place, the box stands there with its caption.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLayout>

#include <span>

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

// The grid of `box`'s frame and its cell, or nullptr.
QGridLayout* GitterVon(QWidget& box, int& zeile, int& spalte, int& breite) {
    // The search runs over every grid below the frame, since the box may sit in a nested layout
    // and not in the frame's own one. A grid that doesn't hold the box answers indexOf with -1 and
    // is passed over. The out parameters are written only when a grid is found.
    QWidget* rahmen = box.parentWidget();
    for (auto* g : rahmen ? rahmen->findChildren<QGridLayout*>() : QList<QGridLayout*>{}) {
        const int i = g->indexOf(&box);
        if (i < 0) continue;
        int zeilen = 0;
        g->getItemPosition(i, &zeile, &spalte, &zeilen, &breite);
        return g;
    }
    return nullptr;
}

// Compares one window's boxes with its table, index by index. A failed ASSERT leaves this function
// only, so the test goes on with the next window. `satz` is both the record name expected in the
// bindings and the label of the trace.
void WieDieTabelle(std::span<zk::MaskedLineEdit* const> boxen, std::span<const KopfBoxen::Box> tabelle,
                   qint16 art, const char* satz) {
    // Has to hold before the loop, which walks the table but indexes `boxen` with the same i.
    ASSERT_EQ(boxen.size(), tabelle.size());
    const auto& felder = modZk4_01::DokumentArtVon(art)->felder;
    for (size_t i = 0; i < tabelle.size(); ++i) {
        const KopfBoxen::Box& b = tabelle[i];
        zk::MaskedLineEdit& box = *boxen[i];
        SCOPED_TRACE(testing::Message() << satz << " box " << i << " (" << b.feld << ")");
        EXPECT_EQ(box.objectName(), QStringLiteral("Im_%1").arg(i));
        EXPECT_EQ(box.tag(), QString::fromLatin1(b.code));
        // An empty pattern in the row means the default of its code: a box with code d still
        // expects %%.%%.%%%%, any other box expects none.
        const QString muster = *b.muster           ? QString::fromLatin1(b.muster)
                               : box.tag() == u"d" ? QStringLiteral("%%.%%.%%%%")
                                                   : QString();
        EXPECT_EQ(box.inputPattern(), muster);
        const bool gebunden = KopfBoxen::Gebunden(b);
        // A bound box carries record and field joined by a dot. An unbound one must answer with
        // empty text, which a property that was never set does as well.
        EXPECT_EQ(box.property(zk::kFeldBindung).toString(),
                  gebunden ? QString::fromLatin1(satz) + u'.' + QString::fromLatin1(b.feld) : QString());
        // The smaller of the row's length and the field's width counts, so that a box can't take
        // more than its field. A row of 40 over a field of 30 expects 30; an unbound row is
        // compared with its own length alone.
        const int breite = gebunden ? KopfBoxen::Breite(felder, b.feld, GLTyp::FieldKind::Text) : b.laenge;
        EXPECT_EQ(box.maxLength(), std::min(b.laenge, breite));
        // Such a row names no grid cell, so neither position nor caption is compared for it.
        if (b.zelle.rahmen == KopfBoxen::kEigenerPlatz) continue;
        int zeile = -1, spalte = -1, spanne = -1;
        QGridLayout* g = GitterVon(box, zeile, spalte, spanne);
        ASSERT_TRUE(g);
        EXPECT_EQ(zeile, b.zelle.zeile);
        EXPECT_EQ(spalte, b.zelle.spalte);
        EXPECT_EQ(spanne, b.zelle.breite);
        if (!*b.text) continue;
        // The caption stands directly left of the box: for a box in column 3 it is looked for in
        // column 2. An empty cell or a widget that is no label ends in nullptr and fails the check
        // below.
        QLayoutItem* vor = g->itemAtPosition(b.zelle.zeile, b.zelle.spalte - 1);
        auto* text = vor ? qobject_cast<QLabel*>(vor->widget()) : nullptr;
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), QString::fromUtf8(b.text));
    }
}

class KopfFelderTabellen : public zk::test::Fixture {};

// Each window lives in a block of its own and is destroyed before the next kind's window is built.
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
