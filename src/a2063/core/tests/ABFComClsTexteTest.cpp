// The engine's text conversions: one XHTML text to RTF and plain text, RTF
// back to XHTML with its warning, and the texts of a phase header.
#include <memory>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/XhtmlConverter.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "testsupport/Fixture.h"

namespace ABFComClsTexteTest {

using namespace zk::a2063;

// A control that cannot convert a text containing "KAPUTT" back to XHTML.
class WaehlerischerConverter : public XhtmlConverter {
public:
    // Failure is signalled by a text in `fehler` together with an empty result. The choice depends
    // on the control's current content, so one control can fail for one text and convert the next.
    QString HtmlTextGeprueft(QString& fehler) const override {
        if (content().contains(QStringLiteral("KAPUTT"))) {
            fehler = QStringLiteral("Konvertierung fehlgeschlagen");
            return {};
        }
        return XhtmlConverter::HtmlTextGeprueft(fehler);
    }
};

// The engine works on a memory library, so no exchange library has to be installed. `control` is
// the plain converter that the tests pass in wherever the conversion should succeed.
class ABFComClsTexte : public zk::test::Fixture {
protected:
    ABFComCls engine{[](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    }};
    XhtmlConverter control;
};

// Both outputs start as "alt" to show that they are emptied rather than left alone, while the
// blank input keeps its three blanks.
TEST_F(ABFComClsTexte, ABlankTextGivesEmptyOutputsAndStays) {
    QString text = QStringLiteral("   ");
    QString rtf = QStringLiteral("alt");
    QString ascii = QStringLiteral("alt");
    engine.OnHtml2RtfAndPlainAscii(text, &control, rtf, ascii);
    EXPECT_EQ(text, QStringLiteral("   "));
    EXPECT_TRUE(rtf.isEmpty());
    EXPECT_TRUE(ascii.isEmpty());
}

TEST_F(ABFComClsTexte, LineBreaksStayInTheRtfAndBecomeParagraphsInThePlainText) {
    // Two spellings of the break are used, with and without a blank before the slash; both must be
    // recognised, which gives two \line and three plain text lines.
    QString text = QStringLiteral("<p>eins<br />zwei<br/>drei</p>");
    QString rtf;
    QString ascii;
    engine.OnHtml2RtfAndPlainAscii(text, &control, rtf, ascii);
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf")));
    EXPECT_EQ(rtf.count(QStringLiteral("\\line")), 2) << rtf.toStdString();
    // `text` is input and output at once: the conversion rewrites it, and the break tags are gone
    // afterwards.
    EXPECT_FALSE(text.contains(QStringLiteral("<br")));
    // Empty parts are skipped, so blank lines between the paragraphs do not matter, only the three
    // words and their order.
    const QStringList zeilen = ascii.trimmed().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")}));
}

// One text carries both defects: a list item with paragraphs nested in a paragraph, and character
// 129 between x and y. The first is mended by joining "a" and "b", the second by dropping the
// character, which makes "xy".
TEST_F(ABFComClsTexte, Character129AndBrokenListItemsAreMendedBeforeConverting) {
    QString text = QStringLiteral("<ul><li><p><p>a</p><p>b</p></p></li></ul><p>x") + QChar(129) +
                   QStringLiteral("y</p>");
    QString rtf;
    QString ascii;
    engine.OnHtml2RtfAndPlainAscii(text, &control, rtf, ascii);
    EXPECT_FALSE(text.contains(QChar(129)));
    EXPECT_TRUE(text.contains(QStringLiteral("ab")));
    EXPECT_TRUE(ascii.contains(QStringLiteral("xy")));
    EXPECT_TRUE(ascii.contains(QStringLiteral("ab")));
    EXPECT_FALSE(ascii.contains(QChar(129)));
    // 129 is 81 in hexadecimal, so this escape would be the same character surviving in the RTF.
    EXPECT_FALSE(rtf.contains(QStringLiteral("\\'81")));
}

// The objects below a header are optional. The first header has only the price notes, the second
// only the preliminary remarks, and the last call has no header at all; each must convert what
// exists and pass over the rest.
TEST_F(ABFComClsTexte, HeaderTextsBecomeRtfAlongTheObjectsThatExist) {
    AbfComHeader ohneVorbemerkung;
    ohneVorbemerkung.Bemerkung = QStringLiteral("<p>bleibt</p>");
    ohneVorbemerkung.Preisangaben = std::make_shared<AbfComPreisangaben>();
    ohneVorbemerkung.Preisangaben->Text = QStringLiteral("<p>Preise</p>");
    engine.ConvertHeaderTexteToRtf(&ohneVorbemerkung, &control);
    EXPECT_TRUE(ohneVorbemerkung.Preisangaben->Text.startsWith(QStringLiteral("{\\rtf")));
    // The remark is left as XHTML by this direction, even though it holds text.
    EXPECT_EQ(ohneVorbemerkung.Bemerkung, QStringLiteral("<p>bleibt</p>"));

    AbfComHeader ohneAenderung;
    // A reference to the member itself, so the texts set through `v` are those of the header.
    auto& v = ohneAenderung.LbStaendigeVorbemerkungen = std::make_shared<AbfComVorbemerkung>();
    v->Langtext = QStringLiteral("<p>Lang</p>");
    v->TextDaten = std::make_shared<AbfComTextDaten>();
    v->TextDaten->Zusatztext = QStringLiteral("<p>Zusatz</p>");
    v->TextDaten->Kommentar = QStringLiteral("<p>Kommentar</p>");
    engine.ConvertHeaderTexteToRtf(&ohneAenderung, &control);
    for (const QString* t : {&v->Langtext, &v->TextDaten->Zusatztext, &v->TextDaten->Kommentar})
        EXPECT_TRUE(t->startsWith(QStringLiteral("{\\rtf"))) << t->toStdString();
    // A text that was empty stays empty and does not become an RTF frame without content.
    EXPECT_TRUE(v->TextDaten->Aenderungstext.isEmpty());
    engine.ConvertHeaderTexteToRtf(nullptr, &control);
}

// The texts are first made RTF with the plain control and then converted back with the choosy one,
// so the failure arises only on the way to XHTML. One bad text among three must not stop the
// others.
TEST_F(ABFComClsTexte, AFailedConversionToXhtmlEmptiesThatTextAndWarnsOnce) {
    AbfComHeader h;
    h.Bemerkung = QStringLiteral("<p>Bemerkung</p>");
    h.Preisangaben = std::make_shared<AbfComPreisangaben>();
    h.Preisangaben->Text = QStringLiteral("<p>KAPUTT</p>");
    h.LbStaendigeVorbemerkungen = std::make_shared<AbfComVorbemerkung>();
    h.LbStaendigeVorbemerkungen->Langtext = QStringLiteral("<p>Vor <b>fett</b></p>");
    engine.ConvertHeaderTexteToRtf(&h, &control);
    // The conversion to RTF does not touch the remark, so it gets a finished RTF text by copy.
    h.Bemerkung = h.LbStaendigeVorbemerkungen->Langtext;  // an RTF text as well

    WaehlerischerConverter waehlerisch;
    // Dropped so that the count below covers this conversion alone; the engine makes a new result
    // list when it has something to report.
    engine.AbfComValidationResults_.reset();
    engine.ConvertHeaderTexteToXHTML(&h, &waehlerisch);
    EXPECT_TRUE(h.Preisangaben->Text.isEmpty());
    EXPECT_TRUE(h.LbStaendigeVorbemerkungen->Langtext.contains(QStringLiteral("<b>fett</b>")));
    EXPECT_TRUE(h.Bemerkung.contains(QStringLiteral("fett")));
    ASSERT_TRUE(engine.AbfComValidationResults_);
    // Three texts are converted, but only the one with "KAPUTT" leaves a message.
    ASSERT_EQ(engine.AbfComValidationResults_->Meldungen.Count(), 1);
    const auto m = engine.AbfComValidationResults_->Meldungen.GetItem(0);
    EXPECT_EQ(m->Schwere, 1);
    EXPECT_EQ(m->Text, QStringLiteral("Konvertierung fehlgeschlagen"));
    EXPECT_TRUE(m->Bezug.isEmpty());
    EXPECT_TRUE(m->Zusatz.isEmpty());
    // The engine's current result is the very message that was put into the list.
    EXPECT_EQ(engine.AbfComValidationResult, m);
}

// Covers both directions without a control: to RTF the outputs are simply empty, to XHTML the old
// "alt" is cleared and a warning is added.
TEST_F(ABFComClsTexte, WithoutAControlTheTextsAreEmptyAndTheExportWarns) {
    QString text = QStringLiteral("<p>a</p>");
    QString rtf;
    QString ascii;
    engine.OnHtml2RtfAndPlainAscii(text, nullptr, rtf, ascii);
    EXPECT_TRUE(rtf.isEmpty());
    EXPECT_TRUE(ascii.isEmpty());
    engine.AbfComValidationResults_.reset();
    QString xhtml = QStringLiteral("alt");
    // The position "01.02" is passed in only to be named in the warning, where it returns as
    // `Stelle`.
    engine.ConvertXHTMLText(QStringLiteral("{\\rtf1 a}"), nullptr, QStringLiteral("01.02"), xhtml);
    EXPECT_TRUE(xhtml.isEmpty());
    ASSERT_TRUE(engine.AbfComValidationResults_);
    ASSERT_EQ(engine.AbfComValidationResults_->Meldungen.Count(), 1);
    EXPECT_EQ(engine.AbfComValidationResults_->Meldungen.GetItem(0)->Stelle, QStringLiteral("01.02"));
}

}  // namespace ABFComClsTexteTest
