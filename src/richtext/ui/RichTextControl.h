// The rich-text control: the editing control of long texts, notes, text
// modules and letters, on QTextEdit.
//
// Its interface is the one the windows and routines of the program are
// written against: the plain text, the selection by start and length counted
// with CR LF line ends (see richtext/core/ControlPositions.h), RTF in and
// out, the character format of the selection, paragraph indents and 14 tab
// stops in twips, page size and margins in twips, zoom, overwrite mode,
// display of control characters, undo and redo, the clipboard, a character
// limit and the modified flag. The document starts with the record default
// font (Arial 10 pt), whatever the application font is.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextEdit>

#include <functional>

#include "richtext/core/HtmlDocument.h"
#include "richtext/core/RichTextFormat.h"

class QPagedPaintDevice;

namespace zk::richtext {

class RichTextControl : public QTextEdit {
    Q_OBJECT

public:
    // Number of tab stops a paragraph has.
    static constexpr int kTabStops = 14;
    // Tab types as the callers number them.
    static constexpr int kTabLeft = 1;
    static constexpr int kTabRight = 2;
    static constexpr int kTabCentre = 3;
    static constexpr int kTabDecimal = 4;
    // Underline styles as the callers number them.
    static constexpr int kUnderlineSingle = 1;
    static constexpr int kUnderlineDouble = 2;
    // Clipboard operations.
    static constexpr int kCut = 1;
    static constexpr int kCopy = 2;
    static constexpr int kPaste = 3;
    // Page of A4 portrait in twips (the size until one is set).
    static constexpr int kA4WidthTwips = 11906;
    static constexpr int kA4HeightTwips = 16838;

    explicit RichTextControl(QWidget* parent = nullptr);

    // --- text -----------------------------------------------------------
    // The whole content as plain text, line ends as CR LF.
    QString text() const;
    // Replaces the whole content by `text` (CR LF, LF or CR end a
    // paragraph) in the current character format; caret at the start.
    void setText(const QString& text);
    // Inserts plain text at the caret in place of the selection.
    void insertTextAtCaret(const QString& text);
    // Empties the control and gives it its default format back.
    void resetContents();
    // Looks for `what` from control position `from` (-1: from the caret);
    // selects it and returns its position, or -1 when it is not found.
    int find(const QString& what, int from = -1, bool matchCase = false);

    // Selection in control positions. Setting the start puts the caret
    // there without a selection; setting the length selects from the start,
    // -1 to the end of the text.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    // The selection as plain text (line ends CR LF) and as Windows-1252 bytes.
    QString selText() const;
    QByteArray selTextAnsi() const;

    // --- RTF ------------------------------------------------------------
    // The content (or only the selection) as RTF.
    QByteArray rtf(bool selectionOnly = false) const;
    // Replaces the whole content by RTF; false (content unchanged) when the
    // text is not RTF or gives no text before a fault. RTF with a fault after
    // some text (cut off at its end) keeps what was read.
    bool setRtf(const QByteArray& rtf);
    // Replaces the selection by RTF (inserts at the caret when nothing is
    // selected); refuses as setRtf does, with the content unchanged. The
    // whole content when all of it is selected.
    bool replaceSelectionWithRtf(const QByteArray& rtf);

    // --- XHTML (the control dialect of HtmlDocument.h) -------------------
    // The content as XHTML; headings and tt read in the given style fonts.
    QString xhtml(const HtmlStyles& styles = {}) const;
    void setXhtml(const QString& xhtml, const HtmlStyles& styles = {});

    // --- character format of the selection (or of the caret) -----------
    // Getters report the first character of the selection.
    QString fontName() const;
    void setFontName(const QString& family);
    double fontSize() const;  // points
    void setFontSize(double points);
    bool bold() const;
    void setBold(bool on);
    bool italic() const;
    void setItalic(bool on);
    bool strikeOut() const;
    void setStrikeOut(bool on);
    // Underline switch, and its style (kUnderlineSingle, kUnderlineDouble)
    // used when the switch is on; another style number counts as single.
    bool underline() const;
    void setUnderline(bool on);
    int underlineStyle() const;
    void setUnderlineStyle(int style);
    QColor textColor() const;
    void setTextColor(const QColor& colour);

    // --- paragraph format of the selected paragraphs --------------------
    int indentLeft() const;  // twips
    void setIndentLeft(double twips);
    int indentRight() const;  // twips
    void setIndentRight(double twips);
    int indentFirstLine() const;  // twips, relative to the left indent
    void setIndentFirstLine(double twips);
    Qt::Alignment paragraphAlignment() const;
    void setParagraphAlignment(Qt::Alignment alignment);
    // Tab stops: the current stop (1..kTabStops) picks the stop that
    // tabPosition and tabType address. Position 0 is a cleared stop.
    int currentTab() const { return currentTab_; }
    void setCurrentTab(int stop);
    int tabPosition() const;  // twips
    void setTabPosition(double twips);
    int tabType() const;
    void setTabType(int type);
    // List type of the selected paragraphs: kListNone, kListBullets,
    // kListNumbers; another number counts as none.
    static constexpr int kListNone = 0;
    static constexpr int kListBullets = 1;
    static constexpr int kListNumbers = 2;
    int listType() const;
    void setListType(int type);
    // The list of the first selected paragraph in full: its type, the
    // QTextListFormat style number, the indent level (1 a step), the start
    // number (kept as the list format's property zk::rtf::kListStart) and the
    // texts before and after the number. setListAttributes
    // makes the selected paragraphs such a list (type kListNone: no list).
    struct ListAttributes {
        int type = kListNone;
        int style = 0;
        int indent = 1;
        int start = 1;
        QString prefix;
        QString suffix;
        bool operator==(const ListAttributes&) const = default;
    };
    ListAttributes listAttributes() const;
    void setListAttributes(const ListAttributes& list);
    // Spacing of the selected paragraphs: before and after in twips, the
    // line spacing in per cent of a single line (100 single).
    int spaceBefore() const;
    void setSpaceBefore(double twips);
    int spaceAfter() const;
    void setSpaceAfter(double twips);
    int lineSpacing() const;
    void setLineSpacing(int percent);

    // --- page and view ---------------------------------------------------
    int pageWidth() const { return pageWidth_; }  // twips
    void setPageWidth(int twips);
    int pageHeight() const { return pageHeight_; }  // twips
    void setPageHeight(int twips);
    struct Margins {
        double left = 0, top = 0, right = 0, bottom = 0;  // twips
    };
    Margins pageMargins() const { return margins_; }
    void setPageMargins(const Margins& twips);
    // Zoom in per cent, 10..400: the view is magnified (text, indents,
    // tables alike); the document, its line breaks and what is written out
    // of it stay as they are.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    bool insertMode() const { return !overwriteMode(); }
    // Shows tabs, blanks and line ends.
    bool controlChars() const { return controlChars_; }
    void setControlChars(bool on);
    // Largest number of characters the control accepts (control count);
    // 0: no limit. Typing or pasting beyond it is cut off.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters);

    // --- editing ---------------------------------------------------------
    bool canUndo() const;
    bool canRedo() const;
    // kCut, kCopy, kPaste; other numbers do nothing.
    void clipboardAction(int action);
    bool modified() const;
    void setModified(bool on);

    // --- printing --------------------------------------------------------
    // Pages the content takes on the page size and margins.
    int pageCount() const;
    // Prints pages first..last (1-based; last 0 or beyond the end: to the
    // end) `copies` times onto `device`; false when nothing could be printed.
    bool printPages(QPagedPaintDevice& device, int first, int last, int copies) const;

private:
    QTextCursor selectionCursor() const;
    QTextCharFormat selectionFormat() const;
    void mergeFormat(const QTextCharFormat& format);
    void mergeBlocks(const std::function<void(QTextBlockFormat&)>& change);
    QTextBlockFormat firstBlockFormat() const;
    void applyPage();
    // The zoomed view: scroll ranges in zoomed pixels, a mouse position in
    // the frame the unzoomed editing expects, the caret kept in sight.
    bool zoomed() const { return zoom_ != 100; }
    void adjustZoomedScrollBars();
    void holdScrollBars(bool horizontal, bool vertical);
    QPointF unzoomedPosition(const QPointF& viewportPos) const;
    void ensureZoomedCaretVisible();
    // Control characters that may still be added in place of the selection.
    int room() const;
    // A merge field is one unit: the caret stops before and after it, new
    // text never takes its format, Backspace and Delete remove it whole.
    void keepCaretOutsideFields();
    bool deleteWholeField(bool backwards);

    int currentTab_ = 1;
    int pageWidth_ = kA4WidthTwips;
    int pageHeight_ = kA4HeightTwips;
    Margins margins_;
    int zoom_ = 100;
    bool controlChars_ = false;
    int maxLength_ = 0;
    int underlineStyle_ = kUnderlineSingle;
    bool horizontalHeld_ = false;  // held on by holdScrollBars
    bool verticalHeld_ = false;
    int lastCaret_ = 0;

protected:
    // Paints the second line under double-underlined runs (Qt draws the first).
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace zk::richtext
