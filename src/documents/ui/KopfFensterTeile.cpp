/*
 * Builds the pieces a header window is put together from and runs the small actions its keys and
 * buttons start. A window builds its text pages with TextSeiteBauen, ties them together in
 * TexteVorbereiten, and then fills and reads them through TextZeigen and TextNehmen. Its boxes
 * come from one table of rows: Feldboxen creates them, and Anordnen later sets them into the grid
 * of each frame by the same rows. The functions keep no state of their own, so what they share
 * lies in the widgets passed in and in the program's settings and main window. Key handlers answer
 * true when the key is taken.
 */
#include "documents/ui/KopfFensterTeile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfEingaben.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "texts/core/Tq4RTFTextLogik.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/ChildWindowPlacement.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KopfFensterTeile {

// Page 0 gets a button bar; another page gets an empty band as high as the bar in `vorbild`, so
// that the texts of both start at the same height. Page 0 therefore has to be built first, and
// without `vorbild` the band has no minimum height. The ruler, status bar and button bar are not
// yet tied to the text: TexteVorbereiten does that.
TextSeite TextSeiteBauen(int k, const zk::richtext::RichTextButtonBar* vorbild) {
    TextSeite s;
    // Made without a parent: the page belongs to the caller until it is put into the tabs. The
    // rest hangs on the page and goes with it.
    s.seite = new QWidget;
    auto* v = new QVBoxLayout(s.seite);
    v->setContentsMargins(zk::DialogTwips::FramePx(32), 0, zk::DialogTwips::FramePx(32), 0);
    v->setSpacing(0);
    s.text = new zk::richtext::RichTextControl(s.seite);
    s.text->setObjectName(QStringLiteral("Txt1_%1").arg(k));
    s.text->setProperty("Index", k);
    s.lineal = new zk::richtext::RichTextRuler(s.seite);
    s.lineal->setObjectName(QStringLiteral("TXRuler1_%1").arg(k));
    s.status = new zk::richtext::RichTextStatusBar(s.seite);
    s.status->setObjectName(QStringLiteral("TXStatBar1_%1").arg(k));
    if (k == 0) {
        s.knoepfe = new zk::richtext::RichTextButtonBar(s.seite);
        s.knoepfe->setObjectName(QStringLiteral("TxtBut1_0"));
        v->addWidget(s.knoepfe);
    } else {
        // The notes have no button bar; their band stays empty, as high as the head text's.
        auto* band = new QWidget(s.seite);
        band->setObjectName(QStringLiteral("TxtBand_1"));
        band->setMinimumHeight(vorbild ? vorbild->sizeHint().height() : 0);
        v->addWidget(band);
    }
    v->addWidget(s.lineal);
    v->addWidget(s.text, 1);
    v->addWidget(s.status);
    zk::richtext::RichTextControl* t = s.text;
    zk::richtext::RichTextStatusBar* status = s.status;
    zk::richtext::RichTextRuler* lineal = s.lineal;
    // The text is the connection's context, so the connection ends with it. The bar reports only a
    // step; the new zoom is worked out from the text's current one, and the status bar and ruler
    // are then drawn again to match.
    QObject::connect(status, &zk::richtext::RichTextStatusBar::zoomStep, t, [t, status, lineal](int schritt) {
        t->setZoom(BIBModul01::ZoomSchrittWert(schritt, t->zoom()));
        status->refresh();
        lineal->update();
    });
    return s;
}

// Expects both pages fully built; only the button bar may be missing. To be run once per window,
// since the zoom is multiplied onto what the control already has.
void TexteVorbereiten(const std::array<TextSeite, 2>& seiten) {
    for (const TextSeite& s : seiten) {
        zk::richtext::RichTextControl& t = *s.text;
        t.setPageWidth(11906);
        t.setPageHeight(16837);
        t.setFontSize(10);
        // setTabPosition works on the tab chosen by setCurrentTab, so each stop is selected before
        // it is set to 0. Counting down leaves tab 1 as the current one.
        for (int i = zk::richtext::RichTextControl::kTabStops; i >= 1; --i) {
            t.setCurrentTab(i);
            t.setTabPosition(0);
        }
        // The user's factor scales the control's own zoom: 100 with a factor of 1.25 gives 125.
        t.setZoom(qRound(t.zoom() * zk::inputSettings().gZoomFaktor));
        s.lineal->setControl(&t);
        s.status->setControl(&t);
        s.status->setCaptions(zk::Txt(2290), zk::Txt(2285), zk::Txt(2280));
        s.status->refresh();
    }
    if (seiten[0].knoepfe) seiten[0].knoepfe->setControl(seiten[0].text);
    // With no font set in the print settings the head text keeps the control's own. The notes do
    // not follow this setting.
    if (!zk::printSettings().glPPLTxtFont.isEmpty())
        seiten[0].text->setFontName(zk::printSettings().glPPLTxtFont);
    seiten[1].text->setFontName(QStringLiteral("Arial"));
    // Refreshed only now, after the font name is set, so that the bar reads the final font.
    if (seiten[0].knoepfe) seiten[0].knoepfe->refresh();
}

// Empties the control first, so nothing of the record shown before stays, even when `text` is
// empty.
void TextZeigen(zk::richtext::RichTextControl& t, const QString& text, bool rich) {
    t.resetContents();
    if (!text.isEmpty()) {
        if (rich) {
            QString rtf = text;
            BIBModul01::Set_RTFTextToControl(t, rtf, false);
            // The cursor goes to the start, so that a long text shows its beginning.
            t.setSelStart(0);
        } else {
            t.setText(text);
        }
    }
    // Last, because filling the control may itself mark it as changed; a text merely shown must
    // not look like one the user edited.
    t.setModified(false);
}

// The reverse of TextZeigen; `rich` has to be the same in both.
QString TextNehmen(zk::richtext::RichTextControl& t, bool rich) {
    const QString klar = t.text();
    // Tested on the plain text even for a rich one, because the RTF of an empty text still holds
    // its header and would never be empty. Only spaces or only a line end count as no text;
    // otherwise nothing is trimmed, and " a " comes back as " a ".
    if (klar.trimmed().isEmpty() || Tq4RTFTextLogik::NurZeilenende(klar)) return {};
    return rich ? BIBModul01::Get_RTFTextFromControl(t, false) : klar;
}

// Fixes the width to that of `muster` in the box's present font plus four average characters. A
// font set afterwards does not change it.
void SoBreitWie(zk::MaskedLineEdit& box, const char* muster) {
    const int breite = box.fontMetrics().horizontalAdvance(QString::fromLatin1(muster)) +
                       4 * box.fontMetrics().averageCharWidth();
    box.setMinimumWidth(breite);
    box.setMaximumWidth(breite);
}

QToolButton* Knopf(QWidget* parent, int index, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("CSCmd_%1").arg(index));
    b->setProperty("Index", index);
    b->setToolTip(tip);
    b->setText(QStringLiteral("..."));
    // The picture source may not be set, or may have no such picture; the button then keeps its
    // "..." text.
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get().picture) {
        const QIcon bild = quelle(2);
        if (!bild.isNull()) b->setIcon(bild);
    }
    // Reached by Tab but not focused by a click, so a click leaves the focus in the box the user
    // was in.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

void ToolbarAufbauen(zk::grid::ToolbarUI& leiste, const QString& f9Tip) {
    // Entry 0 is a placeholder, as the rows count from 1. The count includes the separators: ID_F9
    // is 4, ID_ADR 6, the separator after it 7. KundenuebersichtBeachten hides items by these
    // numbers, so a row put in before them shifts what it hides.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    int nr = 0;
    const auto zeile = [&](const char* key, int art, int bild, const QString& tip) {
        tabelle.push_back(
            zk::grid::ToolbarZeileVon(++nr, QString::fromLatin1(key), QString(), art, bild, tip, 0));
    };
    const auto trenner = [&] { zeile("", 3, 0, QString()); };
    zeile("ID_F2", 0, 3, QStringLiteral("Adresse nach Nummer suchen"));
    zeile("ID_F3", 0, 4, QStringLiteral("Adresse nach Text suchen"));
    trenner();
    zeile("ID_F9", 0, 2, f9Tip);
    trenner();
    zeile("ID_ADR", 0, 43, QStringLiteral("Adressenverwaltung"));
    trenner();
    zeile("ID_STR", 1, 36, QStringLiteral("Steuerzeichen"));
    zeile("ID_RPR", 0, 57, QStringLiteral("Rechtschreibprüfung"));
    trenner();
    zeile("ID_Help", 0, 34, zk::Txt(2270));
    BIBModul01::L_ToolbarAufbauen(1, leiste, tabelle, QString());
}

zk::MaskedLineEdit* Feldbox(QWidget& seite, int i, const QString& code, const QString& bindung, int breite,
                            const FeldTaste& taste) {
    auto* box = new zk::MaskedLineEdit(&seite);
    box->setObjectName(QStringLiteral("Im_%1").arg(i));
    box->setProperty("Index", i);
    box->setTag(code);
    box->setModus(QStringLiteral("M"));
    box->setFillChar(u'_');
    // A bound box leaves its length to the binding, which gets the width; an unbound one is
    // limited here.
    if (!bindung.isEmpty())
        zk::FeldBinden(*box, bindung, breite);
    else
        box->setMaxLength(breite);
    // The handler keeps its own copy of `taste` and adds the box's index, so one function can
    // serve all boxes of a window. What that function captured must live as long as the box.
    box->tasteHandler = [taste, i](QKeyCombination k) { return taste(i, k); };
    return box;
}

// Creates one box per row and stores it at the row's place; Anordnen later looks it up by the
// row's `im`, so in the table `im` has to equal the place. Stops at the shorter of `zeilen` and
// `boxen`; entries past that stay untouched.
void Feldboxen(QWidget& seite, std::span<const KopfBoxen::Box> zeilen, const modZk4_01::DokumentArtInfo& art,
               const QString& satz, std::span<zk::MaskedLineEdit*> boxen, const FeldTaste& taste) {
    for (size_t i = 0; i < zeilen.size() && i < boxen.size(); ++i) {
        const KopfBoxen::Box& f = zeilen[i];
        const bool gebunden = KopfBoxen::Gebunden(f);
        int breite = 0;
        if (gebunden)
            for (const QString& name : QString::fromLatin1(f.feld).split(QLatin1Char('+'))) {
                // A box may show several fields joined by "+", and their widths add up. A name not
                // found in the field list counts 0.
                const GLTyp::FieldInfo* feld = GLTyp::FindField(art.felder, name.toStdString());
                breite += feld ? feld->width : 0;
            }
        // The smaller of the row's length and the summed width wins, so no more can be typed than
        // the fields hold. Widths 30 and 10 make 40: a row length of 50 becomes 40, one of 35
        // stays 35. A sum of 0 leaves the row's length.
        auto* box = Feldbox(seite, int(i), QString::fromLatin1(f.code),
                            gebunden ? satz + QLatin1Char('.') + QString::fromLatin1(f.feld) : QString(),
                            std::min(f.laenge, breite > 0 ? breite : f.laenge), taste);
        // A pattern in the row goes before the one that code "d" brings.
        if (*f.muster)
            box->setInputPattern(QString::fromLatin1(f.muster));
        else if (box->tag() == u"d")
            box->setInputPattern(QStringLiteral("%%.%%.%%%%"));
        boxen[i] = box;
    }
}

// Places the rows of one frame, so it is called once for each frame with the same table. The boxes
// must exist already.
void Anordnen(QGridLayout& gitter, std::span<const KopfBoxen::Box> zeilen, int rahmen,
              std::span<zk::MaskedLineEdit* const> boxen,
              const std::function<QWidget*(const QString&)>& beschriftung) {
    for (const KopfBoxen::Box& f : zeilen) {
        // A negative `im` turns into a huge number through the cast and is skipped here too.
        if (f.zelle.rahmen != rahmen || size_t(f.im) >= boxen.size()) continue;
        if (*f.text) {
            const QString text = QString::fromUtf8(f.text);
            // The caption stands in the column left of its box, so a row with a text needs a
            // column of at least 1. Without `beschriftung` it is a plain label.
            gitter.addWidget(beschriftung ? beschriftung(text) : new QLabel(text, gitter.parentWidget()),
                             f.zelle.zeile, f.zelle.spalte - 1);
        }
        gitter.addWidget(boxen[size_t(f.im)], f.zelle.zeile, f.zelle.spalte, 1, f.zelle.breite);
    }
}

// `klick` gets 0 for the first button and 1 for the second. The window must not have a layout yet,
// as this one becomes its own.
std::array<QPushButton*, 2> KnoepfeUndLayout(QWidget& fenster, QMenuBar& menu, QWidget& leiste,
                                             QWidget& reiter, const QString& ok, const QString& abbrechen,
                                             const std::function<void(int)>& klick, bool index) {
    std::array<QPushButton*, 2> cmd{new QPushButton(ok, &fenster), new QPushButton(abbrechen, &fenster)};
    for (int i = 0; i < 2; ++i) {
        cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        if (index) cmd[size_t(i)]->setProperty("Index", i);
        cmd[size_t(i)]->setAutoDefault(false);
        zk::ConnectCommand(cmd[size_t(i)], &QPushButton::clicked, &fenster, [klick, i] { klick(i); });
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(4, 0, 4, 0);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmd[0]);
    knoepfe->addWidget(cmd[1]);

    auto* haupt = new QVBoxLayout(&fenster);
    haupt->setContentsMargins(0, 0, 0, 4);
    haupt->setSpacing(2);
    haupt->setMenuBar(&menu);
    haupt->addWidget(&leiste);
    haupt->addWidget(&reiter, 1);
    haupt->addLayout(knoepfe);
    return cmd;
}

// In the main window's area the frame is closed, not the window in it: the frame asks its window
// to close and stays if that refuses. Closing only the window would leave an empty frame.
void Schliessen(QWidget& fenster) {
    if (QMdiSubWindow* rahmen = zk::KindFensterRahmen(fenster))
        rahmen->close();
    else
        fenster.close();
}

// `zurueck` may be null; then no window is shown again.
void Abgemeldet(QWidget* zurueck) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
    zk::MainWindowService::current().QMggfHer();
    if (zurueck) zurueck->show();
}

void RahmenNachziehen(QWidget& fenster) {
    // Put off until the event loop runs again, so that the close now being handled ends first. The
    // frame is the timer's context: if it is gone by then, nothing is called. A window without a
    // frame needs nothing.
    if (QMdiSubWindow* rahmen = zk::KindFensterRahmen(fenster))
        QTimer::singleShot(0, rahmen, [rahmen] { rahmen->close(); });
}

void KundenuebersichtBeachten(zk::grid::ToolbarUI& leiste) {
    if (!BIBModul01::IsFormLoaded(QStringLiteral("Zk4CRMFrm"))) return;
    // By the numbering in ToolbarAufbauen these are ID_ADR and the separator behind it; hiding
    // only the button would leave two separators side by side.
    for (int i : {6, 7})
        if (auto* item = leiste.item(i)) leiste.setVisible(*item, 0);
}

// Called with the controls in their wanted order; each is linked behind the one before. A, B, C
// give A to B and B to C; the first call only remembers its control.
void TabFolge::operator()(QWidget* w) {
    if (vorher_) QWidget::setTabOrder(vorher_, w);
    vorher_ = w;
}

void FensterMenue(QMenu& menWin) {
    QMenu* menue = &menWin;
    // The open child windows of the main window; the chosen one comes to the front.
    QObject::connect(menue, &QMenu::aboutToShow, menue, [menue] {
        // Built anew at each opening, so windows opened, closed or renamed since then show
        // correctly. Without a main window area the menu stays empty.
        menue->clear();
        QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
        if (!flaeche) return;
        for (QMdiSubWindow* sub : flaeche->subWindowList()) {
            QAction* a = menue->addAction(sub->windowTitle());
            a->setCheckable(true);
            a->setChecked(sub == flaeche->activeSubWindow());
            // The child window is the context, so the entry does nothing once that window is gone.
            zk::ConnectCommand(a, &QAction::triggered, sub,
                               [flaeche, sub] { flaeche->setActiveSubWindow(sub); });
        }
    });
}

void DatumSuchen(zk::MaskedLineEdit& box) {
    qint32 x = zk::DialogTwips::Twips(box.width());
    qint32 y = 0;
    const QString datum = Call02Bas::DatumSuchen(box.boxText(), &box, 2, x, y);
    // An empty answer leaves the box as it was; the focus goes back to the box either way.
    if (!datum.isEmpty()) box.setBoxText(datum);
    BIBModul01::SetFocusSafe(&box);
}

void TextbausteinEinfuegen(zk::richtext::RichTextControl& t, const QString& filter) {
    if (t.isReadOnly()) return;
    qint16 ok = 0;
    qint32 satzNr = 0;
    Call02Bas::TextbausteinSuchen(QString(), filter, ok, satzNr, 0);
    // Only a record number above 1 counts as a choice, and a text that cannot be read inserts
    // nothing. The focus returns to the text in each of these cases.
    if (ok && satzNr > 1) {
        if (std::optional<QString> text = Tq4RTFTextLogik::TextbausteinText(satzNr))
            BIBModul01::Set_RTFTextToControl(t, *text, true);
    }
    BIBModul01::SetFocusSafe(&t);
}

// True says that the check was run, not that it changed anything; a read-only text is refused.
bool Rechtschreibung(zk::richtext::RichTextControl& t) {
    if (t.isReadOnly()) return false;
    zk::richtext::RechtschreibungPruefen(t, *t.document());
    return true;
}

void LaenderWaehlen(ADRV3Cls& adressen, zk::MaskedLineEdit& box, QLabel& name) {
    const QList<zk::adr::LandZeile> tabelle = adressen.GetLänderCodeTabelle(1);
    const QList<zk::adr::LandZeile> liste = KopfEingaben::LaenderListe(tabelle);
    if (liste.isEmpty()) return;  // no choice: the focus stays where it is
    zk::grid::WerteFeld werte;
    for (qsizetype i = 1; i < liste.size(); ++i)
        werte.zeilen.push_back({liste.at(i).code, liste.at(i).name, liste.at(i).id3});
    qint32 nr = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, QStringLiteral("Ländercode suchen"), werte, nr, ok);
    // The number chosen is looked up in `tabelle`, though the rows shown were filled from `liste`:
    // both have to hold the same country at the same place. 0 or a number past the end changes
    // neither box nor name.
    if (ok != 0 && nr >= 1 && nr < tabelle.size()) {
        box.setBoxText(zk::QPRTrim(tabelle.at(nr).code));
        name.setText(zk::QPRTrim(tabelle.at(nr).name));
    }
    BIBModul01::SetFocusSafe(&box);
}

// Leaves out the keypad flag, among others, so that Insert on the number pad compares equal to a
// key without a modifier.
Qt::KeyboardModifiers Umschaltung(const QKeyEvent& k) {
    return k.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// `r` is the first free row: with 4 the check boxes take rows 4 and 5, and row 6 takes the spare
// height, which keeps everything above it together.
void ZuschlaegeAbschliessen(QGridLayout& c, int r, zk::MaskedLineEdit& lohn, zk::MaskedLineEdit& sonstiges,
                            QCheckBox& a, QCheckBox& b) {
    lohn.setProzent(true);
    sonstiges.setProzent(true);
    c.addWidget(&a, r++, 0, 1, 2);
    c.addWidget(&b, r++, 0, 1, 2);
    c.setColumnStretch(1, 1);
    c.setRowStretch(r, 1);
}

// `oben` spans both columns; the two lower boxes share the width in the ratio of the two shares
// and take the spare height.
void RahmenAnordnen(QWidget& seite, QGroupBox& oben, QGroupBox& links, QGroupBox& rechts, int linksAnteil,
                    int rechtsAnteil) {
    auto* g = new QGridLayout(&seite);
    g->addWidget(&oben, 0, 0, 1, 2);
    g->addWidget(&links, 1, 0);
    g->addWidget(&rechts, 1, 1);
    g->setColumnStretch(0, linksAnteil);
    g->setColumnStretch(1, rechtsAnteil);
    g->setRowStretch(1, 1);
}

// Sends a Tab in place of Enter, so the focus moves on as if Tab had been pressed. The number
// pad's Enter has a key code of its own and is not taken; modifiers are not looked at. The unused
// index lets it serve as a box's key handler.
bool EnterWeiter(int, QKeyCombination taste) {
    if (taste.key() != Qt::Key_Return) return false;
    zk::TasteSenden(QKeyCombination(Qt::Key_Tab));
    return true;
}

// True keeps the key from the control; false lets the control act on it, possibly after its
// selection was adjusted here.
bool TextTaste(zk::richtext::RichTextControl& t, QKeyEvent& taste) {
    const Qt::KeyboardModifiers mod = Umschaltung(taste);
    switch (taste.key()) {
        case Qt::Key_Insert:
            if (mod == Qt::NoModifier) {
                t.setOverwriteMode(!t.overwriteMode());
                return true;
            }
            // Shift+Insert pastes, so it falls through to the clipboard test of Ctrl+V; Insert
            // with another modifier is left to the control.
            if (mod != Qt::ShiftModifier) return false;
            [[fallthrough]];
        case Qt::Key_V: {
            if (taste.key() == Qt::Key_V && mod != Qt::ControlModifier) return false;
            const QMimeData* daten = QApplication::clipboard()->mimeData();
            // Nothing that is no plain text is pasted, without a word.
            return !daten || !daten->hasText();
        }
        case Qt::Key_Delete: {
            if (t.isReadOnly()) return false;
            // EntfTaste decides from the text and selection: swallow the key, widen or narrow the
            // selection, or, with a negative length, leave it alone.
            const KopfEingaben::Entfernen e = KopfEingaben::EntfTaste(t.text(), t.selStart(), t.selLength());
            if (e.abbrechen) return true;
            if (e.selLength >= 0) {
                const int start = t.selStart();
                t.setSelStart(start);
                t.setSelLength(e.selLength);
            }
            // Not taken on purpose: the control's own Delete now removes the selection as set
            // above.
            return false;
        }
        default: return false;
    }
}

// Only Ctrl+Y exactly runs `leeren`, whose answer is passed on; with Shift added it is an ordinary
// key, and Enter still moves on.
bool LeerenOderWeiter(QKeyCombination taste, const std::function<bool()>& leeren) {
    if (taste != QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) return EnterWeiter(0, taste);
    return leeren();
}

void KindFensterZeigen(QWidget& fenster) {
    if (QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche()) {
        QMdiSubWindow* rahmen =
            zk::KindFensterEinfuegen(*flaeche, fenster,
                                     Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        // Closing destroys the frame and with it the window inside, so pointers to the window must
        // not outlive the close. The branch without a main window area sets no such attribute.
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        rahmen->show();
        flaeche->setActiveSubWindow(rahmen);
    } else {
        fenster.show();
        fenster.activateWindow();
    }
}

}  // namespace KopfFensterTeile
