/*
 * Edits the quick menu's content in liste_ and hands it to the model only at the end. Form_Load
 * builds the model and fills liste_ from it, and fuellen draws the table from liste_, with table
 * row i showing item i. A move, a new picture or a loaded profile changes liste_ and then redraws
 * the table. The ways of closing meet in done, which applies liste_ unless cancelled and then
 * releases the model, and that release stores the settings.
 */
#include "quickmenu/ui/QMAnpassenFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

QMAnpassenFrm::QMAnpassenFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("QMAnpassenFrm"));
    QMCreateSUI = new QTableWidget(0, 2, this);
    QMCreateSUI->setObjectName(QStringLiteral("QMCreateSUI"));
    QMCreateSUI->horizontalHeader()->hide();
    QMCreateSUI->verticalHeader()->hide();
    QMCreateSUI->horizontalHeader()->setStretchLastSection(true);
    QMCreateSUI->setSelectionBehavior(QAbstractItemView::SelectRows);
    QMCreateSUI->setSelectionMode(QAbstractItemView::SingleSelection);
    QMCreateSUI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < 2; ++i) {
        Frame1[i] = new QGroupBox(this);
        cmdProfil[i] = new QPushButton(Frame1[0]);
        cmdProfil[i]->setObjectName(QStringLiteral("cmdProfil_%1").arg(i));
        Command1[i] = new QPushButton(Frame1[1]);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        CMD1[i] = new QPushButton(this);
        CMD1[i]->setObjectName(QStringLiteral("CMD1_%1").arg(i));
        // Push buttons in a dialog become the default button when focused; switching this off
        // keeps a focused cancel button from taking that role from OK.
        CMD1[i]->setAutoDefault(false);
    }
    HGImg = new QLabel(this);
    HGImg->setObjectName(QStringLiteral("HGImg"));
    HGImg->setFixedSize(zk::DialogTwips::Zoomed(1080, 720));  // the preview of the picture, scaled into it
    // Stretches the picture to the label's size without keeping its proportions.
    HGImg->setScaledContents(true);
    HGImg->setFrameShape(QFrame::Box);

    auto* profil = new QVBoxLayout(Frame1[0]);
    profil->addWidget(cmdProfil[1]);
    profil->addWidget(cmdProfil[0]);
    auto* bewegen = new QVBoxLayout(Frame1[1]);
    bewegen->addWidget(Command1[0]);
    bewegen->addWidget(Command1[1]);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Frame1[0]);
    rechts->addWidget(Frame1[1]);
    rechts->addWidget(HGImg, 0, Qt::AlignHCenter);
    rechts->addStretch(1);
    rechts->addWidget(CMD1[0]);
    rechts->addWidget(CMD1[1]);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(QMCreateSUI, 1);
    layout->addLayout(rechts);
    resize(560, 520);

    zk::ConnectCommand(cmdProfil[0], &QPushButton::clicked, this, &QMAnpassenFrm::saveProfile);
    zk::ConnectCommand(cmdProfil[1], &QPushButton::clicked, this, &QMAnpassenFrm::loadProfile);
    zk::ConnectCommand(Command1[0], &QPushButton::clicked, this, [this] { moveEntry(-1); });
    zk::ConnectCommand(Command1[1], &QPushButton::clicked, this, [this] { moveEntry(1); });
    connect(QMCreateSUI, &QTableWidget::currentCellChanged, this, &QMAnpassenFrm::bewegenAbgleichen);
    CMD1[0]->setDefault(true);
    zk::ConnectCommand(CMD1[0], &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    zk::ConnectCommand(CMD1[1], &QPushButton::clicked, this, [this] {
        // Set before done(), which reads it to decide whether the changes are applied.
        cancel_ = true;
        done(QDialog::Rejected);
    });
    Form_Load();
}

// Defined here because the header only declares QuickMenueCls, and unique_ptr needs the full type
// to delete it.
QMAnpassenFrm::~QMAnpassenFrm() = default;

void QMAnpassenFrm::Form_Load() {
    model_ = std::make_unique<QuickMenueCls>();
    cancel_ = false;
    bildGewaehlt_ = false;
    BIBModul01::L_FormAnpassen(*this);
    setWindowTitle(zk::Txt(37455));
    Frame1[0]->setTitle(zk::Txt(10155));
    cmdProfil[1]->setText(zk::Txt(18790));
    cmdProfil[0]->setText(zk::Txt(2315));
    Frame1[1]->setTitle(zk::Txt(2015));
    Command1[0]->setText(zk::Txt(37460));
    Command1[1]->setText(zk::Txt(33830));
    CMD1[0]->setText(zk::Txt(820));
    CMD1[1]->setText(zk::Txt(815));
    // The entries have to be built before fill takes them over.
    model_->CreateArrays(false);
    liste_.fill(*model_);
    fuellen();
    vorschau(model_->QMHinterGrundPic());
}

// An empty path or a file that cannot be read as a picture gives a null pixmap; the label is then
// cleared, so no earlier picture stays.
void QMAnpassenFrm::vorschau(const QString& bild) {
    const QPixmap pix(bild);
    if (pix.isNull())
        HGImg->clear();
    else
        HGImg->setPixmap(pix);
}

void QMAnpassenFrm::fuellen() {
    // Remembered first, because clearContents also drops the selection.
    const int sel = selected();
    QMCreateSUI->clearContents();
    // A group row spans both columns; the spans of an earlier filling go first.
    QMCreateSUI->clearSpans();
    QMCreateSUI->setRowCount(liste_.count());
    for (int i = 0; i < liste_.count(); ++i) {
        const zk::QMPanelItem& it = liste_.item(i);
        auto* caption = new QTableWidgetItem(it.caption);
        caption->setData(Qt::UserRole, it.key);
        if (it.art == zk::QMPanelItem::Gruppe) {
            QFont f = QMCreateSUI->font();  // the grid's, at the zoom
            f.setBold(true);
            caption->setFont(f);
            caption->setBackground(palette().mid());
            QMCreateSUI->setItem(i, 0, caption);
            QMCreateSUI->setSpan(i, 0, 1, 2);
            continue;
        }
        QMCreateSUI->setItem(i, 0, caption);
        if (it.art == zk::QMPanelItem::Wahl) {
            auto* box = new QComboBox(QMCreateSUI);
            box->setObjectName(QStringLiteral("Wert_") + it.key);
            box->addItems(it.choices);
            // indexOf gives -1 for a value that is not among the choices; max turns it into 0, so
            // the first choice shows and not an empty box.
            box->setCurrentIndex(std::max(0, static_cast<int>(it.choices.indexOf(it.value))));
            // Connected after the index is set, so that filling does not count as a change by the
            // user. The key is captured and its place looked up at each change, so no row number
            // from the filling is relied on.
            connect(box, &QComboBox::currentTextChanged, this,
                    [this, key = it.key](const QString& text) { wertGeaendert(liste_.placeOf(key), text); });
            QMCreateSUI->setCellWidget(i, 1, box);
        } else if (it.art == zk::QMPanelItem::Bild) {
            auto* zelle = new QWidget(QMCreateSUI);
            auto* h = new QHBoxLayout(zelle);
            h->setContentsMargins(0, 0, 0, 0);
            auto* text = new QLabel(it.value, zelle);
            text->setObjectName(QStringLiteral("Wert_QMHGGrafik"));
            auto* knopf = new QToolButton(zelle);
            knopf->setText(QStringLiteral("..."));
            knopf->setObjectName(QStringLiteral("Knopf_QMHGGrafik"));
            zk::ConnectCommand(knopf, &QPushButton::clicked, this, &QMAnpassenFrm::chooseBackground);
            h->addWidget(text, 1);
            h->addWidget(knopf);
            QMCreateSUI->setCellWidget(i, 1, zelle);
        } else {
            auto* wert = new QTableWidgetItem(it.value);
            // Entries of the remaining kinds are for display only: value and caption both lose the
            // enabled flag, so they cannot be picked or edited.
            wert->setFlags(Qt::NoItemFlags);
            caption->setFlags(caption->flags() & ~Qt::ItemIsEnabled);
            QMCreateSUI->setItem(i, 1, wert);
        }
    }
    QMCreateSUI->resizeColumnToContents(0);
    if (sel >= 0) select(sel);
    // Called directly, because the current row can keep its number while the entries around it
    // have changed.
    bewegenAbgleichen();
}

void QMAnpassenFrm::wertGeaendert(int place, const QString& value) { liste_.setValue(place, value); }

int QMAnpassenFrm::selected() const { return QMCreateSUI ? QMCreateSUI->currentRow() : -1; }

void QMAnpassenFrm::select(int place) {
    if (place >= 0 && place < QMCreateSUI->rowCount()) QMCreateSUI->selectRow(place);
}

void QMAnpassenFrm::bewegenAbgleichen() {
    const int place = selected();
    // The moves are tried on copies, so liste_ itself stays as it is. Each direction needs a fresh
    // copy, since a successful move changes the one it is tried on. A move that returns the same
    // place was not possible: if moveUp(4) gives 4, the up button is disabled.
    zk::QMAnpassenListe hinauf = liste_, hinab = liste_;
    Command1[0]->setEnabled(place >= 0 && hinauf.moveUp(place) != place);
    Command1[1]->setEnabled(place >= 0 && hinab.moveDown(place) != place);
}

void QMAnpassenFrm::moveEntry(int step) {
    const int place = selected();
    const int neu = step < 0 ? liste_.moveUp(place) : liste_.moveDown(place);
    if (neu == place) return;
    fuellen();
    // Must follow fuellen, which selects the old row number again; the selection then goes along
    // with the moved entry.
    select(neu);
}

void QMAnpassenFrm::chooseBackground() {
    zk::FileRequest req;
    req.kind = zk::FileRequest::Open;
    req.title = zk::Txt(16270) + QStringLiteral("...");
    req.filter = QStringLiteral("Bitmap (*.bmp);;Jpg (*.jpg);;GIF (*.gif)");
    // The program folder is proposed only until a file has been chosen in this dialog; after that
    // the request names no folder.
    if (!bildGewaehlt_) req.folder = zk::folderSettings().glExePf;
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(req);
    if (!datei) return;
    QString name = *datei;
    if (name.isEmpty()) return;
    // A file that does not load as a picture empties the name, so the background is removed from
    // the list and from the preview.
    if (QPixmap(name).isNull()) name.clear();
    vorschau(name);
    liste_.setValue(liste_.placeOf(QStringLiteral("QMHGGrafik")), name);
    bildGewaehlt_ = true;
    fuellen();
}

void QMAnpassenFrm::saveProfile() {
    zk::FileRequest req;
    req.kind = zk::FileRequest::Save;
    req.title = zk::Txt(37450);
    req.folder = zk::folderSettings().glUsrHom;
    req.filter = zk::Txt(37440) + QStringLiteral(";;") + zk::Txt(10175);
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(req);
    if (!datei || datei->isEmpty()) return;
    // Saves the list as it stands in the dialog, including changes that the model does not have
    // yet.
    liste_.saveProfile(*datei);
}

void QMAnpassenFrm::loadProfile() {
    zk::FileRequest req;
    req.kind = zk::FileRequest::Open;
    req.title = zk::Txt(37445);
    req.folder = zk::folderSettings().glUsrHom;
    req.filter = zk::Txt(37440) + QStringLiteral(";;") + zk::Txt(10175);
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(req);
    if (!datei || datei->isEmpty()) return;
    // Changes only the list; the model gets the loaded profile in done, so the cancel button still
    // discards it.
    liste_.loadProfile(*datei);
    fuellen();
}

void QMAnpassenFrm::keyPressEvent(QKeyEvent* event) {
    const int place = selected();
    // Delete removes the background picture, but only on its own row. The place is tested first,
    // as -1 means that no row is selected.
    if (event->key() == Qt::Key_Delete && place >= 0 && liste_.item(place).key == u"QMHGGrafik") {
        liste_.setValue(place, QString());
        HGImg->clear();
        fuellen();
        return;
    }
    if (event->key() == Qt::Key_F1) return;  // the help of this window: none installed
    QDialog::keyPressEvent(event);
}

// QDialog calls this for Escape and the close box. cancel_ stays false on this way, so done stores
// the changes although the result is Rejected; a caller cannot tell from the result whether
// anything was stored.
void QMAnpassenFrm::reject() { done(QDialog::Rejected); }

void QMAnpassenFrm::done(int result) {
    // Runs the storing once; a second call would find model_ already released. After cancel the
    // model is released too, but without apply, so it stores the settings it had read.
    if (!closed_) {
        closed_ = true;
        if (!cancel_) {
            liste_.apply(*model_);
            model_->CreateArrays(false);
        }
        model_.reset();  // stores the settings
    }
    QDialog::done(result);
}

void zk::QMAnpassenZeigen() {
    // Lives on the stack and is gone once runWindow has returned, so no pointer to it may be kept.
    QMAnpassenFrm frm;
    Interaction::current().runWindow(frm);
}
