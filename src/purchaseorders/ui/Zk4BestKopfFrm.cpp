// The purchase-order header window: its controls, their layout and the menu.
// Loading, the tabs, the texts and saving are in Zk4BestKopfFrmAblauf.cpp,
// the commands and keys in Zk4BestKopfFrmBefehle.cpp.
#include "purchaseorders/ui/Zk4BestKopfFrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfRegeln.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "purchaseorders/core/BestKopfFelder.h"
#include "purchaseorders/core/BestKopfRegeln.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "shell/core/DialogRoutines.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4BestKopfFrmDetail {

// Makes a caption whose object name keeps only the plain letters of its text: "PLZ / Ort" becomes
// "Lbl_PLZOrt" and "Straße" becomes "Lbl_Strae". Captions repeat between the address frames, so
// such a name is unique within a frame at best.
QLabel* Beschriftung(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Lbl_") +
                     QString(text).remove(QRegularExpression(QStringLiteral("[^A-Za-z]"))));
    return l;
}

}  // namespace Zk4BestKopfFrmDetail

// Sets up the window in a fixed order: the logic first, since the lock-and-save course takes a
// reference to it, then the controls, then what refers to them, and sizes last. Widths are set
// after the form has been adapted, because several are measured in the font in use.
Zk4BestKopfFrm::Zk4BestKopfFrm(QWidget* parent)
    : LueckenKopfRahmen(Zk4LueckenArt::Bestellung, BestKopfRegeln::kTabKopftext, LueckenGang::AlleTexte,
                        QStringLiteral("Zk4BestKopfFrm"), QStringLiteral("Bestellungskopfdaten"), parent) {
    logik_ = std::make_unique<Zk4BestKopfLogik>();
    // The parts: the lock-and-save course of the logic (the address editor at
    // the supplier; the activation after either editor reads anew), the
    // boxes, the texts (the toolbar checks the one focused last, else the
    // first; Esc on any tab but the first goes back to the header data).
    gang_.anlegen(*logik_, 5, {modZk4_01::DokumentArt::Bestellung, true, true, false});
    // ~0u << 2 clears bits 0 and 1 and sets all higher ones. With tabs counted from 1, that leaves
    // out the first tab and takes in every later one.
    texte_.anlegen({KopfTexte::Pruefung::Zuletzt, ~0u << 2});
    aufbauen();
    suchenAnlegen();
    fokusAnlegen();
    // The three lists exist only once aufbauen() has run; before that these entries would not
    // point to the lists.
    PfeilListen_ = {Cmb1[1], Cmb1[2], Cmb1[3]};
    // Has to come before the widths below: the sample texts and the size hints of the lists are
    // measured with the font the controls have at that moment.
    BIBModul01::L_FormAnpassen(*this);
    // The short boxes are as wide as what they hold, in the adapted font.
    const auto schmal = [this](int i, const char* muster) {
        KopfFensterTeile::SoBreitWie(*Im[size_t(i)], muster);
    };
    for (int i : {10, 22, 31}) schmal(i, "MMMMMMM");
    for (int i : {34, 35, 36}) schmal(i, "MMM");
    schmal(38, "MMMM");
    for (int i : {1, 2, 3, 4, 5, 16, 25, 13, 14, 15, 37})
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    for (int i : {0, 6, 7, 8, 9, 11, 12}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(2600));
    // Boxes 22 and 31 keep the short width measured above and box 25 its 1250, so the loop leaves
    // them out. Box 16 has its width already, which is why the range begins at 17.
    for (int i = 17; i <= 33; ++i)
        if (i != 22 && i != 25 && i != 31) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(2200));
    // The size hint of a list follows its entries, so they must have been added by now;
    // kopfdatenSeite() does that.
    for (int i : {1, 2, 3}) Cmb1[size_t(i)]->setMinimumWidth(Cmb1[size_t(i)]->sizeHint().width());
    for (auto* t : Txt1) t->setMinimumSize(zk::DialogTwips::Zoomed(3000, 700));
    resize(zk::DialogTwips::Zoomed(8800, 6000));
}

// The walk is left by the walk's header part (Zk4LueckenKopf).
Zk4BestKopfFrm::~Zk4BestKopfFrm() = default;

// Creates menu, toolbar, the three pages and the buttons, then connects the tab steps. The tab
// order and the event interception come last because they work on controls made earlier. It is
// meant to run once, from the constructor.
void Zk4BestKopfFrm::aufbauen() {
    menu = menueLeisteAnlegen();
    ToBa1 = werkzeugLeisteAnlegen(QStringLiteral("ToBa1"));
    // The two country commands ask landBlock() anew through their lambdas, so they follow the
    // place the user is at. A result of 0 means no address block and disables both; otherwise F2
    // searches a country for that block and Ctrl+Y clears it.
    menBearbeiten = menuesAnlegen(QStringLiteral("menBearbeiten"),
                                  {.erfassen = QStringLiteral("&Bestellung erfassen"),
                                   .nummerText = QStringLiteral("Adressen nach &Nummern suchen"),
                                   .textText = QStringLiteral("Adressen nach &Text suchen"),
                                   .vorher = {{.id = kLandWahl,
                                               .tasten = {{QKeyCombination(Qt::Key_F2)}},
                                               .frei = [this] { return landBlock() != 0; },
                                               .tun = [this] { laenderSuchen(landBlock()); }},
                                              {.id = kLandLeeren,
                                               .tasten = {{QKeyCombination(Qt::ControlModifier, Qt::Key_Y)}},
                                               .frei = [this] { return landBlock() != 0; },
                                               .tun = [this] { landLeeren(landBlock()); }}}});
    KopfFensterTeile::ToolbarAufbauen(*ToBa1, QStringLiteral("Bestellung bearbeiten"));

    TabStrip1 = reiterAnlegen(QStringLiteral("TabStrip1"));
    // This page has to be built first. It creates the input boxes and country buttons of all three
    // address blocks, and adressenSeite() only places those that belong to blocks 2 and 3.
    SSPan[0] = kopfdatenSeite();
    SSPan[1] = adressenSeite();
    SSPan[2] = textSeite();
    const char* titel[3] = {"&1 - Kopfdaten", "&2 - weitere Kopfdaten", "&3 - Kopftext"};
    for (int t = 0; t < 3; ++t) {
        SSPan[size_t(t)]->setObjectName(QStringLiteral("SSPan_%1").arg(t + 1));
        // Adding the first tab to a QTabWidget makes it the current one. The steps for leaving and
        // entering a tab are connected only after this loop, when all pages are in place.
        TabStrip1->addTab(SSPan[size_t(t)], QString::fromUtf8(titel[t]));
    }

    // The button handler gets the button's index, so Cmd_Click decides by number what to do.
    Cmd = KopfFensterTeile::KnoepfeUndLayout(
        *this, *menu, *ToBa1, *TabStrip1, zk::Txt(820), zk::Txt(815), [this](int i) { Cmd_Click(i); }, true);

    // A switch (also to the tab shown) keeps the head text of the tab left first.
    reiterSchritte(*TabStrip1, {.anzahl = 3,
                                .vor = [this](int tab) { vorTabwechsel(tab); },
                                .nach = [this](int tab) { nachTabwechsel(tab); }});
    tabReihenfolge();
    ereignisseAbfangen();
}

// Builds the first page and, beyond it, the boxes and country buttons the second page needs. Those
// start as children of this page; adding them to a layout in another frame later gives them that
// frame as parent.
QWidget* Zk4BestKopfFrm::kopfdatenSeite() {
    namespace D = Zk4BestKopfFrmDetail;
    auto* seite = new QWidget;
    // The text fields are bound to the record; a date or a number box takes what it shows.
    KopfFensterTeile::Feldboxen(*seite, BestKopfFelder::kBoxen,
                                *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Bestellung),
                                QStringLiteral("BestellungKopf"), Im, KopfFensterTeile::EnterWeiter);
    felder_.anlegen(Im);  // the field table takes the boxes as they were made
    // These labels show values the user cannot type over, and the sunken frame and a box's height
    // make them line up with the inputs. L and Im are numbered separately: L[37] shows the project
    // currency and is not the caption of Im[37].
    for (int i : {1, 32, 34, 36, 37}) {
        L[size_t(i)] = new QLabel(seite);
        L[size_t(i)]->setObjectName(QStringLiteral("L_%1").arg(i));
        L[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        L[size_t(i)]->setFrameShadow(QFrame::Sunken);
        L[size_t(i)]->setMinimumHeight(Im[0]->sizeHint().height());
    }
    L[1]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    L[37]->setMinimumWidth(zk::DialogTwips::Zoomed(700));
    for (int i : {32, 34, 36}) L[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1600));
    // The lists are counted from 1, like their object names and Index property: 1 is the price
    // split, 2 the rounding and 3 the delivery status.
    for (int i : {1, 2, 3}) {
        Cmb1[size_t(i)] = new QComboBox(seite);
        Cmb1[size_t(i)]->setObjectName(QStringLiteral("Cmb1_%1").arg(i));
        Cmb1[size_t(i)]->setProperty("Index", i);
    }
    Cmb1[1]->addItems(KopfRegeln::Preisaufteilungen());
    Cmb1[2]->addItems(KopfRegeln::Rundungen());
    Cmb1[3]->addItems(BestKopfRegeln::LieferStatus());
    Chk = new QCheckBox(QStringLiteral("Rabatte berücksichtigen"), seite);
    Chk->setObjectName(QStringLiteral("Chk"));
    Chk1 = new QCheckBox(QStringLiteral("Rabatt darstellen"), seite);
    Chk1->setObjectName(QStringLiteral("Chk1"));
    connect(Chk, &QCheckBox::toggled, this, [this](bool an) {
        // While zeigt_ is set, a change of the box comes from the program showing data. Going on
        // would clear Chk1 although the user has not touched anything.
        if (zeigt_) return;
        // Showing a discount makes sense only when discounts count. Switching Chk off therefore
        // clears Chk1 and disables it; switching it on enables Chk1 again, unless the record is
        // read-only, but does not bring back its old check mark.
        if (!an) Chk1->setChecked(false);
        Chk1->setEnabled(an && !logik_->nurLesen());
    });
    // Button 0 chooses the contact person, and buttons 1 to 3 search the country of the address
    // block with the same number. blockRahmen() relies on this when it takes CSCmd[block].
    CSCmd[0] = KopfFensterTeile::Knopf(seite, 0, QStringLiteral("Ansprechperson auswählen"));
    for (int i = 1; i <= 3; ++i)
        CSCmd[size_t(i)] = KopfFensterTeile::Knopf(seite, i, QStringLiteral("Ländercode suchen"));
    // The index is captured by value, because the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i <= 3; ++i)
        zk::ConnectCommand(CSCmd[size_t(i)], &QToolButton::clicked, this, [this, i] { CSCmd_Click(i); });

    // Frame "Bestellung".
    frm[0] = new QGroupBox(QStringLiteral("Bestellung"), seite);
    auto* a = new QGridLayout(frm[0]);
    a->addWidget(D::Beschriftung(QStringLiteral("Nummer"), frm[0]), 0, 0);
    a->addWidget(L[1], 0, 1);
    // Returns a function that makes captions as children of the given frame, so that the same
    // table-driven layout can serve both frames.
    const auto text = [](QWidget* rahmen) {
        return [rahmen](const QString& t) -> QWidget* { return D::Beschriftung(t, rahmen); };
    };
    KopfFensterTeile::Anordnen(*a, BestKopfFelder::kBoxen, BestKopfFelder::Zeilen::kRahmenBestellung, Im,
                               text(frm[0]));
    // The row count is taken after the boxes have been arranged, so the status line goes below
    // them however many rows the table gives.
    const int statusZeile = a->rowCount();
    a->addWidget(D::Beschriftung(QStringLiteral("Status"), frm[0]), statusZeile, 0);
    a->addWidget(Cmb1[3], statusZeile, 1);
    a->setColumnStretch(1, 1);
    a->setColumnStretch(3, 1);

    frm[1] = blockRahmen(1, QStringLiteral("Bestelladresse"), seite);

    // Frame "Zuschläge".
    frm[2] = new QGroupBox(QStringLiteral("Zuschläge"), seite);
    auto* c = new QGridLayout(frm[2]);
    KopfFensterTeile::Anordnen(*c, BestKopfFelder::kBoxen, BestKopfFelder::Zeilen::kRahmenZuschlaege, Im,
                               text(frm[2]));
    // Between the rates and the foreign currency: the lists and the project currency.
    int r = 3;
    // The three entries take rows 3, 4 and 5, as r goes up with each one. The box table has to
    // leave these rows free, and a further entry here would move into row 6.
    for (const auto& [t, w] : {std::pair<const char*, QWidget*>{"Preisaufteilung", Cmb1[1]},
                               {"Rundung", Cmb1[2]},
                               {"Währung", L[37]}}) {
        c->addWidget(D::Beschriftung(QString::fromUtf8(t), frm[2]), r, 0);
        c->addWidget(w, r++, 1);
    }
    // Counted anew, since the boxes arranged from the table may reach below the three lines just
    // added; the closing lines must start under both.
    r = c->rowCount();
    KopfFensterTeile::ZuschlaegeAbschliessen(*c, r, *Im[13], *Im[14], *Chk, *Chk1);
    KopfFensterTeile::RahmenAnordnen(*seite, *frm[0], *frm[1], *frm[2], 3, 2);
    return seite;
}

// Lays out one address block from its entry in the field table: 1 is the order address, 2 the
// delivery and 3 the invoice address. The boxes, the country button and the country name must
// exist already. Row numbers are counted up along the way, since the tax number line is optional.
QGroupBox* Zk4BestKopfFrm::blockRahmen(int block, const QString& titel, QWidget* seite) {
    namespace D = Zk4BestKopfFrmDetail;
    // The result is dereferenced unchecked, so block must be a number the table knows.
    const BestKopfFelder::Block& b = *BestKopfFelder::BlockVon(block);
    auto* rahmen = new QGroupBox(titel, seite);
    // Names the frame after its slot in frm: block 1 gives frm_1, block 2 frm_3 and block 3 frm_4.
    // Slot 2 is taken by the surcharges frame.
    rahmen->setObjectName(QStringLiteral("frm_%1").arg(block == 1 ? 1 : block + 1));
    auto* g = new QGridLayout(rahmen);
    const auto box = [this](int im) { return Im[size_t(im)]; };
    int r = 0;
    g->addWidget(D::Beschriftung(QStringLiteral("Nummer"), rahmen), r, 0);
    g->addWidget(box(b.nummer), r++, 1);
    // A negative index means the block has no tax number box. The line is then left out and
    // everything below moves up by one row.
    if (b.uid >= 0) {
        g->addWidget(D::Beschriftung(QStringLiteral("Uid.Nr."), rahmen), r, 0);
        g->addWidget(box(b.uid), r++, 1, 1, 2);
    }
    g->addWidget(D::Beschriftung(QStringLiteral("Name"), rahmen), r, 0);
    g->addWidget(box(b.name1), r++, 1, 1, 2);
    g->addWidget(box(b.name2), r++, 1, 1, 2);
    // Remembered for the contact list at the end, as r moves on. With a tax number line the
    // contact line is row 4, without one it is row 3.
    const int kontaktZeile = r;
    // In the order address the third name line is the contact person, so it gives up its second
    // column to the button that opens the list. The other blocks let the box span both columns.
    if (block == 1) {
        g->addWidget(box(b.name3), r, 1);
        g->addWidget(CSCmd[0], r++, 2);
    } else {
        g->addWidget(box(b.name3), r++, 1, 1, 2);
    }
    g->addWidget(D::Beschriftung(QStringLiteral("Straße"), rahmen), r, 0);
    g->addWidget(box(b.strasse), r++, 1, 1, 2);
    g->addWidget(D::Beschriftung(QStringLiteral("PLZ / Ort"), rahmen), r, 0);
    auto* ort = new QHBoxLayout;
    ort->addWidget(box(b.plz));
    ort->addWidget(box(b.ort1), 1);
    g->addLayout(ort, r++, 1, 1, 2);
    g->addWidget(box(b.ort2), r++, 1, 1, 2);
    g->addWidget(D::Beschriftung(QStringLiteral("Land"), rahmen), r, 0);
    auto* land = new QHBoxLayout;
    land->addWidget(box(b.land));
    land->addWidget(CSCmd[size_t(block)]);
    land->addWidget(landName(block), 1);
    g->addLayout(land, r++, 1, 1, 2);
    g->setColumnStretch(1, 1);
    // The empty row after the last line takes up the spare height, which keeps the address lines
    // together at the top when the frame is stretched.
    g->setRowStretch(r, 1);
    if (block == 1) {
        // The contact persons drop down under the contact line, over the lines below it.
        auswahlListeAnlegen(*rahmen, *g, kontaktZeile + 1, 1, 3, 2, *CSCmd[0], *Im[8]);
    }
    return rahmen;
}

// Puts the delivery and the invoice address side by side with equal shares of the width. It makes
// no input boxes of its own, so kopfdatenSeite() must have run before.
QWidget* Zk4BestKopfFrm::adressenSeite() {
    auto* seite = new QWidget;
    frm[3] = blockRahmen(2, QStringLiteral("Lieferadresse"), seite);
    frm[4] = blockRahmen(3, QStringLiteral("Rechnungsadresse"), seite);
    auto* g = new QHBoxLayout(seite);
    g->addWidget(frm[3], 1);
    g->addWidget(frm[4], 1);
    return seite;
}

// Builds the page with the three long texts, which share one button bar, ruler and status bar.
// Each text is entered in texte_ under its index k, and the same k is used for Txt1, the object
// names and the change marks.
QWidget* Zk4BestKopfFrm::textSeite() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    v->setContentsMargins(zk::DialogTwips::FramePx(32), 0, zk::DialogTwips::FramePx(32), 0);
    v->setSpacing(2);
    TxtBut1 = new zk::richtext::RichTextButtonBar(seite);
    TxtBut1->setObjectName(QStringLiteral("TxtBut1"));
    TXRuler1 = new zk::richtext::RichTextRuler(seite);
    TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
    TXStatBar1 = new zk::richtext::RichTextStatusBar(seite);
    TXStatBar1->setObjectName(QStringLiteral("TXStatBar1"));
    v->addWidget(TxtBut1);
    v->addWidget(TXRuler1);
    const char* titel[BestKopfRegeln::kTexte] = {"Liefertermine", "Bestellgrundlagen", "Ortsbeschreibung"};
    for (int k = 0; k < BestKopfRegeln::kTexte; ++k) {
        auto* t = new zk::richtext::RichTextControl(seite);
        t->setObjectName(QStringLiteral("Txt1_%1").arg(k));
        t->setProperty("Index", k);
        Txt1[size_t(k)] = t;
        texte_.aufnehmen(k, *t);
        auto* l = new QLabel(QString::fromLatin1(titel[k]), seite);
        l->setObjectName(QStringLiteral("LTxt_%1").arg(k));
        l->setBuddy(t);
        v->addWidget(l);
        // Equal stretch for each text; the captions and bars have none, so the texts divide the
        // remaining height evenly among themselves.
        v->addWidget(t, 1);
        connect(t, &QTextEdit::textChanged, this, [this, k] {
            // Filling a text from the record also emits textChanged. The zeigt_ test keeps such
            // filling from marking the text as changed.
            if (!zeigt_) texte_.markieren(k);
        });
    }
    v->addWidget(TXStatBar1);
    // The status bar's zoom steps change the zoom of the text it serves, within its range.
    connect(TXStatBar1, &zk::richtext::RichTextStatusBar::zoomStep, this, [this](int schritt) {
        // The shared status bar has no text of its own, so the step goes to the text that has the
        // focus. With the focus elsewhere the index is negative and the step is dropped.
        const int k = textIndex(QApplication::focusWidget());
        zk::richtext::RichTextControl* t = k >= 0 ? Txt1[size_t(k)] : nullptr;
        if (!t) return;
        t->setZoom(BIBModul01::ZoomSchrittWert(schritt, t->zoom()));
        // The status bar and the ruler are separate widgets, so both are brought up to date by
        // hand after the zoom has changed.
        TXStatBar1->refresh();
        TXRuler1->update();
    });
    return seite;
}

// Sets the order in which Tab moves through the boxes by the order of the calls. It follows the
// layout, not the box numbers, so a newly added box needs its own place here. All controls named
// must have been created before.
void Zk4BestKopfFrm::tabReihenfolge() {
    KopfFensterTeile::TabFolge weiter;
    weiter(Im[0]);
    weiter(Im[1]);
    weiter(Im[2]);
    weiter(Im[3]);
    weiter(Im[4]);
    // The status list stands below the boxes of the first frame, so it comes before the address
    // boxes although its number belongs to another array.
    weiter(Cmb1[3]);
    for (int i = 5; i <= 12; ++i) weiter(Im[size_t(i)]);
    weiter(Im[34]);
    for (int i : {13, 14, 15}) weiter(Im[size_t(i)]);
    weiter(Cmb1[1]);
    weiter(Cmb1[2]);
    weiter(Chk);
    weiter(Chk1);
    // Box 38 comes before 37 on purpose of the sequence; sorting these calls by number would
    // change the way through the page.
    weiter(Im[38]);
    weiter(Im[37]);
    // The remaining boxes run from 16 to 24 followed by 35, then from 25 to 33 followed by 36, in
    // the same pattern as 5 to 12 followed by 34 above.
    for (int i = 16; i <= 24; ++i) weiter(Im[size_t(i)]);
    weiter(Im[35]);
    for (int i = 25; i <= 33; ++i) weiter(Im[size_t(i)]);
    weiter(Im[36]);
}
