// The line editor's command table, its menus built from it, its toolbar
// and pop-up menu, and the commands' handlers. The windows the commands open (searches, multi-selection, long
// text, calculation sheet, line-type list, address window, print dialog) are reached here; what they give
// back goes to the logic. Commands whose windows are not registered stay disabled.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <span>
#include <vector>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "deliverynotes/core/LiefSpalten.h"
#include "deliverynotes/core/LiefZeilenTypen.h"
#include "deliverynotes/core/Zk4LiefListeLogik.h"
#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/ui/DokumentListen.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/frmZk4PrLiMultiSel.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/dialogs/MsgBoxZeigen.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/OffeneFenster.h"

namespace Zk4LiefErfBefehleUiDetail {

namespace S = LiefSpalten;

// These names are keys looked up at run time, in the dialog registry or by IsFormLoaded, so they
// must match the registered names letter for letter.
const QString kDrucken = QStringLiteral("Zk4AnReDruckenFrm");
const QString kAdressen = QStringLiteral("ADRBearbeitenFrm");
const QString kKundenUebersicht = QStringLiteral("Zk4CRMFrm");
constexpr int kLangtextMarke = 17;
constexpr int kBerechnungMarke = 20;
// The separator has no key and is found by its position, so this number must follow when an entry
// is added to the toolbar before it.
constexpr int kAdressenTrenner = 23;  // the separator before the address button

// The result is the position of the pressed button: 0 inserts, 1 overwrites, and any other value
// counts as cancel.
Zk4LiefErfLogik::Antwort EinfuegenFragen() {
    switch (Call02Bas::MsgBoxZeigen(
        QStringLiteral("Achtung"), QStringLiteral("Wollen Sie die Zeilen aus der Zwischenablage"),
        QStringLiteral("&Einfügen"), QStringLiteral("&Überschreiben"), QStringLiteral("&Abbrechen"))) {
        case 0: return Zk4LiefErfLogik::Antwort::Einfuegen;
        case 1: return Zk4LiefErfLogik::Antwort::Ueberschreiben;
        default: return Zk4LiefErfLogik::Antwort::Abbrechen;
    }
}

}  // namespace Zk4LiefErfBefehleUiDetail

// Gives the logic its dialogs as callbacks, so that it can ask for a long text, a calculation or
// an answer without knowing a window class.
Zk4LiefErfLogik::Fenster Zk4LiefErfFrm::Fenster() {
    Zk4LiefErfLogik::Fenster f;
    f.langtext = [](QString& rtf) {
        // The dialog edits rtf in place and reports through ok; the callback turns that into true
        // for accepted. Arial steps in when the print settings name no font.
        qint16 ok = 0;
        const QString schrift = zk::printSettings().glPPLTxtFont.isEmpty() ? QStringLiteral("Arial")
                                                                           : zk::printSettings().glPPLTxtFont;
        FreieFormel::RTFTextZeigen(QStringLiteral("Langtext eingeben"), schrift, 10, 3, 4.5f, rtf, ok);
        return ok != 0;
    };
    f.berechnung = HilfsblattZeigen;
    f.frage = Zk4LiefErfBefehleUiDetail::EinfuegenFragen;
    return f;
}

// Builds the command table in two steps: the handlers shared by the line editors are filled into h
// and turned into rows, then this window's own commands are appended. MenuesAufbauen puts the
// result in place before it creates the menus.
std::vector<zk::BefehlsZeile> Zk4LiefErfFrm::BefehlsZeilen() {
    namespace Z = ZeilenEditorBefehle;
    using Zug = Zk4LiefErfLogik::Zug;
    // Each command: nothing before the note is open; after it the menus and the chain marks.
    const auto befehl = [this](std::function<void()> tun) {
        // The loaded check runs at each call, not when the table is built. The refresh follows
        // even when the handler itself did nothing, as with cut outside block marking. tun is
        // moved into the closure because it must outlive this call.
        return [this, tun = std::move(tun)] {
            if (!logik_->geladen()) return;
            tun();
            MenueStatusSetzen();
            ZusatzAnzeigeSetzen();
        };
    };
    const auto zug = [befehl, this](Zug z) {
        // The window may have been resized since the last command, so the logic gets the current
        // number of visible rows before each move.
        return befehl([this, z] {
            logik_->setSichtbareZeilen(SichtbareZeilen());
            logik_->zug(z);
        });
    };
    const auto suchen = [befehl, this](int index) { return befehl([this, index] { Suchen(index); }); };
    Z::Handler h;
    // Cut and copy are the commands of row-block marking.
    h.ausschneiden = befehl([this] {
        // Outside block marking the command does nothing. The rows are cut first and marking is
        // ended afterwards, with the same BlockModus(2) the back command uses.
        if (!logik_->imBlockModus()) return;
        logik_->blockAusschneiden();
        BlockModus(2);
    });
    h.kopieren = befehl([this] {
        if (!logik_->imBlockModus()) return;
        logik_->blockKopieren();
        BlockModus(2);
    });
    h.zurueck = befehl([this] {
        if (logik_->imBlockModus()) BlockModus(2);
    });
    h.einfuegen = zug(Zug::Einfuegen);
    h.zeileEinfuegen = befehl([this] { logik_->zeileEinfuegen(); });
    h.zeileLoeschen = befehl([this] { logik_->zeileLoeschen(); });
    h.feldDarueber = befehl([this] { logik_->feldDarueber(); });
    // 0, 1 and 2 stand for number, text and text module, in the order of the first three pop-up
    // entries.
    h.nummerSuchen = suchen(0);
    h.textSuchen = suchen(1);
    h.textbausteinSuchen = suchen(2);
    h.anfang = zug(Zug::Anfang);
    h.seiteHoch = zug(Zug::SeiteHoch);
    h.seiteRunter = zug(Zug::SeiteRunter);
    h.ende = zug(Zug::Ende);

    const QString& bearbeiten = Z::kBearbeiten;
    // The handlers of h must be set by this point, since the edit, search and movement rows are
    // made from it.
    std::vector<zk::BefehlsZeile> z = Z::BearbeitenZeilen(h);
    // Delete and Shift+Delete in the grid cut the marked rows too.
    Z::TastenDazu(z, Z::kBlockAusschneiden,
                  {Z::Taste(Qt::Key_Delete, zk::WennGesperrt::Laufen),
                   Z::Taste(Qt::SHIFT | Qt::Key_Delete, zk::WennGesperrt::Laufen)});
    // One handler serves the menu entry, the F9 key and the long-text and quantity buttons, so
    // they all behave alike.
    const auto f9 = befehl([this] { logik_->f9(); });
    Z::Anhaengen(
        z, {Z::Punkt(Z::kBerechnen, bearbeiten, "Berechnen", "Langtext/&Menge", f9, {Z::Taste(Qt::Key_F9)}),
            Z::Punkt(Z::kListenauswahl, bearbeiten, "Liste", "Listenaus&wahl",
                     befehl([this] { Listenauswahl(); })),
            Z::Punkt(Z::kZwischendurchSpeichern, bearbeiten, "Speichern", "&Zwischendurch speichern",
                     befehl([this] { ZwischendurchSpeichern(); }))});
    Z::Anhaengen(z, Z::SuchZeilen(h));
    Z::Anhaengen(z, Z::BewegungsZeilen(h));
    // Help is not wrapped in befehl, so it also works while no note is loaded.
    zk::BefehlsZeile hilfe = Z::Knopf(Z::kHilfe, "ID_Help", [this] { Hilfe(); });
    hilfe.tasten = {Z::JedeTaste(Qt::Key_F1)};  // F1 in the grid while rows are marked
    Z::Anhaengen(
        z, {Z::Knopf(Z::kLangtext, "ID_TXT", f9), Z::Knopf(Z::kMenge, "ID_MG", f9),
            Z::Knopf(Z::kDrucken, "ID_PRN", befehl([this] { Drucken(); })),
            Z::Knopf(Z::kAdressen, "ID_ADR", befehl([this] { AdressenBearbeiten(); })), std::move(hilfe)});
    return z;
}

// The command table has to be set first, because MenueAnlegen builds the menus from it. The
// actions end up in menBearbeiten and menSuchen, which MenueStatusSetzen later addresses by index.
void Zk4LiefErfFrm::MenuesAufbauen() {
    namespace Z = ZeilenEditorBefehle;
    befehle().setzen(BefehlsZeilen());
    menBearbeitenMenue = menu->addMenu(QStringLiteral("&Bearbeiten"));
    menBearbeitenMenue->setObjectName(QStringLiteral("menBearbeiten"));
    (void)MenueAnlegen(*menBearbeitenMenue, Z::kBearbeiten, menBearbeiten);
    menSuchenMenue = menu->addMenu(QStringLiteral("&Suchen"));
    menSuchenMenue->setObjectName(QStringLiteral("menSuchen"));
    (void)MenueAnlegen(*menSuchenMenue, Z::kSuchen, menSuchen);
    FensterAnlegen();
    HilfeAnlegen();

    menPOP = new QMenu(QStringLiteral("PopUpMenu"), this);
    menPOP->setObjectName(QStringLiteral("menPOP"));
    // The position of an entry is its meaning: menPupUpClick runs a search for 0 to 2 and sets a
    // type for 4 to 7, and PopupZeigen reads eight flags in the same order. A change here has to
    // be made in both places.
    const char* popup[8] = {"Artikel nach &Nummern suchen",
                            "Artikel nach &Text suchen",
                            "Textbaustein &suchen",
                            "-",
                            "&Gruppenüberschrift",
                            "&Textbaustein",
                            "&Zusatzartikel",
                            "Seiten&umbruch"};
    for (int i = 0; i < 8; ++i) {
        const QString text = QString::fromUtf8(popup[i]);
        // A separator is a QAction too, so slot 3 is filled and can be shown or hidden like the
        // other entries.
        menPupUp[i] = text == u"-" ? menPOP->addSeparator() : menPOP->addAction(text);
        menPupUp[i]->setObjectName(QStringLiteral("menPupUp%1").arg(i));
        zk::ConnectCommand(menPupUp[i], &QAction::triggered, this, [this, i] { menPupUpClick(i); });
    }
    // The searches are offered once the pop-up is prepared for a cell that has them.
    for (int i = 0; i <= 2; ++i) menPupUp[i]->setEnabled(false);
}

// Puts the common symbols first, then print, address and help. Their keys, such as "ID_PRN", are
// those BefehlsZeilen gives to the matching commands.
void Zk4LiefErfFrm::SymbolleisteAufbauen() {
    namespace D = Zk4LiefErfBefehleUiDetail;
    Symbole s;
    SymboleAnfangen(s);
    s.zeile("ID_PRN", 0, 17, QStringLiteral("Lieferschein drucken"));
    s.trenner();
    s.zeile("ID_ADR", 0, 43, QStringLiteral("Adressenverwaltung"));
    s.trenner();
    s.zeile("ID_Help", 0, 34, QStringLiteral("F1 - Hilfe"));
    // A right click on the long-text button removes the active line's long text (the chain stays).
    SymbolleisteAnlegen(s, D::kDrucken, [this] {
        // The beep confirms a removal; with no note loaded or nothing removed, the click stays
        // silent.
        if (!logik_->geladen() || !logik_->langtextEntfernen()) return;
        ZusatzAnzeigeSetzen();
        QApplication::beep();
    });
    if (auto* adr = ToBa1->itemByKey(QStringLiteral("ID_ADR"))) {
        // Opened from the customer overview, the overview keeps the address window.
        if (BIBModul01::IsFormLoaded(D::kKundenUebersicht)) {
            // The separator goes with its button, otherwise two separators would stand side by
            // side between print and help.
            ToBa1->setVisible(*adr, 0);
            if (auto* t = ToBa1->item(D::kAdressenTrenner)) ToBa1->setVisible(*t, 0);
        }
        // Without a registered address window the button is shown but disabled.
        ToBa1->setEnabled(*adr, zk::DialogRegistry::current().has(D::kAdressen));
    }
}

// Derives the state of menus and toolbar from the active cell, that is its column and the type of
// its row. It has to run again whenever either may have changed, which is why befehl calls it
// after each command.
void Zk4LiefErfFrm::MenueStatusSetzen() {
    namespace D = Zk4LiefErfBefehleUiDetail;
    namespace T = LiefZeilenTypen;
    if (!logik_->geladen()) return;
    const T::MenueStatus m = T::StatusVon(model_.col(), model_.text(LiefSpalten::Typ, model_.row()));
    // Only the entries listed in kGeschalteteEintraege are switched; the others keep their state.
    for (int i : T::kGeschalteteEintraege) menBearbeiten[i]->setEnabled(m.bearbeiten[size_t(i)]);
    // The row-block commands stay on while rows are marked.
    if (logik_->imBlockModus())
        for (int i : {0, 1}) menBearbeiten[i]->setEnabled(true);
    for (int i = 0; i < 3; ++i) menSuchen[i]->setEnabled(m.suchen[size_t(i)]);
    // An empty mask means no change, so the toolbar stays as it was.
    if (!m.symbole.isEmpty()) SymbolMaskeSetzen(m.symbole, D::kDrucken);
}

// Shows by two toolbar marks whether the active line has a long text and a calculation.
void Zk4LiefErfFrm::ZusatzAnzeigeSetzen() {
    namespace D = Zk4LiefErfBefehleUiDetail;
    if (!logik_->geladen()) return;
    MarkeSetzen(D::kLangtextMarke, logik_->hatLangtext());
    MarkeSetzen(D::kBerechnungMarke, logik_->hatBerechnung());
}

// Saves without leaving the note. The calls editorSchalten(2) and editorSchalten(1) enclose the
// save, so the second one runs whether or not it succeeded.
void Zk4LiefErfFrm::ZwischendurchSpeichern() {
    logik_->editorSchalten(2);
    // A failed save was reported by the storage layer or a message; a good one says so here.
    if (logik_->speichern() == Zk4LiefErfLogik::Gespeichert::Ja)
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::Comment, 0, 0, zk::Txt(29046));
    // The logic keeps its own record number; the window's copy is refreshed after saving so that
    // the two agree.
    pCurrSaNr = logik_->pCurrSaNr;
    logik_->editorSchalten(1);
}

// The line type overrules the chosen search. On a text line each index becomes 2, so a number
// search started there opens the text modules; on other lines index 2 does nothing. Otherwise the
// column decides: the type column offers the list of types, the article number column searches
// articles, and other columns ignore the command.
void Zk4LiefErfFrm::Suchen(int index) {
    if (!logik_->geladen()) return;
    const QString typ = model_.text(LiefSpalten::Typ, model_.row()).trimmed();
    if (typ == LiefZeilenTypen::kText) index = 2;
    if (index == 2) {
        if (typ == LiefZeilenTypen::kText) TextbausteinSuchen();
    } else if (model_.col() == LiefSpalten::Typ) {
        ZeilenTypListe();
    } else if (model_.col() == LiefSpalten::ArtNr) {
        ArtikelSuchen(index);
    }
}

void Zk4LiefErfFrm::menPupUpClick(int index) {
    // The first four are empty because those entries are the searches and the separator; entry 6,
    // for example, sets type "Z".
    const char* typen[8] = {"", "", "", "", "*", "T", "Z", "U"};
    namespace Z = ZeilenEditorBefehle;
    logik_->setGetippt(true);
    if (index <= 2) {
        // The searches go through the command table and so get its loaded check and refresh. The
        // type entries below bypass it and refresh on their own.
        const zk::BefehlsId ids[3] = {Z::kNummerSuchen, Z::kTextSuchen, Z::kTextbausteinSuchen};
        (void)befehle().ausfuehren(ids[index]);
        return;
    }
    // The type belongs to column 1 of the active row.
    if (model_.col() != LiefSpalten::Typ) {
        // The calls with -1 and 0 enclose the jump: one belongs to the cell being left, the other
        // to the cell reached.
        logik_->zelleMerken(-1);
        logik_->gehe(LiefSpalten::Typ, model_.row());
        logik_->zelleMerken(0);
    }
    // The column is read again after the jump, so a type is never written while another column is
    // active.
    if (model_.col() != LiefSpalten::Typ) return;
    logik_->typWaehlen(QString::fromLatin1(typen[index]));
    MenueStatusSetzen();
    ZusatzAnzeigeSetzen();
}

// Prepares the pop-up for the active cell and shows it at wo. False means that this cell has no
// pop-up and nothing was shown.
bool Zk4LiefErfFrm::PopupZeigen(const QPoint& wo) {
    const std::optional<std::array<bool, 8>> punkte =
        LiefZeilenTypen::PopupSichtbar(model_.col(), model_.text(LiefSpalten::Typ, model_.row()));
    if (!punkte) return false;
    for (int i = 0; i < 8; ++i) menPupUp[i]->setVisible((*punkte)[size_t(i)]);
    // Only the searches need enabling, as MenuesAufbauen left them disabled; the type entries are
    // controlled by visibility alone.
    for (int i = 0; i <= 2; ++i) menPupUp[i]->setEnabled((*punkte)[size_t(i)]);
    menPOP->popup(wo);
    return true;
}

// Lets the user pick a line type from a list. The padded texts are for display only; the type is
// taken from the table by row number.
void Zk4LiefErfFrm::ZeilenTypListe() {
    zk::grid::WerteFeld werte;
    const char* typen[4][2] = {
        {"*", "Gruppenüberschrift"}, {"T", "Textbaustein"}, {"Z", "Zusatzartikel"}, {"U", "Seitenumbruch"}};
    for (const auto& t : typen)
        werte.zeilen.push_back({QVariant(BIBModul01::PadRight(QString::fromUtf8(t[0]), 5)),
                                QVariant(BIBModul01::PadRight(QString::fromUtf8(t[1]), 40))});
    qint32 zeile = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, QStringLiteral("Zeilentype"), werte, zeile, ok);
    // Rows count from 1, so choosing row 3 gives typen[2], the type "Z". A cancel or a row outside
    // 1 to 4 changes nothing.
    if (ok == 0 || zeile < 1 || zeile > 4) return;
    logik_->typWaehlen(QString::fromUtf8(typen[zeile - 1][0]));
}

// Searches with what stands in the cell editor, even if it has not reached the row yet. An empty
// editor falls back to the last article number.
void Zk4LiefErfFrm::ArtikelSuchen(int index) {
    zk::grid::GridCellEditor& box = edit_->editor();
    QString suche = box.text();
    if (suche.trimmed().isEmpty()) suche = logik_->letzteArtikelNr();
    bool ok = false;
    qint32 satzNr = 0;
    // Index 0 becomes search mode 1 and index 1 becomes mode 2; Suchen never passes 2 to this
    // method.
    modZk4_01::ArtikelSuchen(index == 0 ? 1 : 2, zk::currentProject().gPreisliste, suche, ok, satzNr);
    if (ok) logik_->artikelGewaehlt(satzNr);
}

void Zk4LiefErfFrm::TextbausteinSuchen() {
    qint16 ok = 0;
    qint32 satzNr = 0;
    logik_->editorSchalten(2);
    Call02Bas::TextbausteinSuchen(QString(), QStringLiteral("  X    "), ok, satzNr, 0);
    logik_->editorSchalten(1);
    // A record number of 1 or less is not accepted as a text module, even when the dialog reports
    // success.
    if (ok != 0 && satzNr > 1) logik_->textbausteinGewaehlt(satzNr);
}

// Collects pairs of price-list record and quantity from the multi-selection and hands them to the
// logic in one call. Without a price list, or when the window cannot open, the user gets a message
// instead.
void Zk4LiefErfFrm::Listenauswahl() {
    logik_->editorSchalten(2);
    std::vector<std::pair<qint32, double>> gewaehlt;
    if (zk::currentProject().gPreisliste.trimmed().isEmpty()) {
        zk::MsgBox(zk::Txt(29044), zk::MsgStyle::vbInformation, zk::programIdentity().gProgName);
    } else {
        // The window ends with this block, so the choices are copied into gewaehlt, which outlives
        // it.
        frmZk4PrLiMultiSel auswahl(this);
        if (!auswahl.Form_Open())
            zk::MsgBox(zk::Txt(29045), zk::MsgStyle::vbInformation, zk::programIdentity().gProgName);
        else if (auswahl.Ok)
            for (const Zk4PrLiMultiSelLogik::Wahl& w : auswahl.Gewaehlt())
                if (w.satzNr > 0) gewaehlt.emplace_back(w.satzNr, w.menge);
    }
    // Called with an empty list too, after a message or a cancel, so the logic gets control back
    // on each path.
    logik_->listenauswahl(gewaehlt);
}

// Saves the note, then runs the print dialog on the rows marked in the list window. Opened from
// the customer overview, it borrows a hidden list for that time and closes it again; otherwise the
// user's own list and its marks are used.
void Zk4LiefErfFrm::Drucken() {
    namespace D = Zk4LiefErfBefehleUiDetail;
    // Created before anything else, so that without a registered print dialog the note is not even
    // saved.
    std::unique_ptr<QObject> druck = zk::DialogRegistry::current().create(D::kDrucken);
    if (!druck) return;
    logik_->editorSchalten(2);
    (void)logik_->speichern();
    pCurrSaNr = logik_->pCurrSaNr;
    logik_->editorSchalten(1);
    // The dialog is known here only as a QObject, so its values are passed as properties by name.
    druck->setProperty("pAktion", 4);
    // The print dialog prints the notes marked in the delivery notes' list.
    // Opened from the customer overview, no list is open: it is opened
    // hidden, and the row of this note's number (wherever the list's sort and
    // filter put it) is the only one marked.
    const bool uebersicht = BIBModul01::IsFormLoaded(D::kKundenUebersicht);
    if (uebersicht) modZk4_01::LieferscheineOeffnen();
    // A QPointer, because the dialog below runs its own event loop and the list may be destroyed
    // meanwhile; the check after it then finds null.
    QPointer<Zk4LiefListeFrm> liste = zk::OffeneFenster::current().finden<Zk4LiefListeFrm>();
    if (liste && uebersicht) {
        // Inside the MDI area the list sits in a subwindow. That frame has to be hidden, or an
        // empty one would stay visible; without a frame the list itself is hidden.
        QWidget* rahmen = qobject_cast<QMdiSubWindow*>(liste->parentWidget()) ? liste->parentWidget() : liste;
        rahmen->hide();
        Zk4LiefListeLogik::NummerAlleinMarkieren(liste->SS(), logik_->nummer());
    }
    // Opening the list may have brought it to the front, so this editor's own subwindow is shown
    // again.
    if (uebersicht)
        if (QMdiSubWindow* eigener = qobject_cast<QMdiSubWindow*>(parentWidget())) eigener->showMaximized();
    // Read after the marking above, so from the overview it holds this note alone. Without a list
    // the property is not set.
    if (liste) druck->setProperty("pDruckListe", QVariant::fromValue(modZk4_01::DruckListeVon(liste->SS())));
    // Called directly in the same thread, exec returns only when the dialog is closed, so the list
    // lasts for the whole printing.
    QMetaObject::invokeMethod(druck.get(), "exec");
    if (liste && uebersicht) {
        QWidget* rahmen =
            qobject_cast<QMdiSubWindow*>(liste->parentWidget()) ? liste->parentWidget() : liste.data();
        // Closes only the list opened for this print; one the user had open without the overview
        // is left alone.
        rahmen->close();
    }
}

// Opens the address window with a start value taken from this form.
void Zk4LiefErfFrm::AdressenBearbeiten() {
    namespace D = Zk4LiefErfBefehleUiDetail;
    // The window is created on first use and kept in adressen_; later calls reuse it with a new
    // start value. It stays null while no address window is registered, and then nothing happens.
    if (!adressen_) adressen_ = zk::DialogRegistry::current().create(D::kAdressen);
    if (!adressen_) return;
    // Has to be set before Form_Open, so that the window finds the value when it opens.
    adressen_->setProperty("StartMatch", Lk[9]->text());
    QMetaObject::invokeMethod(adressen_.get(), "Form_Open");
}
