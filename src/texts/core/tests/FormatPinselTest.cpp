// The format painter over a fake format port: when it captures the
// paragraph part, which of the captured values it lays on, the two modes
// and the edge cases of its rules.
#include <gtest/gtest.h>

#include "texts/core/FormatPinsel.h"

namespace FormatPinselTestDetail {

// A selection of a text with one format per property; every write is kept.
class FakePort : public FormatPinsel::Port {
public:
    // The selection starts at index 0 of this text, so selText() is its first laenge characters; a
    // test moves the end only.
    QString text;  // the selection's text from its start, CR LF line ends
    int laenge = 0;
    FormatPinsel::Zeichen z;
    FormatPinsel::Absatz a;
    int typ = 0;
    FormatPinsel::Punkte p{};
    FormatPinsel::Nummern n;
    // What was written, and the selection length at that time.
    std::vector<QString> schritte;
    // Both lengths start at -1, which no selection can have, so a test can tell "never read" or
    // "never written" from a length of 0.
    int absatzLaenge = -1;
    int laengeBeimAbsatzLesen = -1;
    // The flag given with the last setZeichen call: whether value B goes along with the character
    // format.
    bool mitB = false;

    int selLength() const override { return laenge; }
    void setSelLength(int l) override { laenge = l; }
    // QString::left gives the whole text if laenge is beyond its end, so a length too large does
    // not fail here.
    QString selText() const override { return text.left(laenge); }
    FormatPinsel::Zeichen zeichen() const override { return z; }
    void setZeichen(const FormatPinsel::Zeichen& neu, bool b) override {
        z = neu;
        mitB = b;
        schritte.push_back(QStringLiteral("zeichen"));
    }
    FormatPinsel::Absatz absatz() const override {
        // The port declares the getter const, yet the fake has to note the length at the moment of
        // reading. The cast is allowed because the tests create their ports as non-const objects.
        const_cast<FakePort*>(this)->laengeBeimAbsatzLesen = laenge;
        return a;
    }
    void setAbsatz(const FormatPinsel::Absatz& neu) override {
        a = neu;
        // The length has to be noted inside the call: anwenden gives the selection its full length
        // back afterwards, so a test looking later would see only that.
        absatzLaenge = laenge;
        schritte.push_back(QStringLiteral("absatz"));
    }
    int listenTyp() const override { return typ; }
    FormatPinsel::Punkte punkte() const override { return p; }
    FormatPinsel::Nummern nummern() const override { return n; }
    void setPunkte(const FormatPinsel::Punkte& neu) override {
        p = neu;
        schritte.push_back(QStringLiteral("punkte"));
    }
    void setNummern(const FormatPinsel::Nummern& neu) override {
        n = neu;
        schritte.push_back(QStringLiteral("nummern"));
    }
};

// A format that differs from a default Zeichen, so a target equal to it must have received the
// captured one.
FormatPinsel::Zeichen Fett() {
    FormatPinsel::Zeichen z;
    z.schrift = QStringLiteral("Arial");
    z.groesse = 12;
    z.fett = true;
    return z;
}

// The paragraph format is read with the selection cut back to the first line end. "Hallo\r\nWelt"
// with length 9 reaches over CR LF to "We"; the format is read at length 5, the index of the CR.
// With the line end at index 0 the cut would leave nothing, so length 1 is used. Without a line
// end the format is read at the full length, but mitAbsatz() stays false.
TEST(FormatPinsel, TheParagraphPartIsCapturedOnlyOverAParagraphEnd) {
    struct Fall {
        const char* name;
        QString text;
        int laenge;
        bool absatz;
        int gelesenBei;  // the selection length the paragraph format is read at
    } const faelle[] = {
        {"inside a paragraph", QStringLiteral("Hallo Welt"), 5, false, 5},
        {"over a paragraph end", QStringLiteral("Hallo\r\nWelt"), 9, true, 5},
        {"line end at index 1", QStringLiteral("a\r\nb"), 4, true, 1},
        {"line end at index 0", QStringLiteral("\nb"), 2, true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FakePort port;
        port.text = f.text;
        port.laenge = f.laenge;
        FormatPinsel pinsel;
        pinsel.erfassen(port);
        EXPECT_EQ(pinsel.mitAbsatz(), f.absatz);
        EXPECT_EQ(port.laengeBeimAbsatzLesen, f.gelesenBei);
        EXPECT_EQ(port.laenge, f.laenge) << "the selection is given back";
    }
}

// One capture is applied to two targets. The source selection covers all 11 characters of
// "Zeile\r\nzwei" and so carries the paragraph part; whether that part is laid on then depends on
// the selection of the target.
TEST(FormatPinsel, ApplyingLaysOnWhatTheTargetSelectionAllows) {
    FakePort quelle;
    quelle.text = QStringLiteral("Zeile\r\nzwei");
    quelle.laenge = 11;
    quelle.z = Fett();
    quelle.a.p = {4, -283, 150, 120, 240, 567, 284, 1, 0};
    quelle.a.tabs[0] = 1000;
    quelle.typ = FormatPinsel::kNummern;
    // Index 1 holds the value that is changed on applying, index 2 a value that has to arrive
    // unchanged.
    quelle.n.werte = {-4, 1, 5, 0, 0, 0, 0, 0, 0, 0};
    quelle.n.vor = QStringLiteral("(");
    FormatPinsel pinsel;
    pinsel.erfassen(quelle);

    // A selection without a line end receives the character format only.
    FakePort ziel;
    ziel.text = QStringLiteral("Wort und mehr");
    // Length 4 covers just "Wort". The steps must then hold "zeichen" alone, although absatz and
    // nummern were captured too.
    ziel.laenge = 4;
    pinsel.anwenden(ziel);
    EXPECT_EQ(ziel.schritte, std::vector<QString>{QStringLiteral("zeichen")});
    EXPECT_EQ(ziel.z, Fett());
    EXPECT_TRUE(ziel.mitB);

    // Two paragraphs: the paragraph part over the selection less its last
    // character, the numbering value 1 raised to 3.
    FakePort zwei;
    zwei.text = QStringLiteral("eins\r\nzwei\r\n");
    // "eins\r\nzwei\r\n" has 4 + 2 + 4 + 2 = 12 characters. The paragraph part is written at
    // length 11, between the last CR and its LF, and the length is 12 again afterwards.
    zwei.laenge = 12;
    pinsel.anwenden(zwei);
    // The order counts as well: the character format comes first, then the paragraph format, then
    // the list.
    EXPECT_EQ(zwei.schritte, (std::vector<QString>{QStringLiteral("zeichen"), QStringLiteral("absatz"),
                                                   QStringLiteral("nummern")}));
    EXPECT_EQ(zwei.absatzLaenge, 11);
    EXPECT_EQ(zwei.laenge, 12);
    EXPECT_EQ(zwei.a, quelle.a);
    EXPECT_EQ(zwei.n.werte[1], 3);
    EXPECT_EQ(zwei.n.werte[2], 5);
    EXPECT_EQ(zwei.n.vor, QStringLiteral("("));
}

// Each case varies two independent things: the list type with its value at index 1, and value B.
// The B values 0, 1 and 3 go along with the character format, 4 and 6 do not, so the limit lies
// between 3 and 4.
TEST(FormatPinsel, ListRulesAndValueB) {
    struct Fall {
        const char* name;
        int typ;
        int nummerWert1;
        int b;
        std::vector<QString> schritte;
        int angewandtWert1;
        bool mitB;
    } const faelle[] = {
        {"numbering value 0 is applied as 3",
         FormatPinsel::kNummern,
         0,
         0,
         {"zeichen", "absatz", "nummern"},
         3,
         true},
        {"numbering value 2 is applied as 3",
         FormatPinsel::kNummern,
         2,
         1,
         {"zeichen", "absatz", "nummern"},
         3,
         true},
        {"numbering value 5 stays", FormatPinsel::kNummern, 5, 3, {"zeichen", "absatz", "nummern"}, 5, true},
        {"bullets are switched on", FormatPinsel::kPunkte, 0, 4, {"zeichen", "absatz", "punkte"}, 0, false},
        {"no list leaves the target's", 0, 0, 6, {"zeichen", "absatz"}, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FakePort quelle;
        quelle.text = QStringLiteral("a\r\nb");
        quelle.laenge = 4;
        quelle.typ = f.typ;
        quelle.z.b = f.b;
        quelle.n.werte[1] = f.nummerWert1;
        // Index 4 is captured as 0 but has to reach the target as -1: applying bullets sets it,
        // whatever the source held.
        quelle.p = {-1, 2, 1, 0, 0, 0};
        FormatPinsel pinsel;
        pinsel.erfassen(quelle);
        FakePort ziel;
        ziel.text = QStringLiteral("x\r\ny");
        ziel.laenge = 4;
        // 99 occurs in no source, so finding it after a run without a list shows that the target's
        // numbering was not overwritten.
        ziel.n.werte[1] = 99;
        pinsel.anwenden(ziel);
        EXPECT_EQ(ziel.schritte, f.schritte);
        EXPECT_EQ(ziel.mitB, f.mitB) << "value B only below 4";
        if (f.typ == FormatPinsel::kNummern) {
            EXPECT_EQ(ziel.n.werte[1], f.angewandtWert1);
        }
        if (f.typ == FormatPinsel::kPunkte) {
            EXPECT_EQ(ziel.p[4], -1);
        }
        if (f.typ == 0) {
            EXPECT_EQ(ziel.n.werte[1], 99);
        }
    }
}

// Mode 0 is released, 1 serves one selection, 2 serves each selection until the next click. klick
// captures from its port when it arms, and mausLosgelassen applies to the port it is given.
TEST(FormatPinsel, ModesArmAndRelease) {
    FakePort port;
    port.text = QStringLiteral("Hallo Welt");
    // The selection "Hallo" has no line end, so every application to ziel adds exactly one step,
    // "zeichen". The step counts below are therefore counts of applications.
    port.laenge = 5;
    port.z = Fett();
    FormatPinsel pinsel;
    pinsel.klick(port);
    EXPECT_EQ(pinsel.modus(), 1);
    EXPECT_EQ(pinsel.zeichen(), Fett());

    // A click without a selection applies nothing and keeps it armed.
    FakePort ziel;
    ziel.text = QStringLiteral("Text");
    // An empty selection must not use up the single application, or a stray click would release
    // the painter before the user has selected anything.
    ziel.laenge = 0;
    pinsel.mausLosgelassen(ziel);
    EXPECT_TRUE(ziel.schritte.empty());
    EXPECT_EQ(pinsel.modus(), 1);
    ziel.laenge = 4;
    pinsel.mausLosgelassen(ziel);
    EXPECT_EQ(ziel.schritte.size(), 1u);
    EXPECT_EQ(pinsel.modus(), 0) << "one use";

    // The double click while pressed: every selection until the next click.
    pinsel.doppelklick(port);
    EXPECT_EQ(pinsel.modus(), 0) << "not pressed: nothing";
    // A double click takes effect only in mode 1, so klick has to come first; the call above, made
    // in mode 0, was ignored.
    pinsel.klick(port);
    pinsel.doppelklick(port);
    EXPECT_EQ(pinsel.modus(), 2);
    // One step from the single use and three from this loop make 4. The mode remains 2 after every
    // use.
    for (int i = 0; i < 3; ++i) pinsel.mausLosgelassen(ziel);
    EXPECT_EQ(ziel.schritte.size(), 4u);
    EXPECT_EQ(pinsel.modus(), 2);
    // In mode 2 a click releases instead of capturing anew, and the release after it leaves the
    // count at 4.
    pinsel.klick(port);
    EXPECT_EQ(pinsel.modus(), 0);
    pinsel.mausLosgelassen(ziel);
    EXPECT_EQ(ziel.schritte.size(), 4u);

    // A mode outside the known ones is ignored and leaves the painter released.
    pinsel.setModus(7, port);
    EXPECT_EQ(pinsel.modus(), 0) << "other values change nothing";
}

}  // namespace FormatPinselTestDetail
