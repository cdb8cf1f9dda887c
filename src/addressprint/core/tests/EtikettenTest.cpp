// The label settings and the label options' rules, the single label's RTF,
// its view page and its print run onto a recorded page.
#include <QTextDocument>

#include <gtest/gtest.h>

#include "addressprint/core/ADEtDrLogik.h"
#include "addressprint/core/ADEtOptLogik.h"
#include "addressprint/core/EtikettEinstellungen.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/RtfReader.h"
#include "testsupport/Fixture.h"

namespace EtikettenTestDetail {

using zk::adressdruck::EtikettEinstellungen;

// The tests follow one label from settings to paper: EtikettEinstellungen holds sizes and margins
// in centimetres, SeiteVon turns them into a page in twips (567 to the centimetre), and Drucken
// puts the view's text at that place. The registry helpers go around EtikettEinstellungen, so that
// a test can plant raw text and see exactly what was written.
class Etiketten : public zk::test::Fixture {
protected:
    static void Setzen(const char* name, const QString& wert) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 QString::fromLatin1(name), wert);
    }
    // Gives the raw stored text, so that the spelling of a number can be checked apart from how
    // Lesen would parse it.
    static QString Wert(const char* name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                        QString::fromLatin1(name))
            .toString();
    }
    // gtest builds a new fixture object for each test, so the recorded documents and jobs start
    // empty; within one test they add up over several print engines.
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
};

TEST_F(Etiketten, SettingsDefaultsAndNumbersOfEitherLocale) {
    // The defaults hold only while no value is stored, so this read has to come before the first
    // Setzen.
    EtikettEinstellungen e = EtikettEinstellungen::Lesen();
    EXPECT_FLOAT_EQ(e.AdETB, 8.0f);
    EXPECT_FLOAT_EQ(e.AdETH, 4.0f);
    EXPECT_FLOAT_EQ(e.AdETlR, 0.2f);
    EXPECT_FLOAT_EQ(e.AdEToR, 0.2f);
    EXPECT_TRUE(e.AdETDr.isEmpty());
    // A decimal comma and a decimal point are both read as decimals (9.5 and 4.25); text that is
    // no number falls back to the default, here 0.2, and not to zero.
    Setzen("AdETB", QStringLiteral("9,5"));
    Setzen("AdETH", QStringLiteral("4.25"));
    Setzen("AdETlR", QStringLiteral("kaputt"));
    e = EtikettEinstellungen::Lesen();
    EXPECT_FLOAT_EQ(e.AdETB, 9.5f);
    EXPECT_FLOAT_EQ(e.AdETH, 4.25f);
    EXPECT_FLOAT_EQ(e.AdETlR, 0.2f);
    e.AdEToR = 0.0f;
    e.AdETDr = QStringLiteral("Etiketten");
    e.Schreiben();
    // Writing uses the decimal point whatever the value was read from: "9,5" comes back as "9.5".
    // A margin of 0 is stored as "0" and not left out, since a missing value would be read as the
    // default 0.2.
    EXPECT_EQ(Wert("AdETB"), QStringLiteral("9.5"));
    EXPECT_EQ(Wert("AdEToR"), QStringLiteral("0"));
    EXPECT_EQ(EtikettEinstellungen::Lesen().AdETDr, QStringLiteral("Etiketten"));
}

// Width and height have lower bounds, 8 and 4 cm, and smaller or blank entries are raised to them.
// The margins have no such default here: blank becomes 0, and 1 and 2 stay as typed. In "1.210,50"
// the point groups thousands and the comma is the decimal sign, which gives 1210.5.
TEST_F(Etiketten, OptionsRulesOnOk) {
    struct Fall {
        const char* name;
        QString b, h, l, o;
        float wb, wh, wl, wo;
    } faelle[] = {
        {"defaults as shown", QStringLiteral("8,00"), QStringLiteral("4,00"), QStringLiteral("0,20"),
         QStringLiteral("0,20"), 8, 4, 0.2f, 0.2f},
        {"below the lower bounds", QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("1"),
         QStringLiteral("2"), 8, 4, 1, 2},
        {"blank fields", QString(), QStringLiteral("  "), QString(), QStringLiteral(" "), 8, 4, 0, 0},
        {"large values", QStringLiteral("1.210,50"), QStringLiteral("30"), QStringLiteral("0,5"),
         QStringLiteral("0"), 1210.5f, 30, 0.5f, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const EtikettEinstellungen e = ADEtOptLogik::BeiOk(f.b, f.h, f.l, f.o, QStringLiteral("Laser"));
        EXPECT_FLOAT_EQ(e.AdETB, f.wb);
        EXPECT_FLOAT_EQ(e.AdETH, f.wh);
        EXPECT_FLOAT_EQ(e.AdETlR, f.wl);
        EXPECT_FLOAT_EQ(e.AdEToR, f.wo);
    }
    // The text for the fields has two decimals and a comma. The blank shown for zero fits BeiOk,
    // which reads a blank margin as 0, so a margin of 0 survives being shown and confirmed.
    EXPECT_EQ(ADEtOptLogik::ZahlText(8.0f), QStringLiteral("8,00"));
    EXPECT_EQ(ADEtOptLogik::ZahlText(0.2f), QStringLiteral("0,20"));
    EXPECT_EQ(ADEtOptLogik::ZahlText(0.0f), QString());  // zero shows blank
    // A stored printer that is gone selects the first one.
    const QStringList drucker{QStringLiteral("Laser"), QStringLiteral("Etiketten")};
    EXPECT_EQ(ADEtOptLogik::DruckerIndex(drucker, QStringLiteral("Etiketten")), 1);
    EXPECT_EQ(ADEtOptLogik::DruckerIndex(drucker, QStringLiteral("Weg")), 0);
    EXPECT_EQ(ADEtOptLogik::DruckerIndex(drucker, QString()), 0);
    // Blank contact names are not offered; the order stays.
    EXPECT_EQ(ADEtOptLogik::Angebot(
                  {QStringLiteral(" Maier "), QString(), QStringLiteral("  "), QStringLiteral("Huber")}),
              (QStringList{QStringLiteral("Maier"), QStringLiteral("Huber")}));
}

// Reads the RTF back with the program's own reader, so the label cases compare visible text and
// not control words. Only one closing line break is taken off, the one left by the last
// paragraph's end; further empty lines stay visible to the comparison.
QString Klartext(const QByteArray& rtf) {
    QTextDocument doc;
    EXPECT_TRUE(zk::rtf::Read(rtf, doc).ok);
    QString t = doc.toPlainText();
    if (t.endsWith(u'\n')) t.chop(1);
    return t;
}

// The fields of A are, in order, contact person, salutation, two name lines, street, post box,
// postcode, town and country. An empty second name still takes a line, hence the blank line after
// "Huber". Empty salutation, contact person, post box and country take none, and a country of
// blanks counts as empty. Postcode and town are joined by a blank even if both are empty, which
// leaves the line " ".
TEST_F(Etiketten, LabelLinesAsRtf) {
    using A = ADEtDrLogik::Adresse;
    struct Fall {
        const char* name;
        A a;
        QString text;
    } faelle[] = {
        {"name, street, postcode and town only",
         A{{},
           {},
           QStringLiteral("Huber"),
           {},
           QStringLiteral("Weg 1"),
           {},
           QStringLiteral("1010"),
           QStringLiteral("Wien"),
           {}},
         QStringLiteral("Huber\n\nWeg 1\n1010 Wien")},
        {"salutation first, contact person before the street, post box, country",
         A{QStringLiteral("Maier"), QStringLiteral("Firma"), QStringLiteral("Huber"), QStringLiteral("Bau"),
           QStringLiteral("Weg 1"), QStringLiteral("PF 3"), QStringLiteral("80331"),
           QStringLiteral("München"), QStringLiteral("DEUTSCHLAND")},
         QString::fromUtf8("Firma\nHuber\nBau\nMaier \nWeg 1\nPF 3\n80331 München\nDEUTSCHLAND")},
        {"empty postcode and town, a country of blanks",
         A{{}, {}, QStringLiteral("Huber"), {}, QStringLiteral("Weg"), {}, {}, {}, QStringLiteral("   ")},
         QStringLiteral("Huber\n\nWeg\n ")},
        {"characters of RTF and beyond ASCII enter as text",
         A{{}, {}, QString::fromUtf8("A\\B {C} Ölz €"), {}, QStringLiteral("}{\\par"), {}, {}, {}, {}},
         QString::fromUtf8("A\\B {C} Ölz €\n\n}{\\par\n ")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray rtf = ADEtDrLogik::Rtf(f.a);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi \\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"));
        EXPECT_EQ(Klartext(rtf), f.text);
        for (char c : rtf) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << "plain ASCII only";
    }
    // The contact person is set in bold. The blank before \b0 belongs to the text, which is why
    // the plain text above reads "Maier " with a blank at its end.
    const QByteArray mitPerson = ADEtDrLogik::Rtf({QStringLiteral("Maier"), {}, QStringLiteral("X")});
    EXPECT_TRUE(mitPerson.contains("\\b Maier \\b0 \\par "));
}

TEST_F(Etiketten, ViewPageOnA4AndBeyond) {
    EtikettEinstellungen e;
    ADEtDrLogik::Seite s = ADEtDrLogik::SeiteVon(e);
    // On A4 (11906 by 16837 twips) the right margin is what the label leaves over: 0.2 cm gives
    // 113 and 8 cm gives 4536, so 11906 - 4649. Below it, 113 + 2268 = 2381 is taken from the
    // height in the same way.
    EXPECT_EQ(s, (ADEtDrLogik::Seite{11906, 16837, 113, 113, 11906 - 4649, 16837 - 2381, 4536, 2268}));
    // A label beyond the sheet: the page grows, no margin is negative.
    e.AdETB = 25.0f;
    e.AdETlR = 1.0f;
    e.AdETH = 40.0f;
    s = ADEtDrLogik::SeiteVon(e);
    // 1 cm margin plus 25 cm label are 567 + 14175 = 14742 twips, more than the sheet's 11906, so
    // the page takes that width and the right margin is 0. The height grows likewise from the
    // unchanged top margin of 113.
    EXPECT_EQ(s.breite, 567 + 14175);
    EXPECT_EQ(s.rechts, 0);
    EXPECT_EQ(s.hoehe, 113 + 22680);
    EXPECT_EQ(s.unten, 0);
    EXPECT_EQ(s.links, 567);
    EXPECT_EQ(s.ansichtBreite, 14175);
}

TEST_F(Etiketten, PrintedAtTheLabelsPlaceOnTheLabelPrinter) {
    const QStringList installiert{QStringLiteral("Laser"), QStringLiteral("Etiketten")};
    // Unlike DruckerIndex, which falls back to the first printer, Drucker gives an empty name for
    // a printer that is missing or not set.
    EXPECT_EQ(ADEtDrLogik::Drucker(installiert, QStringLiteral("Etiketten")), QStringLiteral("Etiketten"));
    EXPECT_EQ(ADEtDrLogik::Drucker(installiert, QStringLiteral("Weg")), QString());
    EXPECT_EQ(ADEtDrLogik::Drucker(installiert, QString()), QString());

    EtikettEinstellungen e;
    e.AdETlR = 2.0f;
    e.AdEToR = 3.0f;
    e.AdETDr = QStringLiteral("Etiketten");
    QTextDocument text;
    // What the user typed into the view is what gets printed.
    ASSERT_TRUE(zk::rtf::Read(ADEtDrLogik::Rtf({{}, {}, QStringLiteral("Huber")}), text).ok);
    text.setPlainText(QStringLiteral("Geändert\nZeile 2"));
    zk::print::PrintEngine pp;
    const ADEtDrLogik::Ablauf a =
        ADEtDrLogik::Drucken(pp, text, ADEtDrLogik::SeiteVon(e), e, QStringLiteral("Etikett"));
    EXPECT_TRUE(a.gestartet);
    EXPECT_TRUE(a.gedruckt);
    // The left margin of 2 cm is 2 * 567 = 1134 twips, and the top margin of 3 cm is 1701.
    EXPECT_EQ(a.ansichtLinks, 1134);
    EXPECT_DOUBLE_EQ(pp.PaperMarginLeft(), 1134.0);  // the twips values handed over unchanged
    EXPECT_DOUBLE_EQ(pp.PageMarginTop(), 1701.0);
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    EXPECT_EQ(ausgabe_->jobs[0].printer, QStringLiteral("Etiketten"));
    EXPECT_EQ(a.text, QString::fromUtf8("Geändert\nZeile 2"));
    // The drawing stands in the label's area, from L, T (tenths of a millimetre).
    const auto& seite = ausgabe_->gedruckt[0].pages.at(0);
    // Unites the bounds of the picture items alone, in which the label's text is drawn; other
    // items on the page do not count.
    QRectF gezeichnet;
    for (const auto& item : seite.items)
        if (item.kind == zk::print::ItemKind::Picture) gezeichnet |= item.picture->boundingRect();
    // An empty rectangle would have its right edge at 0 and pass the width check below without
    // anything drawn.
    ASSERT_FALSE(gezeichnet.isEmpty());
    // 2 cm and 3 cm are 200 and 300 tenths of a millimetre; the tolerance of 15 leaves room for
    // the space around the glyphs. The right edge may reach 1000, the margin plus the default
    // width of 8 cm.
    EXPECT_NEAR(gezeichnet.left(), 200.0, 15.0);
    EXPECT_NEAR(gezeichnet.top(), 300.0, 15.0);
    EXPECT_LE(gezeichnet.right(), 200.0 + 800.0);
    // A printer that is gone: the default printer.
    e.AdETDr = QStringLiteral("Weg");
    zk::print::PrintEngine pp2;
    ADEtDrLogik::Drucken(pp2, text, ADEtDrLogik::SeiteVon(e), e, QStringLiteral("Etikett"));
    // The recorder still holds the first job, so the second run is found at index 1.
    ASSERT_EQ(ausgabe_->jobs.size(), 2u);
    EXPECT_EQ(ausgabe_->jobs[1].printer, QString());
}

}  // namespace EtikettenTestDetail
