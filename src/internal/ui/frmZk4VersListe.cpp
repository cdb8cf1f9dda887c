/*
 * Builds the dialog that writes the dispatch list. The constructor creates the widgets without
 * data; the first showing calls Form_Load, which fills the three paths and lists the articles of
 * the current price list that pass the module filter. "&Ok" then turns the selected list entries
 * into the output file, and "&Abbrechen" rejects the dialog without writing. The path shown in the
 * third field is the very one written to.
 */
#include "internal/ui/frmZk4VersListe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "internal/core/LiModFilterLogik.h"
#include "internal/core/VersListeLogik.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

frmZk4VersListe::frmZk4VersListe(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmZk4VersListe"));
    setWindowTitle(QStringLiteral("Versandliste erstellen"));
    setModal(true);
    auto* felder = new QGridLayout;
    const char* const titel[] = {"Preisliste:", "Adressen:", "CSV Datei:"};
    for (int i = 0; i < 3; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromLatin1(titel[i]), this);
        Text1[size_t(i)] = new zk::MaskedLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // The fields are for display: their texts come from Form_Load, and the user cannot edit
        // them.
        Text1[size_t(i)]->setEnabled(false);
        Text1[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(5000));
        felder->addWidget(Label1[size_t(i)], i, 0);
        felder->addWidget(Text1[size_t(i)], i, 1);
    }
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont fest(QStringLiteral("Courier New"));
    fest.setPointSizeF(8.25);
    fest.setStyleHint(QFont::Monospace);
    List1->setFont(fest);
    // Entries are laid out in columns of fixed width, hence the monospaced font and a minimum
    // width of 62 characters.
    List1->setMinimumSize(QFontMetrics(fest).horizontalAdvance(QString(62, u'M')),
                          zk::DialogTwips::Zoomed(3000));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setVisible(false);
    const char* const knopf[] = {"&Ok", "&Abbrechen"};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        Command1[size_t(i)] = new QPushButton(QString::fromLatin1(knopf[i]), this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Without this, a button in a dialog takes over Enter when it gets the focus; here Enter
        // has to stay with the default button set below.
        Command1[size_t(i)]->setAutoDefault(false);
        knoepfe->addWidget(Command1[size_t(i)]);
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        zk::ConnectCommand(Command1[size_t(i)], &QPushButton::clicked, this,
                           [this, i] { Command1_Click(i); });
    }
    Command1[0]->setStyleSheet(QStringLiteral("background-color: #3060c0; color: white;"));
    Command1[0]->setDefault(true);  // Enter makes the list
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addWidget(List1, 1);
    haupt->addLayout(knoepfe);
}

// Can be called again: the list is cleared first, so entries do not double, but a selection is
// lost.
void frmZk4VersListe::Form_Load() {
    Text1[0]->setText(zk::currentProject().gPreisliste);
    Text1[1]->setText(zk::folderSettings().glAdrPf + QStringLiteral("STAMM___.*"));
    Text1[2]->setText(zk::folderSettings().glExpPf + QStringLiteral("AUSGABE.TXT"));
    List1->clear();
    QList<GLTyp::PLSatz> artikel;
    // When the price list cannot be read, the user is told its path and the list stays empty; the
    // three fields are already filled by then.
    if (!LiModFilterLogik::ArtikelLesen(artikel)) {
        zk::MsgBox(zk::Txt(88508).replace(QStringLiteral("{1}"), zk::currentProject().gPreisliste),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation);
        return;
    }
    for (const GLTyp::PLSatz& a : artikel)
        if (VersListe::ImFilter(a.ArtNr.trimmed()))
            List1->addItem(VersListe::Eintrag(a.ArtNr, a.ArtBez, a.EH));
}

void frmZk4VersListe::showEvent(QShowEvent* event) {
    // Loading once keeps the selection and the window's size when the dialog is hidden and shown
    // again.
    if (!geladen_) {
        geladen_ = true;
        Form_Load();
        resize(zk::DialogTwips::Zoomed(8085, 5820));
        BIBModul01::L_FormAnpassen(*this);
        BIBModul01::L_FormZentrieren(*this);
    }
    QDialog::showEvent(event);
}

qint32 frmZk4VersListe::GetDOSLizInfo(QStringList& rows) {
    rows.clear();
    return 0;
}

// Returns false after a failed write, once the message with path and reason was shown. The
// selected entries are passed on as whole list texts, in list order, so VersListe::Auswahl depends
// on the layout that VersListe::Eintrag gave them.
bool frmZk4VersListe::VersandlisteSchreiben() {
    QStringList gewaehlt;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) gewaehlt << List1->item(i)->text();
    QStringList zeilen;
    const qint32 n = GetDOSLizInfo(zeilen);
    const VersListe::Daten daten =
        VersListe::Lesen(zk::folderSettings().glExePf + QString::fromLatin1(VersListe::kDatendatei));
    const QString pfad = Text1[2]->text();
    // With n = 0 from GetDOSLizInfo, mid(0, 0) yields no customer rows. An empty error text means
    // the file was written.
    const QString fehler =
        VersListe::Schreiben(pfad, VersListe::Ausgabe(VersListe::Auswahl(gewaehlt), zeilen.mid(0, n), daten));
    if (fehler.isEmpty()) return true;
    zk::MsgBox(zk::Txt(88507).replace(QStringLiteral("{1}"), pfad).replace(QStringLiteral("{2}"), fehler),
               zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical);
    return false;
}

void frmZk4VersListe::Command1_Click(int index) {
    // The dialog is accepted whether or not the file could be written, so the caller cannot tell
    // the two apart from the dialog's result.
    if (index == 0) {
        (void)VersandlisteSchreiben();  // a failure was shown
        accept();
        return;
    }
    reject();
}
