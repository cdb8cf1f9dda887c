/*
 * Translates between the rich text control and the plain values of FormatPinsel, so that
 * character, paragraph and list formats can be read at one place and applied at another. Each
 * getter has a setter that expects the values in the same order. Some values come from the
 * control's own properties, the others from the text cursor and the document. Everything refers to
 * the control's current selection, which setAbsatz narrows for a while and then restores.
 */
#include "texts/ui/ControlFormatPort.h"

#include <QTextBlock>

#include "richtext/ui/RichTextControl.h"

namespace ControlFormatPortDetail {

using Control = zk::richtext::RichTextControl;

}  // namespace ControlFormatPortDetail

using ControlFormatPortDetail::Control;

QTextCursor ControlFormatPort::cursor() const { return control_.textCursor(); }

int ControlFormatPort::selLength() const { return control_.selLength(); }

void ControlFormatPort::setSelLength(int length) { control_.setSelLength(length); }

QString ControlFormatPort::selText() const { return control_.selText(); }

FormatPinsel::Zeichen ControlFormatPort::zeichen() const {
    FormatPinsel::Zeichen z;
    z.schrift = control_.fontName();
    z.a = control_.underlineStyle();
    // The size is kept as a whole number: 10.4 becomes 10 and 10.5 becomes 11.
    z.groesse = qRound(control_.fontSize());
    z.farbe = control_.textColor().rgba();
    QTextCursor c = cursor();
    // A cursor reports the format of the character before it. For a selection from 5 to 9 it is
    // put at 6 to read character 5, the first one selected. `c` is a copy, so the selection in the
    // control does not move.
    if (c.hasSelection()) c.setPosition(c.selectionStart() + 1);
    const QTextCharFormat f = c.charFormat();
    z.b = int(f.verticalAlignment());
    z.fett = control_.bold();
    z.kursiv = control_.italic();
    z.durchgestrichen = control_.strikeOut();
    z.unterstrichen = control_.underline();
    z.c = f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().rgba() : 0;
    return z;
}

// Without `mitB` the vertical alignment stays out of the merged format, and the text keeps the one
// it has.
void ControlFormatPort::setZeichen(const FormatPinsel::Zeichen& z, bool mitB) {
    control_.setFontName(z.schrift);
    control_.setUnderlineStyle(z.a);
    // A size of 0 or less leaves the present size alone.
    if (z.groesse > 0) control_.setFontSize(z.groesse);
    control_.setTextColor(QColor::fromRgba(z.farbe));
    QTextCharFormat f;
    if (mitB) f.setVerticalAlignment(QTextCharFormat::VerticalAlignment(z.b));
    if (z.c != 0)
        f.setBackground(QColor::fromRgba(z.c));
    else
        f.clearBackground();
    QTextCursor c = cursor();
    c.mergeCharFormat(f);
    // Merging only carries over properties that the new format has, so a format without a
    // background cannot remove one. An explicit empty brush is merged to override it.
    if (z.c == 0) {
        QTextCharFormat ohne;
        ohne.setBackground(Qt::NoBrush);
        c.mergeCharFormat(ohne);
    }
    control_.setBold(z.fett);
    control_.setItalic(z.kursiv);
    control_.setStrikeOut(z.durchgestrichen);
    control_.setUnderline(z.unterstrichen);
}

FormatPinsel::Absatz ControlFormatPort::absatz() const {
    FormatPinsel::Absatz a;
    // For a selection over several paragraphs, the one in which it starts supplies these two
    // values.
    const QTextBlockFormat f = control_.document()->findBlock(cursor().selectionStart()).blockFormat();
    // The positions are fixed: setAbsatz reads the same nine values back by index, so a change of
    // order has to be made in both methods.
    a.p = {int(control_.paragraphAlignment()),
           control_.indentFirstLine(),
           control_.lineSpacing(),
           control_.spaceBefore(),
           control_.spaceAfter(),
           control_.indentLeft(),
           control_.indentRight(),
           f.nonBreakableLines() ? 1 : 0,
           f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? 1 : 0};
    // Tab positions can only be reached through the current tab, so the loop moves it and the old
    // one is put back afterwards. The control counts tabs from 1, the array from 0.
    const int current = control_.currentTab();
    for (int i = 1; i <= Control::kTabStops; ++i) {
        control_.setCurrentTab(i);
        a.tabs[size_t(i - 1)] = control_.tabPosition();
    }
    control_.setCurrentTab(current);
    return a;
}

void ControlFormatPort::setAbsatz(const FormatPinsel::Absatz& a) {
    // A selection that ends between the CR and the LF of a line end ends at
    // the next paragraph's start in the document: that paragraph is left out.
    const QTextCursor vorher = control_.textCursor();
    // With "Text" at 0 to 3 and its paragraph end at 4, the next paragraph starts at 5. A
    // selection from 0 to 5 would take that one in as well; shortened to 0 to 4 it touches the
    // first only.
    if (vorher.hasSelection() &&
        control_.document()->findBlock(vorher.selectionEnd()).position() == vorher.selectionEnd()) {
        QTextCursor ohne = vorher;
        ohne.setPosition(vorher.selectionStart());
        ohne.setPosition(vorher.selectionEnd() - 1, QTextCursor::KeepAnchor);
        control_.setTextCursor(ohne);
    }
    // From here on the setters work on the selection, so it had to be narrowed before the first of
    // them.
    control_.setParagraphAlignment(Qt::Alignment(a.p[0]));
    control_.setIndentFirstLine(a.p[1]);
    control_.setLineSpacing(a.p[2]);
    control_.setSpaceBefore(a.p[3]);
    control_.setSpaceAfter(a.p[4]);
    control_.setIndentLeft(a.p[5]);
    control_.setIndentRight(a.p[6]);
    QTextBlockFormat f;
    f.setNonBreakableLines(a.p[7] != 0);
    f.setPageBreakPolicy(a.p[8] != 0 ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    // The cursor is fetched anew and so has the narrowed selection. `f` holds just these two
    // properties, and the merge leaves the values set above as they are.
    cursor().mergeBlockFormat(f);
    const int current = control_.currentTab();
    for (int i = 1; i <= Control::kTabStops; ++i) {
        control_.setCurrentTab(i);
        control_.setTabPosition(a.tabs[size_t(i - 1)]);
    }
    control_.setCurrentTab(current);
    // The user's selection comes back as it was, including the part left out above.
    control_.setTextCursor(vorher);
}

int ControlFormatPort::listenTyp() const {
    switch (control_.listType()) {
        case Control::kListBullets: return FormatPinsel::kPunkte;
        case Control::kListNumbers: return FormatPinsel::kNummern;
        default: return 0;
    }
}

FormatPinsel::Punkte ControlFormatPort::punkte() const {
    const Control::ListAttributes l = control_.listAttributes();
    // Index 4 is the mark that this is a bullet list, -1 for yes; setPunkte relies on it.
    return {l.style, l.indent, l.start, 0, l.type == Control::kListBullets ? -1 : 0, 0};
}

FormatPinsel::Nummern ControlFormatPort::nummern() const {
    const Control::ListAttributes l = control_.listAttributes();
    FormatPinsel::Nummern n;
    // Only style, indent and start are filled in, and setNummern reads no more than these three.
    n.werte = {l.style, l.indent, l.start, 0, 0, 0, 0, 0, 0, 0};
    n.vor = l.prefix;
    n.nach = l.suffix;
    return n;
}

void ControlFormatPort::setPunkte(const FormatPinsel::Punkte& p) {
    // Values taken from text without bullets change nothing here; a list already at the target is
    // not removed.
    if (p[4] == 0) return;
    control_.setListAttributes({Control::kListBullets, p[0], p[1], p[2], QString(), QString()});
}

void ControlFormatPort::setNummern(const FormatPinsel::Nummern& n) {
    // Unlike the bullets, these values carry no mark of their own, so every call makes a numbered
    // list.
    control_.setListAttributes({Control::kListNumbers, n.werte[0], n.werte[1], n.werte[2], n.vor, n.nach});
}
