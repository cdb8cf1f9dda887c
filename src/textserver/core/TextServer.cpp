/*
 * Holds a document with merge fields and edits it through one shared cursor. A field occurrence is
 * a run of characters whose format carries a name, a number and a key: the number leads to the
 * entry in the field table, the key tells occurrences apart. AddField() collects entries,
 * CommitFields() makes them current and binds the occurrences, and SetVarValue() or UpdateFields()
 * puts values into the text. Sinks supply values on request. Positions are not stored but found by
 * a scan when needed, because every replacement can shift them.
 */
#include "textserver/core/TextServer.h"

#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/diag/Trace.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace zk::textserver {

namespace TextServerDetail {

// Where a field occurrence stands in the document.
struct FieldSpan {
    int key = 0;
    int number = 0;
    int start = 0;
    // One past the last character: start 4 and end 9 cover five characters.
    int end = 0;
};

// Lists the occurrences in text order. Qt starts a new fragment wherever the format changes, so a
// partly bold field arrives in pieces; pieces 4 to 7 and 7 to 9 with the same key become one span
// 4 to 9. A field that runs over a paragraph end stays two spans with the same key, since the
// separator lies between them.
std::vector<FieldSpan> FieldSpans(const QTextDocument& doc) {
    std::vector<FieldSpan> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (!zk::rtf::IsField(cf)) continue;
            const int key = cf.intProperty(zk::rtf::kFieldKey);
            if (!out.empty() && out.back().key == key && out.back().end == f.position()) {
                out.back().end = f.position() + f.length();
                continue;
            }
            out.push_back(
                {key, cf.intProperty(zk::rtf::kFieldNumber), f.position(), f.position() + f.length()});
        }
    }
    return out;
}

// Text inserted next to a field would otherwise take over its properties and count as part of the
// field in the next scan.
QTextCharFormat WithoutField(QTextCharFormat f) {
    f.clearProperty(zk::rtf::kFieldName);
    f.clearProperty(zk::rtf::kFieldKey);
    f.clearProperty(zk::rtf::kFieldNumber);
    return f;
}

// "{ Name }" becomes "Name" and "{}" becomes empty; a lone "{" is too short to be a pair and
// stays.
QString Unbraced(const QString& s) {
    const QString t = s.trimmed();
    if (t.size() >= 2 && t.front() == QLatin1Char('{') && t.back() == QLatin1Char('}'))
        return t.mid(1, t.size() - 2).trimmed();
    return t;
}

}  // namespace TextServerDetail

TextServer::TextServer() : cursor_(&doc_) { doc_.setDefaultFont(QFont(QStringLiteral("Arial"), 12)); }

TextServer::~TextServer() = default;

void TextServer::Init(const QString& programFolder, const QString& baseName, const QString& language,
                      const QString& printLanguage) {
    setup_.programFolder = programFolder;
    setup_.baseName = baseName;
    setup_.language = language;
    setup_.printLanguage = printLanguage;
}

void TextServer::Bind(TextServerSink* sink) {
    // A null sink and one already bound are ignored, so that no sink is called twice for one
    // event.
    if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void TextServer::Unbind(TextServerSink* sink) { std::erase(sinks_, sink); }

void TextServer::AttachWindow(std::unique_ptr<TextServerWindow> window) { window_ = std::move(window); }

// What the editor shows when it comes up is what a later close compares
// with: the merged fields of a loaded template are no change of the user's.
void TextServer::Show(const QString& caption) {
    if (!window_) return;
    // A handle of 0 means the window has not come up yet; showing it again leaves the user's
    // changes marked.
    if (window_->Handle() == 0) doc_.setModified(false);
    window_->Show(caption);
}

void TextServer::AddField(const FeldV3& field) { pending_.append(field); }

// The collected entries replace the earlier table as a whole, so a commit without any AddField()
// before it empties the table and leaves every occurrence without an entry.
void TextServer::CommitFields() {
    fields_ = pending_;
    pending_.clear();
    resolveFields();
}

// The first entry with the id wins. The pointer leads into fields_ and is good only until the
// table is replaced.
const FeldV3* TextServer::FieldById(int id) const {
    for (const FeldV3& f : fields_)
        if (f.Id == id) return &f;
    return nullptr;
}

// "F2004" names the field number itself; an office-made template names the
// field by its list name or its placeholder.
const FeldV3* TextServer::FieldByName(const QString& name) const {
    const QString n = TextServerDetail::Unbraced(name);
    // A name that only starts with F, such as "Firma", fails the conversion and goes on to the
    // search by name, as does a number that the table lacks.
    if (n.size() > 1 && (n.front() == QLatin1Char('F') || n.front() == QLatin1Char('f'))) {
        bool ok = false;
        const int id = n.mid(1).toInt(&ok);
        if (ok)
            if (const FeldV3* f = FieldById(id)) return f;
    }
    for (const FeldV3& f : fields_)
        if (f.Name.compare(n, Qt::CaseInsensitive) == 0 ||
            TextServerDetail::Unbraced(f.Platzhalter).compare(n, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// While merging, an empty value stays empty, so that no placeholder gets into the finished letter;
// otherwise the placeholder shows where the field is.
QString TextServer::shownText(const FeldV3& f) const {
    return f.Wert.isEmpty() && !merging_ ? f.Platzhalter : f.Wert;
}

void TextServer::resolveFields() {
    QTextCursor c(&doc_);
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (!zk::rtf::IsField(cf)) continue;
            const FeldV3* entry = FieldByName(cf.stringProperty(zk::rtf::kFieldName));
            const int number = entry ? entry->Id : 0;
            // A missing number also reads as 0, so the property itself has to be tested: without
            // that, an unknown field would never get its explicit 0.
            if (cf.hasProperty(zk::rtf::kFieldNumber) && cf.intProperty(zk::rtf::kFieldNumber) == number)
                continue;
            QTextCharFormat changed;
            changed.setProperty(zk::rtf::kFieldNumber, number);
            // A known field is renamed to its number, and later lookups no longer depend on the
            // list name. An unknown one keeps its name, so that a later table can still resolve
            // it.
            if (entry) changed.setProperty(zk::rtf::kFieldName, QStringLiteral("F%1").arg(number));
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.mergeCharFormat(changed);
        }
    }
    // Occurrences read from a file or an inserted text get numbers of this
    // server: those of the file are only unique within it.
    for (const TextServerDetail::FieldSpan& s : TextServerDetail::FieldSpans(doc_)) {
        if (ownKeys_.contains(s.key)) continue;
        QTextCharFormat key;
        ownKeys_.insert(nextKey_);
        key.setProperty(zk::rtf::kFieldKey, nextKey_++);
        // The spans of the scan stay right throughout this loop, because a change of format moves
        // no text.
        c.setPosition(s.start);
        c.setPosition(s.end, QTextCursor::KeepAnchor);
        c.mergeCharFormat(key);
    }
}

namespace {
// Puts `text` in place of occurrence `s`, in the occurrence's format.
void ReplaceSpan(QTextCursor& c, const TextServerDetail::FieldSpan& s, const QString& text) {
    // A cursor reports the format of the character before it, so one past the start gives that of
    // the field's first character; at the start itself it could be that of the text in front. The
    // format carries the field's properties, which is how the key survives the replacement. Mixed
    // formatting within the field becomes that of its first character.
    c.setPosition(s.start + 1);
    const QTextCharFormat format = c.charFormat();
    c.setPosition(s.start);
    c.setPosition(s.end, QTextCursor::KeepAnchor);
    // An empty value keeps one blank so that the field stays a unit.
    c.insertText(text.isEmpty() ? QStringLiteral(" ") : text, format);
}
}  // namespace

// Replaces only the first span with this key and then returns, as the spans after it are out of
// date by then.
void TextServer::showField(int key, const QString& text) {
    for (const TextServerDetail::FieldSpan& s : TextServerDetail::FieldSpans(doc_)) {
        if (s.key != key) continue;
        QTextCursor c(&doc_);
        ReplaceSpan(c, s, text);
        return;
    }
}

void TextServer::SetVarValue(int id, const QString& text) {
    for (FeldV3& f : fields_)
        if (f.Id == id) f.Wert = text;
    if (settingLetterValues_) return;  // the letter's merge shows them all in one pass
    const FeldV3* entry = FieldById(id);
    if (!entry) return;
    // Only key and number are used from this list, since its positions age with each replacement:
    // if a field at 10 grows by 5, the next one moves from 30 to 35. showField() scans again for
    // the current place.
    for (const TextServerDetail::FieldSpan& s : TextServerDetail::FieldSpans(doc_))
        if (s.number == id) showField(s.key, shownText(*entry));
}

// The sinks are asked for the values in the order of the text; the values
// then go in from the end of the text backwards, so that one scan of the
// occurrences serves them all (a replacement moves only what follows it).
void TextServer::UpdateFields() {
    std::vector<std::pair<int, QString>> shown;
    for (const TextServerDetail::FieldSpan& s : TextServerDetail::FieldSpans(doc_)) {
        const FeldV3* entry = FieldById(s.number);
        if (!entry) continue;
        QString value = entry->Wert;
        // Entries with any other setting show their stored value without a question to the sinks.
        // The answer goes into the text only and is not stored in the table.
        if (entry->Aktualisieren == 1) {
            const qint16 id = entry->Id;
            raise([&](TextServerSink& sink) { sink.OnUpdateVarValue(id, s.key, value); });
        }
        shown.emplace_back(s.key, value.isEmpty() && !merging_ ? entry->Platzhalter : value);
    }
    if (shown.empty()) return;
    // Each key's first occurrence takes the last value given for it.
    QHash<int, QString> byKey;
    for (const auto& [key, text] : shown) byKey.insert(key, text);
    // A second scan is needed because a sink may change the text while it is asked, as the
    // insertion of a table in front of a field does; the positions of the first scan would then be
    // wrong.
    const std::vector<TextServerDetail::FieldSpan> spans = TextServerDetail::FieldSpans(doc_);
    QSet<int> seen;
    // These point into spans, which therefore must not change before the replacements are done.
    std::vector<const TextServerDetail::FieldSpan*> first;
    for (const TextServerDetail::FieldSpan& s : spans)
        if (!seen.contains(s.key)) {
            seen.insert(s.key);
            if (byKey.contains(s.key)) first.push_back(&s);
        }
    QTextCursor c(&doc_);
    // Makes all the replacements one step for undo.
    c.beginEditBlock();
    for (auto it = first.rbegin(); it != first.rend(); ++it) {
        const TextServerDetail::FieldSpan& s = **it;
        ReplaceSpan(c, s, byKey[s.key]);
    }
    c.endEditBlock();
}

void TextServer::ClearDocument() {
    doc_.clear();
    // The issued keys go with the text, but nextKey_ runs on, so that new keys differ from those
    // issued for the earlier document.
    ownKeys_.clear();
    zk::rtf::ClearDocumentProps(doc_);
    cursor_ = QTextCursor(&doc_);
    fileName_.clear();
    // An emptied document counts as loaded, which inserting a bill-of-quantities table requires.
    state_ = kStateLoaded;
}

void TextServer::CloseDocument() {
    // The sinks hear of the closing while the window is still there. They are unbound before it
    // closes, so nothing that the closing sets off reaches them. The text itself stays in the
    // document.
    raise([](TextServerSink& sink) { sink.OnClosed(); });
    sinks_.clear();
    if (window_) window_->CloseWindow();
    state_ = 0;
}

QString TextServer::DocumentTitle() const {
    const auto info = zk::rtf::GetDocumentInfo(doc_);
    return info ? info->title : QString();
}

// A document without a page setup of its own gives the default one, so callers need no check.
zk::rtf::PageSetup TextServer::Page() const {
    return zk::rtf::GetPageSetup(doc_).value_or(zk::rtf::PageSetup{});
}

void TextServer::SetPage(const zk::rtf::PageSetup& page) { zk::rtf::SetPageSetup(doc_, page); }

int TextServer::PageWidth() const { return Page().paperWidth; }

int TextServer::PageHeight() const { return Page().paperHeight; }

QString TextServer::Text() const { return doc_.toPlainText(); }

QByteArray TextServer::GetRTF() const { return zk::rtf::Write(doc_); }

void TextServer::InsertText(const QString& text) {
    // Taken once before the first part, so that all parts get the same format even after a page
    // break.
    const QTextCharFormat format = TextServerDetail::WithoutField(cursor_.charFormat());
    // The paragraphs a line break makes never take over a page break.
    const auto insert = [&](const QString& part) {
        const int first = cursor_.blockNumber();
        cursor_.insertText(part, format);
        // Starts at the paragraph after the first, which keeps its own page break. Inserting two
        // lines into a paragraph that begins a page would otherwise copy the break to the second
        // line as well.
        for (QTextBlock b = doc_.findBlockByNumber(first).next();
             b.isValid() && b.blockNumber() <= cursor_.blockNumber(); b = b.next()) {
            QTextBlockFormat f = b.blockFormat();
            if (f.pageBreakPolicy() == QTextFormat::PageBreak_Auto) continue;
            f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            QTextCursor(b).setBlockFormat(f);
        }
    };
    // A form feed breaks the page: the text after it starts a paragraph on a new page.
    const QStringList parts = text.split(QChar(12));
    // "a", form feed, "b" gives two parts and one break. An empty part inserts no text but still
    // gets its break, so two form feeds in a row leave an empty page.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            // Copies the current paragraph's format, so that alignment and indents carry on across
            // the page break.
            QTextBlockFormat block = cursor_.blockFormat();
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor_.insertBlock(block, format);
        }
        if (!parts[i].isEmpty()) insert(parts[i]);
    }
}

void TextServer::InsertRTF(const QByteArray& rtf) {
    QTextDocument part;
    // Text that names no font of its own then falls back to the same font as in this document.
    part.setDefaultFont(doc_.defaultFont());
    const zk::rtf::RtfReadResult r = zk::rtf::Read(rtf, part);
    // A failed read is only traced; whatever was read up to then is still inserted.
    if (!r.ok) BIBModul01::Trace(QStringLiteral("TextServer"), QStringLiteral("InsertRTF: ") + r.error, 1);
    cursor_.insertFragment(QTextDocumentFragment(&part));
    // The inserted fields need a number from the current table and a key from this server before
    // values can reach them.
    resolveFields();
}

// An id that the table lacks changes nothing. Name, number and key are set right here, so no call
// of resolveFields() is needed afterwards.
bool TextServer::InsertField(int id) {
    const FeldV3* entry = FieldById(id);
    if (!entry) return false;
    QTextCharFormat f = TextServerDetail::WithoutField(cursor_.charFormat());
    f.setProperty(zk::rtf::kFieldName, QStringLiteral("F%1").arg(id));
    f.setProperty(zk::rtf::kFieldNumber, id);
    ownKeys_.insert(nextKey_);
    f.setProperty(zk::rtf::kFieldKey, nextKey_++);
    const QString shown = shownText(*entry);
    // A field exists only as the format of its characters, so an empty one needs a blank to exist
    // at all.
    cursor_.insertText(shown.isEmpty() ? QStringLiteral(" ") : shown, f);
    // Ends the field: what is inserted next at the cursor does not become part of it.
    cursor_.setCharFormat(TextServerDetail::WithoutField(f));
    return true;
}

void TextServer::SetDataSource(const QString& templateFile, const QString& controlFile) {
    zk::rtf::SetUserProperty(doc_, QString::fromLatin1(kPropTemplate), templateFile);
    zk::rtf::SetUserProperty(doc_, QString::fromLatin1(kPropControlFile), controlFile);
}

void TextServer::GetDataSource(QString& templateFile, QString& controlFile) const {
    templateFile = zk::rtf::UserPropertyValue(doc_, QString::fromLatin1(kPropTemplate));
    controlFile = zk::rtf::UserPropertyValue(doc_, QString::fromLatin1(kPropControlFile));
}

void TextServer::SelStart(int position) {
    // The count includes the closing paragraph mark, so the last valid position is one less; an
    // empty document has only position 0. The move drops any selection, which is why SelLength()
    // has to come after it.
    cursor_.setPosition(std::clamp(position, 0, std::max(0, doc_.characterCount() - 1)));
}

void TextServer::SelLength(int length) {
    // Measured from the start of the selection, so a second call replaces the length instead of
    // adding to it: from 10, a length of 5 selects 10 to 15, and 0 then returns to 10.
    const int start = cursor_.selectionStart();
    cursor_.setPosition(start);
    cursor_.setPosition(std::clamp(start + length, 0, std::max(0, doc_.characterCount() - 1)),
                        QTextCursor::KeepAnchor);
}

void TextServer::FontName(const QString& family) {
    QTextCharFormat f;
    f.setFontFamilies({family});
    // Merging changes only the property that is set, so bold text stays bold under a new font; the
    // setters below work the same way.
    cursor_.mergeCharFormat(f);
}

// With a selection made by SelStart() and SelLength(), this is the font of its last character. It
// is empty when the text sets no family, even though the document has a default font.
QString TextServer::FontName() const { return cursor_.charFormat().fontFamilies().toStringList().value(0); }

void TextServer::FontSize(double points) {
    QTextCharFormat f;
    f.setFontPointSize(points);
    cursor_.mergeCharFormat(f);
}

// Returns 0 when the text sets no size of its own, so callers have to test for that before passing
// it on.
double TextServer::FontSize() const { return cursor_.charFormat().fontPointSize(); }

void TextServer::Bold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    cursor_.mergeCharFormat(f);
}

void TextServer::Italic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    cursor_.mergeCharFormat(f);
}

void TextServer::Underline(bool on) {
    QTextCharFormat f;
    zk::rtf::SetUnderline(f, on ? zk::rtf::UnderlineKind::Single : zk::rtf::UnderlineKind::None);
    cursor_.mergeCharFormat(f);
}

void TextServer::Alignment(int alignment) {
    QTextBlockFormat f;
    f.setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    // Applies to every paragraph the selection touches, not just to the selected characters.
    cursor_.mergeBlockFormat(f);
}

// Takes the key of an occurrence, not the id of a field, and gives a cursor position from 0, or -1
// when no occurrence has the key.
int TextServer::FieldStart(int nTXFieldID) const {
    for (const TextServerDetail::FieldSpan& s : TextServerDetail::FieldSpans(doc_))
        if (s.key == nTXFieldID) return s.start;
    return -1;
}

int TextServer::FieldEnd(int nTXFieldID) const {
    for (const TextServerDetail::FieldSpan& s : TextServerDetail::FieldSpans(doc_))
        if (s.key == nTXFieldID) return s.end;
    return -1;
}

void TextServer::InsertTextModule() {
    QString rtf;
    raise([&](TextServerSink& sink) { sink.OnInsertTextModule(rtf); });
    if (!rtf.isEmpty()) InsertRTF(zk::ToAnsi(rtf));
}

void TextServer::ChangeAdrMatch() {
    QString newMatch;
    bool valid = false;
    const QString current = adrMatch_;
    raise([&](TextServerSink& sink) { sink.OnChangeAdrMatch(current, newMatch, valid); });
    // valid starts as false, so without a sink that confirms the change the old match code and the
    // shown values stay.
    if (!valid) return;
    // Has to be set before the update, so that the values are asked for under the new match code.
    adrMatch_ = newMatch;
    UpdateFields();
}

void TextServer::RaiseBeforePrintingLetter(int letter, zk::print::PrintEngine* engine) {
    raise([&](TextServerSink& sink) { sink.BeforePrintingLetter(letter, engine); });
}

void TextServer::RaiseAfterLetterPrinted(int letter, qint32& value, bool& cancel) {
    // value and cancel go through by reference, which is how an answer from a sink reaches the
    // caller.
    raise([&](TextServerSink& sink) { sink.AfterLetterPrinted(letter, value, cancel); });
}

std::shared_ptr<TextServer> CreateTextServer() {
    auto server = std::make_shared<TextServer>();
    // The window is made for an existing server, hence the order. Without an installed factory the
    // server runs with no window: Show() does nothing and closing skips that step.
    if (const auto& make = InstalledTextServerFactory().makeWindow) server->AttachWindow(make(*server));
    return server;
}

}  // namespace zk::textserver
