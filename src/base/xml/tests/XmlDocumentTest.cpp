/*
 * Checks how the XML layer loads, refuses, transcodes and saves documents, with pugixml trees as
 * the common ground. The in-memory tests pass literal bytes to LoadXml and look at the error, the
 * offset or the root's text; the file tests put bytes or a tree on disk under the fixture's folder
 * and hold the outcome against the in-memory functions. The tests share no documents, so they can
 * run in any order. Named pipes come from the POSIX call mkfifo, so the code needs a system that
 * has it.
 */
#include <thread>

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/xml/XmlDocument.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"

namespace {

using zk::test::ReadFile;
using zk::test::WriteFile;
using zk::xml::XmlError;

class XmlDocument : public zk::test::Fixture {};

// `text` as UTF-16LE with its byte-order mark.
QByteArray Utf16Le(const QString& text) {
    // A QString holds 16-bit units, hence two bytes per unit. They are copied in the machine's own
    // byte order, so the result is little-endian only on a little-endian machine.
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Starts from the document element, whatever its name is, so one helper serves all the cases. For
// an empty tree that element is a null node, which lets refused documents be compared as well.
QString RootText(const pugi::xml_document& doc) { return zk::xml::XmlText(doc.document_element()); }

// The doctype itself is the reason for refusal: internal entities, nested entities and an external
// DTD all end in the same error, wherever the doctype stands before the root.
TEST_F(XmlDocument, RefusesEveryDocumentWithADoctype) {
    const char* const documents[] = {
        // An external entity: pugixml itself would keep "&xxe;" as text.
        "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n<a>&xxe;</a>",
        // Nested entities that would grow without bound in an expanding parser.
        "<!DOCTYPE a [<!ENTITY l \"lol\"><!ENTITY l2 \"&l;&l;&l;&l;\">]><a>&l2;</a>",
        // A plain external DTD, after a comment.
        "<!-- x --><!DOCTYPE a SYSTEM \"http://example.invalid/a.dtd\"><a/>",
    };
    for (const char* text : documents) {
        pugi::xml_document doc;
        const auto result = zk::xml::LoadXml(doc, QByteArray(text));
        EXPECT_EQ(result.error, XmlError::Doctype) << text;
        // The code and the conversion to bool are checked apart, because callers such as the
        // assertions below test only the bool.
        EXPECT_FALSE(result);
        EXPECT_FALSE(doc.first_child()) << "a refused document leaves the tree empty";
    }
}

TEST_F(XmlDocument, TranscodesByDeclarationAndByteOrderMark) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // The euro sign is what tells the encodings apart: byte 0x80 is "€" in Windows-1252 but a
    // control character in ISO-8859-1, while the umlauts have the same bytes in both. The first
    // case therefore passes only if a declared ISO-8859-1 is read as Windows-1252.
    const QString euroUmlaut = QString::fromUtf8("€ äöü ß");
    const Case cases[] = {
        {"ISO-8859-1 written by Windows-1252 programs",
         QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\x80 \xE4\xF6\xFC \xDF</a>"),
         euroUmlaut},
        {"windows-1252, single quotes",
         QByteArray("<?xml version='1.0' encoding='windows-1252'?><a>\x80 \xE4\xF6\xFC \xDF</a>"),
         euroUmlaut},
        {"UTF-8 declared",
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>") + euroUmlaut.toUtf8() + "</a>",
         euroUmlaut},
        {"UTF-8 without declaration", QByteArray("<a>") + euroUmlaut.toUtf8() + "</a>", euroUmlaut},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF<a>") + euroUmlaut.toUtf8() + "</a>", euroUmlaut},
        {"UTF-16LE with BOM", Utf16Le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>" + euroUmlaut + "</a>"),
         euroUmlaut},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        const auto result = zk::xml::LoadXml(doc, c.bytes);
        // ASSERT leaves the test at the first case that does not load, since its text would mean
        // nothing; the name in the message says which one it was.
        ASSERT_TRUE(result) << c.name << ": " << result.message.toStdString();
        EXPECT_EQ(RootText(doc), c.text) << c.name;
    }
}

TEST_F(XmlDocument, RefusesTextThatDoesNotFitItsEncoding) {
    // In UTF-8 0xE4 opens a three-byte sequence, so the "<" after it breaks the sequence, and 0xFF
    // and 0xFE occur nowhere in UTF-8. The last two fail by their declaration alone: a name no
    // decoder knows, and one the bytes contradict.
    const QByteArray documents[] = {
        QByteArray("<a>\xE4</a>"),  // Windows-1252 bytes without a declaration are not UTF-8
        QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\xFF\xFE</a>"),
        QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such-code\"?><a/>"),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>"),  // 8-bit bytes claiming UTF-16
    };
    for (const QByteArray& bytes : documents) {
        pugi::xml_document doc;
        EXPECT_EQ(zk::xml::LoadXml(doc, bytes).error, XmlError::Encoding) << bytes.toStdString();
    }
}

TEST_F(XmlDocument, ReportsMalformedDocumentsWithTheirOffset) {
    pugi::xml_document doc;
    // "</a>" arrives while <b> is still open. Only a non-negative offset is asked for, so the test
    // does not hang on the exact byte at which pugixml gives up.
    const auto result = zk::xml::LoadXml(doc, "<a><b></a>");
    EXPECT_EQ(result.error, XmlError::Parse);
    EXPECT_GE(result.offset, 0);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(doc.first_child());
}

TEST_F(XmlDocument, RefusesDocumentsOverTheSizeCap) {
    QByteArray big("<a>");
    // The text alone fills the cap; the tags add 3 + 4 bytes, so the document ends up 7 bytes over
    // it.
    big.append(QByteArray(zk::xml::kMaxXmlBytes, 'x'));
    big.append("</a>");
    pugi::xml_document doc;
    EXPECT_EQ(zk::xml::LoadXml(doc, big).error, XmlError::TooLarge);

    // A file is refused by its size before it is read.
    QFile sparse(path("big.xml"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Growing the file by resize gives it its size without any content being written, one byte
    // over the cap. Its content is no XML, so TooLarge shows that the size was decided on first.
    ASSERT_TRUE(sparse.resize(zk::xml::kMaxXmlBytes + 1));
    sparse.close();
    EXPECT_EQ(zk::xml::LoadXmlFile(doc, path("big.xml")).error, XmlError::TooLarge);

    // A file that cannot be opened has an error of its own and is not mistaken for one of the
    // wrong size or content.
    EXPECT_EQ(zk::xml::LoadXmlFile(doc, path("missing.xml")).error, XmlError::FileOpen);
}

TEST_F(XmlDocument, WritesUtf8WithItsOwnDeclarationAndReadsItBack) {
    pugi::xml_document source;
    // The source declares windows-1252, so its tree starts with a declaration that must not reach
    // the output, which is UTF-8.
    ASSERT_TRUE(
        zk::xml::LoadXml(source, QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><Projekt "
                                            "Name=\"M\xFCller\"><T>\x80 &lt;5&gt; &amp;</T></Projekt>")));
    source.document_element().append_child("Leer");
    const QString file = path("out.xml");
    // The target exists already, so the save has to replace its content and not add to it.
    WriteFile(file, "old");
    ASSERT_TRUE(zk::xml::SaveXmlFile(source, file));

    const QByteArray written = ReadFile(file);
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << written.toStdString();
    EXPECT_FALSE(written.contains("windows-1252"));
    EXPECT_TRUE(written.contains(QString::fromUtf8("Müller").toUtf8()));

    pugi::xml_document back;
    ASSERT_TRUE(zk::xml::LoadXmlFile(back, file));
    const pugi::xml_node root = back.child("Projekt");
    EXPECT_EQ(zk::xml::XmlText(root.attribute("Name")), QString::fromUtf8("Müller"));
    EXPECT_EQ(zk::xml::XmlText(root.child("T")), QString::fromUtf8("€ <5> &"));
    EXPECT_TRUE(root.child("Leer"));

    pugi::xml_document built;
    pugi::xml_node a = built.append_child("a");
    // The same quote character goes into an element's text and into an attribute. It stays as it
    // is in the text and becomes &quot; in the attribute, where a bare one would end the value.
    zk::xml::SetXmlText(a, QString::fromUtf8("ä\"b"));
    zk::xml::SetXmlText(a.append_attribute("x"), QString::fromUtf8("\"€\""));
    // Without indentation and declaration the output is the bare element, so it can be compared
    // byte for byte.
    const QByteArray raw = zk::xml::SaveXml(built, {.indent = false, .declaration = false});
    EXPECT_EQ(raw, QString::fromUtf8("<a x=\"&quot;€&quot;\">ä\"b</a>").toUtf8());
}

// A file is read as its bytes would be: the same tree, the same error and
// offset, whether its text is taken as it stands or transcoded first.
TEST_F(XmlDocument, AFileReadsLikeItsBytes) {
    const QByteArray documents[] = {
        QByteArray("<a>") + QString::fromUtf8("€ äöü").toUtf8() + "</a>",
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><b/>x</a>"),
        QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80 \xE4</a>"),
        QByteArray("\xEF\xBB\xBF<a>bom</a>"),
        QByteArray("<a><b></a>"),                              // not well-formed
        QByteArray("<a>\xE4</a>"),                             // not UTF-8
        QByteArray("<!DOCTYPE a><a/>"),                        // refused
        QByteArray("<a>") + QByteArray(300000, 'x') + "</a>",  // beyond any first guess of a buffer
        QByteArray(),
    };
    int n = 0;
    for (const QByteArray& bytes : documents) {
        // Each document gets a file of its own, doc0.xml, doc1.xml and so on, so no load can see
        // what an earlier one left.
        const QString file = path(QStringLiteral("doc%1.xml").arg(n++));
        WriteFile(file, bytes);
        pugi::xml_document fromBytes;
        pugi::xml_document fromFile;
        const zk::xml::XmlResult a = zk::xml::LoadXml(fromBytes, bytes);
        const zk::xml::XmlResult b = zk::xml::LoadXmlFile(fromFile, file);
        // The message shows the first 60 bytes only, which keeps the document of 300000 characters
        // out of the test log.
        EXPECT_EQ(a.error, b.error) << bytes.left(60).toStdString();
        EXPECT_EQ(a.offset, b.offset) << bytes.left(60).toStdString();
        EXPECT_EQ(a.message, b.message) << bytes.left(60).toStdString();
        // Where loading failed both trees are empty, and this compares empty with empty.
        EXPECT_EQ(RootText(fromBytes), RootText(fromFile)) << bytes.left(60).toStdString();
    }
}

// A file whose size is not known before it is read (a pipe) is read to its
// end all the same.
TEST_F(XmlDocument, AFileOfUnknownSizeReadsToItsEnd) {
    const QString pipe = path("pipe.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // More than a pipe usually buffers (64 KiB on Linux), so the writer has to wait while the
    // loader drains it, and the text comes in several pieces.
    const QByteArray bytes = QByteArray("<a>") + QByteArray(300000, 'x') + "</a>";
    // Opening a pipe for writing waits for a reader and the other way round, so the two ends need
    // two threads. The QFile closes when the lambda ends, and that close is what the loader sees
    // as the end of the file.
    std::thread writer([&] {
        QFile out(pipe);
        if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) out.write(bytes);
    });
    pugi::xml_document doc;
    const zk::xml::XmlResult result = zk::xml::LoadXmlFile(doc, pipe);
    // The join must come before the ASSERT: a failing ASSERT returns at once, and destroying a
    // thread not yet joined ends the whole program.
    writer.join();
    ASSERT_TRUE(result) << result.message.toStdString();
    EXPECT_EQ(RootText(doc).size(), 300000);
}

// What a file receives is what SaveXml gives, for every form of writing.
TEST_F(XmlDocument, AFileHoldsWhatSaveXmlGives) {
    pugi::xml_document doc;
    pugi::xml_node a = doc.append_child("a");
    // Umlauts, characters that need escaping and a long run of text, so that encoding, escaping
    // and output in more than one piece are all covered.
    zk::xml::SetXmlText(a.append_child("t"), QString::fromUtf8("äöü <&> ") + QString(20000, u'x'));
    a.append_child("leer");
    // All four combinations of the two options; each save overwrites the file of the one before.
    const zk::xml::XmlWriteOptions forms[] = {
        {}, {.indent = false}, {.declaration = false}, {.indent = false, .declaration = false}};
    for (const auto& form : forms) {
        const QString file = path("out.xml");
        ASSERT_TRUE(zk::xml::SaveXmlFile(doc, file, form));
        EXPECT_EQ(ReadFile(file), zk::xml::SaveXml(doc, form)) << form.indent << form.declaration;
    }
}

TEST_F(XmlDocument, ReadsTheDeclaredEncodingName) {
    // Blanks around "=" and single quotes are accepted, and the name comes back in lower case, so
    // callers can compare it directly. An "encoding" attribute on an element is not a declaration
    // and gives an empty name.
    EXPECT_EQ(zk::xml::DeclaredEncoding("<?xml version=\"1.0\" encoding = 'ISO-8859-1' ?><a/>"),
              "iso-8859-1");
    EXPECT_EQ(zk::xml::DeclaredEncoding("<?xml version=\"1.0\"?><a encoding=\"x\"/>"), "");
    EXPECT_EQ(zk::xml::DeclaredEncoding("<a/>"), "");
}

// A write cut short by the file size limit (as by a full disk) fails and
// leaves the old file, and no temporary file, behind.
TEST_F(XmlDocument, AWriteCutShortKeepsTheOldFile) {
    pugi::xml_document doc;
    // 8000 characters against a limit of 1024 bytes: the write is bound to stop part way.
    doc.append_child("a").text().set(std::string(8000, 'x').c_str());
    const QString file = path("out.xml");
    WriteFile(file, "old");
    zk::xml::XmlResult result;
    {
        // The limit is held only for the save. The block ends before the checks, which is why the
        // result is declared outside it.
        const zk::test::FileSizeLimit cap(1024);
        result = zk::xml::SaveXmlFile(doc, file);
    }
    EXPECT_EQ(result.error, XmlError::Write);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("out.xml")});
}

}  // namespace
