// The framework input box: controls, properties and answers.
#include "ui/dialogs/Tq4InputBoxFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "ui/core/DateCheck.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FittingScrollArea.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/TitleWidth.h"

namespace Tq4InputBoxFrmDetail {

// Shows the given character in place of each typed one in a password field.
class PasswordCharStyle : public QProxyStyle {
public:
    explicit PasswordCharStyle(QChar mark) : mark_(mark) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return mark_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar mark_;
};

}  // namespace Tq4InputBoxFrmDetail

// Laid out as designed: the prompt over the field on the left, the two
// buttons one above the other on the right; the designed sizes are the
// least room of each. A long prompt wraps and grows the window up to the
// screen; then it scrolls.
Tq4InputBoxFrm::Tq4InputBoxFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Tq4InputBoxFrm"));
    setWindowTitle(zk::programIdentity().gProgName);
    setModal(true);
    L = new QLabel;
    L->setObjectName(QStringLiteral("L"));
    L->setTextFormat(Qt::PlainText);
    L->setWordWrap(true);
    L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* prompt = new QWidget;
    auto* promptLayout = new QVBoxLayout(prompt);
    promptLayout->setContentsMargins(0, 0, 0, 0);
    promptLayout->addWidget(L);
    area_ = new zk::FittingScrollArea(prompt, this);
    area_->setObjectName(QStringLiteral("LArea"));
    area_->setFocusPolicy(Qt::NoFocus);  // the prompt only scrolls; typing belongs to the field
    Im = new zk::MaskedLineEdit(this);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setModus(QStringLiteral("M"));
    const int texts[2] = {820, 815};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(zk::Txt(texts[i]), this);
        button->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        button->setAutoDefault(false);  // Enter anywhere in the window is OK
        buttons->addWidget(button);
        Cmd[i] = button;
    }
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(area_, 1);
    left->addWidget(Im);
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(left, 1);
    layout->addSpacing(zk::DialogTwips::Px(4260 - 120 - 2595));
    layout->addLayout(buttons);
    Cmd[0]->setDefault(true);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, &Tq4InputBoxFrm::accept);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &Tq4InputBoxFrm::reject);
    BIBModul01::L_FormAnpassen(*this);
    Im->setFocusSelect(true);  // a preset text is selected whenever the field is entered
    using zk::DialogTwips::Zoomed;
    L->setMinimumWidth(Zoomed(2595));
    Im->setMinimumWidth(Zoomed(2475));
    for (QPushButton* button : Cmd) button->setMinimumSize(Zoomed(1155, 285));
}

void Tq4InputBoxFrm::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        zk::WidenToText(*L);
        // Wide enough for its title.
        if (const int fehlt = zk::TitleWidth(windowTitle()) - sizeHint().width(); fehlt > 0)
            L->setMinimumWidth(L->minimumWidth() + fehlt);
        zk::FitIntoScreen(*this, *area_);
        layout()->activate();
        BIBModul01::L_FormZentrieren(*this);
        // The field has the focus from the start, its preset text selected, so
        // that what is typed replaces it.
        setFocusProxy(Im);
        Im->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void Tq4InputBoxFrm::setFrmCaption(const QVariant& caption) {
    logic_.frmCaption = caption.toString();
    // Without a caption the program's name, not the executable's.
    setWindowTitle(logic_.frmCaption.isEmpty() ? zk::programIdentity().gProgName : logic_.frmCaption);
}

void Tq4InputBoxFrm::setLCaption(const QString& prompt) {
    logic_.LCaption = prompt;
    L->setText(prompt);
}

void Tq4InputBoxFrm::setImText(int index, const QVariant& value) {
    logic_.setImText(index, value);
    switch (index) {
        case 1: Im->setBoxText(logic_.text); break;
        case 2: Im->setMaxLength(logic_.maxLength > 0 ? logic_.maxLength : 32767); break;
        case 3: Im->setTag(logic_.tag); break;
        default: break;
    }
}

void Tq4InputBoxFrm::setPasswordChar(const QString& character) {
    if (character.isEmpty()) {
        Im->setEchoMode(QLineEdit::Normal);
        return;
    }
    auto* style = new Tq4InputBoxFrmDetail::PasswordCharStyle(character.at(0));
    style->setParent(Im);
    Im->setStyle(style);
    Im->setEchoMode(QLineEdit::Password);
}

QString Tq4InputBoxFrm::Eingabe() const { return logic_.Eingabe(); }

// Enter confirms without leaving the field: its text is tidied as on leaving
// (a date gets its dots, a number its format), and a date the check refuses
// keeps the box open with the message.
void Tq4InputBoxFrm::accept() {
    const InputMaskRules::Verlassen verlassen =
        InputMaskRules::FeldVerlassen(Im->tag(), Im->boxText(), Im->typedCharacters());
    if (verlassen.datumUngueltig) {
        BIBModul01::DatumUngueltigMelden();
        Im->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (verlassen.text != Im->boxText()) Im->setBoxText(verlassen.text);
    logic_.text = Im->boxText();
    logic_.ok();
    QDialog::accept();
}

void Tq4InputBoxFrm::reject() {
    logic_.text = Im->boxText();
    logic_.abbrechen();
    QDialog::reject();
}
