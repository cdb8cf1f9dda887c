/*
 * Passes the user's choices to the attached control and mirrors the format at its caret back into
 * the buttons and boxes. Changes run from a widget signal to a setter of the control; the
 * control's own caret and format signals run to refresh(), which reads everything again. The two
 * directions must not feed each other: the boxes are guarded by a flag and blocked signals, the
 * buttons by listening to triggered, which setChecked() does not emit. Without a control the bar
 * does nothing.
 */
#include "richtext/ui/RichTextButtonBar.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QSignalBlocker>

#include "base/core/TextCatalogue.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/widgets/CommandConnect.h"

namespace RichTextButtonBarDetail {

// Makes a checkable action that belongs to the bar; its object name lets it be found independently
// of the visible text.
QAction* Schalter(QToolBar* bar, const QString& text, const QString& name) {
    QAction* a = bar->addAction(text);
    a->setObjectName(name);
    a->setCheckable(true);
    return a;
}

}  // namespace RichTextButtonBarDetail

namespace zk::richtext {

namespace BarD = RichTextButtonBarDetail;

RichTextButtonBar::RichTextButtonBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("TxtBut1"));
    setMovable(false);
    Schrift = new QFontComboBox(this);
    Schrift->setObjectName(QStringLiteral("Schrift"));
    // The width follows the minimum length of ten characters, not the longest installed font name.
    Schrift->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Schrift->setMinimumContentsLength(10);
    addWidget(Schrift);
    Groesse = new QComboBox(this);
    Groesse->setObjectName(QStringLiteral("Groesse"));
    // Editable, so that sizes not in the list, such as 13, can be typed.
    Groesse->setEditable(true);
    for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72})
        Groesse->addItem(QString::number(s));
    addWidget(Groesse);
    addSeparator();
    Fett = BarD::Schalter(this, QStringLiteral("F"), QStringLiteral("Fett"));
    QFont f = font();
    f.setBold(true);
    Fett->setFont(f);
    Kursiv = BarD::Schalter(this, QStringLiteral("K"), QStringLiteral("Kursiv"));
    // Starts again from the bar's font, otherwise the K would be bold as well as italic.
    f = font();
    f.setItalic(true);
    Kursiv->setFont(f);
    Unterstrichen = BarD::Schalter(this, QStringLiteral("U"), QStringLiteral("Unterstrichen"));
    f = font();
    f.setUnderline(true);
    Unterstrichen->setFont(f);
    addSeparator();
    // The group is exclusive, so checking one alignment unchecks the other three.
    auto* ausrichtung = new QActionGroup(this);
    Links = BarD::Schalter(this, QStringLiteral("\u2263L"), QStringLiteral("Links"));
    Mitte = BarD::Schalter(this, QStringLiteral("\u2263M"), QStringLiteral("Mitte"));
    Rechts = BarD::Schalter(this, QStringLiteral("\u2263R"), QStringLiteral("Rechts"));
    Block = BarD::Schalter(this, QStringLiteral("\u2263B"), QStringLiteral("Block"));
    for (QAction* a : {Links, Mitte, Rechts, Block}) ausrichtung->addAction(a);
    addSeparator();
    Punkte = BarD::Schalter(this, QStringLiteral("\u2022"), QStringLiteral("Punkte"));
    Nummern = BarD::Schalter(this, QStringLiteral("1."), QStringLiteral("Nummern"));
    addSeparator();
    Steuerzeichen = BarD::Schalter(this, QStringLiteral("\u00b6"), QStringLiteral("Steuerzeichen"));
    Steuerzeichen->setToolTip(zk::Txt(5725));

    connect(Schrift, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (control_ && !refreshing_) control_->setFontName(font.family());
    });
    // Also fires while a size is being typed, so text that is empty, no number or not above zero
    // is passed over.
    connect(Groesse, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const double pt = text.toDouble(&ok);
        if (control_ && !refreshing_ && ok && pt > 0) control_->setFontSize(pt);
    });
    zk::ConnectCommand(Fett, &QAction::triggered, this, [this](bool on) {
        if (control_) control_->setBold(on);
    });
    zk::ConnectCommand(Kursiv, &QAction::triggered, this, [this](bool on) {
        if (control_) control_->setItalic(on);
    });
    zk::ConnectCommand(Unterstrichen, &QAction::triggered, this, [this](bool on) {
        if (control_) control_->setUnderline(on);
    });
    const std::pair<QAction*, Qt::Alignment> ausrichtungen[] = {{Links, Qt::AlignLeft},
                                                                {Mitte, Qt::AlignHCenter},
                                                                {Rechts, Qt::AlignRight},
                                                                {Block, Qt::AlignJustify}};
    // The init capture copies the alignment, since C++17 lambdas cannot capture a structured
    // binding by name.
    for (const auto& [a, al] : ausrichtungen)
        zk::ConnectCommand(a, &QAction::triggered, this, [this, al = al] {
            if (control_) control_->setParagraphAlignment(al);
        });
    // The two list buttons are in no group. Switching one off means no list, and refresh() then
    // reads the type back so that the other button is unchecked when bullets replace numbers.
    zk::ConnectCommand(Punkte, &QAction::triggered, this, [this](bool on) {
        if (control_) control_->setListType(on ? RichTextControl::kListBullets : RichTextControl::kListNone);
        refresh();
    });
    zk::ConnectCommand(Nummern, &QAction::triggered, this, [this](bool on) {
        if (control_) control_->setListType(on ? RichTextControl::kListNumbers : RichTextControl::kListNone);
        refresh();
    });
    zk::ConnectCommand(Steuerzeichen, &QAction::triggered, this, [this](bool on) {
        if (control_) control_->setControlChars(on);
    });
}

void RichTextButtonBar::setControl(RichTextControl* control) {
    // Without this the former control would go on triggering refreshes of a bar that now shows
    // another one.
    if (control_) disconnect(control_, nullptr, this, nullptr);
    // Held as a QPointer, which becomes null when the control is destroyed, so the checks of
    // control_ also cover that case. With a null control the bar keeps showing its last state.
    control_ = control;
    if (control_) {
        connect(control_, &QTextEdit::cursorPositionChanged, this, [this] { refresh(); });
        connect(control_, &QTextEdit::currentCharFormatChanged, this, [this] { refresh(); });
    }
    refresh();
}

void RichTextButtonBar::refresh() {
    if (!control_) return;
    refreshing_ = true;
    {
        // The blockers last to the end of these braces; without them and the flag, showing a font
        // or size would set it on the selection again.
        const QSignalBlocker a(Schrift), b(Groesse);
        Schrift->setCurrentFont(QFont(control_->fontName()));
        Groesse->setCurrentText(QString::number(control_->fontSize()));
    }
    Fett->setChecked(control_->bold());
    Kursiv->setChecked(control_->italic());
    Unterstrichen->setChecked(control_->underline());
    // Drops the vertical bits, which say nothing about the four buttons.
    const Qt::Alignment al = control_->paragraphAlignment() & Qt::AlignHorizontal_Mask;
    Mitte->setChecked(al & Qt::AlignHCenter);
    Rechts->setChecked(al & Qt::AlignRight);
    Block->setChecked(al & Qt::AlignJustify);
    // Left is whatever is none of the other three, so an alignment without any horizontal bit
    // still shows as left.
    Links->setChecked(!(al & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    Punkte->setChecked(control_->listType() == RichTextControl::kListBullets);
    Nummern->setChecked(control_->listType() == RichTextControl::kListNumbers);
    Steuerzeichen->setChecked(control_->controlChars());
    refreshing_ = false;
}

}  // namespace zk::richtext
