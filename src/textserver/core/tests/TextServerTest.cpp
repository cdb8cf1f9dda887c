// The text server's document: fields inserted, resolved, merged and shown as
// one unit; the events in binding order; the save formats and the refused
// ones; templates from office suites.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"
#include "testsupport/Fixture.h"
#include "textserver/core/OffeneDokumente.h"
#include "textserver/core/TextServer.h"

namespace TextServerTestDetail {

using zk::textserver::FeldV3;
using zk::textserver::TextServer;

// Builds a field whose placeholder is its name in braces: "Ort" shows as "{Ort}" until it has a
// value. A nonzero aktualisieren makes UpdateFields ask the sinks for a value.
FeldV3 Feld(qint16 id, const QString& name, qint32 aktualisieren = 0) {
    FeldV3 f;
    f.Id = id;
    f.Name = name;
    f.Platzhalter = QLatin1Char('{') + name + QLatin1Char('}');
    f.Aktualisieren = aktualisieren;
    f.Gruppen = 32;
    return f;
}

// Fields take part only after CommitFields, so the whole list is added first and committed once.
void Commit(TextServer& s, const QList<FeldV3>& fields) {
    for (const FeldV3& f : fields) s.AddField(f);
    s.CommitFields();
}

// What every event reached, in order, by the sink's name.
class RecordingSink : public zk::textserver::TextServerSink {
public:
    // The log is held by reference so that several sinks can write into one list and the order
    // between them shows. It has to outlive the sinks.
    RecordingSink(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
    void BeforeLoadingText() override { log_ << name_ + QStringLiteral(":before"); }
    void OnUpdateVarValue(qint16 ID, qint32 nTXFieldID, QString& value) override {
        // The value is filled in last, so a percent sign followed by a digit inside it is not
        // taken for a place marker. It is logged before it is replaced, which shows what the sink
        // was handed.
        log_ << QStringLiteral("%1:update %2 #%3 '%4'").arg(name_).arg(ID).arg(nTXFieldID).arg(value);
        if (!valueFor.isEmpty()) value = valueFor;
    }
    void OnDocumentSaved(const QString& path) override { log_ << name_ + QStringLiteral(":saved ") + path; }
    void OnDocumentLoaded(const QString& path) override { log_ << name_ + QStringLiteral(":loaded ") + path; }
    void OnClosed() override { log_ << name_ + QStringLiteral(":closed"); }
    void OnChangeAdrMatch(const QString& cur, QString& next, bool& valid) override {
        log_ << name_ + QStringLiteral(":adr ") + cur;
        // Without a match of its own the sink leaves next and valid untouched, so it does not undo
        // the answer of a sink called before it.
        if (!match.isEmpty()) {
            next = match;
            valid = true;
        }
    }
    void OnInsertTextModule(QString& rtf) override {
        log_ << name_ + QStringLiteral(":module");
        if (!module.isEmpty()) rtf = module;
    }
    // The sink's answers to the three asking events. While one is empty, the sink logs that event
    // and changes nothing.
    QString valueFor, match, module;

private:
    QString name_;
    QStringList& log_;
};

// A field as the document shows it. The number is the field's id in the table, or 0 if the table
// has no such field; the key tells one occurrence from another.
struct Shown {
    QString text;
    int number = 0;
    int key = 0;
};

// Walks the fragments of each block. A fragment is a stretch of characters with the same format,
// so neighbouring fields stay apart by their keys, while a field formatted in two ways would give
// two entries.
std::vector<Shown> FieldRuns(const QTextDocument& doc) {
    std::vector<Shown> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (zk::rtf::IsField(f))
                out.push_back({it.fragment().text(), f.intProperty(zk::rtf::kFieldNumber),
                               f.intProperty(zk::rtf::kFieldKey)});
        }
    return out;
}

class TextServerTest : public zk::test::Fixture {
protected:
    // Only "Ort" has the update flag, which is what lets the event test see that UpdateFields
    // passes over the other fields.
    QList<FeldV3> felder_{Feld(2004, QStringLiteral("Name 1")), Feld(2010, QStringLiteral("Ort"), 1),
                          Feld(7, QStringLiteral("Firma"))};
};

TEST_F(TextServerTest, FieldsAreInsertedMergedAsTextAndSavedAsMergeFields) {
    TextServer s;
    Commit(s, felder_);
    s.InsertText(QStringLiteral("An "));
    ASSERT_TRUE(s.InsertField(2004));
    s.InsertText(QStringLiteral(" in "));
    ASSERT_TRUE(s.InsertField(2010));
    EXPECT_FALSE(s.InsertField(4711));  // not in the table
    EXPECT_EQ(s.Text(), QStringLiteral("An {Name 1} in {Ort}"));

    // values that would be RTF if they were read as RTF
    const QString odd = QString::fromUtf8("M\\ü{l}ler €");
    s.SetVarValue(2004, odd);
    EXPECT_EQ(s.Text(), QStringLiteral("An ") + odd + QStringLiteral(" in {Ort}"));
    const std::vector<Shown> runs = FieldRuns(s.Document());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, odd);
    EXPECT_EQ(runs[0].number, 2004);
    // The field's range follows its text: the placeholder had 8 characters and the value has 11.
    EXPECT_EQ(s.FieldEnd(runs[0].key) - s.FieldStart(runs[0].key), odd.size());

    const QString file = path(QStringLiteral("Brief.AdDrVo"));
    // The type has to be set before saving, as it is written into the file as the document
    // property "Dateityp".
    s.Setup().fileType = 544;
    ASSERT_TRUE(s.SaveAs(file, zk::textserver::kFormatRtf));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    // The field is stored by its number, with the shown value as its result. In the file the
    // backslash and the braces are escaped, ü is \'fc and € is \'80, so the value cannot be read
    // as control words.
    EXPECT_TRUE(rtf.contains("{\\*\\fldinst MERGEFIELD F2004}{\\fldrslt M\\\\\\'fc\\{l\\}ler \\'80}"))
        << rtf.data();
    EXPECT_TRUE(rtf.contains("MERGEFIELD F2010")) << rtf.data();
    EXPECT_TRUE(rtf.contains("{\\propname Dateityp}\\proptype30{\\staticval 544}")) << rtf.data();
    EXPECT_TRUE(rtf.contains("\\revtim")) << rtf.data();

    // read back in another server: the fields come back by their numbers
    TextServer t;
    Commit(t, felder_);
    ASSERT_TRUE(t.LoadDocument(file, zk::textserver::kFormatRtf));
    EXPECT_EQ(t.State(), zk::textserver::kStateLoaded);
    const std::vector<Shown> back = FieldRuns(t.Document());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].number, 2004);
    EXPECT_EQ(back[1].number, 2010);
    // Loading gives each field a key of its own, so FieldStart and FieldEnd can tell them apart.
    EXPECT_NE(back[0].key, back[1].key);
}

// Reads merge fields as office programs write them: a quoted name with a format switch, a name in
// braces, and a name the table does not know.
TEST_F(TextServerTest, OfficeTemplatesNameFieldsByNameOrPlaceholder) {
    const QString file = path(QStringLiteral("office.rtf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The results in the file differ from the placeholders on purpose, so the final comparison
    // shows which ones were replaced. INCLUDETEXT is not a merge field: its result stays as
    // ordinary text and does not count among the field runs.
    f.write(
        "{\\rtf1 {\\field{\\*\\fldinst { MERGEFIELD \"Name 1\" \\\\* MERGEFORMAT }}{\\fldrslt \\'abName "
        "1\\'bb}}, "
        "{\\field{\\*\\fldinst MERGEFIELD {Ort}}{\\fldrslt x}}, {\\field{\\*\\fldinst MERGEFIELD Unbekannt}"
        "{\\fldrslt u}} {\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}{\\fldrslt kept}}}");
    f.close();
    TextServer s;
    Commit(s, felder_);
    ASSERT_TRUE(s.LoadDocument(file, zk::textserver::kFormatRtf5));
    const std::vector<Shown> runs = FieldRuns(s.Document());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].number, 2004);
    EXPECT_EQ(runs[1].number, 2010);
    EXPECT_EQ(runs[2].number, 0);  // no such field: it keeps its text
    EXPECT_TRUE(s.Text().endsWith(QStringLiteral("kept")));
    s.UpdateFields();
    // No values are set, so the two known fields show their placeholders in place of the stored
    // results. The unknown one still shows "u".
    EXPECT_EQ(s.Text(), QStringLiteral("{Name 1}, {Ort}, u kept"));
}

TEST_F(TextServerTest, EventsReachEverySinkInBindingOrder) {
    QStringList log;
    // Both sinks share one log, which makes the order between them visible.
    RecordingSink a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    TextServer s;
    s.Bind(&a);
    s.Bind(&b);
    s.Bind(&a);  // once only
    Commit(s, felder_);
    s.InsertField(2004);
    s.InsertField(2010);
    // The first sink gives no value and the second one does. Both are handed an empty value, and
    // the field then shows what the second one left in it.
    b.valueFor = QStringLiteral("Wien");
    s.UpdateFields();  // only the field that asks for updates
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("a:update 2010 #2 ''"), QStringLiteral("b:update 2010 #2 ''")}));
    EXPECT_EQ(s.Text(), QStringLiteral("{Name 1}Wien"));

    log.clear();
    const QString file = path(QStringLiteral("x.rtf"));
    // Each event reaches both sinks before the next one is raised. On loading, the "before" event
    // comes ahead of the "loaded" one.
    ASSERT_TRUE(s.SaveAs(file, zk::textserver::kFormatRtf));
    ASSERT_TRUE(s.LoadDocument(file, zk::textserver::kFormatRtf));
    EXPECT_EQ(log, (QStringList{QStringLiteral("a:saved ") + file, QStringLiteral("b:saved ") + file,
                                QStringLiteral("a:before"), QStringLiteral("b:before"),
                                QStringLiteral("a:loaded ") + file, QStringLiteral("b:loaded ") + file}));

    // an address from the second sink: the match changes and fields update
    log.clear();
    // The first sink has no match and leaves the question open, so the answer of the second one
    // becomes the current match.
    b.match = QStringLiteral("MAYER");
    s.ChangeAdrMatch();
    EXPECT_EQ(s.CurrentAdrMatch(), QStringLiteral("MAYER"));
    EXPECT_TRUE(log.contains(QStringLiteral("a:update 2010 #4 'Wien'")) || log.size() >= 3)
        << log.join(u'|').toStdString();

    // a text module at the caret, read as RTF
    b.module = QStringLiteral("{\\rtf1 Modul}");
    // The module goes in at the caret, so the caret is moved to the start to let the text begin
    // with it. It is read as RTF, hence "Modul" without any markup.
    s.SelStart(0);
    s.InsertTextModule();
    EXPECT_TRUE(s.Text().startsWith(QStringLiteral("Modul")));

    log.clear();
    // Unbound before the close, so the closed event reaches the second sink alone.
    s.Unbind(&a);
    s.CloseDocument();
    EXPECT_EQ(log, QStringList{QStringLiteral("b:closed")});
    log.clear();
    s.UpdateFields();
    EXPECT_TRUE(log.isEmpty());  // unbound after closing
}

TEST_F(TextServerTest, SaveFormatsAndRefusedCodes) {
    TextServer s;
    Commit(s, felder_);
    s.InsertText(QString::fromUtf8("Grüße an "));
    s.InsertField(2004);
    s.SetVarValue(2004, QStringLiteral("<Huber & Co>"));
    QStringList log;
    RecordingSink a(QStringLiteral("a"), log);
    s.Bind(&a);
    // A refused code fails without a saved event, which the empty log confirms after the loop.
    for (const int refused : {0, 2, 6, 11, 13, -1})
        EXPECT_FALSE(s.SaveAs(path(QStringLiteral("r")), refused)) << refused;
    EXPECT_TRUE(log.isEmpty());

    ASSERT_TRUE(s.SaveAs(path(QStringLiteral("a.txt")), zk::textserver::kFormatText));
    QFile txt(path(QStringLiteral("a.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // Compared in full, so the text export may not add a line break or any mark of its own.
    EXPECT_EQ(zk::FromAnsi(txt.readAll()), QString::fromUtf8("Grüße an <Huber & Co>"));

    ASSERT_TRUE(s.SaveAs(path(QStringLiteral("a.html")), zk::textserver::kFormatHtml));
    QFile html(path(QStringLiteral("a.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The value holds the characters that HTML reserves, and they have to arrive as entities.
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("&lt;Huber &amp; Co&gt;")));

    ASSERT_TRUE(s.SaveAs(path(QStringLiteral("a.pdf")), zk::textserver::kFormatPdf));
    QFile pdf(path(QStringLiteral("a.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    pdf.close();
    // The text inside the PDF is checked only where the pdftotext tool is installed; the signature
    // above is checked in any case.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {path(QStringLiteral("a.pdf")), QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("<Huber & Co>")));
    }
    // the file of the document is its RTF, not an export
    EXPECT_TRUE(s.FileName().isEmpty());
    // The text, HTML and PDF exports each raise a saved event, although none of them becomes the
    // document's file name.
    EXPECT_EQ(log.size(), 3);

    // a file that cannot be written: False, and no saved event
    log.clear();
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_FALSE(s.SaveAs(path(QStringLiteral("no/such/folder/a.rtf")), zk::textserver::kFormatRtf));
    EXPECT_TRUE(log.isEmpty());
    // HTML and unknown codes are not read
    EXPECT_FALSE(s.LoadDocument(path(QStringLiteral("a.html")), zk::textserver::kFormatHtml));
    // The two failures have different causes: the HTML file above exists but its format is not
    // read, while here the format is fine and the file is missing.
    EXPECT_FALSE(s.LoadDocument(path(QStringLiteral("missing.rtf")), zk::textserver::kFormatRtf));
}

TEST_F(TextServerTest, PaperDataSourceAndFormat) {
    TextServer s;
    // Sizes are in twips. 11906 is the width of upright A4, and the page set next is the same
    // sheet turned on its side.
    EXPECT_EQ(s.PageWidth(), 11906);
    s.SetPage({16838, 11906, 567, 567, 567, 567});
    EXPECT_EQ(s.PageWidth(), 16838);
    s.SetDataSource(QStringLiteral("/v/Brief.SbDrVo"), QStringLiteral("/v/steuer.dat"));
    QString t, c;
    s.GetDataSource(t, c);
    EXPECT_EQ(t, QStringLiteral("/v/Brief.SbDrVo"));
    EXPECT_EQ(c, QStringLiteral("/v/steuer.dat"));
    s.InsertText(QStringLiteral("abc"));
    // Selects just the "b" of "abc". Bold, font and size apply to that character, while the
    // alignment applies to its paragraph.
    s.SelStart(1);
    s.SelLength(1);
    s.Bold(true);
    s.FontName(QStringLiteral("Arial"));
    s.FontSize(14);
    s.Alignment(2);
    EXPECT_EQ(s.FontName(), QStringLiteral("Arial"));
    const QByteArray rtf = s.GetRTF();
    EXPECT_TRUE(rtf.contains("\\paperw16838")) << rtf.data();
    EXPECT_TRUE(rtf.contains("\\qc")) << rtf.data();
    // The blank ends the control word \b, and the second b is the selected letter itself.
    EXPECT_TRUE(rtf.contains("\\b b")) << rtf.data();
    EXPECT_TRUE(rtf.contains("Steuerdatei")) << rtf.data();
}

// A form feed breaks the page before the text after it, once: the lines
// that follow it in later calls keep to their page; saved as \pagebb.
TEST_F(TextServerTest, FormFeedStartsANewPageOnce) {
    TextServer s;
    s.ClearDocument();
    s.InsertText(QStringLiteral("Brief 1\nEnde"));
    // The form feed follows the line break, so the break belongs to the paragraph "Brief 2" and
    // not to "Ende".
    s.InsertText(QStringLiteral("\n") + QChar(12) + QStringLiteral("Brief 2\nZeile"));
    // In Qt a new block takes over the format of the one before it. The page break has to be
    // dropped from it, or these lines would each start a page too.
    s.InsertText(QStringLiteral("\nnoch eine\n"));
    QStringList neueSeite;
    for (QTextBlock b = s.Document().begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) neueSeite << b.text();
    EXPECT_EQ(neueSeite, QStringList{QStringLiteral("Brief 2")});
    // The character itself is used up: it turns into a property of the paragraph and does not stay
    // in the text.
    EXPECT_FALSE(s.Text().contains(QChar(12)));
    EXPECT_EQ(s.GetRTF().count("\\pagebb"), 1) << s.GetRTF().data();
}

// A server handed over to the user stays until its document is closed.
TEST_F(TextServerTest, KeptServerIsReleasedAfterItsDocumentCloses) {
    // A weak pointer watches the server without keeping it alive.
    std::weak_ptr<TextServer> schwach;
    {
        auto s = std::make_shared<TextServer>();
        s->ClearDocument();
        schwach = s;
        // Moved, so this scope keeps no share of its own and what holds the server from here on is
        // OffenHalten.
        zk::textserver::OffenHalten(std::move(s));
    }
    // Delivers pending deferred deletions without an event loop. While the document is open there
    // must be none that releases the server.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(schwach.expired());
    // lock() holds a share until the end of the statement, so the server lives at least until its
    // own CloseDocument has returned.
    schwach.lock()->CloseDocument();
    EXPECT_FALSE(schwach.expired());  // not within the close itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(schwach.expired());
}

}  // namespace TextServerTestDetail
