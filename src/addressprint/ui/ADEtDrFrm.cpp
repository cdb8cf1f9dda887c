/*
 * Shows one address label as editable rich text and prints it. The constructor reads the label
 * settings and derives from them the page that both the view and the print run use. Setting a
 * field builds the text anew from the address, whereas printing takes the document as it stands in
 * the view, with the user's changes.
 */
#include "addressprint/ui/ADEtDrFrm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "addressprint/ui/AdressdruckHilfe.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/ScreenRoom.h"

ADEtDrFrm::ADEtDrFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADEtDrFrm"));
    setWindowTitle(zk::Txt(5750));
    setModal(true);
    e_ = zk::adressdruck::EtikettEinstellungen::Lesen();
    // Derived from e_, so the settings must be read first.
    seite_ = ADEtDrLogik::SeiteVon(e_);
    Leiste = new zk::richtext::RichTextButtonBar(this);
    Leiste->setObjectName(QStringLiteral("Leiste"));
    Lineal = new zk::richtext::RichTextRuler(this);
    Lineal->setObjectName(QStringLiteral("Lineal"));
    Txt = new zk::richtext::RichTextControl(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setPageWidth(seite_.breite);
    Txt->setPageHeight(seite_.hoehe);
    Txt->setPageMargins(
        {double(seite_.links), double(seite_.oben), double(seite_.rechts), double(seite_.unten)});
    Leiste->setControl(Txt);
    Lineal->setControl(Txt);
    const int texte[] = {4840, 815};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(zk::Txt(texte[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // Without auto-default, Enter does not press a button the user has not chosen.
        Cmd[size_t(i)]->setAutoDefault(false);
        knoepfe->addWidget(Cmd[size_t(i)]);
    }
    knoepfe->addStretch(1);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, &ADEtDrFrm::Drucken);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Leiste);
    layout->addWidget(Lineal);
    layout->addWidget(Txt, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(knoepfe);
    AdressdruckHilfe::F1(*this);
    BIBModul01::L_FormAnpassen(*this);
    // The view keeps the label's size (within the screen); the window is at
    // least its designed size and grows with the view.
    const QSize room = zk::ScreenRoom() * 0.8;
    Txt->setFixedSize(zk::DialogTwips::Zoomed(seite_.ansichtBreite, seite_.ansichtHoehe).boundedTo(room));
    // boundedTo takes the smaller value of each dimension, here a width of 6200 and a height of
    // 4500 before zooming.
    setMinimumSize(zk::DialogTwips::Zoomed(6200, 4800).boundedTo(zk::DialogTwips::Zoomed(6820, 4500)));
    textLaden();
    // Applies the pending layout now, so that centring works with the final size.
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

// The whole text is replaced on each call, so fields have to be set before the user edits; later
// calls discard those edits.
void ADEtDrFrm::setze(QString& feld, const QString& wert) {
    feld = wert.trimmed();
    textLaden();
}

void ADEtDrFrm::textLaden() {
    QString rtf = QString::fromLatin1(ADEtDrLogik::Rtf(a_));
    BIBModul01::Set_RTFTextToControl(*Txt, rtf, false);
    QTextCursor c(Txt->document());
    // Merging over the whole document sets only font family and size and keeps other formatting,
    // such as bold, from the RTF.
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontFamilies({zk::printSettings().glPPLTxtFont});
    f.setFontPointSize(11);
    c.mergeCharFormat(f);
    // Moving the cursor also drops the selection; otherwise the first key typed would replace the
    // whole label.
    c.movePosition(QTextCursor::Start);
    Txt->setTextCursor(c);
}

void ADEtDrFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first showing sets the focus; when the window is shown again it stays where it was.
    if (!geladen_) Txt->setFocus();
    geladen_ = true;
}

void ADEtDrFrm::Drucken() {
    const QString titel = zk::Txt(5755);
    hide();
    zk::print::PrintEngine pp;
    // Only the left margin is taken from the result, and the dialog is accepted whatever the run
    // returned.
    const ADEtDrLogik::Ablauf a = ADEtDrLogik::Drucken(pp, *Txt->document(), seite_, e_, titel);
    // The margin the engine kept goes back into the view.
    auto m = Txt->pageMargins();
    m.left = a.ansichtLinks;
    Txt->setPageMargins(m);
    accept();
}
