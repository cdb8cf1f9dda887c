// Every click answers: each enabled button, toolbar item and menu entry of
// every window of the walk is clicked once, on a window built afresh with
// its sample data, and must have an effect the user notices: the window
// changes (a value, a list, a page, what is shown or enabled) or closes, a
// window or a message comes up, the status bar says something, a file or a
// setting is written, a program or the clipboard gets something. A click
// that does none of these is silent; a button whose command is not built
// yet is disabled instead.
//
// The questions the clicks ask are answered as a user who backs out
// (Abbrechen, Nein, no file); a window or menu that runs its own loop is
// closed again by a guard, so that no click blocks the walk.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "printengine/core/PrintOutput.h"
#include "shell/ui/StatusBarUI.h"
#include "shell/ui/tests/audit/WindowWalk.h"
#include "testsupport/widgets/ModalBlocking.h"

namespace ClickRulesTestDetail {

// Clicks that the walk finds without effect, with the reason: each acts on
// nothing in the sample data (one page, no selection, nothing hidden or
// marked). A click silent in its window is never listed here: it is
// disabled while it has nothing to act on, or it says why not.
struct OhneWirkung {
    const char* fenster;  // the window's class
    const char* klick;    // the object name or the text (without "&") of the button or entry
    const char* warum;
};
const OhneWirkung kOhneWirkung[] = {
    {"PrintPreviewFrm", "ErsteSeite", "the sample document has one page"},
    {"Zk4RechListeFrm", "menDr_0", "the sample project names no price list, whose currency printing checks"},
    {"Zk4RechListeFrm", "ID_PRN", "the sample project names no price list, whose currency printing checks"},
    {"Zk4RechListeFrm", "menPop_0", "the sample project names no price list, whose currency printing checks"},
    {"Zk4AnReErfFrm", "ID_PRN", "the sample project names no price list, whose currency printing checks"},
    {"Zk4BestListeFrm", "menDr_0", "the sample project names no price list, whose currency printing checks"},
    {"Zk4BestListeFrm", "ID_PRN", "the sample project names no price list, whose currency printing checks"},
    {"Zk4AnbotsListeFrm", "menDr_0",
     "the sample project names no price list, whose currency printing checks"},
    {"Zk4AnbotsListeFrm", "ID_PRN", "the sample project names no price list, whose currency printing checks"},
    {"Zk4AnbotsListeFrm", "menPop_0",
     "the sample project names no price list, whose currency printing checks"},
    {"Zk4AuftragsListeFrm", "menDr_0",
     "the sample project names no price list, whose currency printing checks"},
    {"Zk4AuftragsListeFrm", "ID_PRN",
     "the sample project names no price list, whose currency printing checks"},
    {"PrintPreviewFrm", "VorherigeSeite", "the sample document has one page"},
    {"PrintPreviewFrm", "GanzeSeite", "the page is shown whole already"},
    {"SSQuickPrintFrm", "TOSTART", "the sample printout has one page"},
    {"SSQuickPrintFrm", "XTOSTART", "the sample printout has one page"},
    {"SSQuickPrintFrm", "PREV", "the sample printout has one page"},
    {"SSQuickPrintFrm", "NEXT", "the sample printout has one page"},
    {"SSQuickPrintFrm", "XTOEND", "the sample printout has one page"},
    {"SSQuickPrintFrm", "TOEND", "the sample printout has one page"},
    {"SSQuickPrintFrm", "PRINT_PORTRAIT", "the page is upright already"},
    {"TextFrm", "ID_CUT", "no text is selected"},
    {"TextFrm", "ID_COPY", "no text is selected"},
    {"TextFrm", "ID_PASTE", "the clipboard is empty"},
    {"TextFrm", "ID_REDO", "nothing was undone"},
    {"TextServerFrm", "Ausschneiden", "no text is selected"},
    {"TextServerFrm", "Kopieren", "no text is selected"},
    {"TextServerFrm", "Einfügen", "the clipboard is empty"},
    {"TextServerFrm", "Wiederholen", "nothing was undone"},
    {"TextServerFrm", "Links", "the paragraph is left-aligned already"},
    {"Tq4RTFTextFrm", "Links", "the paragraph is left-aligned already"},
    {"Zk4AnbotsKopfFrm", "Links", "the paragraph is left-aligned already"},
    {"Zk4AuftragsKopfFrm", "Links", "the paragraph is left-aligned already"},
    {"Zk4RechKopfFrm", "Links", "the paragraph is left-aligned already"},
    {"Zk4BestKopfFrm", "Links", "the paragraph is left-aligned already"},
    {"ADEtDrFrm", "Links", "the paragraph is left-aligned already"},
    {"ADRSBSteuBearbFrm", "menSteu(2)", "the sample file is saved as it is, outside the test's folder"},
    {"ADRSBSteuBearbFrm", "menBearb(7)", "the clipboard is empty"},
    {"frmSortSS", "Cmd20", "the host grid has no row hidden"},
    {"frmSortSS", "Cmd21", "the host grid has no row hidden"},
    {"frmSortSS", "Cmd30", "the host grid has no row marked"},
    {"SSToolsFrm", "Cmd20", "the host grid has no row hidden"},
    {"SSToolsFrm", "Cmd21", "the host grid has no row hidden"},
    {"Zk4ProjVerwFrm", "menProj_8", "the selected project is the current one"},
    {"Zk4ProjVerwFrm", "ID_CHANGE", "the selected project is the current one"},
    {"TBListeFrm", "Darüberliegendes Feld kopieren", "the cursor stands in the first row"},
    {"Zk4AnReErfFrm", "Darüberliegendes Feld kopieren", "the cursor stands in the first row"},
    {"Zk4AnReErfFrm", "ID_PGUP", "the cursor stands in the first row"},
    {"Zk4AnReErfFrm", "ID_UNDO", "nothing was changed yet"},
    {"Zk4AnReErfFrm", "ID_CUT", "no row is marked"},
    {"Zk4AnReErfFrm", "Block ausschneiden", "no row is marked"},
    {"Zk4AnReErfFrm", "ID_COPY", "no row is marked"},
    {"Zk4AnReErfFrm", "Block kopieren", "no row is marked"},
    {"Zk4AnReErfFrm", "ID_PASTE", "the row clipboard is empty"},
    {"Zk4AnReErfFrm", "Block einfügen", "the row clipboard is empty"},
    {"Zk4LiefErfFrm", "Darüberliegendes Feld kopieren", "the cursor stands in the first row"},
    {"Zk4LiefErfFrm", "ID_PGUP", "the cursor stands in the first row"},
    {"Zk4LiefErfFrm", "ID_CUT", "no row is marked"},
    {"Zk4LiefErfFrm", "Block ausschneiden", "no row is marked"},
    {"Zk4LiefErfFrm", "ID_COPY", "no row is marked"},
    {"Zk4LiefErfFrm", "Block kopieren", "no row is marked"},
    {"Zk4LiefErfFrm", "ID_PASTE", "the row clipboard is empty"},
    {"Zk4LiefErfFrm", "Block einfügen", "the row clipboard is empty"},
    {"POBearbeitenFrm", "Alle", "all entries are shown already"},
    {"POBearbeitenFrm", "ID_ANS2", "all entries are shown already"},
    {"Zk4TerminKopfFrm", "ID_COPY2ADR",
     "the contact is written into the sample address register, which lies in a folder of its own"},
    {"LizVerwFrm", "ID_SAVE", "nothing was typed, so the customer shown is not held and is not written"},
    {"LiModFilterFrm", "C2_0", "the search text is empty, which matches no entry"},
    {"LiModFilterFrm", "C2_1", "the search text is empty, which matches no entry"},
    {"LizGleitTabFrm", "Cmd_0", "the shown table is written back as it was read"},
};

// The reason the click on `objekt` (`text`) in the window `name` may stay
// without effect, or nothing.
const char* Grund(const QString& name, const QString& objekt, QString text) {
    text.remove(QLatin1Char('&'));
    for (const OhneWirkung& o : kOhneWirkung)
        if (zk::WindowGallery::ClassOf(name) == QLatin1String(o.fenster) &&
            (objekt == QString::fromUtf8(o.klick) || text.trimmed() == QString::fromUtf8(o.klick)))
            return o.warum;
    return nullptr;
}

// Answers every question as a user who backs out, and counts them.
class Rueckzieher : public zk::Interaction {
public:
    int messageBox(const zk::MessageRequest& request) override {
        ++gefragt;
        switch (request.style & 7) {
            case zk::MsgStyle::vbOKOnly: return zk::MsgAnswer::vbOK;
            case zk::MsgStyle::vbYesNo: return zk::MsgAnswer::vbNo;
            case zk::MsgStyle::vbAbortRetryIgnore: return zk::MsgAnswer::vbAbort;
            default: return zk::MsgAnswer::vbCancel;
        }
    }
    std::optional<QString> inputBox(const zk::InputRequest&) override {
        ++gefragt;
        return std::nullopt;
    }
    std::optional<QString> chooseFile(const zk::FileRequest&) override {
        ++gefragt;
        return std::nullopt;
    }
    int runWindow(QObject&) override {
        ++gefragt;
        return 0;
    }
    int gefragt = 0;
};

// Cancels every storage failure as the user would, and notes it with the
// click that caused it: the user is told of each one.
class Fehlerzaehler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError& error) override {
        ++gemeldet;
        std::printf("Storage failure at %s: %s\n", qPrintable(klick),
                    qPrintable(error.errDescription + error.intErrMld));
        return zk::ErrAnswer::Cancel;
    }
    int gemeldet = 0;
    QString klick;
};

// Takes every print document, shown or printed, and counts them.
class Druckzaehler : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument&, const zk::print::ViewerRequest&, bool*) override {
        ++gedruckt;
        return true;
    }
    bool Print(const zk::print::PrintDocument&, const zk::print::PrintJob&) override {
        ++gedruckt;
        return true;
    }
    QStringList Printers() const override { return {QStringLiteral("Drucker")}; }
    int gedruckt = 0;
};

// Closes every menu and modal window other than `fenster` that comes up
// while it is active, and counts them.
class Waechter : public QObject {
public:
    explicit Waechter(const QWidget& fenster) : fenster_(fenster) {
        connect(&timer_, &QTimer::timeout, this, &Waechter::pruefen);
        timer_.start(10);
    }
    int geschlossen = 0;

private:
    void pruefen() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++geschlossen;
            popup->close();
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &fenster_) {
            ++geschlossen;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }
    const QWidget& fenster_;
    QTimer timer_;
};

// A short fingerprint of a model's first rows and columns.
QByteArray ModellBild(const QAbstractItemModel& m) {
    QCryptographicHash h(QCryptographicHash::Md5);
    const int zeilen = std::min(m.rowCount(), 200), spalten = std::min(m.columnCount(), 40);
    h.addData(QByteArray::number(m.rowCount()) + ' ' + QByteArray::number(m.columnCount()));
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c) {
            const QModelIndex i = m.index(r, c);
            h.addData(m.data(i, Qt::DisplayRole).toString().toUtf8());
            h.addData(m.data(i, Qt::CheckStateRole).toByteArray());
            h.addData(QByteArray::number(int(m.flags(i))));
        }
    return h.result().toHex();
}

// What the user sees of `w`: every control's value, page, list and state.
QStringList Ansicht(const QWidget& w) {
    QStringList out{w.windowTitle(), QString::number(w.isVisible()), QString::number(w.width()),
                    QString::number(w.height())};
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        QString z = QString::fromLatin1(c->metaObject()->className()) + u' ' + c->objectName() + u' ' +
                    QString::number(c->isVisibleTo(&w)) + QString::number(c->isEnabled());
        if (const auto* b = qobject_cast<const QAbstractButton*>(c))
            z += b->text() + QString::number(b->isChecked()) + QString::number(b->icon().cacheKey());
        else if (const auto* l = qobject_cast<const QLabel*>(c))
            z += l->text() + QString::number(l->pixmap().cacheKey());
        else if (const auto* e = qobject_cast<const QLineEdit*>(c))
            z += e->text() + QString::number(e->isReadOnly());
        else if (const auto* cb = qobject_cast<const QComboBox*>(c))
            z +=
                QString::number(cb->currentIndex()) + u'/' + QString::number(cb->count()) + cb->currentText();
        else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(c))
            z += s->text();
        else if (const auto* t = qobject_cast<const QTextEdit*>(c))
            z += QString::fromLatin1(
                     QCryptographicHash::hash(t->toHtml().toUtf8(), QCryptographicHash::Md5).toHex()) +
                 QString::number(t->textCursor().position());
        else if (const auto* p = qobject_cast<const QPlainTextEdit*>(c))
            z += p->toPlainText();
        else if (const auto* tb = qobject_cast<const QTabBar*>(c))
            z += QString::number(tb->currentIndex()) + u'/' + QString::number(tb->count());
        else if (const auto* st = qobject_cast<const QStackedWidget*>(c))
            z += QString::number(st->currentIndex());
        else if (const auto* sl = qobject_cast<const QAbstractSlider*>(c))
            z += QString::number(sl->value());
        if (const auto* v = qobject_cast<const QAbstractItemView*>(c); v && v->model()) {
            z += QString::fromLatin1(ModellBild(*v->model()));
            z +=
                QString::number(v->currentIndex().row()) + u',' + QString::number(v->currentIndex().column());
            if (v->selectionModel())
                z += u'#' + QString::number(v->selectionModel()->selectedIndexes().size());
        }
        // The column widths of a table (a best-width command changes only them).
        if (const auto* t = qobject_cast<const QTableView*>(c))
            for (int s = 0; s < std::min(t->horizontalHeader()->count(), 40); ++s)
                z += u'|' + QString::number(t->horizontalHeader()->sectionSize(s));
        out << z;
    }
    for (const QAction* a : w.findChildren<QAction*>())
        out << a->text() + QString::number(a->isEnabled()) + QString::number(a->isChecked()) +
                   QString::number(a->isVisible());
    return out;
}

// Every file below `ordner` with its content's fingerprint: records,
// settings (the registry hives lie there too) and files written.
QStringList Dateien(const QString& ordner) {
    QStringList out;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        QFile f(datei);
        QByteArray inhalt;
        if (f.open(QIODevice::ReadOnly)) inhalt = f.readAll();
        out << datei + u' ' +
                   QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Md5).toHex());
    }
    out.sort();
    return out;
}

// What a click may change outside the window.
struct Umfeld {
    QStringList ansicht;  // every window's controls
    QStringList fenster;  // shown top-level windows and child windows of the main window
    QStringList status;   // the main window's status bar
    QStringList dateien;
    QString zwischenablage;
    size_t programme = 0;
    bool operator==(const Umfeld&) const = default;
};

Umfeld UmfeldJetzt(MDIMain& main, const QString& ordner, const zk::test::RecordingPrograms& programme) {
    Umfeld u;
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        u.ansicht << Ansicht(*t);
        // Lists a window holds without showing them (a dialog's host grid).
        for (const QAbstractItemModel* m : t->findChildren<QAbstractItemModel*>())
            u.ansicht << QString::fromLatin1(ModellBild(*m));
    }
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible())
            u.fenster << QString::fromLatin1(t->metaObject()->className()) + u' ' + t->objectName();
    for (const QMdiSubWindow* s : main.mdiArea()->subWindowList())
        u.fenster << QStringLiteral("mdi ") + s->windowTitle();
    u.fenster.sort();
    u.status << main.statusBarUI()->currentMessage();
    for (const QLabel* l : main.statusBarUI()->findChildren<QLabel*>()) u.status << l->text();
    u.dateien = Dateien(ordner);
    u.zwischenablage = QApplication::clipboard()->text();
    u.programme = programme.opened.size() + programme.started.size();
    return u;
}

// The shown windows: the top-level ones and the main window's child windows.
QSet<QWidget*> Gezeigt(MDIMain& main) {
    QSet<QWidget*> out;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) out.insert(t);
    for (QMdiSubWindow* s : main.mdiArea()->subWindowList())
        if (s->isVisible()) out.insert(s);
    return out;
}

// Whether the modal window `modal` keeps the shown window `w` from the user;
// a child window of the main window counts with the main window.
bool Gesperrt(const QWidget& w, const QWidget& modal) { return zk::test::BlockedBy(*w.window(), modal); }

// True when the user can reach `c` in `fenster`: nothing above it is hidden,
// but for the other pages of a tab or stack.
bool Erreichbar(const QWidget* c, const QWidget& fenster) {
    for (const QWidget* w = c; w && w != &fenster; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
    return true;
}

// One clickable of a window: a button, or an entry of a menu or toolbar.
struct Klickbar {
    QPointer<QAbstractButton> knopf;
    QPointer<QAction> aktion;
    QString objekt() const { return knopf ? knopf->objectName() : aktion ? aktion->objectName() : QString(); }
    QString text() const { return knopf ? knopf->text() : aktion ? aktion->text() : QString(); }
    QString name() const {
        if (knopf)
            return QStringLiteral("button ") + knopf->objectName() + u' ' + knopf->text() +
                   QStringLiteral(" (") + knopf->toolTip() + QStringLiteral(") in ") +
                   knopf->parentWidget()->objectName();
        if (aktion)
            return QStringLiteral("entry ") + aktion->objectName() + u' ' + aktion->text() +
                   QStringLiteral(" (") + aktion->toolTip() + u')';
        return QStringLiteral("(gone)");
    }
    bool bereit(const QWidget& fenster) const {
        if (knopf) return knopf->isEnabled() && Erreichbar(knopf, fenster);
        return aktion && aktion->isEnabled() && aktion->isVisible();
    }
    // An entry with a key is reached as the user reaches it: its key pressed
    // where the keys go in the active window (a key another entry of the
    // window also claims, or one no control hears, does nothing there).
    void klicken(QWidget& fenster) const {
        if (knopf) {
            knopf->click();
        } else if (aktion && !aktion->shortcut().isEmpty() && Aktivieren(fenster)) {
            QWidget* ziel = QApplication::focusWidget();
            QTest::keySequence(ziel && ziel->window() == fenster.window() ? ziel : &fenster,
                               aktion->shortcut());
        } else if (aktion) {
            aktion->trigger();
        }
    }
    static bool Aktivieren(QWidget& fenster) {
        fenster.window()->activateWindow();
        return QTest::qWaitForWindowActive(fenster.window(), 500);
    }
};

// True for the toolkit's own controls of a calendar (its month menu and
// arrows), which the walk leaves to the toolkit.
bool ImKalender(const QObject* o) {
    for (; o; o = o->parent())
        if (qobject_cast<const QCalendarWidget*>(o)) return true;
    return false;
}

// The clickables of `w` in a fixed order: its enabled buttons, then its
// enabled entries that stand in a menu or toolbar.
std::vector<Klickbar> Klickbare(QWidget& w) {
    std::vector<Klickbar> out;
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        // The toolkit's own buttons (a toolbar's overflow, a tab bar's
        // arrows), and a toolbar's buttons of entries: the entry is clicked.
        if (b->objectName().startsWith(QStringLiteral("qt_"))) continue;
        if (const auto* t = qobject_cast<const QToolButton*>(b); t && t->defaultAction()) continue;
        if (b->inherits("QTableCornerButton") || ImKalender(b)) continue;
        // A chosen option stays chosen: its click has nothing to change.
        if (b->isCheckable() && b->isChecked() && b->autoExclusive()) continue;
        Klickbar k;
        k.knopf = b;
        if (k.bereit(w)) out.push_back(k);
    }
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->associatedObjects().isEmpty() || a->menu() || a->isSeparator() ||
            qobject_cast<QWidgetAction*>(a) || ImKalender(a))
            continue;
        Klickbar k;
        k.aktion = a;
        if (k.bereit(w)) out.push_back(k);
    }
    return out;
}

class ClickRules : public zk::test::WindowWalk {};

TEST_F(ClickRules, EveryEnabledButtonAndEntryHasAnEffect) {
    zk::InteractionSlot::Scope<Rueckzieher> fragen;
    zk::StorageErrorHandlerSlot::Scope<Fehlerzaehler> fehler;
    zk::print::PrintOutputSlot::Scope<Druckzaehler> druck;
    QStringList stumm, unerreichbar;
    int geklickt = 0;
    jedesFensterBauen([&](const QString& name, MDIMain& main, const Bauen& bauen) {
        // The clickables of the window, counted on a first build.
        int anzahl = 0;
        {
            std::unique_ptr<QObject> probe = bauen();
            auto* w = qobject_cast<QWidget*>(probe.get());
            ASSERT_NE(w, nullptr) << name.toStdString();
            anzahl = int(Klickbare(*w).size());
            probe.reset();
            zk::test::Settle();
        }
        for (int i = 0; i < anzahl; ++i) {
            std::unique_ptr<QObject> objekt = bauen();
            QPointer<QObject> lebt(objekt.get());
            auto* fenster = qobject_cast<QWidget*>(objekt.get());
            fenster->show();
            zk::test::Settle();
            const std::vector<Klickbar> klickbare = Klickbare(*fenster);
            if (i >= int(klickbare.size())) break;
            const Klickbar& k = klickbare[size_t(i)];
            const QString wo = name + QStringLiteral(": ") + k.name();
            const QStringList vorher = Ansicht(*fenster);
            const Umfeld umfeldVorher = UmfeldJetzt(main, folder(), programs());
            const int gefragt = fragen->gefragt + fehler->gemeldet + druck->gedruckt;
            const QSet<QWidget*> schonDa = Gezeigt(main);
            fehler->klick = wo;
            int geschlossen = 0;
            {
                Waechter waechter(*fenster);
                k.klicken(*fenster);
                zk::test::Settle();
                geschlossen = waechter.geschlossen;
            }
            ++geklickt;
            // A dialog runs modally: what its click opened and left open
            // beside it must be its own window, else the user cannot reach it.
            if (lebt && fenster->isVisible() && qobject_cast<QDialog*>(fenster))
                for (QWidget* neu : Gezeigt(main))
                    if (!schonDa.contains(neu) && Gesperrt(*neu, *fenster))
                        unerreichbar << wo + QStringLiteral(" opens ") + neu->objectName() + u' ' +
                                            neu->windowTitle();
            const bool antwort = !lebt || fragen->gefragt + fehler->gemeldet + druck->gedruckt != gefragt ||
                                 geschlossen > 0 || Ansicht(*fenster) != vorher ||
                                 !(UmfeldJetzt(main, folder(), programs()) == umfeldVorher);
            if (!antwort) {
                if (const char* warum = Grund(name, k.objekt(), k.text()))
                    std::printf("Without effect (%s): %s\n", warum, qPrintable(wo));
                else
                    stumm << wo;
            }
            // What the click opened goes again before the next one.
            bool geoeffnet = false;
            for (QWidget* neu : Gezeigt(main))
                geoeffnet = geoeffnet || (!schonDa.contains(neu) && neu != fenster);
            main.mdiArea()->closeAllSubWindows();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != &main && t != fenster && t->isVisible()) t->hide();
            zk::test::Settle();
            // The same click once more, in the state the closed window left
            // (the list shown again after its header window): it answers again.
            if (geoeffnet && lebt && fenster->isVisible() && k.bereit(*fenster)) {
                const QStringList davor = Ansicht(*fenster);
                const Umfeld umfeldDavor = UmfeldJetzt(main, folder(), programs());
                const int gefragtDavor = fragen->gefragt + fehler->gemeldet + druck->gedruckt;
                int zu = 0;
                {
                    Waechter waechter(*fenster);
                    k.klicken(*fenster);
                    zk::test::Settle();
                    zu = waechter.geschlossen;
                }
                ++geklickt;
                const bool wieder =
                    !lebt || fragen->gefragt + fehler->gemeldet + druck->gedruckt != gefragtDavor || zu > 0 ||
                    Ansicht(*fenster) != davor || !(UmfeldJetzt(main, folder(), programs()) == umfeldDavor);
                if (!wieder && !Grund(name, k.objekt(), k.text()))
                    stumm << wo + QStringLiteral(" (again, after the window it opened closed)");
                main.mdiArea()->closeAllSubWindows();
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t != &main && t != fenster && t->isVisible()) t->hide();
            }
            if (lebt) {
                fenster->hide();
                objekt.reset();
            } else {
                (void)objekt.release();  // the window closed itself for good
            }
            zk::test::Settle();
        }
    });
    std::printf("Clicks: %d\n", geklickt);
    for (const QString& s : stumm) ADD_FAILURE() << s.toStdString() << ": the click has no effect";
    for (const QString& s : unerreichbar)
        ADD_FAILURE() << s.toStdString() << " under the modal window, where it takes no input";
}

// Answers every input with its proposal, so a library without modules gets its first.
class Vorschlag : public Rueckzieher {
public:
    std::optional<QString> inputBox(const zk::InputRequest& request) override { return request.defaultText; }
};

// The text-module library opened from the position editor stays open when
// the editor goes, and goes with the main window.
TEST_F(ClickRules, TheTextModuleLibraryOpenedFromTheEditorOutlivesItAndGoesWithTheMainWindow) {
    zk::InteractionSlot::Scope<Vorschlag> fragen;
    bool gebaut = false;
    jedesFensterBauen([&](const QString& name, MDIMain& main, const Bauen& bauen) {
        if (name != u"Zk4AnReErfFrm") return;
        gebaut = true;
        std::unique_ptr<QObject> objekt = bauen();
        auto* frm = qobject_cast<Zk4AnReErfFrm*>(objekt.get());
        ASSERT_NE(frm, nullptr);
        frm->show();
        zk::test::Settle();
        const zk::grid::ToolbarUI::Item* knopf = frm->ToBa1->itemByKey(QStringLiteral("ID_TXTBST"));
        ASSERT_NE(knopf, nullptr);
        ASSERT_TRUE(knopf->action->isEnabled());
        knopf->action->trigger();
        zk::test::Settle();
        const auto offen = [&main] {
            for (QMdiSubWindow* rahmen : main.mdiArea()->subWindowList())
                if (rahmen->widget() && rahmen->widget()->objectName() == u"TBListeFrm") return true;
            return false;
        };
        EXPECT_TRUE(offen());
        objekt.reset();
        zk::test::Settle();
        EXPECT_TRUE(offen());
        // Once more as the walk does it: the library goes first, then the editor.
        objekt = bauen();
        frm = qobject_cast<Zk4AnReErfFrm*>(objekt.get());
        ASSERT_NE(frm, nullptr);
        frm->show();
        zk::test::Settle();
        frm->ToBa1->itemByKey(QStringLiteral("ID_TXTBST"))->action->trigger();
        zk::test::Settle();
        main.mdiArea()->closeAllSubWindows();
        zk::test::Settle();
        EXPECT_FALSE(offen());
        frm->hide();
        objekt.reset();
        zk::test::Settle();
    });
    EXPECT_TRUE(gebaut);
}

}  // namespace ClickRulesTestDetail
