// One text server: a letter or template being edited or merged, with the
// merge-field table its owner committed, the set-up values of its kind and
// the sinks that receive its events (TextServerSink.h).
//
// The document is a QTextDocument; a merge field is one run carrying the
// field's name (kFieldName, "F" and the field number, so that a template
// survives another interface language), its number (kFieldNumber) and the
// occurrence (kFieldKey, the server's nTXFieldID). It shows its placeholder
// until a value is merged; merged values enter as text, never as RTF.
//
// Format codes: 1 plain text (Windows-1252), 3 and 5 RTF, 4 HTML, 12 PDF;
// any other is refused. See src/textserver/INVENTORY.md for every
// operation and its test.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariantMap>

#include <algorithm>
#include <memory>
#include <vector>

#include "addresses/core/ADRDruckVars.h"
#include "richtext/core/RtfDocumentProps.h"
#include "textserver/core/TextServerSink.h"
#include "textserver/core/TextServerWindow.h"

namespace zk::textserver {

using ADRDruckVars::FeldV3;

inline constexpr int kFormatText = 1;
inline constexpr int kFormatRtf = 3;
inline constexpr int kFormatRtf5 = 5;
inline constexpr int kFormatHtml = 4;
inline constexpr int kFormatPdf = 12;
// The state once a document is loaded or prepared.
inline constexpr int kStateLoaded = 2;

// Names of the template's user properties.
inline constexpr const char* kPropFileType = "Dateityp";
inline constexpr const char* kPropDescription = "Dokumenttyp";
inline constexpr const char* kPropTemplate = "Datenquelle";
inline constexpr const char* kPropControlFile = "Steuerdatei";

// The set-up values of a server, as its owner hands them over.
struct TextServerSetup {
    QString programFolder, baseName, language, printLanguage;  // Init
    bool languageCallMade = false;                             // the language call (0, "")
    QString helperString1, helperString2;                      // the helper object's strings, kept
    qint32 fileType = 0;                                       // the kind's field mask
    QString docTypeDescription;
    bool useTemplate = false;
    QString templateFile;
    QString extension[2];             // by index 1 and 2
    QString extensionDescription[2];  // by index 1 and 2
    QString extensionOption[2];       // by index 1 and 2
    QString defaultFolder;
    int defaultFormat = kFormatRtf;
    int saveMode = 0;
    bool predefinedVariables = false;
    QString programName, userName, firmName;
    qint32 hiddenMenus = 0;
    bool addressFields = false;
    bool kindSwitch1 = false, kindSwitch2 = false;
    // label pages, tenths of a millimetre
    int labelPageWidth = 0, labelPageHeight = 0;
    int labelMarginLeft = 0, labelMarginRight = 0, labelMarginTop = 0, labelMarginBottom = 0;
    int labelDistanceX = 0, labelDistanceY = 0;
    int zoom = 100;
};

class TextServer {
public:
    TextServer();
    ~TextServer();
    TextServer(const TextServer&) = delete;
    TextServer& operator=(const TextServer&) = delete;

    // Set-up.
    TextServerSetup& Setup() { return setup_; }
    const TextServerSetup& Setup() const { return setup_; }
    void Init(const QString& programFolder, const QString& baseName, const QString& language,
              const QString& printLanguage);

    // Sinks, in binding order.
    void Bind(TextServerSink* sink);
    void Unbind(TextServerSink* sink);

    // The window (none without an installed factory).
    TextServerWindow* Window() const { return window_.get(); }
    void AttachWindow(std::unique_ptr<TextServerWindow> window);
    void Show(const QString& caption);
    qintptr WindowHandle() const { return window_ ? window_->Handle() : 0; }

    // Fields.
    void AddField(const FeldV3& field);
    void CommitFields();
    void AddVariable(const FeldV3& field) { AddField(field); }
    void EndVariables() { CommitFields(); }
    const QList<FeldV3>& Fields() const { return fields_; }
    const FeldV3* FieldById(int id) const;
    const FeldV3* FieldByName(const QString& name) const;
    void SetVarValue(int id, const QString& text);
    // Asks the sinks for the values of the fields that want updates, then
    // shows every field's value (its placeholder while it has none).
    void UpdateFields();

    // Document.
    QTextDocument& Document() { return doc_; }
    const QTextDocument& Document() const { return doc_; }
    void ClearDocument();
    bool LoadDocument(const QString& path, int format);
    bool SaveAs(const QString& path, int format);
    bool Save() { return SaveAs(fileName_, fileFormat_); }
    // Lays the document out on pages of its paper: to the viewer (preview)
    // or to the printer; false when the run did not start or end.
    bool Print(bool preview);
    void CloseDocument();
    void CloseServer() { CloseDocument(); }
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& path) { fileName_ = path; }
    int FileFormat() const { return fileFormat_; }
    void SetFileFormat(int format) { fileFormat_ = format; }
    bool TemplateUse() const { return setup_.useTemplate; }
    void SetTemplateUse(bool on) { setup_.useTemplate = on; }
    int DocumentMode() const { return documentMode_; }
    void SetDocumentMode(int mode) { documentMode_ = mode; }
    int State() const { return state_; }
    QString CurrentAdrMatch() const { return adrMatch_; }
    void SetCurrentAdrMatch(const QString& match) { adrMatch_ = match; }
    QString DocumentTitle() const;
    int PageWidth() const;   // twips
    int PageHeight() const;  // twips
    zk::rtf::PageSetup Page() const;
    void SetPage(const zk::rtf::PageSetup& page);
    QString Text() const;
    QByteArray GetRTF() const;
    // At the selection; merged values and typed text enter as text.
    void InsertText(const QString& text);
    void InsertRTF(const QByteArray& rtf);
    // Inserts the field `id` of the committed table at the selection.
    bool InsertField(int id);
    void SetDataSource(const QString& templateFile, const QString& controlFile);
    void GetDataSource(QString& templateFile, QString& controlFile) const;

    // Selection and format.
    QTextCursor& Cursor() { return cursor_; }
    int SelStart() const { return cursor_.selectionStart(); }
    void SelStart(int position);
    int SelLength() const { return cursor_.selectionEnd() - cursor_.selectionStart(); }
    void SelLength(int length);
    void FontName(const QString& family);
    QString FontName() const;
    void FontSize(double points);
    double FontSize() const;
    void Bold(bool on);
    void Italic(bool on);
    void Underline(bool on);
    void Alignment(int alignment);  // 0 left, 1 right, 2 centred
    // Start and end (after the last character) of the field occurrence; -1 when none.
    int FieldStart(int nTXFieldID) const;
    int FieldEnd(int nTXFieldID) const;

    // The text-format number of the selection, kept with its text.
    void TextFormat(qint32 number);
    qint32 TextFormat() const;

    // Tables (TextServerTables.cpp), numbered by their owner: a number above
    // 0, one table per number. Rows and columns count from 1.
    // Inserts an empty table of `rows` x `columns` at `position`: -1 the
    // selection's start, else a character position (at the end of a
    // paragraph: in front of the next one; inside a field: in front of the
    // field). The columns share the width between the margins; the table
    // has no lines until its cells get them; the selection then stands
    // behind the table. False when the number is taken or not above 0, the
    // size is out of range or the position is outside the text or in a table.
    bool TableInsert(int number, int rows, int columns, int position);
    // Removes the table and its text; false when there is none.
    bool TableDelete(int number);
    // The text of a cell, entered as text; false when there is no such cell.
    bool TableCellText(int number, int row, int column, const QString& text);
    QString TableCellText(int number, int row, int column) const;
    // A cell attribute in twips: 0 the left edge (from the left margin; for
    // a later column the cell before it gets the width that puts the cell
    // there), 1 the width, 2 frame lines on all four sides, 8 a rule below,
    // 10 and 12 the inner distances left and right. False for another
    // attribute, a value below 0 or a cell that is not there.
    bool TableCellAttribute(int number, int row, int column, int attribute, int value);
    // The attribute as set (2: the line on top); -1 for none of the above.
    int TableCellAttribute(int number, int row, int column, int attribute) const;
    // The position of the cell's first character counted from 1 (a
    // selection of it starts one before), and its length; 0 without the cell.
    int TableCellStart(int number, int row, int column) const;
    int TableCellLength(int number, int row, int column) const;
    // The table switch: kept for the owner; tables are the same either way.
    bool TableSwitch() const { return tableSwitch_; }
    void TableSwitch(bool on) { tableSwitch_ = on; }

    // Text-module and address requests of the editor window.
    void InsertTextModule();
    void ChangeAdrMatch();

    // Serial runs. PrintSerialLetters lays `count` letters out on one print
    // run of the document's paper: before each, BeforePrintingLetter with
    // the run's engine (its sinks set the values, break the page); then the
    // fields are merged and the letter printed. Preview to the viewer, else
    // to `printer` (empty: the default). 1 when every letter was printed.
    qint16 PrintSerialLetters(int count, const QString& title, bool preview, bool flag,
                              const QString& printer, const QVariantMap& settings);
    // Merges letter by letter, raising AfterLetterPrinted after each (whose
    // cancel stops the run); 1 when every letter was made.
    qint16 PrintLetters(int count);
    // Writes the letter just merged (inside AfterLetterPrinted); a file not
    // written whole is removed.
    bool SaveLetter(const QString& file, int format);

    // Events out to the sinks (the editor and the runs raise them).
    void RaiseBeforePrintingLetter(int letter, zk::print::PrintEngine* engine);
    void RaiseAfterLetterPrinted(int letter, qint32& value, bool& cancel);

private:
    template <class F>
    void raise(F&& call);
    // Gives every field run of the document its number and a fresh occurrence.
    void resolveFields();
    void showField(int key, const QString& text);
    QString shownText(const FeldV3& f) const;
    void writeProps();
    // scratch: written in place, without waiting for the disk (merged letters).
    bool writeFile(const QString& path, int format, bool scratch);
    // Merges letter `letter`: the sinks' values, then every field shows its value.
    void mergeLetter(int letter, zk::print::PrintEngine* engine);
    void restoreTemplate(const QByteArray& rtf);

    TextServerSetup setup_;
    std::vector<TextServerSink*> sinks_;
    std::unique_ptr<TextServerWindow> window_;
    QList<FeldV3> pending_;
    QList<FeldV3> fields_;
    QTextDocument doc_;
    QTextCursor cursor_;
    QString fileName_;
    int fileFormat_ = kFormatRtf;
    int documentMode_ = 0;
    int state_ = 0;
    int nextKey_ = 1;
    QSet<int> ownKeys_;
    QString adrMatch_;
    bool merging_ = false;  // a run: fields show their values, empty ones nothing
    // Inside a letter's BeforePrintingLetter: SetVarValue keeps the value,
    // and the merge's UpdateFields then shows every value at once.
    bool settingLetterValues_ = false;
    bool tableSwitch_ = false;
};

// Calls `call` for every bound sink; a sink that unbinds itself or another
// during the call is not called afterwards.
template <class F>
void TextServer::raise(F&& call) {
    const std::vector<TextServerSink*> sinks = sinks_;
    for (TextServerSink* s : sinks)
        if (std::find(sinks_.begin(), sinks_.end(), s) != sinks_.end()) call(*s);
}

// A new server with the window of the installed factory.
std::shared_ptr<TextServer> CreateTextServer();

}  // namespace zk::textserver
