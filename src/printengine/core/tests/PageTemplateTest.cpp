// Page templates with their placeholders, and the page header and footer of
// the list printouts (template file, section, placeholders, footer texts,
// print stamp).
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PageTemplate.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace zk::print {
namespace {

// Finds the first text item whose whole text equals `text`, or null. The pointer leads into the
// page's own item list and is good only while that list stays unchanged.
const PrintItem* TextItem(const PrintPage& page, const QString& text) {
    for (const PrintItem& item : page.items)
        if (item.kind == ItemKind::Text && item.text == text) return &item;
    return nullptr;
}

// One section between two others covers the whole syntax: names in either case, "fuß" beside
// "fuss", a comment line, and two faulty lines that must be reported without spoiling the rest.
TEST(PageTemplateTest, ASectionReadsItsHeightsAndElements) {
    const QString file = QStringLiteral(
        "; Kommentar\n"
        "[Andere]\n"
        "kopf = 999\n"
        "[Liste]\n"
        "Kopf = 200\n"
        "legende = 60\n"
        "fuß = 50\n"
        "text = kopf; B/2-10; 5; mitte; Times New Roman; 12; fk; <Titel1>; mit Strichpunkt\n"
        "linie = fuss; 0; 0; B; 0; 3\n"
        "rahmen = kopf; 0; 0; 100; 50; 0\n"
        "logo = kopf; B-400; 0; B; 150; <#LOGO>\n"
        "text = kopf; 0; 0; irgendwo; Arial; 10; -; kaputt\n"
        "unbekannt = 1\n"
        "[Danach]\n"
        "text = kopf; 0; 0; links; Arial; 10; -; gehört nicht dazu\n");
    QStringList errors;
    // Asked for as "liste" but written "[Liste]": the search ignores case, and the name comes back
    // as the file spells it.
    const auto t = PageTemplates::Parse(file, QStringLiteral("liste"), &errors);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "Liste");
    EXPECT_EQ(t->headerHeight, 200);
    EXPECT_EQ(t->legendHeight, 60);
    EXPECT_EQ(t->footerHeight, 50);
    // Text, line, frame and logo. The text with the alignment "irgendwo" is dropped, and the
    // elements under "[Danach]" belong to another section.
    ASSERT_EQ(t->elements.size(), 4u);
    const TemplateElement& title = t->elements[0];
    EXPECT_EQ(title.kind, TemplateElement::Kind::Text);
    // A horizontal position is a share of the body width B plus an offset, so "B/2-10" is 0.5 and
    // -10. At a width of 1700 that gives 850 - 10 = 840.
    EXPECT_EQ(title.x1, (TemplateX{0.5, -10}));
    EXPECT_EQ(title.x1.at(1700), 840);
    EXPECT_EQ(title.align, 3);
    EXPECT_EQ(title.font, "Times New Roman");
    EXPECT_TRUE(title.bold && title.italic && !title.underline);
    // The content is the last field and takes the rest of the line, so a semicolon inside it does
    // not split it.
    EXPECT_EQ(title.content, "<Titel1>; mit Strichpunkt");
    EXPECT_EQ(t->elements[1].area, TemplateElement::Area::Footer);
    EXPECT_EQ(t->elements[1].x2, (TemplateX{1, 0}));
    EXPECT_EQ(t->elements[1].width, 3);
    EXPECT_EQ(t->elements[3].kind, TemplateElement::Kind::Logo);
    // "B-400" at a width of 1700: 1700 - 400 = 1300.
    EXPECT_EQ(t->elements[3].x1.at(1700), 1300);
    EXPECT_EQ(errors.size(), 2);  // the bad alignment and the unknown key

    // A missing section gives an empty result, and the error list may be left out.
    EXPECT_FALSE(PageTemplates::Parse(file, QStringLiteral("Fehlt")));
}

TEST(PageTemplateTest, TheSectionsOfTheListsShipWithTheEngine) {
    for (const char* name : {"Standard_01", "Standard_02", "Standard_02a", "Standard_03", "Standard_10",
                             PageTemplates::kFooterOnly}) {
        // A fresh list per section, so that a failure message shows the errors of the named
        // section alone.
        QStringList errors;
        QFile builtIn(PageTemplates::BuiltInFile());
        ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
        const auto t =
            PageTemplates::Parse(QString::fromUtf8(builtIn.readAll()), QString::fromLatin1(name), &errors);
        ASSERT_TRUE(t) << name;
        EXPECT_TRUE(errors.isEmpty()) << name << ": " << errors.join(", ").toStdString();
        EXPECT_GT(t->footerHeight, 0) << name;
    }
    // A file that lacks the section, or no file at all: the built-in section.
    const auto eingebaut = PageTemplates::Load(QStringLiteral("/gibt/es/nicht.dkf"), "Standard_02");
    ASSERT_TRUE(eingebaut);
    EXPECT_EQ(eingebaut->name, "Standard_02");
    // The built-in file stands in for a missing template file, not for a missing name: an empty or
    // unknown section name yields nothing.
    EXPECT_FALSE(PageTemplates::Load(QString(), QString()));
    EXPECT_FALSE(PageTemplates::Load(QString(), "Standard_99"));
}

// Gives the tests a known firm, user, project and time, since header, footer and stamp are filled
// from these process-wide values and not from arguments.
class PageHeaderFooterTest : public test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().gFirma = QStringLiteral("Fliesen Huber GmbH");
        zk::programIdentity().glUsr = QStringLiteral("MK");
        zk::currentProject().gProjekt = QStringLiteral("/daten/projekte/Neubau Gasse 5");
        zk::currentProject().gLVBez1 = QStringLiteral("Wohnhausanlage Süd");
        zk::currentProject().gLVBez2 = QStringLiteral("Bauteil B");
        zk::currentProject().gLVGewerk = QStringLiteral("Fliesenleger");
        // The program folder is the test's own folder, so a template file written there is found
        // by its bare name.
        zk::folderSettings().glExePf = folder();
        // A fixed clock makes the stamp exact. The 30 seconds are set to show that it stops at the
        // minutes.
        clock().set(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 30)));
        // The catalogue text that an empty header text argument falls back to.
        TextCatalogue::current().set(94095, QStringLiteral("Kopftext"));
    }
    // Sets the four footer switches, 0 for off and -1 for on. The order is project, date, time,
    // user, although the stamp prints the user first.
    void Flags(int projekt, int datum, int zeit, int user) {
        zk::printSettings().glDrPrj = qint16(projekt);
        zk::printSettings().glDrDat = qint16(datum);
        zk::printSettings().glDrZeit = qint16(zeit);
        zk::printSettings().glDrUID = qint16(user);
    }
};

// The slash stands only between the user and a date or time that follows; date and time are parted
// by a blank. With all parts off the stamp is empty, without a stray separator.
TEST_F(PageHeaderFooterTest, TheStampJoinsTheChosenParts) {
    const struct {
        int datum, zeit, user;
        const char* stamp;
    } cases[] = {
        {-1, -1, -1, "MK / 07.03.2026 14:05"},
        {0, -1, 0, "14:05"},
        {0, -1, -1, "MK / 14:05"},
        {-1, 0, -1, "MK / 07.03.2026"},
        {-1, 0, 0, "07.03.2026"},
        {0, 0, -1, "MK"},
        {0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        Flags(0, c.datum, c.zeit, c.user);
        EXPECT_EQ(BIBModul01::DruckStempel(), QString::fromUtf8(c.stamp)) << c.stamp;
    }
    EXPECT_TRUE(BIBModul01::PraefixImTitel());
}

TEST_F(PageHeaderFooterTest, EmptyArgumentsTakeTheirDefaultsInTheCallersVariables) {
    PrintEngine pp;
    // These are passed by reference and start empty: the call writes the defaults it chose back
    // into them, which is what the test reads.
    QString vorlage, firma, kopf, bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, QStringLiteral("Preisliste"), QString(), vorlage, firma, kopf, bez1,
                                 bez2, 1);
    EXPECT_EQ(vorlage, "Standard_01");
    EXPECT_EQ(firma, "Fliesen Huber GmbH");
    EXPECT_EQ(kopf, "Kopftext");
    EXPECT_EQ(bez1, QStringLiteral("Wohnhausanlage Süd"));
    EXPECT_EQ(bez2, "Bauteil B");
    EXPECT_EQ(pp.Template().name, "Standard_01");  // no template file: the built-in section
    EXPECT_EQ(pp.PlaceholderValue("<Bez>"), QStringLiteral("Wohnhausanlage Süd"));
    EXPECT_EQ(pp.PlaceholderValue("<Gewerk>"), "Fliesenleger");
    // The second title was passed empty and has no default, so its placeholder is filled with
    // nothing.
    EXPECT_EQ(pp.PlaceholderValue("<Titel2>"), "");

    // Given arguments stay as they are.
    QString own = QStringLiteral("Standard_02"), ownFirma = QStringLiteral("Filiale"), k,
            b1 = QStringLiteral("LV 1"), b2;
    // Mixes given and empty arguments: "LV 1" must win over the project's own description in the
    // placeholder, while `k` and `b2` are still empty and open to defaults.
    BIBModul01::DruckKopfVorlage(pp, "T", "U", own, ownFirma, k, b1, b2, 1);
    EXPECT_EQ(own, "Standard_02");
    EXPECT_EQ(ownFirma, "Filiale");
    EXPECT_EQ(pp.PlaceholderValue("<Bez>"), "LV 1");
}

TEST_F(PageHeaderFooterTest, TheFooterCarriesTheProjectOnlyWhenAsked) {
    PrintEngine pp;
    // Date alone is on: the project stays empty and the stamp has neither user nor slash.
    Flags(0, -1, 0, 0);
    BIBModul01::DruckFussInfo(pp, 1);
    EXPECT_EQ(pp.PlaceholderValue("<#Projekt>"), "");
    EXPECT_EQ(pp.PlaceholderValue("<#Stempel>"), "07.03.2026");
    EXPECT_EQ(pp.PlaceholderValue("<#Programm>"), programIdentity().gProgName);
    EXPECT_EQ(pp.PlaceholderValue("<#Version>"), "7.02 ");
    // The second call on the same engine must replace the values of the first one; the project now
    // appears because its switch is on.
    Flags(-1, 0, 0, 0);
    BIBModul01::DruckFussInfo(pp, 1);
    EXPECT_EQ(pp.PlaceholderValue("<#Projekt>"), currentProject().gProjekt);
}

// A template file of the program folder, its section with the placeholders
// filled on every page, the body below the header, the footer on every page.
TEST_F(PageHeaderFooterTest, EveryPageCarriesTheHeaderAndFooterOfItsSection) {
    // The setting names the file without folder or ending; it is found as "Firma.dkf" in the
    // program folder.
    printSettings().glPPDruckKopfFile = QStringLiteral("Firma");
    test::WriteFile(path("Firma.dkf"),
                    QByteArray("[Standard_02]\n"
                               "kopf = 300\n"
                               "legende = 80\n"
                               "fuss = 100\n"
                               "text = kopf; 0; 0; links; Arial; 14; f; <Titel1>\n"
                               "text = kopf; B; 0; rechts; Arial; 9; -; <Firma>\n"
                               "text = kopf; 0; 60; links; Arial; 9; -; Projekt: <ProjBez1>\n"
                               "text = kopf; 0; 100; links; Arial; 9; -; <Titel2>\n"
                               "linie = kopf; 0; 290; B; 290; 3\n"
                               "text = fuss; B; 10; rechts; Arial; 8; -; Seite <#Seite>\n"
                               "text = fuss; 0; 10; links; Arial; 8; -; <#Stempel>\n"
                               "text = fuss; 0; 50; links; Arial; 8; -; <#Seitentext1>\n"));
    // Date and user without time, which gives the stamp "MK / 07.03.2026" expected below.
    Flags(0, -1, 0, -1);
    PrintEngine pp;
    QString vorlage = QStringLiteral("Standard_02"), firma, kopf, bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, QStringLiteral("Artikelliste"), QString(), vorlage, firma, kopf, bez1,
                                 bez2, 1);
    // 300 and 80 come from the file just written, which proves that its section was taken and not
    // the built-in one of the same name.
    EXPECT_EQ(pp.HeaderHeight(), 300);
    EXPECT_EQ(pp.LegendHeight(), 80);
    // Fills "<#Seitentext1>" of the template's last footer line; it is set before the document
    // starts so that the first page has it too.
    pp.SetPageText(1, QStringLiteral("Stammblatt: HUBER"));
    pp.StartDoc(3, 1, "Artikelliste", "H");
    // Top margin 160, header 300 and legend 80: the body starts at 540, 54 mm below the paper's
    // edge.
    EXPECT_DOUBLE_EQ(pp.BodyTop(), 160 + 300 + 80);
    // 120 lines are more than one A4 body holds, so the engine has to break the page by itself and
    // repeat header and footer.
    for (int i = 0; i < 120; ++i) pp.PrintText(0, QStringLiteral("Zeile %1").arg(i + 1), 1, true);
    pp.EndDoc();

    const PrintDocument& doc = pp.Document();
    ASSERT_GE(doc.pages.size(), 2u);
    for (const PrintPage& page : doc.pages) {
        const PrintItem* title = TextItem(page, "Artikelliste");
        ASSERT_TRUE(title) << page.number;
        // The template gives this text x 0 and y 0, so it sits exactly at the left margin of 200
        // and the top margin of 160.
        EXPECT_DOUBLE_EQ(title->box.top(), 160);
        EXPECT_DOUBLE_EQ(title->box.left(), 200);
        const PrintItem* firm = TextItem(page, "Fliesen Huber GmbH");
        ASSERT_TRUE(firm);
        // Position B with right alignment puts the end of the text at the right edge of the body,
        // 200 + 1700 = 1900. The tolerance allows for rounding in the measured text width.
        EXPECT_NEAR(firm->box.right(), 200 + 1700, 1e-6);
        EXPECT_TRUE(TextItem(page, QStringLiteral("Projekt: Wohnhausanlage Süd")));
        // The page number is resolved page by page, unlike the titles, which are the same
        // throughout.
        const PrintItem* number = TextItem(page, QStringLiteral("Seite %1").arg(page.number));
        ASSERT_TRUE(number);
        // Reference 3 is the top of the footer here; the template sets the number 10 units below
        // it.
        EXPECT_DOUBLE_EQ(number->box.top(), pp.ReferenceTop(3) + 10);
        EXPECT_TRUE(TextItem(page, "MK / 07.03.2026"));
        EXPECT_TRUE(TextItem(page, "Stammblatt: HUBER"));
        // The empty second title is left out; the body starts below the header.
        for (const PrintItem& item : page.items)
            if (item.kind == ItemKind::Text && item.text.startsWith("Zeile")) {
                // Top and bottom are both checked, so that no line runs into the header, the
                // legend or the footer.
                EXPECT_GE(item.box.top(), pp.BodyTop());
                EXPECT_LE(item.box.bottom(), pp.BodyBottom());
            }
        for (const PrintItem& item : page.items)
            if (item.kind == ItemKind::Text) {
                EXPECT_FALSE(item.text.trimmed().isEmpty());
                // A placeholder that was not filled would still show its angle bracket.
                EXPECT_FALSE(item.text.contains(QLatin1Char('<'))) << item.text.toStdString();
            }
    }
}

// Labels and sheets: the footer alone, without the page number.
TEST_F(PageHeaderFooterTest, AFooterWithoutTemplateAndWithoutPageNumber) {
    Flags(-1, 0, 0, 0);
    PrintEngine pp;
    // The 0 leaves out the page number; the list printouts above pass 1. No header template is
    // chosen, so the footer has to come from this call alone.
    BIBModul01::DruckFussInfo(pp, 0);
    pp.StartDoc(3, 1, "Etiketten", "H");
    // A document ended without any output still has one page, and that page carries the footer.
    pp.EndDoc();
    const PrintPage& page = pp.Document().pages.at(0);
    EXPECT_TRUE(TextItem(page, currentProject().gProjekt));
    for (const PrintItem& item : page.items)
        EXPECT_FALSE(item.text.startsWith("Seite")) << item.text.toStdString();
    EXPECT_GT(pp.FooterHeight(), 0);
}

}  // namespace
}  // namespace zk::print
