// The toolkit's plain windows for the dialogs of later subsystems.
#include "ui/dialogs/FallbackDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/FieldPacking.h"
#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/core/MessageBoxParams.h"
#include "ui/dialogs/DialogWindows.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace FallbackDialogsDetail {

// An OK and a Cancel button in a row at the right, OK the default.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
    // Hands both buttons back through the references, so the calling window can keep them as
    // members. They go to accept and reject, which both end in the virtual done(), where the
    // windows using this row write their answers.
    ok = new QPushButton(zk::Txt(820), dialog);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    cancel = new QPushButton(zk::Txt(815), dialog);
    cancel->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// A text box above an OK and Cancel row, in a window of 7500 x 5000 twips.
QPlainTextEdit* TextMitOkAbbrechen(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
    // The dialog is the parent of the text box and the owner of the layout, so the returned
    // pointer must not be deleted by the caller.
    auto* text = new QPlainTextEdit(dialog);
    text->setObjectName(QStringLiteral("Text"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addLayout(OkCancelRow(dialog, ok, cancel));
    dialog->resize(zk::DialogTwips::Px(7500), zk::DialogTwips::Px(5000));
    return text;
}

// A packed line is 52 bytes of expression padded with blanks, then 8 bytes of double: 60 bytes.
// Let_SS and Get_SS both cut at this width, so changing it changes the layout for callers too.
constexpr int kFormelBreite = 52;  // characters of a packed line's expression
// Format of the sum label; the value cells of the lines use #,##0.00 instead.
const QString& SummenFormat() {
    static const QString format = QStringLiteral("#,0.00;;\\ \\");
    return format;
}

}  // namespace FallbackDialogsDetail

namespace zk {

// Builds a new window without a parent on every matching call, so the returned pointer is its sole
// owner. The names are compared exactly, including case.
std::unique_ptr<QObject> FallbackDialogs::Create(const QString& className) {
    if (className == DialogWindows::kRtfTextWindow) return std::make_unique<PlainRtfTextFrm>();
    if (className == DialogWindows::kTextWindow) return std::make_unique<PlainTextFrm>();
    if (className == DialogWindows::kCalculationWindow) return std::make_unique<PlainBerFrm>();
    if (className == DialogWindows::kPrintChoiceWindow) return std::make_unique<PlainPPAuswahlFrm>();
    if (className == DialogWindows::kTextModuleSearchWindow) return std::make_unique<PlainTBSucheFrm>();
    if (className == DialogWindows::kExchangeWindow) return std::make_unique<PlainExImContrFrm>();
    return nullptr;
}

PlainDialog::PlainDialog(QWidget* parent) : QDialog(parent) { setModal(true); }

// Reached both by a direct call and from showEvent. The flag lets the first call win: a second
// laden() would put the handed-in values over what the user has already typed. Size and position
// are settled before laden(), so that a window may still choose its own place there, as
// PlainTextFrm does; centring afterwards would undo that.
void PlainDialog::Form_Load() {
    if (loaded_) return;
    loaded_ = true;
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    laden();
}

// Loading waits until the window is shown because callers set the properties after construction;
// the constructor would still find them empty.
void PlainDialog::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

// ---- Rich text ---------------------------------------------------------------

PlainRtfTextFrm::PlainRtfTextFrm(QWidget* parent) : PlainDialog(parent) {
    Text = FallbackDialogsDetail::TextMitOkAbbrechen(this, Ok, Cancel);
}

// A property that was not set reads as empty text or 0, so a missing font name or size leaves the
// default font as it is. The text goes in as plain text, so any markup in it appears as ordinary
// characters. pOk starts at 0 and becomes -1 in done() after Ok.
void PlainRtfTextFrm::laden() {
    setWindowTitle(property("pCapt").toString());
    QFont font = Text->font();
    if (!property("pFontName").toString().isEmpty()) font.setFamily(property("pFontName").toString());
    if (property("pFontSize").toDouble() > 0) font.setPointSizeF(property("pFontSize").toDouble());
    Text->setFont(font);
    Text->setPlainText(property("pRTFText").toString());
    setProperty("pOk", 0);
}

// After Cancel pRTFText keeps the text that was handed in, so a caller may read it back without
// looking at pOk first. The properties are written before the base call, which ends the window.
void PlainRtfTextFrm::done(int r) {
    if (r == QDialog::Accepted) setProperty("pRTFText", Text->toPlainText());
    setProperty("pOk", r == QDialog::Accepted ? -1 : 0);
    PlainDialog::done(r);
}

// ---- Plain text --------------------------------------------------------------

PlainTextFrm::PlainTextFrm(QWidget* parent) : PlainDialog(parent) {
    Text = FallbackDialogsDetail::TextMitOkAbbrechen(this, Ok, Cancel);
}

// The window takes top and left (twips) only when both are above 0.
void PlainTextFrm::laden() {
    const auto& p = modalParameters().gParameter;
    setWindowTitle(p[1].toString());
    Text->setPlainText(p[2].toString());
    const int top = p[3].toInt(), left = p[4].toInt();
    // move() takes x before y, hence left first. With top 300 and left 0 nothing is moved and the
    // window stays where Form_Load centred it.
    if (top > 0 && left > 0) move(DialogTwips::Px(left), DialogTwips::Px(top));
}

// The places change meaning here: on loading, 1 is the caption and 2 the text; on closing, 1 is
// the text and 2 the flag. The edited text is written after Cancel as well, so a caller has to
// look at place 2 to tell the two cases apart.
void PlainTextFrm::done(int r) {
    auto& p = modalParameters().gParameter;
    p[1] = Text->toPlainText();
    p[2] = static_cast<qint16>(r == QDialog::Accepted ? -1 : 0);
    PlainDialog::done(r);
}

// ---- Calculation sheet ---------------------------------------------------------

PlainBerFrm::PlainBerFrm(QWidget* parent) : PlainDialog(parent) {
    SS = new QTableWidget(kLines, 2, this);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setHorizontalHeaderLabels({Txt(7595), Txt(5610)});
    SS->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Both cells of every row get an item now, because the other methods use item(row, column)
    // without a null check. The value cell loses its editable flag; its content follows from the
    // expression.
    for (int row = 0; row < kLines; ++row) {
        SS->setItem(row, 0, new QTableWidgetItem);
        auto* value = new QTableWidgetItem;
        value->setFlags(value->flags() & ~Qt::ItemIsEditable);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SS->setItem(row, 1, value);
    }
    L = new QLabel(this);
    L->setObjectName(QStringLiteral("L"));
    L->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L->setFrameShape(QFrame::Box);
    Take = new QPushButton(Txt(39005), this);
    Take->setObjectName(QStringLiteral("Cmd_0"));
    Leave = new QPushButton(Txt(39010), this);
    Leave->setObjectName(QStringLiteral("Cmd_1"));
    connect(Take, &QPushButton::clicked, this, &QDialog::accept);
    connect(Leave, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(Take);
    row->addWidget(Leave);
    row->addStretch();
    row->addWidget(L, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SS);
    layout->addLayout(row);
    resize(DialogTwips::Px(7000), DialogTwips::Px(5500));
    // Connected after the table is filled: setItem also reports a changed cell, and zeileGeaendert
    // would then reach for a value item that does not exist yet.
    connect(SS, &QTableWidget::cellChanged, this, &PlainBerFrm::zeileGeaendert);
}

void PlainBerFrm::Let_SS(const QByteArrayList& lines, int count) {
    // Without the blocker, setting an expression would run zeileGeaendert, which replaces the
    // unpacked value by the number the text reads as.
    const QSignalBlocker block(SS);
    for (int i = 1; i <= count && i <= kLines && i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        QString formel = FromAnsi(line.left(FallbackDialogsDetail::kFormelBreite));
        while (formel.endsWith(u' ')) formel.chop(1);
        // Bytes 52 to 59 hold the value. It is taken as stored and not worked out from the
        // expression.
        values_[i - 1] = CVD(line.mid(FallbackDialogsDetail::kFormelBreite, 8));
        SS->item(i - 1, 0)->setText(formel);
        SS->item(i - 1, 1)->setText(InputMaskRules::FormatZahl(values_[i - 1], QStringLiteral("#,##0.00")));
    }
    // The sum comes from values_ and not from the cell texts, so digits beyond the two shown
    // decimals still count.
    L->setText(InputMaskRules::FormatZahl(summe(), FallbackDialogsDetail::SummenFormat()));
}

// Without the formula service an edited line is worth the number its text reads as.
void PlainBerFrm::zeileGeaendert(int row, int column) {
    // Column 1 is written by the code itself, so just a changed expression leads to a new value.
    if (column != 0) return;
    QString text = SS->item(row, 0)->text();
    values_[row] = BIBModul01::FeldKompakt(u'D', text).toDouble();
    // Keeps the write to the value cell from reporting a further change. An emptied expression
    // leaves that cell blank instead of showing a zero.
    const QSignalBlocker block(SS);
    SS->item(row, 1)->setText(
        text.isEmpty() ? QString() : InputMaskRules::FormatZahl(values_[row], QStringLiteral("#,##0.00")));
    L->setText(InputMaskRules::FormatZahl(summe(), FallbackDialogsDetail::SummenFormat()));
}

double PlainBerFrm::summe() const {
    double sum = 0;
    for (double v : values_) sum += v;
    return sum;
}

// The lines in use run up to the last one with an expression.
QByteArrayList PlainBerFrm::Get_SS() const {
    // Empty rows in between are kept so that the lines hold their positions: with rows 0 and 2
    // filled, used becomes 3 and row 1 is packed as 52 blanks and its value.
    int used = 0;
    for (int row = 0; row < kLines; ++row)
        if (!SS->item(row, 0)->text().trimmed().isEmpty()) used = row + 1;
    QByteArrayList out;
    for (int row = 0; row < used; ++row) {
        // The cut comes after the conversion to ANSI because the width counts bytes. It also keeps
        // the padding length from going below 0. The text "100" gives 3 bytes, 49 blanks and 8
        // bytes of value, 60 in all.
        QByteArray formel = ToAnsi(SS->item(row, 0)->text()).left(FallbackDialogsDetail::kFormelBreite);
        formel.append(QByteArray(FallbackDialogsDetail::kFormelBreite - formel.size(), ' '));
        // The result starts at index 0, unlike the list Let_SS takes; BerechnungZeigen shifts it
        // by one when copying back.
        out.append(formel + MKD(values_[row]));
    }
    return out;
}

// The label already holds the sum if Let_SS ran before the window was shown, and pErg starts from
// it.
void PlainBerFrm::laden() {
    setWindowTitle(AppHelper::FillPlaceholders(Txt(39000), {property("FrmCap")}));
    setProperty("pOk", 0);
    setProperty("pErg", L->text());
}

// pErg takes the current sum after a cancel too; pOk alone tells the cases apart. It is the
// formatted label text, which the caller has to turn back into a number.
void PlainBerFrm::done(int r) {
    setProperty("pOk", r == QDialog::Accepted ? -1 : 0);
    setProperty("pErg", L->text());
    PlainDialog::done(r);
}

// ---- Print-target choice -----------------------------------------------------

PlainPPAuswahlFrm::PlainPPAuswahlFrm(QWidget* parent) : PlainDialog(parent) {
    Drucker = new QPushButton(Txt(4840), this);
    Drucker->setObjectName(QStringLiteral("Drucker"));
    Drucker->setDefault(true);
    Bildschirm = new QPushButton(Txt(4845), this);
    Bildschirm->setObjectName(QStringLiteral("Bildschirm"));
    Abbrechen = new QPushButton(Txt(815), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    SeiteLabel = new QLabel(Txt(14645), this);
    Seite = new QSpinBox(this);
    Seite->setObjectName(QStringLiteral("Seite"));
    Seite->setRange(1, 1000);
    Option1 = new QCheckBox(this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QCheckBox(this);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* page = new QHBoxLayout;
    page->addWidget(SeiteLabel);
    page->addWidget(Seite);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Drucker);
    buttons->addWidget(Bildschirm);
    buttons->addWidget(Abbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(page);
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addLayout(buttons);
    // The arguments are weiter and vorschau: printer gives Weiter -1 and Vorschau 0, screen gives
    // -1 and -1, cancel gives 0 and 0.
    connect(Drucker, &QPushButton::clicked, this, [this] { waehlen(true, false); });
    connect(Bildschirm, &QPushButton::clicked, this, [this] { waehlen(true, true); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { waehlen(false, false); });
    // Closing by Escape or the title bar does not pass through waehlen, so these starting values
    // are what makes such an end read as cancelled.
    setProperty("Weiter", 0);
    setProperty("Vorschau", 0);
}

void PlainPPAuswahlFrm::laden() {
    setWindowTitle(Txt(14640));
    // A negative number hides the label and the box. Otherwise the box shows the number within its
    // range: 0 becomes 1, 7 stays 7, 1500 becomes 1000.
    const int nr = property("NrErste").toInt();
    Seite->setValue(qMax(1, nr));
    SeiteLabel->setVisible(nr >= 0);
    Seite->setVisible(nr >= 0);
    // Read as bits: 1 hides the printer button, 2 the screen button, 3 both.
    const int hide = property("HideScreenButton").toInt();
    Drucker->setVisible((hide & 1) == 0);
    Bildschirm->setVisible((hide & 2) == 0);
    // isVisibleTo is needed because the dialog itself is not on screen yet while loading;
    // isVisible would be false for every button.
    if (!Drucker->isVisibleTo(this)) Bildschirm->setDefault(true);
    Option1->setText(property("DruckOption1").toString());
    Option1->setVisible(!Option1->text().isEmpty());
    Option2->setText(property("DruckOption2").toString());
    Option2->setVisible(!Option2->text().isEmpty());
}

// DruckOption1 and DruckOption2 change from captions to states 1 or 0 when the user goes on; after
// a cancel they still hold the captions. A hidden page box leaves NrErste as it came in, so a
// negative number is returned unchanged. The answers are set before accept or reject ends the
// window.
void PlainPPAuswahlFrm::waehlen(bool weiter, bool vorschau) {
    setProperty("Weiter", weiter ? -1 : 0);
    setProperty("Vorschau", vorschau ? -1 : 0);
    if (weiter) {
        if (Seite->isVisibleTo(this)) setProperty("NrErste", Seite->value());
        setProperty("DruckOption1", Option1->isChecked() ? 1 : 0);
        setProperty("DruckOption2", Option2->isChecked() ? 1 : 0);
    }
    if (weiter)
        accept();
    else
        reject();
}

// ---- Text-module search --------------------------------------------------------

PlainTBSucheFrm::PlainTBSucheFrm(QWidget* parent) : PlainDialog(parent) {
    setWindowTitle(Txt(93630));
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Liste);
    layout->addLayout(FallbackDialogsDetail::OkCancelRow(this, Ok, Cancel));
    connect(Liste, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(DialogTwips::Px(6000), DialogTwips::Px(5000));
}

// A missing file lists nothing; it is not created.
void PlainTBSucheFrm::laden() {
    if (property("TopMost").toInt() != 0) setWindowFlag(Qt::WindowStaysOnTopHint);
    // Set ahead of the early returns below, so a missing or unopenable file leaves a clear
    // "nothing chosen".
    setProperty("pOk", 0);
    setProperty("pSaNr", QString());
    QString path = property("pTbNr").toString() + QStringLiteral(".TBV");
    if (!QFileInfo(path).isFile()) return;
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    if (!BIBModul01::DB_Open(path, 102, channel, last, wasOpen) || channel < 1) return;
    // Listing starts at record 2, so a file with last at 1 or less gives an empty list. A failed
    // read ends the loop with break rather than return: the entries read so far stay, and the file
    // is still closed below.
    for (qint32 recNo = 2; recNo <= last; ++recNo) {
        QByteArray bytes(GLTyp::TBVSatz::kSize, '\0');
        if (!storage::GetRecord(channel, recNo, bytes)) break;
        const GLTyp::TBVSatz satz = GLTyp::TBVSatz::fromBytes(bytes);
        // Passing Liste as the parent already appends the item; it must not be added a second
        // time.
        auto* item =
            new QListWidgetItem(satz.Nr.trimmed() + QStringLiteral("  ") + satz.Bez.trimmed(), Liste);
        // The record number travels with the item, since done() returns it and not the Nr shown in
        // the text.
        item->setData(Qt::UserRole, recNo);
    }
    BIBModul01::DB_Close(channel, wasOpen);
    // Selecting the first entry lets Ok work at once without a click.
    if (Liste->count() > 0) Liste->setCurrentRow(0);
}

// Ok counts as a choice only with a current item, so an empty list gives pOk 0 even after Ok. With
// all records readable, the third entry is record 4 and pSaNr becomes "4".
void PlainTBSucheFrm::done(int r) {
    const QListWidgetItem* item = Liste->currentItem();
    const bool chosen = r == QDialog::Accepted && item;
    setProperty("pOk", chosen ? -1 : 0);
    setProperty("pSaNr", chosen ? QString::number(item->data(Qt::UserRole).toInt()) : QString());
    PlainDialog::done(r);
}

// ---- Data exchange -------------------------------------------------------------

PlainExImContrFrm::PlainExImContrFrm(QWidget* parent) : PlainDialog(parent) {
    setWindowTitle(Txt(93600));
    Meldung = new QLabel(this);
    Meldung->setObjectName(QStringLiteral("Meldung"));
    Meldung->setWordWrap(true);
    auto* ok = new QPushButton(Txt(820), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Meldung);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

// p refers to the shared list, which MsgBoxParamLoeschen empties, so both places are turned into
// texts before that call. Kinds 51 and 500 have a text of their own, another kind appears as its
// number. Direction 1 selects one text, any other value the second.
void PlainExImContrFrm::laden() {
    const auto& p = modalParameters().gParameter;
    const int kind = p[1].toInt();
    const QString was = kind == 51 ? Txt(93610) : kind == 500 ? Txt(93615) : QString::number(kind);
    const QString richtung = p[2].toInt() == 1 ? Txt(93625) : Txt(93620);
    BIBModul01::MsgBoxParamLoeschen();
    Meldung->setText(AppHelper::FillPlaceholders(Txt(93605), {was, richtung}));
}

}  // namespace zk
