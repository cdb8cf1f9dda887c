/*
 * Turns a window's state, geometry and column widths into registry text and back. Lengths are
 * counted in twips, except grid columns, which are counted in characters of the grid's font.
 * Position and size are read from and applied to the widget that Traeger picks. Saving and loading
 * build the same key from the object name and the Tag property, so neither may change between the
 * two. The stored window state decides whether anything is restored. GitterText with GitterSetzen
 * and ListenText with ListeSetzen are writer and reader of one format each and must change
 * together.
 */
#include "ui/widgets/FormLayout.h"

#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableView>
#include <QTreeView>

#include "base/platform/Registry.h"
#include "ui/core/Desktop.h"
#include "ui/core/LayoutValues.h"
#include "ui/core/clsMonitors.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/OwnColumnLayout.h"

namespace FormLayoutDetail {

// The widget that carries the window's place: a child window's frame, else the window.
QWidget& Traeger(QWidget& form) {
    // A child window sits inside its frame, so moving the form itself would only shift it within
    // that frame.
    if (QMdiSubWindow* rahmen = zk::KindFensterRahmen(form)) return *rahmen;
    return form;
}

double TppX() { return zk::Desktop::current().twipsPerPixelX(); }
double TppY() { return zk::Desktop::current().twipsPerPixelY(); }

zk::FormLage LageVon(QWidget& form) {
    QWidget& w = Traeger(form);
    // For a top-level window size() leaves out title bar and borders, so the frame geometry is
    // taken; a child window's frame is a widget of its own whose size() already counts them.
    const QSize aussen = w.isWindow() ? w.frameGeometry().size() : w.size();
    return {w.x() * TppX(), w.y() * TppY(), aussen.width() * TppX(), aussen.height() * TppY(),
            zk::KindFensterRahmen(form) != nullptr};
}

void Verschieben(QWidget& form, const zk::FormLage& lage) {
    Traeger(form).move(int(std::lround(lage.Left / TppX())), int(std::lround(lage.Top / TppY())));
}

zk::MDIMainLage HauptLage() {
    zk::MDIMainLage h;
    if (QWidget* haupt = zk::HauptfensterWidget()) {
        const QRect r = haupt->frameGeometry();
        h = {r.x() * TppX(), r.y() * TppY(), r.width() * TppX(), r.height() * TppY()};
        if (QMdiArea* innen = zk::KindFensterFlaeche()) {
            h.ScaleWidth = innen->width() * TppX();
            h.ScaleHeight = innen->height() * TppY();
        }
        if (QWidget* qm = zk::SchnellmenueFeld()) {
            h.QMPicVisible = qm->isVisible();
            h.QMPicWidth = qm->width() * TppX();
        }
        return h;
    }
    // Without a main window the primary screen stands in for it.
    const QSize s = zk::Desktop::current().screenPixels();
    h.Width = h.ScaleWidth = s.width() * TppX();
    h.Height = h.ScaleHeight = s.height() * TppY();
    return h;
}

int Zustand(const QWidget& w) {
    if (w.windowState() & Qt::WindowMinimized) return 1;
    if (w.windowState() & Qt::WindowMaximized) return 2;
    return 0;
}

bool Groessenveraenderlich(const QWidget& form) {
    // Equal minimum and maximum sizes also mean a fixed size. L_FormLayoutLaden leaves state,
    // position and size of such a window alone.
    return form.minimumSize() != form.maximumSize() &&
           !(form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

QString Wertname(const QWidget& w) {
    const QVariant index = w.property("Index");
    return LayoutValues::Wertname(w.objectName(), index.isValid() ? index.toInt() : -1);
}

// Grid column widths are counted in characters of the grid's font.
double Zeichenbreite(const QWidget& w) {
    const double b = QFontMetricsF(w.font()).averageCharWidth();
    // Callers divide by this width, so a font that reports none counts as one pixel per character.
    return b > 0 ? b : 1;
}

QString GitterText(const QTableView& gitter) {
    const double zeichen = Zeichenbreite(gitter);
    QList<double> breiten;
    const QHeaderView* kopf = gitter.verticalHeader();
    // The row header comes first, then the columns in model order; -1 marks a hidden one. Two
    // decimals bring the pixels back: with characters 7 pixels wide, 100 pixels become 14.29, and
    // 14.29 * 7 = 100.03 rounds to 100.
    breiten << (kopf->isHidden() ? -1 : std::round(kopf->width() / zeichen * 100) / 100);
    const int spalten = gitter.model() ? gitter.model()->columnCount() : 0;
    for (int c = 0; c < spalten; ++c)
        breiten << (gitter.isColumnHidden(c) ? -1 : std::round(gitter.columnWidth(c) / zeichen * 100) / 100);
    return LayoutValues::Spaltenliste(breiten);
}

QString ListenText(const QTreeView& liste) {
    // A bar follows every width, the last one included: sections of 100 and 60 pixels at 15 twips
    // per pixel give 1500|900|.
    QString out;
    const QHeaderView* kopf = liste.header();
    for (int i = 0; i < kopf->count(); ++i)
        out += QString::number(std::lround(kopf->sectionSize(i) * TppX())) + u'|';
    return out;
}

void GitterSetzen(QTableView& gitter, const QString& text) {
    const double zeichen = Zeichenbreite(gitter);
    LayoutValues::SpaltenLeser leser(text);
    const int spalten = gitter.model() ? gitter.model()->columnCount() : 0;
    // Entry 0 is the row header, so entry c belongs to column c - 1 and the loop runs up to and
    // including the column count. The reader must advance once per turn, or all later widths would
    // land on the wrong column.
    for (int c = 0; c <= spalten; ++c) {
        const double b = leser.naechster();
        if (c == 0) {
            if (b == -1)
                gitter.verticalHeader()->hide();
            else if (b > 0)
                gitter.verticalHeader()->setFixedWidth(int(std::lround(b * zeichen)));
            continue;
        }
        if (b == -1) {
            gitter.setColumnWidth(c - 1, 0);
            gitter.setColumnHidden(c - 1, true);
        } else {
            gitter.setColumnWidth(c - 1, int(std::lround(b * zeichen)));
        }
    }
}

void ListeSetzen(QTreeView& liste, const QString& text) {
    LayoutValues::SpaltenLeser leser(text);
    QHeaderView* kopf = liste.header();
    for (int i = 0; i < kopf->count(); ++i)
        kopf->resizeSection(i, int(std::lround(leser.naechster() / TppX())));
}

}  // namespace FormLayoutDetail

namespace BIBModul01 {

void L_FormZentrieren(QWidget& form, QWidget* mdiMain) {
    (void)mdiMain;
    const clsMonitors monitore;
    zk::FormLage lage = FormLayoutDetail::LageVon(form);
    // The centring works on the numbers in lage alone; the window moves only with the next call,
    // which keeps its size.
    monitore.CenterFormOnMDI(lage, FormLayoutDetail::HauptLage());
    FormLayoutDetail::Verschieben(form, lage);
}

// A window's real position is stored also when it is negative (on a monitor
// left of or above the primary one); restoring checks it against the
// monitors. A child window's size is cut at the main window's inner area.
void L_FormLayoutSpeichern(QWidget& form) {
    using namespace FormLayoutDetail;
    const QString key = LayoutValues::Schluessel(form.objectName(), form.property("Tag").toString());
    QWidget& traeger = Traeger(form);
    const int zustand = Zustand(traeger);
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("WindowState"), QString::number(zustand));
    // A minimised or maximised window writes no geometry, so the values of its last normal state
    // stay in the registry.
    if (zustand == 0) {
        const double left = traeger.x() * TppX(), top = traeger.y() * TppY();
        // For a top-level window x() and y() belong to the frame while width() and height() leave
        // it out. Loading uses move() and resize(), which count the same way, so the window does
        // not grow by its frame each time.
        double width = traeger.width() * TppX(), height = traeger.height() * TppY();
        if (zk::KindFensterRahmen(form)) {
            const zk::MDIMainLage haupt = HauptLage();
            // With an inner width of 12000 twips, a child at 9000 that is 6000 wide is stored as
            // 3000 wide.
            if (left + width > haupt.ScaleWidth) width = haupt.ScaleWidth - left;
            if (top + height > haupt.ScaleHeight) height = haupt.ScaleHeight - top;
        }
        const auto text = [](double v) { return QString::number(std::llround(v)); };
        Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Left"), text(left));
        Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Top"), text(top));
        Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Width"), text(width));
        Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Height"), text(height));
    }
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // The widget's own column format is tested first, because such a widget can also be a
        // table or tree view. Loading chooses in the same order, so a text is read by the format
        // that wrote it.
        if (const auto* eigen = dynamic_cast<const zk::OwnColumnLayout*>(w))
            Reg_SetValue(HKEY_CURRENT_USER, key, Wertname(*w), eigen->spaltenText());
        else if (auto* gitter = qobject_cast<QTableView*>(w))
            Reg_SetValue(HKEY_CURRENT_USER, key, Wertname(*w), GitterText(*gitter));
        else if (auto* liste = qobject_cast<QTreeView*>(w))
            Reg_SetValue(HKEY_CURRENT_USER, key, Wertname(*w), ListenText(*liste));
    }
}

void L_FormLayoutLaden(QWidget& form) {
    using namespace FormLayoutDetail;
    const QString key = LayoutValues::Schluessel(form.objectName(), form.property("Tag").toString());
    const QString zustand = Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("WindowState")).toString();
    // Saving writes the state every time, so an empty one means there is no stored layout, and the
    // columns are left alone too.
    if (zustand.trimmed().isEmpty()) return;
    QWidget& traeger = Traeger(form);
    // A window of fixed size skips state, position and size but still gets its columns back.
    if (Groessenveraenderlich(form)) {
        if (const std::optional<double> z = LayoutValues::Zahl(zustand)) {
            const int n = int(*z);
            traeger.setWindowState(n == 1   ? Qt::WindowMinimized
                                   : n == 2 ? Qt::WindowMaximized
                                            : Qt::WindowNoState);
        }
        // The state is asked of the window again, because an unreadable stored text leaves it as
        // it was.
        if (Zustand(traeger) == 0) {
            // A missing or empty entry counts as 0, while a text that is no number keeps the
            // window's present value.
            const auto lesen = [&key](const char* name, double bisher) {
                const QVariant v = Reg_GetValue(HKEY_CURRENT_USER, key, QString::fromLatin1(name));
                if (!v.isValid() || v.toString().isEmpty()) return 0.0;
                return LayoutValues::Zahl(v.toString()).value_or(bisher);
            };
            double left = lesen("Left", traeger.x() * TppX());
            double top = lesen("Top", traeger.y() * TppY());
            double width = lesen("Width", traeger.width() * TppX());
            double height = lesen("Height", traeger.height() * TppY());
            if (zk::KindFensterRahmen(form)) {
                const zk::MDIMainLage haupt = HauptLage();
                // The position is raised to 0 before the size is cut, since the cut depends on it:
                // left -300 and width 12300 in an inner width of 12000 become 0 and 12000.
                left = std::max(left, 0.0);
                top = std::max(top, 0.0);
                if (left + width > haupt.ScaleWidth) width = haupt.ScaleWidth - left;
                if (top + height > haupt.ScaleHeight) height = haupt.ScaleHeight - top;
            }
            traeger.move(int(std::lround(left / TppX())), int(std::lround(top / TppY())));
            traeger.resize(int(std::lround(width / TppX())), int(std::lround(height / TppY())));
            if (!zk::KindFensterRahmen(form)) {
                const clsMonitors monitore;
                // The place is read anew after move and resize, so the monitor check sees the
                // restored outer size.
                zk::FormLage lage = LageVon(form);
                monitore.CheckLeftTop(lage, HauptLage());
                Verschieben(form, lage);
            }
        }
    }
    for (QWidget* w : form.findChildren<QWidget*>()) {
        auto* eigen = dynamic_cast<zk::OwnColumnLayout*>(w);
        auto* gitter = qobject_cast<QTableView*>(w);
        auto* liste = qobject_cast<QTreeView*>(w);
        if (!eigen && !gitter && !liste) continue;
        const QString text = Reg_GetValue(HKEY_CURRENT_USER, key, Wertname(*w)).toString();
        if (text.trimmed().isEmpty()) continue;
        if (eigen)
            eigen->spaltenSetzen(text);
        else if (gitter)
            GitterSetzen(*gitter, text);
        else
            ListeSetzen(*liste, text);
    }
}

}  // namespace BIBModul01
