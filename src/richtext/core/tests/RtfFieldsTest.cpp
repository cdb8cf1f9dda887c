// Tests of merge fields, paper, info and user properties in the RTF reader
// and writer: round trips, the forms office suites write, fields that must
// stay plain text, and values that need escaping.
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfDocumentProps.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "richtext/core/tests/RtfTestSupport.h"

namespace {

using RtfTestSupport::Describe;

// Checks what the RTF reader and writer keep besides plain text: merge fields, paper size and
// margins, document info and user properties. A merge field lives in the document as a character
// format with two properties, kFieldName and kFieldKey, and Runs flattens a document into a list
// of text pieces with these values. The round trips write a document, read it into a second one
// and compare the values. They then write again and expect identical bytes, which also covers
// details that no single check names.
struct FieldRun {
    QString text;
    QString field;  // empty: plain text
    int key = 0;
};

// A fragment is a stretch of text with one character format, so neighbours that differ in any
// property, the key included, come out as separate runs. A format without the field properties
// yields an empty name and the key 0.
std::vector<FieldRun> Runs(const QTextDocument& doc) {
    std::vector<FieldRun> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            out.push_back({it.fragment().text(), f.stringProperty(zk::rtf::kFieldName),
                           f.intProperty(zk::rtf::kFieldKey)});
        }
    return out;
}

// Font and size equal those of the plain text in the round-trip test, so runs are separated there
// by the field properties alone.
QTextCharFormat FieldFormat(const QString& name, int key) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(10);
    f.setProperty(zk::rtf::kFieldName, name);
    f.setProperty(zk::rtf::kFieldKey, key);
    return f;
}

TEST(RtfFieldsTest, FieldsRoundTripAsOneUnitEach) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    c.insertText(QStringLiteral("Sehr geehrte "), plain);
    c.insertText(QStringLiteral("{Name 1}"), FieldFormat(QStringLiteral("F2004"), 1));
    // the same field twice side by side: two occurrences
    c.insertText(QStringLiteral("{Ort}"), FieldFormat(QStringLiteral("F2010"), 2));
    // Only the key differs from the insertion before. With equal keys both formats would be the
    // same, and Qt would join the two into one fragment "{Ort}{Ort}".
    c.insertText(QStringLiteral("{Ort}"), FieldFormat(QStringLiteral("F2010"), 3));
    // Braces typed as ordinary text must not turn into a field.
    c.insertText(QStringLiteral(" und {mehr}"), plain);
    const QByteArray rtf = zk::rtf::Write(doc);
    // Braces in the shown text are escaped, since bare ones would open and close RTF groups. The
    // field group holds the name but not the key.
    EXPECT_TRUE(rtf.contains("{\\field{\\*\\fldinst MERGEFIELD F2004}{\\fldrslt \\{Name 1\\}}}"))
        << rtf.toStdString();

    QTextDocument back;
    ASSERT_TRUE(zk::rtf::Read(rtf, back).ok);
    const std::vector<FieldRun> runs = Runs(back);
    // The checks below index up to runs[4], so a wrong count has to end the test here.
    ASSERT_EQ(runs.size(), 5u) << Describe(back);
    EXPECT_EQ(runs[1].field, QStringLiteral("F2004"));
    EXPECT_EQ(runs[1].text, QStringLiteral("{Name 1}"));
    EXPECT_EQ(runs[2].field, QStringLiteral("F2010"));
    EXPECT_EQ(runs[3].field, QStringLiteral("F2010"));
    // The keys 2 and 3 needn't come back; the two occurrences must merely still differ.
    EXPECT_NE(runs[2].key, runs[3].key);
    EXPECT_TRUE(runs[4].field.isEmpty());
    EXPECT_EQ(runs[4].text, QStringLiteral(" und {mehr}"));
    EXPECT_EQ(zk::rtf::Write(back), rtf);
}

TEST(RtfFieldsTest, OfficeFormsOfMergeFields) {
    struct Case {
        const char* name;
        QByteArray rtf;
        const char* field;  // the field name read
        const char* text;   // what it shows
    };
    // Unquoted, the name ends at the blank, so "Ort \* MERGEFORMAT" gives Ort, while quotes let
    // "Name 1" keep its blank. The keyword is matched in either case. A field without a result
    // shows its own name.
    const Case cases[] = {
        {"mergeformat",
         "{\\rtf1 {\\field{\\*\\fldinst { MERGEFIELD Ort \\\\* MERGEFORMAT }}{\\fldrslt {Ort}}}}", "Ort",
         "Ort"},
        {"quoted", "{\\rtf1 {\\field{\\*\\fldinst MERGEFIELD \"Name 1\"}{\\fldrslt \\'abName 1\\'bb}}}",
         "Name 1", "\u00abName 1\u00bb"},
        {"nested result", "{\\rtf1 {\\field{\\*\\fldinst MERGEFIELD PLZ}{\\fldrslt {\\b {\\i 12345}}}}}",
         "PLZ", "12345"},
        {"lower case, plain in result",
         "{\\rtf1 {\\field{\\*\\fldinst mergefield F2009}{\\fldrslt \\plain x}}}", "F2009", "x"},
        {"no result", "{\\rtf1 {\\field{\\*\\fldinst MERGEFIELD Ort}}}", "Ort", "Ort"},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(zk::rtf::Read(c.rtf, doc).ok) << c.name;
        const std::vector<FieldRun> runs = Runs(doc);
        QString shown;
        for (const FieldRun& r : runs) {
            // Every run of the result must carry the field, even after \plain has reset the
            // character format or inside nested groups. The pieces are joined because formatting
            // may split the result; a document without any runs fails the comparison after the
            // loop.
            EXPECT_EQ(r.field, QString::fromUtf8(c.field)) << c.name;
            shown += r.text;
        }
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(RtfFieldsTest, OtherFieldsKeepTheirResultAsTextAndAreNeverRun) {
    // MERGEFIELDX shows that the keyword has to match as a whole word and not just as a prefix;
    // the last entry is a field with an empty instruction.
    const char* const kinds[] = {"INCLUDETEXT \"/etc/passwd\"",
                                 "INCLUDEPICTURE \"http://x/y.png\"",
                                 "HYPERLINK \"http://x\"",
                                 "DDEAUTO cmd \"/c calc\"",
                                 "LINK Excel.Sheet \"a.xls\"",
                                 "MERGEFIELDX Ort",
                                 ""};
    for (const char* kind : kinds) {
        QTextDocument doc;
        const QByteArray rtf = QByteArray("{\\rtf1 a{\\field{\\*\\fldinst ") + kind + "}{\\fldrslt alt}}b}";
        ASSERT_TRUE(zk::rtf::Read(rtf, doc).ok) << kind;
        // The result "alt" stays in place between a and b as ordinary text, and the instruction
        // doesn't appear when the document is written again.
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("aaltb")) << kind;
        for (const FieldRun& r : Runs(doc)) EXPECT_TRUE(r.field.isEmpty()) << kind;
        EXPECT_FALSE(zk::rtf::Write(doc).contains("fldinst")) << kind;
    }
}

TEST(RtfFieldsTest, PaperInfoAndUserPropertiesRoundTrip) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("x"));
    // The order is width, height, then the left, right, top and bottom margins, in twips: 11906 by
    // 16838 is A4. All six values differ, so two swapped members would show up in the written
    // control words.
    const zk::rtf::PageSetup page{11906, 16838, 1134, 850, 1417, 567};
    zk::rtf::SetPageSetup(doc, page);
    zk::rtf::DocumentInfo info;
    // The umlaut and the braces both need escaping in RTF, as do the backslashes of the
    // Datenquelle value below.
    info.author = QString::fromUtf8("Müller {GmbH}");
    // RTF times are written to the minute here, so the test values have no seconds; otherwise the
    // info read back would not be equal.
    info.created = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    info.revised = QDateTime(QDate(2026, 12, 17), QTime(10, 59));
    zk::rtf::SetDocumentInfo(doc, info);
    zk::rtf::SetUserProperty(doc, QStringLiteral("Dateityp"), QStringLiteral("544"));
    zk::rtf::SetUserProperty(doc, QStringLiteral("Datenquelle"), QStringLiteral("C:\\a\\b.dat"));
    const QByteArray rtf = zk::rtf::Write(doc);
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl1134\\margr850\\margt1417\\margb567"));
    EXPECT_TRUE(rtf.contains("{\\revtim\\yr2026\\mo12\\dy17\\hr10\\min59}")) << rtf.toStdString();

    QTextDocument back;
    ASSERT_TRUE(zk::rtf::Read(rtf, back).ok);
    EXPECT_EQ(zk::rtf::GetPageSetup(back), page);
    EXPECT_EQ(zk::rtf::GetDocumentInfo(back), info);
    EXPECT_EQ(zk::rtf::UserPropertyValue(back, QStringLiteral("Dateityp")), QStringLiteral("544"));
    EXPECT_EQ(zk::rtf::UserPropertyValue(back, QStringLiteral("Datenquelle")),
              QStringLiteral("C:\\a\\b.dat"));
    // The text is still just "x", so nothing from the info and user property groups has leaked
    // into the body.
    EXPECT_EQ(back.toPlainText(), QStringLiteral("x"));
    EXPECT_EQ(zk::rtf::Write(back), rtf);

    // a document read afresh forgets what the one before had
    ASSERT_TRUE(zk::rtf::Read("{\\rtf1 y}", back).ok);
    // The reader has to clear these properties itself, because the same document object is read
    // into a second time. Without a paper size or info in the source the getters return nothing,
    // rather than defaults.
    EXPECT_FALSE(zk::rtf::GetPageSetup(back));
    EXPECT_FALSE(zk::rtf::GetDocumentInfo(back));
    EXPECT_TRUE(zk::rtf::GetUserProperties(back).isEmpty());
}

TEST(RtfFieldsTest, BadDatesAndLongNamesStayBounded) {
    QTextDocument doc;
    // The title and the field name get 5000 characters each, well over the limit of 1024 checked
    // below. Reading still succeeds, and the overlong field still yields a run.
    QByteArray rtf = "{\\rtf1 {\\info{\\creatim\\yr2026\\mo2\\dy31}{\\title ";
    rtf += QByteArray(5000, 'T');
    rtf += "}}{\\field{\\*\\fldinst MERGEFIELD ";
    rtf += QByteArray(5000, 'N');
    rtf += "}{\\fldrslt v}}}";
    ASSERT_TRUE(zk::rtf::Read(rtf, doc).ok);
    const auto info = zk::rtf::GetDocumentInfo(doc);
    // The invalid date doesn't discard the info as a whole: the title keeps it present, and only
    // created stays invalid.
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->created.isValid());  // 31 February
    EXPECT_LE(info->title.size(), 1024);
    const std::vector<FieldRun> runs = Runs(doc);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_LE(runs[0].field.size(), 1024);
}

}  // namespace
