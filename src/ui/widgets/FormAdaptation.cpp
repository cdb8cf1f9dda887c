/*
 * Fits a window built at design size to the zoom, screen font and input settings in use.
 * L_FormAnpassen resizes the window, has Sammeln record the controls with their designed font,
 * geometry and the rules Regel picks, and only then changes them one after another; the two passes
 * must stay apart. Controls placed by a layout still take fonts, colours and field settings, but
 * keep their geometry. L_FormMindestGroesse is a separate step that works on the window's size
 * alone.
 */
#include "ui/widgets/FormAdaptation.h"

#include <cmath>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>

#include "base/core/InputSettings.h"
#include "base/diag/Trace.h"
#include "ui/core/Desktop.h"
#include "ui/core/FormScaling.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OleColour.h"

namespace FormAdaptationDetail {

// How a control is treated: font rule and geometry rule.
enum class Schrift { Keine, A, NurBeiZoom, StatusBar, Immer };
// Linie and OhneHoehe differ in the height alone: a line's is scaled, the other's stays as
// designed.
enum class Geometrie { Keine, G, GNurBeiZoom, OhneHoehe, Linie };

// A snapshot taken before the first font change. A font set on a parent spreads to its children,
// so reading w->font() later could return a size already scaled, which would then be scaled twice.
struct Kontrolle {
    QWidget* w;
    QFont font;  // as designed, before any control of the window was changed
    QRect lage;
    Schrift schrift;
    Geometrie geometrie;
};

QString Tag(const QWidget& w) { return w.property("Tag").toString(); }

bool IstLinie(const QWidget& w) {
    const auto* f = qobject_cast<const QFrame*>(&w);
    return f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

// Controls inside these are visited as well; the others are single controls.
bool IstBehaelter(const QWidget& w) {
    if (qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QStackedWidget*>(&w) ||
        qobject_cast<const QSplitter*>(&w))
        return true;
    // These names are compared exactly, so a subclass with its own meta-object counts as one
    // control and its children are not visited.
    const QByteArray klasse = w.metaObject()->className();
    return klasse == "QWidget" || klasse == "QFrame";
}

// A control placed by a layout or by its container keeps the geometry it is given.
bool VonHandPlatziert(const QWidget& w) {
    const QWidget* p = w.parentWidget();
    if (!p || p->layout()) return false;
    // A scroll area's content has the viewport as its parent and the area as its grandparent,
    // hence the look one level further up.
    return !qobject_cast<const QSplitter*>(p) && !qobject_cast<const QStackedWidget*>(p) &&
           !qobject_cast<const QMainWindow*>(p) && !qobject_cast<const QScrollArea*>(p->parentWidget());
}

// The rule of a control by its class, the first match wins; false for a
// class the adaptation does not handle.
bool Regel(const QWidget& w, Schrift& s, Geometrie& g) {
    s = Schrift::A;
    g = Geometrie::G;
    // The order decides: QLabel is itself a QFrame, so it has to be caught before the line and
    // panel tests. A label shaped as a line is therefore treated as a label.
    if (qobject_cast<const QLabel*>(&w) || qobject_cast<const QLineEdit*>(&w)) return true;
    if (IstLinie(w)) {
        s = Schrift::Keine;
        g = Geometrie::Linie;
        return true;
    }
    if (qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QAbstractButton*>(&w)) return true;
    if (qobject_cast<const QComboBox*>(&w)) {
        s = Schrift::NurBeiZoom;
        g = Geometrie::OhneHoehe;
        return true;
    }
    if (qobject_cast<const QScrollBar*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
        qobject_cast<const QProgressBar*>(&w) || qobject_cast<const QSlider*>(&w) ||
        qobject_cast<const QToolBar*>(&w)) {
        s = Schrift::Keine;
        return true;
    }
    if (qobject_cast<const QTextEdit*>(&w) || qobject_cast<const QPlainTextEdit*>(&w)) {
        s = Schrift::NurBeiZoom;
        g = Geometrie::GNurBeiZoom;
        return true;
    }
    if (qobject_cast<const QTableView*>(&w) || qobject_cast<const QTreeView*>(&w) ||
        qobject_cast<const QListView*>(&w) || qobject_cast<const QTabWidget*>(&w) ||
        qobject_cast<const QTabBar*>(&w))
        return true;
    if (qobject_cast<const QStatusBar*>(&w)) {
        s = Schrift::StatusBar;
        g = Geometrie::Keine;
        return true;
    }
    if (qobject_cast<const QCalendarWidget*>(&w)) {
        s = Schrift::Immer;
        g = Geometrie::Keine;
        return true;
    }
    if (qobject_cast<const QMenu*>(&w) || qobject_cast<const QMenuBar*>(&w)) {
        s = Schrift::Keine;
        g = Geometrie::Keine;
        return true;
    }
    const QByteArray klasse = w.metaObject()->className();
    if (klasse == "QFrame") return true;  // a panel
    return false;
}

// Appends parents before their children, depth first. A plain QWidget gets no entry of its own but
// is descended into; a group box gets both. Only direct children are asked for at each level, so
// the inner parts of a combo box or table never show up as controls of their own.
void Sammeln(QWidget& behaelter, QList<Kontrolle>& out) {
    const QList<QWidget*> kinder = behaelter.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : kinder) {
        if (w->isWindow()) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // Only the pages are walked from here; the tab widget's own tab bar and page stack get
            // no entries.
            out.append({w, w->font(), w->geometry(), Schrift::A, Geometrie::G});
            for (int i = 0; i < tabs->count(); ++i)
                if (QWidget* seite = tabs->widget(i)) Sammeln(*seite, out);
            continue;
        }
        // A scroll area gets no entry itself, so its font and size are not touched; only what lies
        // in its content is adapted.
        if (auto* bereich = qobject_cast<QScrollArea*>(w)) {
            if (QWidget* innen = bereich->widget()) Sammeln(*innen, out);
            continue;
        }
        Schrift s;
        Geometrie g;
        if (Regel(*w, s, g)) {
            if (QByteArrayView(w->metaObject()->className()) != "QWidget")
                out.append({w, w->font(), w->geometry(), s, g});
        } else if (!IstBehaelter(*w) && BIBModul01::IsTraceInfo()) {
            BIBModul01::TraceWrite1(QStringLiteral("BIBModul01"), QStringLiteral("Unhandled control: {1}"),
                                    w->objectName());
        }
        if (IstBehaelter(*w)) Sammeln(*w, out);
    }
}

// A font is sized in points or in pixels and the unused one reads -1, so the unit in use is kept.
// At a factor of 1.25, 9 points become 11.25 and 11 pixels become 14 (13.75 rounded); pixel sizes
// must be whole and above zero.
QFont MitSchrift(const QFont& entwurf, double faktor) {
    QFont f = entwurf;
    f.setFamily(zk::inputSettings().glScreenFont);
    if (entwurf.pointSizeF() > 0)
        f.setPointSizeF(entwurf.pointSizeF() * faktor);
    else if (entwurf.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(entwurf.pixelSize() * faktor))));
    return f;
}

// Pixels go to twips for FormScaling and back, rounded to whole pixels: at 15 twips per pixel an x
// of 10 goes in as 150.
QRect Skaliert(const QRect& px, double faktor, double tppX, double tppY) {
    const FormScaling::Lage t{px.x() * tppX, px.y() * tppY, px.width() * tppX, px.height() * tppY};
    const FormScaling::Lage n = FormScaling::Skaliert(t, faktor, tppX, tppY);
    return QRect(int(std::lround(n.left / tppX)), int(std::lround(n.top / tppY)),
                 int(std::lround(n.width / tppX)), int(std::lround(n.height / tppY)));
}

// Changes a copy of the control's own palette, so the roles not named here keep their colours.
// With the flag set, Window and Button also take the form's window colour.
void Farben(QWidget& w, const QPalette& fenster, bool kopfUndFlaeche) {
    QPalette p = w.palette();
    p.setColor(QPalette::Base, zk::OleFarbe(zk::kFensterHintergrund, fenster));
    p.setColor(QPalette::Text, zk::OleFarbe(zk::kFensterText, fenster));
    if (kopfUndFlaeche) {
        p.setColor(QPalette::Window, fenster.color(QPalette::Window));
        p.setColor(QPalette::Button, fenster.color(QPalette::Window));
    }
    w.setPalette(p);
}

}  // namespace FormAdaptationDetail

namespace BIBModul01 {

// Meant to run once per window: sizes are multiplied from their present values, so at a zoom of
// 1.5 a width of 400 becomes 600, and 900 after a second call.
void L_FormAnpassen(QWidget& form) {
    using namespace FormAdaptationDetail;
    const QString modul = QStringLiteral("BIBModul01");
    if (IsTraceMethods()) TraceWrite(modul, QStringLiteral("L_FormAnpassen()"));
    if (IsTraceDebug()) TraceWrite1(modul, QStringLiteral("Name={1}"), form.objectName());

    const double zoom = zk::inputSettings().gZoomFaktor;
    const double schrift = FormScaling::Schriftfaktor();
    const zk::Desktop& d = zk::Desktop::current();
    const double tppX = d.twipsPerPixelX(), tppY = d.twipsPerPixelY();

    const QRect fenster = form.geometry();
    // A window not placed yet stays so: moving it would pin it to the
    // screen's corner, where its centring over its parent no longer reaches.
    if (!form.isWindow() || form.testAttribute(Qt::WA_Moved))
        form.move(int(std::lround(form.x() * zoom)), int(std::lround(form.y() * zoom)));
    form.resize(int(std::lround(fenster.width() * zoom)), int(std::lround(fenster.height() * zoom)));
    if (QWidget* haupt = zk::HauptfensterWidget(); haupt && haupt != &form)
        form.setWindowIcon(haupt->windowIcon());

    QList<Kontrolle> kontrollen;
    Sammeln(form, kontrollen);
    const bool gezoomt = zoom != 1.0;
    for (const Kontrolle& k : kontrollen) {
        QWidget& w = *k.w;
        // The tag fixes the geometry under G and GNurBeiZoom and the status bar's font; other
        // fonts, combo boxes and lines change regardless.
        const bool festL = Tag(w) == u"L";
        switch (k.schrift) {
            case Schrift::Keine: break;
            // There is no zoom test here: even at zoom 1.0 these controls take the configured font
            // family.
            case Schrift::A:
            case Schrift::Immer: w.setFont(MitSchrift(k.font, schrift)); break;
            case Schrift::NurBeiZoom:
                if (gezoomt) w.setFont(MitSchrift(k.font, schrift));
                break;
            case Schrift::StatusBar:
                if (gezoomt && !festL) w.setFont(MitSchrift(k.font, schrift));
                break;
        }
        if (VonHandPlatziert(w)) {
            switch (k.geometrie) {
                case Geometrie::Keine: break;
                case Geometrie::G:
                    if (gezoomt && !festL) w.setGeometry(Skaliert(k.lage, zoom, tppX, tppY));
                    break;
                case Geometrie::GNurBeiZoom:
                    if (gezoomt && !festL) w.setGeometry(Skaliert(k.lage, zoom, tppX, tppY));
                    break;
                case Geometrie::OhneHoehe:
                case Geometrie::Linie:
                    if (gezoomt) {
                        const QRect r = k.lage;
                        const int h = k.geometrie == Geometrie::Linie ? int(std::lround(r.height() * zoom))
                                                                      : r.height();
                        w.setGeometry(int(r.x() * zoom), int(r.y() * zoom), int(r.width() * zoom), h);
                    }
                    break;
            }
        }
        if (auto* feld = qobject_cast<zk::MaskedLineEdit*>(&w)) {
            feld->setHideSelection(false);
            feld->setFocusSelect(zk::inputSettings().glSelect != 0);
            feld->setInsertMode(zk::inputSettings().glInsert != 0);
            feld->setOverwritePasteMode(zk::inputSettings().InputOverwritePasteMode);
            if (zk::inputSettings().glFillChars == -1) {
                feld->setFillChar(u'_');
                feld->setUseFillChar(true);
            }
        } else if (auto* gitter = qobject_cast<QTableView*>(&w)) {
            Farben(*gitter, form.palette(), true);
            gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            // Only Qt's solid default is replaced, so another grid style chosen for a table
            // survives.
            if (gitter->gridStyle() == Qt::SolidLine) gitter->setGridStyle(Qt::DotLine);
        } else if (qobject_cast<QTextEdit*>(&w) || qobject_cast<QPlainTextEdit*>(&w)) {
            Farben(w, form.palette(), false);
        } else if (auto* seiten = qobject_cast<QTabWidget*>(&w)) {
            // Every tab title shows whole: the window takes the room they need.
            seiten->tabBar()->setUsesScrollButtons(false);
            seiten->tabBar()->setElideMode(Qt::ElideNone);
        }
    }
    if (IsTraceMethods()) TraceWrite(modul, QStringLiteral("~L_FormAnpassen()"));
}

// Grows the window where it falls short and never shrinks it; no lasting minimum is set. The
// limits are in twips and round up, so 6010 at 15 per pixel (400.67) gives 401 pixels.
void L_FormMindestGroesse(QWidget& form, const float& minBreite, const float& minHoehe) {
    if (form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const zk::Desktop& d = zk::Desktop::current();
    const int minH = int(std::ceil(minHoehe / d.twipsPerPixelY()));
    const int minB = int(std::ceil(minBreite / d.twipsPerPixelX()));
    if (form.height() < minH) form.resize(form.width(), minH);
    if (form.width() < minB) form.resize(minB, form.height());
}

}  // namespace BIBModul01
