// Serial runs as the serial-letter and e-mail windows drive them: letters
// laid out on one print run with the values set letter by letter, and
// letters merged one by one and saved in each format.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "richtext/core/RtfPlainText.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TextServer.h"

namespace TextServerRunsTestDetail {

using zk::textserver::FeldV3;
using zk::textserver::TextServer;

// Stands in for the print viewer and keeps one string per printed page, so a test can compare
// whole pages. Items that are not rich text are left out, and the texts of the rest are joined in
// the order the page holds them.
class Viewer : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& page : doc.pages) {
            QString text;
            for (const auto& item : page.items)
                if (item.kind == zk::print::ItemKind::RichText) text += item.text;
            // simplified() folds runs of blanks into one. For the third letter the empty name
            // leaves two blanks between "an" and "in", and the page is still recorded as "Brief an
            // in Ort 3".
            pages << text.simplified();
        }
        return true;
    }
    QStringList pages;
};

// The caller of a run: sets the letter's values, breaks the page from the
// second letter on, saves each letter when asked to.
class Caller : public zk::textserver::TextServerSink {
public:
    explicit Caller(TextServer& s) : server(s) {}
    // Letters count from 1, so letter 1 takes names[0]. QStringList::value() gives an empty string
    // past the end of the list, so a run longer than three letters goes on with empty names.
    void BeforePrintingLetter(int letter, zk::print::PrintEngine* engine) override {
        order << QStringLiteral("before %1").arg(letter);
        server.SetVarValue(2004, names.value(letter - 1));
        server.SetVarValue(2010, QStringLiteral("Ort %1").arg(letter));
        // The engine may be null, in which case there is no page to break. The first letter goes
        // on the page the run starts with; a break there as well would put an extra page in front
        // of it.
        if (engine && letter > 1) engine->PageBreak(3);
    }
    void AfterLetterPrinted(int letter, qint32&, bool& cancel) override {
        order << QStringLiteral("after %1").arg(letter);
        // saveAs holds a %1 that the letter number fills, so "brief%1.txt" becomes "brief2.txt"
        // for the second letter. While it is empty nothing is saved.
        if (!saveAs.isEmpty()) server.SaveLetter(saveAs.arg(letter), format);
        cancel = letter == cancelAt;
    }
    TextServer& server;
    QStringList order;
    // The second name holds a backslash and braces, which are control characters in RTF, plus an
    // umlaut and the euro sign. The third is the empty value.
    QStringList names{QStringLiteral("Huber"), QString::fromUtf8("M\\ü{l}ler €"), QString()};
    QString saveAs;
    int format = 3;
    // Letter numbers start at 1, so 0 matches no letter and the run goes through to its end.
    int cancelAt = 0;
};

// Gives each test a server whose letter reads "Brief an {Name 1} in {Ort}", with the caller
// already bound to it.
class TextServerRunsTest : public zk::test::Fixture {
protected:
    TextServerRunsTest() : caller_(server_) {
        for (const auto& [id, name] : {std::pair{2004, "Name 1"}, std::pair{2010, "Ort"}}) {
            FeldV3 f;
            f.Id = qint16(id);
            f.Name = QString::fromLatin1(name);
            f.Platzhalter = QLatin1Char('{') + f.Name + QLatin1Char('}');
            // InsertField refuses an id that is not in the field table, so the fields are added
            // and committed before the text is put together.
            server_.AddField(f);
        }
        server_.CommitFields();
        server_.Setup().fileType = 315;  // a serial letter
        server_.InsertText(QStringLiteral("Brief an "));
        server_.InsertField(2004);
        server_.InsertText(QStringLiteral(" in "));
        server_.InsertField(2010);
        server_.Bind(&caller_);
    }
    TextServer server_;
    // Declared after server_ because members are constructed in that order and the caller keeps a
    // reference to the server.
    Caller caller_;
};

// Three letters in one print run should give three pages. The caller logs just its "before" calls
// here: this kind of run raises no AfterLetterPrinted, unlike PrintLetters in the tests below.
TEST_F(TextServerRunsTest, SerialLettersOnePagePerLetterWithItsValues) {
    zk::print::PrintOutputSlot::Scope<Viewer> viewer;
    ASSERT_EQ(server_.PrintSerialLetters(3, QStringLiteral("Serienbrief"), true, false, QString(), {}), 1);
    EXPECT_EQ(caller_.order, (QStringList{QStringLiteral("before 1"), QStringLiteral("before 2"),
                                          QStringLiteral("before 3")}));
    ASSERT_EQ(viewer->pages.size(), 3);
    EXPECT_EQ(viewer->pages[0], QStringLiteral("Brief an Huber in Ort 1"));
    EXPECT_EQ(viewer->pages[1], QString::fromUtf8("Brief an M\\ü{l}ler € in Ort 2"));
    EXPECT_EQ(viewer->pages[2], QStringLiteral("Brief an in Ort 3"));  // an empty value shows nothing
    // the template is as it was
    EXPECT_EQ(server_.Text(), QStringLiteral("Brief an {Name 1} in {Ort}"));
}

// The values a letter's sink sets show together when the letter is merged:
// in every occurrence of their field, and the next letter's replace them.
// Outside a run a value shows at once.
TEST_F(TextServerRunsTest, ValuesSetForALetterShowInEveryOccurrence) {
    // A second occurrence of field 2004, so that a value has two places to appear in.
    server_.InsertText(QStringLiteral(", Gruß an "));
    server_.InsertField(2004);
    caller_.saveAs = path(QStringLiteral("brief%1.txt"));
    caller_.format = 1;
    ASSERT_EQ(server_.PrintLetters(3), 1);
    // In the third line the three blanks are the one after "an", the one standing for the empty
    // value and the one before "in". The blanks at the end of that line are cut by trimmed() when
    // the file is compared.
    const QStringList expected{QStringLiteral("Brief an Huber in Ort 1, Gruß an Huber"),
                               QString::fromUtf8("Brief an M\\ü{l}ler € in Ort 2, Gruß an M\\ü{l}ler €"),
                               QStringLiteral("Brief an   in Ort 3, Gruß an")};  // empty: one blank
    for (int i = 1; i <= 3; ++i) {
        QFile f(caller_.saveAs.arg(i));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(zk::FromAnsi(f.readAll()).trimmed(), expected.at(i - 1)) << i;
    }
    EXPECT_EQ(server_.Text(), QStringLiteral("Brief an {Name 1} in {Ort}, Gruß an {Name 1}"));
    // Just the field that is set changes. "Name 1" still shows its placeholder, so no value of the
    // last letter was left behind by the run.
    server_.SetVarValue(2010, QStringLiteral("Linz"));
    EXPECT_EQ(server_.Text(), QStringLiteral("Brief an {Name 1} in Linz, Gruß an {Name 1}"));
}

// Checks the second letter in each format, since its name is the one with characters that the
// formats have to escape.
TEST_F(TextServerRunsTest, LettersSavedOneByOneInEveryFormat) {
    struct Case {
        int format;
        const char* ext;
    };
    for (const Case c : {Case{1, "txt"}, Case{4, "html"}, Case{5, "rtf"}, Case{12, "pdf"}}) {
        // The caller is shared by all rounds, so its log has to start empty for the comparison
        // with one run's events.
        caller_.order.clear();
        caller_.saveAs = path(QStringLiteral("brief%1.")) + QString::fromLatin1(c.ext);
        caller_.format = c.format;
        ASSERT_EQ(server_.PrintLetters(2), 1) << c.format;
        EXPECT_EQ(caller_.order, (QStringList{QStringLiteral("before 1"), QStringLiteral("after 1"),
                                              QStringLiteral("before 2"), QStringLiteral("after 2")}));
        QString text;
        QFile f(caller_.saveAs.arg(2));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.format;
        const QByteArray bytes = f.readAll();
        if (c.format == 1) text = zk::FromAnsi(bytes);
        if (c.format == 4) text = QString::fromUtf8(bytes);
        if (c.format == 5) text = zk::rtf::ToPlainText(bytes);
        if (c.format == 12) {
            // Without the pdftotext tool the content check is skipped for PDF, but the event order
            // and the existence of the file have been checked by then.
            if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) continue;
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
            ASSERT_TRUE(p.waitForFinished());
            text = QString::fromUtf8(p.readAllStandardOutput());
        }
        // Looks for parts of the text instead of comparing all of it, because markup and line
        // layout differ between the formats.
        EXPECT_TRUE(text.contains(QString::fromUtf8("M\\ü{l}ler")) && text.contains(QStringLiteral("Ort 2")))
            << c.format << " " << text.toStdString();
    }
    // a cancel in the first letter stops the run
    caller_.order.clear();
    caller_.saveAs.clear();
    // The cancel is set after letter 1 has been handled. PrintLetters then returns 0 instead of 1,
    // and "before 2" is never logged.
    caller_.cancelAt = 1;
    EXPECT_EQ(server_.PrintLetters(3), 0);
    EXPECT_EQ(caller_.order, (QStringList{QStringLiteral("before 1"), QStringLiteral("after 1")}));
    EXPECT_EQ(server_.Text(), QStringLiteral("Brief an {Name 1} in {Ort}"));
}

}  // namespace TextServerRunsTestDetail
