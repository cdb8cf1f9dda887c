/*
 * Edits a single text kept under the user's registry key. The two static methods read and write it
 * without needing a window; the constructor fills the editor from one, and OK passes the editor's
 * text to the other. Lines end in LF inside the editor and in CR LF in the registry, so the text
 * is converted in both directions. Cancel and Esc close with result 0 and store nothing.
 */
#include "mail/ui/frmEMailSignatur.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "shell/core/MailHandOver.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

namespace {

// Reduces CR LF to LF first, as a direct replacement would double the CR of lines already ending
// in CR LF. "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
QString toCrLf(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

}  // namespace

QString frmEMailSignatur::ShownSignature() {
    const QString stored =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 QStringLiteral("EMailSignatur"), QString())
            .toString();
    // A missing value and an empty one look the same here: both give the standard signature.
    return stored.isEmpty() ? BIBModul01::StandardSignatur() : stored;
}

void frmEMailSignatur::StoreSignature(const QString& text) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("EMailSignatur"), toCrLf(text));
}

frmEMailSignatur::frmEMailSignatur(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEMailSignatur"));
    setWindowTitle(zk::Txt(36250));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // replace() works in place, hence the QString built around the result.
    Text1->setPlainText(QString(ShownSignature()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    cmdBeenden[1] = new QPushButton(zk::Txt(820), this);
    cmdBeenden[1]->setObjectName(QStringLiteral("cmdBeenden1"));
    cmdBeenden[0] = new QPushButton(zk::Txt(815), this);
    cmdBeenden[0]->setObjectName(QStringLiteral("cmdBeenden0"));
    zk::ConnectCommand(cmdBeenden[1], &QPushButton::clicked, this, [this] {
        StoreSignature(Text1->toPlainText());
        done(1);
    });
    zk::ConnectCommand(cmdBeenden[0], &QPushButton::clicked, this, [this] { done(0); });

    auto* row = new QHBoxLayout(this);
    row->addWidget(Text1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBeenden[1]);
    buttons->addWidget(cmdBeenden[0]);
    row->addLayout(buttons);
    // Twips to pixels at 15 to one: 444 by 229.
    resize(6660 / 15, 3435 / 15);
    BIBModul01::L_FormAnpassen(*this);
}

void frmEMailSignatur::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        done(0);
        return;
    }
    QDialog::keyPressEvent(e);
}
