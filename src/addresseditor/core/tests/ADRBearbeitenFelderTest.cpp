// The controls of the address editor bound to record fields: every input box
// once, a record shown and taken back unchanged, and the widths a later input
// limit reads.
#include <type_traits>

#include "addresseditor/core/ADRBearbeitenFelder.h"

#include "addresseditor/core/tests/AdrEditorFixture.h"

namespace ADRBearbeitenFelderTest {

namespace F = ADRBearbeitenFelder;

class Felder : public AdrEditorTest::Fixture {};

TEST(FelderTabelle, EveryInputBoxIsBoundOnce) {
    const struct {
        F::Maske maske;
        int boxen;
    } arrays[] = {{F::Maske::Im, 16}, {F::Maske::Im1, 17}, {F::Maske::Im2, 11}, {F::Maske::Haken, 2}};
    for (const auto& a : arrays) {
        for (int i = 0; i < a.boxen; ++i) {
            SCOPED_TRACE(i);
            int n = 0;
            for (const F::Bindung& b : F::kBindungen) n += b.maske == a.maske && b.index == i ? 1 : 0;
            EXPECT_EQ(n, 1);
        }
    }
}

TEST(FelderTabelle, WidthsOfTheBoundBoxes) {
    const struct {
        F::Maske maske;
        int index;
        int breite;
    } faelle[] = {
        {F::Maske::Im, 0, 10},  {F::Maske::Im, 1, 16},   {F::Maske::Im, 13, 60},  {F::Maske::Im, 15, 2},
        {F::Maske::Im1, 2, 16}, {F::Maske::Im1, 15, 34}, {F::Maske::Im1, 16, 35}, {F::Maske::Im2, 10, 6},
        {F::Maske::Im1, 3, 0},  {F::Maske::Im2, 4, 0},   {F::Maske::Im2, 7, 0},   {F::Maske::AdrArt, 0, 0},
    };
    for (const auto& f : faelle) {
        const F::Bindung* b = F::BindungVon(f.maske, f.index);
        ASSERT_NE(b, nullptr) << f.index;
        EXPECT_EQ(F::Breite(*b), f.breite) << b->feld;
    }
}

TEST_F(Felder, ARecordShownAndTakenBackIsUnchanged) {
    for (const bool intern : {false, true}) {
        SCOPED_TRACE(intern);
        ADRV3Cls voll;
        GLTyp::ADRSatz& r = voll.Satz();
        // Every text at its full width, every number set.
        for (const GLTyp::FieldInfo& f : GLTyp::ADRSatz::kFields)
            GLTyp::FeldVon(r, f.name, [&](auto& wert) {
                using W = std::decay_t<decltype(wert)>;
                if constexpr (std::is_same_v<W, QString>)
                    wert =
                        (QString::fromLatin1(f.name) + QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"))
                            .left(f.width)
                            .leftJustified(f.width);
            });
        r.LndKen = QStringLiteral("AT");
        r.KdSeit = 12345;
        r.Bon = 250;
        r.FGr = 70000;
        r.QKen = 7;
        r.s1t = 14;
        r.s2t = 1234;
        r.s1p = 3;
        r.s2p = 1234.5;
        r.AdrArt = 2;
        r.ExpOutL = 1;
        AdressMaske maske;
        F::Anzeigen(voll, maske);

        ADRV3Cls zurueck;
        zurueck.Satz() = r;
        for (const F::Bindung& b : F::kBindungen)
            GLTyp::FeldVon(zurueck.Satz(), b.feld, [](auto& wert) { wert = std::decay_t<decltype(wert)>{}; });
        zurueck.Satz().UIDNrTeil2.clear();
        F::Uebernehmen(maske, zurueck, intern);
        EXPECT_EQ(zurueck.Satz().toBytes(), r.toBytes());
    }
}

}  // namespace ADRBearbeitenFelderTest
