#include "ui/widgets/MaskedLineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QValidator>

#include "base/core/Prozentsatz.h"
#include "base/platform/Progress.h"
#include "ui/core/InputMaskRules.h"
#include "ui/core/InsertIndicator.h"
#include "ui/core/Zoom.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/InputEvents.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/OleColour.h"

namespace MaskedLineEditDetail {

// Checks every edit that does not come through the key-press routine (drop,
// middle-click paste, context-menu paste): the characters it adds must be
// ones the field could take by typing or by a checked paste. Characters the
// program put into the field itself are not checked again.
class ZeichenPruefer : public QValidator {
public:
    explicit ZeichenPruefer(zk::MaskedLineEdit* feld) : QValidator(feld), feld_(feld) {}

    State validate(QString& eingabe, int&) const override {
        const QString alt = feld_->displayText();
        qsizetype vorne = 0;
        while (vorne < alt.size() && vorne < eingabe.size() && alt[vorne] == eingabe[vorne]) ++vorne;
        qsizetype hinten = 0;
        while (hinten < alt.size() - vorne && hinten < eingabe.size() - vorne &&
               alt[alt.size() - 1 - hinten] == eingabe[eingabe.size() - 1 - hinten])
            ++hinten;
        const QString neu = eingabe.mid(vorne, eingabe.size() - vorne - hinten);
        if (neu.isEmpty()) return Acceptable;
        const QString& tag = feld_->tag();
        QString erlaubt = InputMaskRules::ErlaubteZeichen(tag) + InputMaskRules::EinfuegeZeichen(tag);
        if (!feld_->inputPattern().isEmpty()) erlaubt += feld_->inputPattern() + feld_->fillChar() + u' ';
        if (feld_->formel()) erlaubt += InputMaskRules::FormelZeichen();
        for (const QChar c : neu)
            if (!erlaubt.contains(c)) return Invalid;
        return Acceptable;
    }

private:
    zk::MaskedLineEdit* feld_;
};

bool IstMaskenzeichen(QChar c) { return QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(c); }

}  // namespace MaskedLineEditDetail

namespace zk {

MaskedLineEdit::MaskedLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new MaskedLineEditDetail::ZeichenPruefer(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.size() < maxLength()) uebergelaufen_ = false;
    });
}

QString MaskedLineEdit::tag() const { return property("Tag").toString(); }
void MaskedLineEdit::setTag(const QString& tag) { setProperty("Tag", tag); }

QString MaskedLineEdit::boxText() const { return pattern_.isEmpty() ? text() : displayText(); }

void MaskedLineEdit::setBoxText(const QString& text) {
    uebergelaufen_ = false;
    if (pattern_.isEmpty()) {
        setText(text);
        return;
    }
    // Only the input places are taken from the text; fill characters and
    // blanks there are empty places.
    const QChar leer = useFillChar_ ? fillChar_ : QChar(u' ');
    QString platziert;
    for (qsizetype i = 0; i < pattern_.size(); ++i) {
        if (pattern_[i] != u'%') {
            platziert += pattern_[i];
            continue;
        }
        const QChar c = i < text.size() ? text[i] : leer;
        platziert += (c == fillChar_ || c == u' ') ? leer : c;
    }
    setText(platziert);
}

QString MaskedLineEdit::typedCharacters() const {
    if (pattern_.isEmpty()) return text();
    const QString angezeigt = displayText();
    QString out;
    for (qsizetype i = 0; i < pattern_.size() && i < angezeigt.size(); ++i) {
        const QChar c = angezeigt[i];
        if (pattern_[i] == u'%' && c != u' ' && !(useFillChar_ && c == fillChar_)) out += c;
    }
    return out;
}

void MaskedLineEdit::setInputPattern(const QString& pattern) {
    pattern_ = pattern;
    updateMask();
}

void MaskedLineEdit::setUseFillChar(bool on) {
    useFillChar_ = on;
    updateMask();
}

void MaskedLineEdit::setFillChar(QChar c) {
    fillChar_ = c;
    updateMask();
}

void MaskedLineEdit::updateMask() {
    if (pattern_.isEmpty()) {
        setInputMask(QString());
        return;
    }
    QString maske;
    for (const QChar c : pattern_) {
        if (c == u'%') {
            maske += u'x';
            continue;
        }
        if (MaskedLineEditDetail::IstMaskenzeichen(c)) maske += u'\\';
        maske += c;
    }
    maske += u';';
    maske += useFillChar_ ? fillChar_ : QChar(u' ');
    // A new blank character would read the old blanks as typed characters.
    const QString bisher = displayText();
    setInputMask(maske);
    setBoxText(bisher);
}

void MaskedLineEdit::setFarben(quint32 hintergrund, quint32 text) {
    QPalette p = palette();
    const QPalette basis = parentWidget() ? parentWidget()->palette() : QPalette();
    p.setColor(QPalette::Base, OleFarbe(hintergrund, basis));
    p.setColor(QPalette::Text, OleFarbe(text, basis));
    setPalette(p);
}

void MaskedLineEdit::pasteChecked() {
    qint16 keyCode = 86, shift = 2;
    BIBModul01::L_EingabeKeyDown(modus_, *this, keyCode, shift);
    if (keyCode == 0 && shift == 0) return;
    qint16 zeichen = 22;
    BIBModul01::L_EingabeKeyPress(*this, zeichen);
    if (zeichen == 0 || !prozentEinfuegbar()) return;
    if (!zuLangMelden()) return;
    paste();
}

// A paste longer than the room the field's limit leaves: the field takes what
// fits, and the user hears and reads that the rest was left out. A formula
// box takes no part of a formula: the paste is refused whole (false).
bool MaskedLineEdit::zuLangMelden() {
    if (!pattern_.isEmpty() || isReadOnly()) return true;
    const qsizetype neu = QGuiApplication::clipboard()->text().size();
    const qsizetype platz = maxLength() - (text().size() - selectedText().size());
    if (neu <= platz) return true;
    if (formel_) {
        ablehnungMelden(QStringLiteral("Das Feld ist voll: es nimmt höchstens %1 Zeichen.").arg(maxLength()));
        return false;
    }
    uebergelaufen_ = true;
    BIBModul01::L_Beep();
    hinweisZeigen(
        QStringLiteral("Der eingefügte Text ist zu lang für das Feld: %1 von %2 Zeichen wurden übernommen.")
            .arg(std::max<qsizetype>(platz, 0))
            .arg(neu));
    return true;
}

MaskedLineEdit::~MaskedLineEdit() { hinweisZuruecknehmen(); }

void MaskedLineEdit::hinweisZeigen(const QString& hinweis) {
    hinweis_ = hinweis;
    Progress::current().StatusBar_Handler(StatusAction::Comment, 0, 0, hinweis);
}

void MaskedLineEdit::hinweisZuruecknehmen() {
    if (hinweis_.isEmpty()) return;
    Progress::current().StatusBar_Handler(StatusAction::ClearComment, 0, 0, hinweis_);
    hinweis_.clear();
}

void MaskedLineEdit::hideEvent(QHideEvent* e) {
    hinweisZuruecknehmen();
    QLineEdit::hideEvent(e);
}

bool MaskedLineEdit::event(QEvent* e) {
    // As a grid editor the field sees Tab and Shift+Tab itself.
    if (e->type() == QEvent::KeyPress && modus_ == u"T") {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void MaskedLineEdit::keyPressEvent(QKeyEvent* e) {
    const qint16 code0 = qint16(KeyCodes::VonQt(e->key()));
    const qint16 shift0 = qint16(KeyCodes::Umschaltung(e->modifiers()));
    qint16 code = code0, shift = shift0;
    BIBModul01::L_EingabeKeyDown(modus_, *this, code, shift);
    if (keyDownHandler) keyDownHandler(code, shift);
    if (tasteHandler && (code != 0 || shift != 0) &&
        tasteHandler(QKeyCombination(KeyCodes::Modifikatoren(shift), Qt::Key(KeyCodes::NachQt(code))))) {
        code = 0;
        shift = 0;
    }
    if (code == 0 && shift == 0) {
        e->accept();
        return;
    }
    if (code != code0 || shift != shift0) {
        // A key the rules replaced goes to the window in its new form.
        if (QWidget* ziel = parentWidget()) {
            QKeyEvent ersatz(QEvent::KeyPress, KeyCodes::NachQt(code), KeyCodes::Modifikatoren(shift));
            QCoreApplication::sendEvent(ziel, &ersatz);
        }
        e->accept();
        return;
    }
    // Ctrl with D, G, K, R and Y: the rules did the work.
    if (shift == 2 && (code == 68 || code == 71 || code == 75 || code == 82 || code == 89)) {
        if (code == 89) {
            qint16 zeichen = 25;
            QVariant changed;
            BIBModul01::L_EingabeKeyPress(*this, zeichen, &changed);
            if (changed.isValid()) emit changedFlag(changed.toBool());
        }
        e->accept();
        return;
    }
    // Ctrl+A selects the whole text, as in every input field.
    if (shift == 2 && code == 65) {
        selectAll();
        e->accept();
        return;
    }
    const int zeichen = KeyCodes::Zeichencode(*e);
    if (zeichen == 0) {
        if (code == 45 && shift == 0) {
            setInsertMode(!insert_);
            InsertIndicator& anzeige = InsertIndicator::current();
            if (anzeige.present) anzeige.insertMode = insert_;
            e->accept();
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            if (!prozentEinfuegbar() || !zuLangMelden()) {
                e->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (zeichen >= 32) {
        zeichenEingeben(char16_t(zeichen));
        e->accept();
        return;
    }
    qint16 k = qint16(zeichen);
    QVariant changed;
    BIBModul01::L_EingabeKeyPress(*this, k, &changed);
    if (changed.isValid()) emit changedFlag(changed.toBool());
    if (zeichen == 13 || zeichen == 27 || zeichen == 9) {
        // Enter and Escape belong to the window (default and cancel button), Tab to the grid.
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (k == 0) {
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        if (!prozentEinfuegbar() || !zuLangMelden()) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

bool MaskedLineEdit::zeichenEingeben(char16_t zeichen) {
    // A literal of the pattern ends the run typed so far ("1." gives "01.").
    if (!pattern_.isEmpty() && !isReadOnly() && !hasSelectedText() &&
        !InputMaskRules::ErlaubteZeichen(tag()).contains(QChar(zeichen))) {
        const std::optional<InputMaskRules::MusterSprung> sprung =
            InputMaskRules::MusterLiteral(pattern_, displayText(), cursorPosition(), QChar(zeichen),
                                          useFillChar_ ? fillChar_ : QChar(u' '));
        if (sprung) {
            if (sprung->text != displayText()) setBoxText(sprung->text);
            setCursorPosition(sprung->caret);
            return true;
        }
    }
    qint16 k = qint16(zeichen);
    QVariant changed;
    BIBModul01::L_EingabeKeyPress(*this, k, &changed);
    if (changed.isValid()) emit changedFlag(changed.toBool());
    if (k == 0) return false;
    const QString taste{QChar(char16_t(quint16(k)))};
    if (pattern_.isEmpty() && !isReadOnly()) {
        const bool ueberschreibt = !insert_ && !hasSelectedText() && cursorPosition() < text().size();
        const QString danach =
            ueberschreibt ? InputMaskRules::NachEingabe(text(), cursorPosition(), 1, taste) : textNach(taste);
        if (danach.size() > maxLength()) {
            uebergelaufen_ = true;
            ablehnungMelden(
                QStringLiteral("Das Feld ist voll: es nimmt höchstens %1 Zeichen.").arg(maxLength()));
            return false;
        }
        // A decimal the display format does not show would be rounded away on leaving.
        if (!formel_)
            if (const std::optional<QString> grund = InputMaskRules::NachkommaGrund(tag(), danach)) {
                ablehnungMelden(*grund);
                return false;
            }
        if (prozent_ && !InputMaskRules::ProzentErlaubt(danach, prozentVorzeichen_)) {
            ablehnungMelden(zk::ProzentsatzMeldung(QStringLiteral("Der Prozentsatz")));
            return false;
        }
    }
    einfuegenAmCursor(taste);
    return true;
}

bool MaskedLineEdit::prozentEinfuegbar() {
    if (!prozent_ || !pattern_.isEmpty()) return true;
    const QString neu = InputMaskRules::EinfuegeText(QGuiApplication::clipboard()->text());
    if (InputMaskRules::ProzentErlaubt(textNach(neu), prozentVorzeichen_)) return true;
    ablehnungMelden(zk::ProzentsatzMeldung(QStringLiteral("Der Prozentsatz")));
    return false;
}

QString MaskedLineEdit::textNach(const QString& neu) const {
    if (hasSelectedText())
        return InputMaskRules::NachEingabe(text(), selectionStart(), int(selectedText().size()), neu);
    return InputMaskRules::NachEingabe(text(), cursorPosition(), 0, neu);
}

void MaskedLineEdit::ablehnungMelden(const QString& grund) {
    BIBModul01::L_Beep();
    hinweisZeigen(grund);
    if (isVisible()) QToolTip::showText(mapToGlobal(QPoint(0, height())), grund, this);
}

// Overwrite mode is the box's own: a typed character replaces the one at the
// caret unless text is selected or the caret is at the end.
void MaskedLineEdit::einfuegenAmCursor(const QString& text) {
    if (pattern_.isEmpty() && !insert_ && !hasSelectedText() && cursorPosition() < this->text().size())
        setSelection(cursorPosition(), int(text.size()));
    insert(text);
}

void MaskedLineEdit::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = e->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // The composed text counts as typed, character by character.
    QInputMethodEvent ohneText(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&ohneText);
    for (const QChar c : commit) zeichenEingeben(c.unicode());
    e->accept();
}

// A click behind the typed part of a pattern field puts the caret on the
// first free input place, where typing goes on.
void MaskedLineEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (pattern_.isEmpty() || hasSelectedText()) return;
    const int frei = ersteFreieStelle();
    if (frei >= 0 && cursorPosition() > frei) setCursorPosition(frei);
}

int MaskedLineEdit::ersteFreieStelle() const {
    const QString angezeigt = displayText();
    for (qsizetype i = 0; i < pattern_.size(); ++i) {
        if (pattern_[i] != u'%') continue;
        const QChar c = i < angezeigt.size() ? angezeigt[i] : QChar(u' ');
        if (c == u' ' || (useFillChar_ && c == fillChar_)) return int(i);
    }
    return -1;
}

// Focus moving to a popup (the context menu) or to another application's
// window is no leaving of the field, and coming back from there no entering.
void MaskedLineEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    BIBModul01::L_EingabeGotFocus(*this);
    if (focusSelect_) {
        const int n = int(boxText().size());
        setSelection(n, -n);
    }
}

void MaskedLineEdit::focusOutEvent(QFocusEvent* e) {
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        BIBModul01::L_EingabeLostFocus(*this);
    QLineEdit::focusOutEvent(e);
}

void MaskedLineEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        if (a->objectName() == u"edit-paste") {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            zk::ConnectCommand(a, &QAction::triggered, this, &MaskedLineEdit::pasteChecked);
        }
    }
    menu->exec(e->globalPos());
    delete menu;
}

// In overwrite mode the character the next key replaces is marked.
void MaskedLineEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (insert_ || !hasFocus() || !pattern_.isEmpty() || hasSelectedText() || isReadOnly()) return;
    const QString t = text();
    const int pos = cursorPosition();
    const QRect caret = cursorRect();
    const int breite = fontMetrics().horizontalAdvance(pos < t.size() ? t[pos] : QChar(u' '));
    QPainter p(this);
    QColor farbe = palette().color(QPalette::Highlight);
    farbe.setAlpha(110);
    p.fillRect(QRect(caret.center().x(), caret.top(), breite, caret.height()), farbe);
}

}  // namespace zk
