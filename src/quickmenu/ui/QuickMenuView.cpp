/*
 * Builds a menu panel and a background panel and switches the menu between a classic group bar and
 * browser panes. InitQuickMenue reads a new model, keeps its style and flags in members and fills
 * the bar's lists; the show and hide methods rely on those members. Links from the panes arrive as
 * address texts, are split at the first colon, and then either run a menu key through dispatch_ or
 * load another page. In the group bar a mouse press seen by the event filter must come before the
 * item click that runs a key.
 */
#include "quickmenu/ui/QuickMenuView.h"

#include <algorithm>

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>

#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/DHTMLMenu.h"
#include "quickmenu/core/DateitypAnwendung.h"
#include "quickmenu/core/DesktopOpener.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/LanguageShell.h"
#include "ui/core/DialogFrameMetrics.h"

namespace QuickMenuViewDetail {

const QString kModul = QStringLiteral("MDIMain");

QString Gross(const QString& s) { return zk::Compact(s).toUpper(); }

// The text after the first colon up to a "?", blanks removed.
QString KeyOhneFrage(const QString& rest) {
    const int frage = rest.indexOf(QLatin1Char('?'));
    return zk::Compact(frage < 0 ? rest : rest.left(frage));
}

// An address without a colon gives empty text, which matches no scheme the handlers know;
// "Menu:TAB?NEWS" gives "MENU".
QString Schema(const QString& a) {
    const int colon = a.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : Gross(a.left(colon));
}

QString Rest(const QString& a) {
    const int colon = a.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : a.mid(colon + 1);
}

// The address of a group page named by a "content:" link: only a plain file
// name (no folder separators, no "..") of a file in the installed HTML
// folder; empty text for any other name.
QString InhaltsSeite(const QString& datei) {
    if (datei.isEmpty() || datei.contains(QLatin1Char('/')) || datei.contains(QLatin1Char('\\')) ||
        datei.contains(QStringLiteral("..")))
        return {};
    // The form with false is a plain path for the file test, the form with true the address for
    // the pane. The name is appended directly, so both must end in a separator.
    const QString ordner = DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_COMMON_APPDATA, false);
    if (ordner.isEmpty() || !QFileInfo(ordner + datei).isFile()) return {};
    return DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_COMMON_APPDATA, true) + datei;
}

// Hands a web or mail address to the desktop (other addresses are never
// opened); when nothing there opens it, the user is told that no browser (no
// mail program) was found.
void Oeffnen(const QUrl& adresse) {
    // A refused address ends silently; the message is only for a permitted one that the desktop
    // could not open.
    if (!zk::IstErlaubteAdresse(adresse) || zk::DesktopOpener::current().open(adresse)) return;
    const bool mail = adresse.scheme().compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0;
    zk::MsgBox(zk::Txt(mail ? 95110 : 95105), zk::MsgStyle::vbExclamation, zk::Txt(780));
}

}  // namespace QuickMenuViewDetail

namespace zk {

// Initialisation follows the order of the members in the class: hgPic_ needs hintergrund_, and
// parentSUI_ needs qmPic_, so those declarations must keep their order. The three lists are made
// here but become pages of the bar only in InitQuickMenue.
QuickMenuView::QuickMenuView(QuickMenuHost& host, QWidget* parent, QuickMenuPaneFactory factory)
    : QObject(parent),
      host_(host),
      dispatch_(host),
      factory_(std::move(factory)),
      qmPic_(new QWidget(parent)),
      hintergrund_(new QWidget(parent)),
      hgPic_(new QLabel(hintergrund_)),
      parentSUI_(new QToolBox(qmPic_)),
      timerQMHook_(new QTimer(this)) {
    qmPic_->setObjectName(QStringLiteral("QMPicInhalt"));
    hintergrund_->setObjectName(QStringLiteral("Pic4Hintergrund"));
    hgPic_->setObjectName(QStringLiteral("HGPic"));
    hgPic_->setAlignment(Qt::AlignCenter);
    parentSUI_->setObjectName(QStringLiteral("QMParentSUI"));
    auto* panelLayout = new QVBoxLayout(qmPic_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(parentSUI_);
    // The background panel: the picture in its own size centred at the back,
    // the panes (panesAnlegen) over it in the same place.
    auto* schichten = new QGridLayout(hintergrund_);
    schichten->setContentsMargins(0, 0, 0, 0);
    schichten->setSpacing(0);
    schichten->addWidget(hgPic_, 0, 0, Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        childSUI_[i] = new QListWidget(parentSUI_);
        childSUI_[i]->setObjectName(QStringLiteral("QMChildSUI_%1").arg(i));
        childSUI_[i]->setIconSize(QSize(32, 32));
        childSUI_[i]->setFrameShape(QFrame::NoFrame);
        // Mouse events of a list widget go to its viewport; a filter on the list itself would miss
        // the presses that classicItemClick depends on.
        childSUI_[i]->viewport()->installEventFilter(this);
        connect(childSUI_[i], &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { classicItemClick(item->data(Qt::UserRole).toString()); });
    }
    timerQMHook_->setSingleShot(true);
    connect(timerQMHook_, &QTimer::timeout, this, &QuickMenuView::timerQMHookTick);
}

QuickMenuView::~QuickMenuView() = default;

bool QuickMenuView::klassisch() const { return IstKlassischerStil(style_); }

// The tree style sends these keys to programmEnde instead of the dispatch; the classic style
// leaves the group bar disabled after them.
bool QuickMenuView::istProgrammende(const QString& key) {
    return key.compare(QStringLiteral("Zk4_VW_06"), Qt::CaseInsensitive) == 0 ||
           key.compare(QStringLiteral("Zk4_BEA_10"), Qt::CaseInsensitive) == 0;
}

void QuickMenuView::setVisible(QuickMenuPaneIf* pane, bool on) {
    if (pane) pane->widget()->setVisible(on);
}

// Asks for the widget's own hidden flag, since Qt's isVisible() is also false while a parent panel
// is hidden.
bool QuickMenuView::isVisible(QuickMenuPaneIf* pane) const { return pane && !pane->widget()->isHidden(); }

// Runs once: menu_ stands for all three panes, which are made together. The factory must return a
// pane each time, as the results are used unchecked.
void QuickMenuView::panesAnlegen() {
    if (menu_) return;
    menu_ = factory_(QStringLiteral("DHTMLMenu"), qmPic_);
    content_ = factory_(QStringLiteral("DHTMLMenuContent"), hintergrund_);
    navi_ = factory_(QStringLiteral("DHTMLMenuNavi"), hintergrund_);
    qmPic_->layout()->addWidget(menu_->widget());
    // The navigation pane across the top, the content pane filling the rest
    // below it, both over the background picture.
    navi_->widget()->setFixedHeight(zk::DialogTwips::Zoomed(450));
    auto* panes = new QVBoxLayout;
    panes->setSpacing(0);
    panes->addWidget(navi_->widget());
    panes->addWidget(content_->widget(), 1);
    // Shares cell 0,0 with the picture label, so that both lie over the same area; lower() keeps
    // the picture behind the panes.
    static_cast<QGridLayout*>(hintergrund_->layout())->addLayout(panes, 0, 0);
    hgPic_->lower();
    navi_->widget()->show();
    content_->widget()->show();
    connect(menu_, &QuickMenuPaneIf::linkRequested, this, &QuickMenuView::treeNavigation);
    connect(content_, &QuickMenuPaneIf::linkRequested, this, &QuickMenuView::contentNavigation);
    connect(navi_, &QuickMenuPaneIf::linkRequested, this, &QuickMenuView::naviNavigation);
    for (QuickMenuPaneIf* p : {menu_, content_, navi_})
        connect(p, &QuickMenuPaneIf::externalRequested, this, &QuickMenuView::openExternal);
}

void QuickMenuView::openExternal(const QUrl& url) {
    // The filter's answer about:blank means that there is nothing to open.
    const QString gefiltert = DHTMLMenu::FilterPartnerURL(url.toString());
    if (gefiltert != u"about:blank") QuickMenuViewDetail::Oeffnen(QUrl(gefiltert));
}

// Can run again at any rebuild: the model is new each time, while lists, pages and panes are
// reused. QMStilAnzeigen has to follow the reading of style_, from which it picks what to show.
void QuickMenuView::InitQuickMenue() {
    if (BIBModul01::IsTraceMethods())
        BIBModul01::Trace(QuickMenuViewDetail::kModul, QStringLiteral("InitQuickMenü()"), 1);
    QuickMenueCls model;
    model.CreateArrays(true);
    shown_ = model.QMShow();
    onTop_ = model.QMOnTop();
    style_ = model.QMStyle();
    QMStilAnzeigen();

    QFont font = qmPic_->font();
    // Room for thirty digits plus 30 per cent, measured before the font family is replaced below:
    // with digits 7 pixels wide, 1.3 * 210 = 273 pixels.
    qmPic_->setFixedWidth(
        qRound(1.3 * QFontMetrics(font).horizontalAdvance(QStringLiteral("123456789012345678901234567890"))));
    font.setFamily(zk::inputSettings().glScreenFont);
    qmPic_->setFont(font);
    QFont barFont = font;
    // Only the group bar gets the scaled size. qmPic_ keeps the unscaled one, which the next run
    // reads again, so the zoom does not add up: 10 points at 1.5 give 15 every time. A font set in
    // pixels has no positive point size and stays unscaled; a factor of 0 or less counts as 1.
    if (font.pointSizeF() > 0)
        barFont.setPointSizeF(font.pointSizeF() *
                              (zk::inputSettings().gZoomFaktor > 0 ? zk::inputSettings().gZoomFaktor : 1.0));
    parentSUI_->setFont(barFont);

    // The group bar's pages are put in once and refilled on every rebuild.
    // The bar frames each page in a scroll area that it deletes only later:
    // a page taken out and put in again at once would sit in two frames that
    // resize it in turn without end.
    const int gruppen = std::clamp<int>(model.GetQMParentCounter(), 0, 3);
    // The model counts groups and entries from 1, the lists and pages count from 0. The clamp to 3
    // matches the size of childSUI_.
    for (int i = 1; i <= gruppen; ++i) {
        QString key, caption;
        bool available = true;
        model.GetQMParentArray(i, key, caption, available);
        QListWidget* list = childSUI_[i - 1];
        list->clear();
        const int index = i - 1;
        // Pages are added in order, so page j always holds childSUI_[j]. If the bar has two pages
        // and the model now three groups, pages 0 and 1 are renamed and childSUI_[2] is added.
        if (index < parentSUI_->count())
            parentSUI_->setItemText(index, caption);
        else
            parentSUI_->addItem(list, caption);
        parentSUI_->setItemEnabled(index, available);
        list->setProperty("groupKey", key);
        for (int r = 1; r <= model.GetQMChildCounter(key); ++r) {
            QString k, c, image;
            bool av = false, vis = false;
            model.GetQMChildArray(r, key, k, c, image, av, vis);
            // Naming the list as parent inserts the entry at once; setHidden below would have no
            // effect on an item that is in no list.
            auto* item = new QListWidgetItem(c, list);
            item->setData(Qt::UserRole, k);
            item->setData(Qt::UserRole + 1, image);
            item->setToolTip(QStringLiteral(" "));
            const QString bild = BIBModul01::MitSlash(zk::folderSettings().glExePf) +
                                 QStringLiteral("quickmenu/icons/") + image + QStringLiteral(".svg");
            if (QFileInfo::exists(bild)) item->setIcon(QIcon(bild));
            item->setHidden(!(av && vis));
        }
    }
    // Pages of groups the model no longer has stay in the bar, empty and off.
    for (int j = gruppen; j < parentSUI_->count(); ++j) {
        // With three pages in the bar and one group in the model, this runs for 1 and 2.
        childSUI_[j]->clear();
        parentSUI_->setItemText(j, QString());
        parentSUI_->setItemEnabled(j, false);
    }
    // As after putting all groups in anew: the first group is open.
    if (parentSUI_->count() > 0) parentSUI_->setCurrentIndex(0);

    const QString hintergrundBild = model.QMHinterGrundPic();
    if (FileSize(hintergrundBild) >= 1) {
        const QPixmap pix(hintergrundBild);
        if (!pix.isNull()) hgPic_->setPixmap(pix);
    } else {
        hgPic_->clear();
    }

    // Links whose outside program is missing.
    bool browser = false, mail = false;
    BIBModul01::BrowserMapiPruefen(browser, mail);
    // Searches the third list only and compares keys exactly; a key that is not there changes
    // nothing. Entries are made anew, and enabled, on each run, so one switched off here comes
    // back at the next rebuild after its program is found.
    const auto aus = [this](const char* key) {
        for (int r = 0; r < childSUI_[2]->count(); ++r) {
            QListWidgetItem* item = childSUI_[2]->item(r);
            if (item->data(Qt::UserRole).toString() == QString::fromUtf8(key))
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
    };
    if (!browser) {
        aus("Zk4_VERK_01");
        aus("Zk4_VERK_03");
    }
    if (!mail) {
        aus("Zk4_VERK_02");
        aus("Zk4_VERK_04");
    }
    QString pfad;
    // The sibling programs are Windows programs of the maker: never found here.
    if (!QFileInfo::exists(BIBModul01::MitSlash(zk::folderSettings().glExePf) + QStringLiteral("Lmr4_5.EXE")))
        aus("Zk4_VERK_05");
    if (!QFileInfo::exists(BIBModul01::MitSlash(zk::folderSettings().glExePf) + QStringLiteral("Tq4_6.EXE")))
        aus("Zk4_VERK_06");
    if (!QFileInfo::exists(BIBModul01::MitSlash(zk::folderSettings().glExePf) +
                           QStringLiteral("Tq4Qn_60.EXE")))
        aus("Zk4_VERK_07");
    // The word processor and the spreadsheet: the desktop's applications for the types.
    if (DateitypAnwendung::BefehlFuerEndung(QStringLiteral(".rtf")).isEmpty()) aus("Zk4_VERK_08");
    if (DateitypAnwendung::BefehlFuerEndung(QStringLiteral(".csv")).isEmpty()) aus("Zk4_VERK_09");
}

// Ends in one of three states: classic with the bar shown; tree style without a menu page, with
// bar and panes hidden; or tree style with the pages loaded. The first two also work before the
// panes exist, because setVisible accepts null.
void QuickMenuView::QMStilAnzeigen() {
    if (klassisch()) {
        setVisible(menu_, false);
        setVisible(content_, false);
        setVisible(navi_, false);
        parentSUI_->show();
        return;
    }
    parentSUI_->hide();
    const QString datei = DHTMLMenu::HTMLMenuFile(true);
    if (datei.isEmpty()) {
        setVisible(menu_, false);
        setVisible(content_, false);
        setVisible(navi_, false);
        return;
    }
    panesAnlegen();
    const QStringList ordner{DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_LOCAL_APPDATA, false),
                             DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_COMMON_APPDATA, false)};
    // Set before the first navigation, so that the folders are already known when the pages load.
    for (QuickMenuPaneIf* p : {menu_, content_, navi_}) p->setAllowedFolders(ordner);
    const QString profil = DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_LOCAL_APPDATA, true);
    menu_->Navigate2(datei);
    menu_->widget()->raise();
    setVisible(menu_, true);
    content_->Navigate2(profil + QStringLiteral("Content_Start.html"));
    setVisible(content_, true);
    navi_->Navigate2(profil + QStringLiteral("Content_Navigation.html"));
}

// This and QMggfHer share one limit: with 2 loaded windows both act, with 3 neither does, unless
// QMggfHer is told to skip the check. When the panel is switched off (shown_), its state is left
// alone.
void QuickMenuView::QMggfWeg() {
    if (host_.geladeneFenster() > 2) return;
    hintergrund_->hide();
    if (shown_) qmPic_->setVisible(onTop_);
}

void QuickMenuView::QMggfHer(bool doNotCheckFormsCount) {
    if (!doNotCheckFormsCount && host_.geladeneFenster() >= 3) return;
    if (style_ != kQMStilKlassisch) {
        setVisible(content_, true);
        setVisible(navi_, true);
        hintergrund_->show();
        setVisible(menu_, true);
    } else {
        setVisible(content_, false);
        setVisible(navi_, isVisible(menu_));
        hintergrund_->show();
    }
    qmPic_->setVisible(shown_);
}

// The group bar needs its own call: classicItemClick disables it directly, and Qt does not enable
// such a child again along with its parent.
void QuickMenuView::QMEnabled(bool einAus) {
    qmPic_->setEnabled(einAus);
    parentSUI_->setEnabled(einAus);
}

// Handles "menu:" and "content:" addresses and drops all others. A menu call hides the background,
// runs the item and brings the panes back only if at most one window is loaded afterwards; with
// two or more the background stays hidden.
void QuickMenuView::treeNavigation(const QString& address) {
    using namespace QuickMenuViewDetail;
    const QString schema = Schema(address);
    if (schema == u"MENU") {
        QString key = Compact(Rest(address));
        const bool anpassen = key.compare(QStringLiteral("QMAnpassen"), Qt::CaseInsensitive) == 0;
        // Customising refused (another window is open): it says why and the panes stay.
        if (anpassen && !dispatch_.QMAnpassenMoeglich()) {
            dispatch_.QMAnpassen(2);
            return;
        }
        hintergrund_->hide();
        setVisible(content_, false);
        setVisible(navi_, false);
        if (anpassen) {
            dispatch_.QMAnpassen(2);
            return;
        }
        if (!onTop_) setVisible(menu_, false);
        focusToRestore_ = nullptr;
        const bool ende = istProgrammende(key);
        if (!ende) {
            // Locks the panel before the item runs, so that further clicks do not reach it
            // meanwhile. timerQMHookTick lifts the lock, at the earliest after 750 ms and only
            // once events are processed.
            timerQMHook_->start(750);
            qmPic_->setEnabled(false);
            dispatch_.QMAufrufe(key);
        }
        if (ende) {
            host_.programmEnde();
        } else if (host_.geladeneFenster() <= 1) {
            hintergrund_->show();
            setVisible(content_, true);
            setVisible(menu_, true);
            setVisible(navi_, true);
        }
        focusToRestore_ = QApplication::focusWidget();
    } else if (schema == u"CONTENT") {
        const QString common = DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_COMMON_APPDATA, true);
        if (common.isEmpty()) {
            setVisible(content_, false);
            setVisible(navi_, false);
            return;
        }
        setVisible(content_, true);
        setVisible(navi_, true);
        const QString ziel = InhaltsSeite(Rest(address));
        // A name that InhaltsSeite turns down gives empty text, and the pane keeps its present
        // page.
        if (!ziel.isEmpty() && content_) content_->Navigate2(ziel);
    }
}

// Unlike treeNavigation, this cuts the key at a "?", does not lock the panel, passes end keys to
// the dispatch too, and shows the panes again however many windows are loaded.
void QuickMenuView::contentNavigation(const QString& address) {
    using namespace QuickMenuViewDetail;
    const QString schema = Schema(address);
    if (schema == u"MENU") {
        setVisible(content_, false);
        setVisible(navi_, false);
        QString key = KeyOhneFrage(Rest(address));
        if (key.compare(QStringLiteral("QMAnpassen"), Qt::CaseInsensitive) == 0)
            dispatch_.QMAnpassen(2);
        else
            dispatch_.QMAufrufe(key);
        setVisible(content_, true);
        setVisible(navi_, true);
    } else if (schema == u"CONTENT") {
        const QString common = DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_COMMON_APPDATA, true);
        if (common.isEmpty()) {
            setVisible(content_, false);
            setVisible(navi_, false);
            return;
        }
        setVisible(content_, true);
        const QString ziel = InhaltsSeite(Rest(address));
        if (!ziel.isEmpty() && content_) content_->Navigate2(ziel);
    }
}

// Takes only addresses like "menu:tab?NEWS": the rest is "tab?NEWS", the "?" is at 3, so vor is
// "tab" and code is "?NEWS" with its question mark. TAB may vary in case and blanks, but the code
// must match exactly; an unknown or missing code does nothing.
void QuickMenuView::naviNavigation(const QString& address) {
    using namespace QuickMenuViewDetail;
    if (Schema(address) != u"MENU" || !content_) return;
    const QString rest = Rest(address);
    const int frage = rest.indexOf(QLatin1Char('?'));
    const QString vor = frage < 0 ? rest : rest.left(frage);
    if (Compact(vor).compare(QStringLiteral("TAB"), Qt::CaseInsensitive) != 0) return;
    const QString code = frage < 0 ? QString() : rest.mid(frage);
    const QString profil = DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_LOCAL_APPDATA, true);
    QString ziel;
    if (code == u"?ZVPRJ") {
        ziel = profil + QStringLiteral("Content_Start.html");
    } else if (code == u"?NEWS") {
        ziel = profil + QStringLiteral("Content_News.html");
    } else if (code == u"?SUPPORT") {
        ziel = DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_COMMON_APPDATA, true) +
               QStringLiteral("Content_Support.html");
    } else if (code == u"?WWW") {
        const QString url =
            BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, programIdentity().gCommonKey,
                                     QStringLiteral("HTMLURL"), DHTMLMenu::HerstellerWebAdresse())
                .toString();
        // The address comes from the registry or its default and has to pass the filter first. If
        // that answers about:blank, the code runs on to the end and the content pane shows the
        // blank page.
        ziel = DHTMLMenu::FilterPartnerURL(url);
        // Web pages open in the desktop's browser, never in a pane.
        if (ziel != u"about:blank") {
            QuickMenuViewDetail::Oeffnen(QUrl(ziel.trimmed()));
            return;
        }
    } else if (code == u"?ZURUECK") {
        if (!content_->currentAddress().contains(QStringLiteral("Content_Start.html"))) content_->GoBack();
        return;
    } else if (code == u"?VOR") {
        content_->GoForward();
        return;
    } else {
        return;
    }
    if (ziel.startsWith(QStringLiteral("FILE://"), Qt::CaseInsensitive)) {
        QString datei = ziel.mid(7);
        while (datei.startsWith(QStringLiteral("//"))) datei.remove(0, 1);
        if (!QFileInfo(datei).isFile()) ziel = QStringLiteral("about:blank");
    }
    if (!ziel.isEmpty()) content_->Navigate2(ziel);
}

// Enables the panel again after a tree call. The focus moves only when a window other than the
// panel's own is active, such as one the item opened; with no active window nothing more happens.
void QuickMenuView::timerQMHookTick() {
    timerQMHook_->stop();
    qmPic_->setEnabled(true);
    if (QWidget* aktiv = QApplication::activeWindow(); aktiv && aktiv != qmPic_->window()) aktiv->setFocus();
}

// Button 1 is left, 2 is right. A left press only arms the next item click, while a right press
// opens the customising at once.
void QuickMenuView::classicMouseButton(int button) {
    if (button == 1) leftButton_ = true;
    if (button == 2) dispatch_.QMAnpassen(2);
}

// Uses up the left press before the dispatch runs, so one press starts at most one item, even if
// another click signal comes during the call.
void QuickMenuView::classicItemClick(const QString& key) {
    if (!leftButton_) return;
    leftButton_ = false;
    parentSUI_->setEnabled(false);
    QString k = key;
    dispatch_.QMAufrufe(k);
    if (!istProgrammende(key)) parentSUI_->setEnabled(true);
}

// Only watches: the press goes on to the list, which makes its click signal from it. The filter
// sees it first, so leftButton_ is set before classicItemClick asks.
bool QuickMenuView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton) classicMouseButton(1);
        if (me->button() == Qt::RightButton) classicMouseButton(2);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zk
