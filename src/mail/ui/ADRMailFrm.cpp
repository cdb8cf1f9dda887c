/*
 * Shows the serial mail window and connects it to ADRMailLogik, which does the sending. Five pages
 * are built once, and the tab bar offers those that suit the mail type. Input flows to the logic
 * through takeValues, before each run and on closing; counters, progress and button states come
 * back through the MailView methods at the end. Events are handled during a run, so closing can be
 * asked for in the middle of it: it then becomes a cancel request, and the window closes after the
 * run. Saving the layout and closing the logic happen once, whichever way the window ends.
 */
#include "mail/ui/ADRMailFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WholeFileWriter.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/CdoMessaging.h"
#include "base/platform/Interaction.h"
#include "mail/core/BibCdo.h"
#include "mail/ui/ADRMailOptFrm.h"
#include "richtext/core/RtfReader.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace {

// The position of a key is also the index of its page in the stack and of its caption in
// kTabTexts. A new page must go to the same position in all three.
const char* const kKeys[5] = {"GENERAL", "ATTACHMENT", "TEXT", "STATE", "SETTINGS"};
constexpr int kTabTexts[5] = {27630, 27635, 27640, 1592, 27100};

// The buttons of a group share one object name and are told apart by the "Index" property. Qt
// makes radio buttons with the same parent exclude each other, so each group needs a parent of its
// own.
QRadioButton* option(QWidget* parent, const QString& group, int index, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(group);
    o->setProperty("Index", index);
    return o;
}

// Gives the position of the chosen button, or 0 if none is chosen, so the first option is the
// fallback.
int checked(QRadioButton* const* group, int n) {
    for (int i = 0; i < n; ++i)
        if (group[i]->isChecked()) return i;
    return 0;
}

QString mailTextFilter() {
    return zk::Txt(37790) + QStringLiteral(" (*.txt);;") + zk::Txt(37795) + QStringLiteral(" (*.rtf)");
}

}  // namespace

// The logic receives this window as its view before any widget exists. Calls through MailView can
// work only after the pages below have been built.
ADRMailFrm::ADRMailFrm(QWidget* parent, zk::mail::SendEngines::SmtpFactory smtp)
    : QDialog(parent),
      logik_(std::make_unique<zk::mail::ADRMailLogik>(static_cast<zk::mail::MailView&>(*this),
                                                      std::move(smtp))) {
    setObjectName(QStringLiteral("ADRMailFrm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    L[0] = new QLabel(zk::Txt(25515), this);
    // All three fields are created before the pages, because generalPage places Im[1] and
    // settingsPage places Im[2] in their own layouts.
    for (int i = 0; i < 3; ++i) {
        Im[i] = new QLineEdit(this);
        Im[i]->setObjectName(QStringLiteral("Im%1").arg(i));
    }
    Im[0]->setMinimumWidth(zk::DialogTwips::Zoomed(5235));
    L[0]->setBuddy(Im[0]);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    pages = new QStackedWidget(this);
    // The order must match kKeys, as ShowPage uses the position of a key as the page index.
    Panels[0] = generalPage();
    Panels[1] = attachmentPage();
    Panels[2] = textPage();
    Panels[3] = statePage();
    Panels[4] = settingsPage();
    for (QWidget* p : Panels) pages->addWidget(p);

    const int buttonTexts[4] = {35, 27480, 27485, 815};
    // Text and button number belong together by position: the last pair puts text 815 on cmd[9].
    // The numbers in between belong to buttons created by the pages.
    const int buttonIndex[4] = {0, 1, 2, 9};
    for (int i = 0; i < 4; ++i) {
        cmd[buttonIndex[i]] = new QPushButton(zk::Txt(buttonTexts[i]), this);
        cmd[buttonIndex[i]]->setObjectName(QStringLiteral("cmd%1").arg(buttonIndex[i]));
    }
    // The cancel button stays hidden until setRunButtons shows it in place of cmd[1] during a run.
    cmd[9]->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(L[0]);
    top->addWidget(Im[0], 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmd[2]);
    bottom->addWidget(cmd[1]);
    bottom->addWidget(cmd[9]);
    bottom->addWidget(cmd[0]);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(TabStrip1);
    v->addWidget(pages, 1);
    v->addLayout(bottom);
    // The window keeps the size its layout asks for and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this](int i) { ShowPage(TabStrip1->tabData(i).toString()); });
    zk::ConnectCommand(cmd[0], &QPushButton::clicked, this, [this] { reject(); });
    zk::ConnectCommand(cmd[1], &QPushButton::clicked, this, [this] { run(true); });
    zk::ConnectCommand(cmd[2], &QPushButton::clicked, this, [this] { run(false); });
    // This only sets a flag. The run ends when the logic looks at it, not at the click.
    zk::ConnectCommand(cmd[9], &QPushButton::clicked, this, [this] { logik_->CancelRequested = true; });

    // Opening.
    Im[1]->setText(logik_->DefaultAttachmentName);
    // This already calls mailTypeClicked, but loaded_ is not set yet, so the tabs are not rebuilt
    // and the focus does not move. BuildTabs is therefore called separately below.
    optMailType[0]->setChecked(true);
    optMailFormat[0]->setChecked(true);
    optSBDocFormat[0]->setChecked(true);
    cmd[8]->setEnabled(false);
    cmd[6]->setEnabled(false);
    BuildTabs();
    TxMailText->setPageWidth(11906);
    TxMailText->setPageHeight(16837);
    TxMailText->setFontName(zk::printSettings().glPPFont);
    // The integrated engine is part of the program; the messaging layer
    // needs an outbox, which this platform has only with a layer installed.
    const bool cdo =
        BIB_CDO::CDO_IsMessagingAvailable(QStringLiteral("OLEMessaging")) && BIB_CDO::CDO_HasOutbox();
    optSendEngine[2]->setEnabled(cdo);
    logik_->Open({true, true, cdo});
    // Server and engine are read only after Open. The engine number serves as index into the three
    // buttons, so it must lie between 0 and 2.
    Im[2]->setText(logik_->settings.SmtpServer);
    optSendEngine[logik_->settings.Engine]->setChecked(true);
    mailTypeClicked();
    // Needed here because the engine buttons react to clicked, which setChecked does not emit.
    // Without this call the server field would not follow the engine just selected.
    engineClicked();
    setWindowTitle(logik_->Caption());
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormLayoutLaden(*this);
    // From now on a change of the mail type also rebuilds the tabs and moves the focus.
    loaded_ = true;
}

// Covers a window that is destroyed without having been closed. The child widgets still exist
// here, so finish can read them; after a normal close it does nothing.
ADRMailFrm::~ADRMailFrm() { finish(); }

// The caption comes from the logic and is fetched again after each recipient.
void ADRMailFrm::AddDestination(const QString& address, const QString& name) {
    logik_->AddDestination(address, name);
    setWindowTitle(logik_->Caption());
}

QWidget* ADRMailFrm::generalPage() {
    auto* p = new QWidget;
    Frm[0] = new QGroupBox(zk::Txt(27510), p);
    Frm[1] = new QGroupBox(zk::Txt(27515), p);
    Frm[2] = new QGroupBox(zk::Txt(27520), p);
    optMailType[0] = option(Frm[0], QStringLiteral("optMailType"), 0, zk::Txt(27455));
    optMailType[1] = option(Frm[0], QStringLiteral("optMailType"), 1, zk::Txt(27460));
    L[4] = new QLabel(zk::Txt(1585), Frm[0]);
    L[4]->setBuddy(Im[1]);
    auto* g0 = new QGridLayout(Frm[0]);
    g0->addWidget(optMailType[0], 0, 0, 1, 2);
    g0->addWidget(optMailType[1], 1, 0, 1, 2);
    g0->addWidget(L[4], 2, 0);
    g0->addWidget(Im[1], 2, 1);
    Im[1]->setMinimumWidth(zk::DialogTwips::Zoomed(3975));
    // The mail text uses the first three formats, the attached document all four, so PDF can be
    // chosen for the document only.
    const QString formats[4] = {zk::Txt(24270), QStringLiteral("RTF"), QStringLiteral("HTML"),
                                QStringLiteral("PDF")};
    auto* g1 = new QHBoxLayout(Frm[1]);
    for (int i = 0; i < 3; ++i)
        g1->addWidget(optMailFormat[i] = option(Frm[1], QStringLiteral("optMailFormat"), i, formats[i]));
    auto* g2 = new QHBoxLayout(Frm[2]);
    for (int i = 0; i < 4; ++i)
        g2->addWidget(optSBDocFormat[i] = option(Frm[2], QStringLiteral("optSBDocFormat"), i, formats[i]));
    auto* v = new QVBoxLayout(p);
    v->addWidget(Frm[0]);
    v->addWidget(Frm[1]);
    v->addWidget(Frm[2]);
    v->addStretch(1);
    // A switch emits toggled on both buttons, once with false and once with true. Acting on true
    // alone gives one call per switch.
    for (QRadioButton* o : optMailType)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) mailTypeClicked();
        });
    return p;
}

QWidget* ADRMailFrm::attachmentPage() {
    auto* p = new QWidget;
    L[1] = new QLabel(zk::Txt(27435), p);
    L[1]->setWordWrap(true);
    L[2] = new QLabel(zk::Txt(27440), p);
    ListViewAttachments = new QTreeWidget(p);
    ListViewAttachments->setObjectName(QStringLiteral("ListViewAttachments"));
    ListViewAttachments->setColumnCount(2);
    ListViewAttachments->setHeaderLabels({zk::Txt(24930), zk::Txt(1240)});
    ListViewAttachments->setRootIsDecorated(false);
    // Several rows can be selected, and CmdRemoveAttachmentProc removes them together.
    ListViewAttachments->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewAttachments->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewAttachments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewAttachments->setMinimumSize(zk::DialogTwips::Zoomed(5715), zk::DialogTwips::Zoomed(2055));
    ListViewAttachments->header()->setSectionResizeMode(QHeaderView::Stretch);
    cmd[4] = new QPushButton(zk::Txt(27490), p);
    cmd[3] = new QPushButton(zk::Txt(27120), p);
    cmd[4]->setObjectName(QStringLiteral("cmd4"));
    cmd[3]->setObjectName(QStringLiteral("cmd3"));
    auto* v = new QVBoxLayout(p);
    v->addWidget(L[1]);
    v->addWidget(L[2]);
    v->addWidget(ListViewAttachments, 1);
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(cmd[4]);
    b->addWidget(cmd[3]);
    v->addLayout(b);
    zk::ConnectCommand(cmd[4], &QPushButton::clicked, this, [this] { CmdAddAttachmentProc(); });
    zk::ConnectCommand(cmd[3], &QPushButton::clicked, this, [this] { CmdRemoveAttachmentProc(); });
    // "Entfernen" works on the selected rows: without one it waits.
    cmd[3]->setEnabled(false);
    connect(ListViewAttachments, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmd[3]->setEnabled(!ListViewAttachments->selectedItems().isEmpty()); });
    return p;
}

QWidget* ADRMailFrm::textPage() {
    auto* p = new QWidget;
    L[3] = new QLabel(zk::Txt(27445), p);
    L[3]->setWordWrap(true);
    cmd[5] = new QPushButton(zk::Txt(16605), p);
    cmd[7] = new QPushButton(zk::Txt(27500), p);
    cmd[6] = new QPushButton(zk::Txt(27495), p);
    for (int i : {5, 6, 7}) cmd[i]->setObjectName(QStringLiteral("cmd%1").arg(i));
    Frm[4] = new QGroupBox(zk::Txt(27530), p);
    TxMailText = new zk::richtext::RichTextControl(Frm[4]);
    TxMailText->setObjectName(QStringLiteral("TxMailText"));
    // The text is not typed here; it comes from the editor window or from a file.
    TxMailText->setReadOnly(true);
    TxMailText->setMinimumSize(zk::DialogTwips::Zoomed(5475), zk::DialogTwips::Zoomed(1575));
    auto* f = new QVBoxLayout(Frm[4]);
    f->addWidget(TxMailText);
    auto* b = new QHBoxLayout;
    b->addWidget(cmd[5]);
    b->addWidget(cmd[7]);
    b->addWidget(cmd[6]);
    b->addStretch(1);
    auto* v = new QVBoxLayout(p);
    v->addWidget(L[3]);
    v->addLayout(b);
    v->addWidget(Frm[4], 1);
    zk::ConnectCommand(cmd[5], &QPushButton::clicked, this, [this] { CmdEditTextProc(); });
    zk::ConnectCommand(cmd[7], &QPushButton::clicked, this, [this] { CmdLoadTextProc(); });
    zk::ConnectCommand(cmd[6], &QPushButton::clicked, this, [this] { CmdSaveTextProc(); });
    return p;
}

QWidget* ADRMailFrm::statePage() {
    auto* p = new QWidget;
    const int texts[4] = {27420, 27425, 27430, 27450};
    // The addresses of the label members let one loop create all four counters. Order here, in the
    // texts and in the names must agree.
    QLabel** values[4] = {&lblNumDests, &lblNumSentMails, &lblNumSendFailures, &lblNumSkippedDests};
    const char* names[4] = {"lblNumDests", "lblNumSentMails", "lblNumSendFailures", "lblNumSkippedDests"};
    auto* g = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // Rows 0 to 2 use L[5] to L[7]. Row 3 goes to L[9], because L[8] is the caption above the
        // progress bar.
        L[5 + (i == 3 ? 4 : i)] = new QLabel(zk::Txt(texts[i]) + u':', p);
        *values[i] = new QLabel(p);
        (*values[i])->setObjectName(QString::fromLatin1(names[i]));
        (*values[i])->setMinimumWidth(zk::DialogTwips::Zoomed(900));
        g->addWidget(L[5 + (i == 3 ? 4 : i)], i, 0);
        g->addWidget(*values[i], i, 1);
    }
    g->setColumnStretch(2, 1);
    Frm[3] = new QGroupBox(zk::Txt(27525) + QStringLiteral(" - "), p);
    L[8] = new QLabel(zk::Txt(21440), Frm[3]);
    ProgressBar1 = new QProgressBar(Frm[3]);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(zk::DialogTwips::Zoomed(5355));
    auto* f = new QVBoxLayout(Frm[3]);
    f->addWidget(L[8]);
    f->addWidget(ProgressBar1);
    cmd[8] = new QPushButton(zk::Txt(27505), p);
    cmd[8]->setObjectName(QStringLiteral("cmd8"));
    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addWidget(Frm[3]);
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(cmd[8]);
    v->addLayout(b);
    v->addStretch(1);
    zk::ConnectCommand(cmd[8], &QPushButton::clicked, this, [this] { ShowLog(); });
    return p;
}

QWidget* ADRMailFrm::settingsPage() {
    auto* p = new QWidget;
    L[10] = new QLabel(zk::Txt(27860), p);
    L[10]->setWordWrap(true);
    const int texts[3] = {27465, 27470, 27475};
    for (int i = 0; i < 3; ++i)
        optSendEngine[i] = option(p, QStringLiteral("optSendEngine"), i, zk::Txt(texts[i]));
    L[11] = new QLabel(zk::Txt(27865), p);
    L[11]->setWordWrap(true);
    L[12] = new QLabel(zk::Txt(27870), p);
    L[12]->setBuddy(Im[2]);
    // A port is given after the name: "mail.firma.at:587".
    Im[2]->setPlaceholderText(zk::Txt(86566));
    Im[2]->setToolTip(zk::Txt(86565));
    Im[2]->setMinimumWidth(zk::DialogTwips::Zoomed(3435));
    cmd[10] = new QPushButton(zk::Txt(29335), p);
    cmd[10]->setObjectName(QStringLiteral("cmd10"));
    auto* v = new QVBoxLayout(p);
    v->addWidget(L[10]);
    for (QRadioButton* o : optSendEngine) v->addWidget(o);
    v->addWidget(L[11]);
    auto* s = new QHBoxLayout;
    s->addWidget(L[12]);
    s->addWidget(Im[2], 1);
    v->addLayout(s);
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(cmd[10]);
    v->addLayout(b);
    v->addStretch(1);
    // Uses clicked, so only the user's choice moves the focus, not the preset made while opening.
    // engineClicked must come first: a disabled field cannot take the focus.
    for (int i = 0; i < 3; ++i)
        zk::ConnectCommand(optSendEngine[i], &QRadioButton::clicked, this, [this, i] {
            engineClicked();
            if (i == 0) BIBModul01::SetFocusSafe(Im[2]);
        });
    zk::ConnectCommand(cmd[10], &QPushButton::clicked, this, [this] { advancedSettings(); });
    return p;
}

// Rebuilds the tab bar for the chosen mail type and stays on the current page if it is still
// offered.
void ADRMailFrm::BuildTabs() {
    // Removing and adding tabs would otherwise emit currentChanged and switch pages in between.
    // Since the final change is silent too, ShowPage is called by hand at the end.
    const QSignalBlocker block(TabStrip1);
    const QString current = currentPage();
    while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
    const QStringList keys = zk::mail::ADRMailLogik::BuildTabs(checked(optMailType, 2));
    for (const QString& k : keys) {
        int i = 0;
        while (QLatin1String(kKeys[i]) != k) ++i;
        TabStrip1->setTabData(TabStrip1->addTab(zk::Txt(kTabTexts[i])), k);
    }
    // If the page just shown is no longer offered, indexOf gives -1 and the first tab is selected.
    const int keep = keys.indexOf(current);
    TabStrip1->setCurrentIndex(keep >= 0 ? keep : 0);
    ShowPage(TabStrip1->tabData(TabStrip1->currentIndex()).toString());
}

// Changes the page only, not the tab bar. A key that is not in kKeys leaves the page as it is.
void ADRMailFrm::ShowPage(const QString& key) {
    for (int i = 0; i < 5; ++i)
        if (QLatin1String(kKeys[i]) == key) pages->setCurrentIndex(i);
}

// Read from the page stack, not from the tab bar, so it does not depend on which tabs exist. An
// empty stack reports -1, which is raised to 0, the "GENERAL" page.
QString ADRMailFrm::currentPage() const {
    const int i = pages ? pages->currentIndex() : 0;
    return QString::fromLatin1(kKeys[std::clamp(i, 0, 4)]);
}

// The attachment name and document format apply only when the document goes out as an attachment,
// that is, when the first mail type is not chosen.
void ADRMailFrm::mailTypeClicked() {
    const bool attach = !optMailType[0]->isChecked();
    Frm[2]->setEnabled(attach);
    L[4]->setEnabled(attach);
    Im[1]->setEnabled(attach);
    if (loaded_) {
        if (attach) BIBModul01::SetFocusSafe(Im[1]);
        BuildTabs();
    }
}

// Only the first engine uses the server field.
void ADRMailFrm::engineClicked() {
    const bool smtp = optSendEngine[0]->isChecked();
    L[11]->setEnabled(smtp);
    L[12]->setEnabled(smtp);
    Im[2]->setEnabled(smtp);
}

// Copies the fields into the logic, which does not read the widgets itself. Anything entered after
// the last call is unknown to it. The authentication values are missing here because
// advancedSettings stores them directly.
void ADRMailFrm::takeValues() {
    zk::mail::ADRMailLogik& l = *logik_;
    l.subject = Im[0]->text();
    l.attachmentName = Im[1]->text();
    l.mailType = checked(optMailType, 2);
    l.mailFormat = checked(optMailFormat, 3);
    l.docFormat = checked(optSBDocFormat, 4);
    l.settings.Engine = checked(optSendEngine, 3);
    l.settings.SmtpServer = Im[2]->text();
}

// Fills the list anew in the order of the logic's entries. CmdRemoveAttachmentProc relies on this,
// as it passes row numbers to the logic.
void ADRMailFrm::showAttachments() {
    ListViewAttachments->clear();
    for (const zk::mail::AttachmentEntry& e : logik_->attachments.entries())
        new QTreeWidgetItem(ListViewAttachments, {e.name, e.folder});
}

void ADRMailFrm::CmdAddAttachmentProc() {
    zk::FileRequest r;
    r.kind = zk::FileRequest::Open;
    r.title = zk::Txt(27550);
    r.filter = zk::Txt(10175) + QStringLiteral(" (*)");
    const std::optional<QStringList> chosen = zk::Interaction::current().chooseFiles(r);
    // No value means the choice was cancelled; the list stays as it is.
    if (!chosen) return;
    // add returns the names that need a message. Each gets its own box, and the list is refreshed
    // afterwards in either case.
    for (const QString& listed : logik_->attachments.add(*chosen))
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27555), {listed}), zk::MsgStyle::vbExclamation,
                   zk::Txt(780));
    showAttachments();
}

void ADRMailFrm::CmdRemoveAttachmentProc() {
    QList<int> rows;
    for (int i = 0; i < ListViewAttachments->topLevelItemCount(); ++i)
        if (ListViewAttachments->topLevelItem(i)->isSelected()) rows << i;
    // The number of rows decides the question; 0 means there is nothing to ask. Text 27560 is used
    // as it stands, any other is filled with the count, for example 3.
    const int q = zk::mail::AttachmentList::RemoveQuestion(int(rows.size()));
    if (q == 0) return;
    const QString text = q == 27560 ? zk::Txt(q) : zk::AppHelper::FillPlaceholders(zk::Txt(q), {rows.size()});
    if (zk::MsgBox(text, zk::MsgStyle::vbYesNo | zk::MsgStyle::vbExclamation, zk::Txt(780)) !=
        zk::MsgAnswer::vbYes)
        return;
    // The row numbers refer to the list before the removal, so they are handed over in one call
    // and the view is rebuilt afterwards.
    logik_->attachments.remove(rows);
    showAttachments();
}

// Text made up only of spaces or line breaks counts as empty and cannot be saved.
void ADRMailFrm::updateSaveButton() { cmd[6]->setEnabled(!TxMailText->text().trimmed().isEmpty()); }

void ADRMailFrm::CmdEditTextProc() {
    // An empty control passes an empty string, not RTF without text. Latin-1 maps each byte to one
    // character, so the RTF bytes come through the QString unchanged.
    QString rtf = TxMailText->text().isEmpty() ? QString() : QString::fromLatin1(TxMailText->rtf());
    qint16 ok = 0;
    FreieFormel::RTFTextZeigen(zk::Txt(27570), QStringLiteral("Arial"), 10, 0, 0, rtf, ok);
    // ok stays 0 unless the editor sets it; the old text is then kept. An empty result clears the
    // control instead of being read as RTF.
    if (ok) {
        if (rtf.isEmpty())
            TxMailText->resetContents();
        else
            TxMailText->setRtf(rtf.toLatin1());
    }
    updateSaveButton();
}

void ADRMailFrm::CmdLoadTextProc() {
    zk::FileRequest r;
    r.kind = zk::FileRequest::Open;
    r.title = zk::Txt(27575);
    r.filter = mailTextFilter();
    const std::optional<QString> file = zk::Interaction::current().chooseFile(r);
    if (!file) return;
    QFile f(*file);
    // Returns before the control is reset, so a file that cannot be opened leaves the present text
    // in place.
    if (!f.open(QIODevice::ReadOnly)) {
        BIBModul01::GlobalErrorMessage(0, f.errorString(), QStringLiteral("ADRMailFrm.CmdLoadTextProc"));
        return;
    }
    const QByteArray bytes = f.readAll();
    TxMailText->resetContents();
    // The file's own form decides: RTF where it begins as RTF, else plain
    // Windows-1252 text.
    if (zk::rtf::IsRtf(bytes)) {
        // The old text is already gone here. RTF that cannot be read leaves an empty control, not
        // a half-filled one.
        if (!TxMailText->setRtf(bytes)) {
            TxMailText->resetContents();
            BIBModul01::GlobalErrorMessage(0, zk::AppHelper::FillPlaceholders(zk::Txt(85525), {*file}),
                                           QStringLiteral("ADRMailFrm.CmdLoadTextProc"));
        }
    } else {
        TxMailText->setText(zk::FromAnsi(bytes));
        // Font name and size apply to the selection, so the whole text is selected first. Moving
        // the cursor to the start then removes the selection.
        TxMailText->selectAll();
        TxMailText->setFontName(QStringLiteral("Arial"));
        TxMailText->setFontSize(10);
        TxMailText->moveCursor(QTextCursor::Start);
    }
    updateSaveButton();
}

void ADRMailFrm::CmdSaveTextProc() {
    zk::FileRequest r;
    r.kind = zk::FileRequest::Save;
    r.title = zk::Txt(27580);
    r.filter = mailTextFilter();
    const std::optional<QString> file = zk::Interaction::current().chooseFile(r);
    if (!file) return;
    // The ending decides the form, in any case: "Brief.RTF" is written as RTF. Every other name,
    // even one without an ending, gives Windows-1252 text without formatting.
    const bool rtf = file->endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive);
    // Replaces the old file only once the new one is complete.
    if (const std::optional<QString> warum =
            zk::WriteWholeFile(*file, rtf ? TxMailText->rtf() : zk::ToAnsi(TxMailText->text())))
        BIBModul01::GlobalErrorMessage(0, *warum, QStringLiteral("ADRMailFrm.CmdSaveTextProc"));
}

void ADRMailFrm::advancedSettings() {
    ADRMailOptFrm dlg(this);
    dlg.setValues(logik_->settings.auth);
    // The values are taken over only if both the window call and the dialog itself report 1;
    // otherwise the earlier ones remain.
    if (zk::Interaction::current().runWindow(dlg) == 1 && dlg.DialogResult() == 1)
        logik_->settings.auth = dlg.values();
}

void ADRMailFrm::showBox(const zk::mail::MailMessageBox& box) {
    // Text number 0 means that the logic has nothing to say.
    if (box.text == 0) return;
    zk::MsgBox(box.filled, box.style, zk::Txt(box.title));
}

// Sends to all recipients or sends the test mail. The call to the logic returns only when the run
// is over, but events are handled meanwhile, so reject may have set closeAfterRun_ by then.
void ADRMailFrm::run(bool all) {
    takeValues();
    const zk::mail::MailMessageBox box = all ? logik_->CmdSendAllProc() : logik_->CmdSendTestMailProc();
    showBox(box);
    if (closeAfterRun_) {
        // Cleared before reject is called, so the request is used up once. The window now closes
        // after the result has been shown.
        closeAfterRun_ = false;
        reject();
    }
}

// Reached from reject, closeEvent and the destructor; closed_ makes sure the work is done once.
// The fields are read before Close, so the logic has the last entries when it shuts down.
void ADRMailFrm::finish() {
    if (closed_) return;
    closed_ = true;
    takeValues();
    BIBModul01::L_FormLayoutSpeichern(*this);
    logik_->Close();
}

// During a run this never closes the window. If the cancel button can be used, the run is asked to
// stop and run closes the window afterwards; otherwise the key press has no effect.
void ADRMailFrm::reject() {
    if (logik_->running()) {
        // Esc or closing during a run act as "&Abbrechen" once it is enabled.
        if (cmd[9]->isVisible() && cmd[9]->isEnabled()) {
            logik_->CancelRequested = true;
            closeAfterRun_ = true;
        }
        return;
    }
    finish();
    QDialog::reject();
}

void ADRMailFrm::closeEvent(QCloseEvent* e) {
    if (logik_->running()) {
        // The event is refused first, since the window must outlive the run; reject then only
        // notes the wish to close.
        e->ignore();
        reject();
        return;
    }
    finish();
    // QDialog calls reject for a visible dialog here, so finish is reached a second time on this
    // path and returns at once because of closed_.
    QDialog::closeEvent(e);
}

void ADRMailFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        // The object name set in the constructor selects the help page, so renaming the window
        // changes which page opens.
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ADRMailFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    BIBModul01::SetFocusSafe(Im[0]);
}

// MailView

void ADRMailFrm::selectTab(const QString& key) {
    // Selecting a tab shows its page through currentChanged. That signal is not emitted if the tab
    // is already current or does not exist, so ShowPage follows in each case.
    for (int i = 0; i < TabStrip1->count(); ++i)
        if (TabStrip1->tabData(i).toString() == key) TabStrip1->setCurrentIndex(i);
    ShowPage(key);
}

void ADRMailFrm::focusServer() { BIBModul01::SetFocusSafe(Im[2]); }

// The order is recipients, sent, failed, skipped.
void ADRMailFrm::showCounters(const QString& d, const QString& s, const QString& f, const QString& k) {
    lblNumDests->setText(d);
    lblNumSentMails->setText(s);
    lblNumSendFailures->setText(f);
    lblNumSkippedDests->setText(k);
}

void ADRMailFrm::showStatus(const QString& caption) {
    Frm[3]->setTitle(caption);
    // repaint draws at once. A mere update would wait for the event loop, which may not get a turn
    // while a mail is being sent.
    Frm[3]->repaint();
}

// cmd[1] and cmd[9] take turns in the same place. Cancel can be used only in the Sending state; in
// any other state of a run it is visible but disabled, and reject then ignores Esc as well.
void ADRMailFrm::setRunButtons(Buttons state) {
    const bool idle = state == Buttons::Idle;
    cmd[1]->setVisible(idle);
    cmd[9]->setVisible(!idle);
    cmd[9]->setEnabled(state == Buttons::Sending);
    cmd[0]->setEnabled(idle);
    cmd[2]->setEnabled(idle);
}

void ADRMailFrm::setProgress(int maximum, int value) {
    // A range of 0 to 0 would turn the bar into a moving busy display, so a maximum of 0 becomes
    // 1.
    ProgressBar1->setRange(0, std::max(1, maximum));
    ProgressBar1->setValue(value);
    ProgressBar1->repaint();
}

// Lets a click on cancel through while a run is going on. Esc and the close button get through
// too, which is why reject and closeEvent ask whether the logic is running.
void ADRMailFrm::processEvents() { QApplication::processEvents(); }

// Switching off removes every override cursor on Qt's stack, so one call is enough after several
// calls with true. Cursors set elsewhere in the program go with them.
void ADRMailFrm::busy(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Code 5 gives RTF and code 4 gives HTML in UTF-8; any other code gives plain text in
// Windows-1252. The encoding differs by format, so whoever reads the bytes must know the code.
QByteArray ADRMailFrm::mailText(int formatCode) {
    if (formatCode == 5) return TxMailText->rtf();
    if (formatCode == 4) return TxMailText->document()->toHtml().toUtf8();
    return zk::ToAnsi(TxMailText->text());
}

QString ADRMailFrm::mailPlainText() { return TxMailText->text(); }

void ADRMailFrm::logButton(bool enabled) { cmd[8]->setEnabled(enabled); }
