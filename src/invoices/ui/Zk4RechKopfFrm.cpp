// The invoice header window: its controls, their layout and the menu.
// Loading, the tabs and saving are in Zk4RechKopfFrmAblauf.cpp, the
// commands and keys in Zk4RechKopfFrmBefehle.cpp.
#include "invoices/ui/Zk4RechKopfFrm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfRegeln.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4RechKopfFrmDetail {

using L = RechnungsKopfLogik;

// Indexed like Seite: entry 0 is the header page, entry k + 1 the page of text k. Text 2,
// "Vertragsgrundlagen", is thus entry 3 and Qt tab index 3, while aktuellerTab() counts from 1 and
// returns 4. A further text needs its title at the matching place here. The titles hold umlauts,
// so they are read with fromUtf8.
const char* const kTabTitel[Zk4RechKopfFrm::kTexte + 1] = {"&1 - Kopfdaten", "Für", "Leistungszeitraum",
                                                           "Vertragsgrundlagen", "Rech.-Unterlagen"};

// Makes a sunken label for a value the user sees but cannot type into. The width is a minimum in
// twips, zoomed like the other sizes of the window, so longer text can still widen the label. The
// name goes through fromLatin1 and has to stay plain ASCII.
QLabel* Wert(QWidget* parent, const char* name, int breiteTwips) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(zk::DialogTwips::Zoomed(breiteTwips));
    return l;
}

// Captions such as "Straße" and "Währung" need fromUtf8; the parent owns the label.
QLabel* Text(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

}  // namespace Zk4RechKopfFrmDetail

// Builds the window without reading a record: Form_Load() opens the files and Form_Activate()
// reads and locks the header. The order of the steps matters. The logic must exist before gang_ is
// given a reference to it, texte_ must be set up before aufbauen() registers the text controls
// with it, and the sizes come last because they need both the finished controls and the adapted
// font.
Zk4RechKopfFrm::Zk4RechKopfFrm(QWidget* parent) : KopfFensterRahmen(parent) {
    setObjectName(QStringLiteral("Zk4RechKopfFrm"));
    setWindowTitle(QStringLiteral("Rechnungskopfdaten"));
    logik_ = std::make_unique<RechnungsKopfLogik>();
    // The parts: the lock-and-save course of the logic (its save writes the
    // texts; the activation after the position editor reads anew), the
    // boxes, the texts on tabs 2 .. 5 (the toolbar checks the one shown; they
    // take the shared text keys and Ctrl+R).
    gang_.anlegen(*logik_, RechnungsKopfLogik::ImKdNr, {modZk4_01::DokumentArt::Rechnung, true, false, true});
    texte_.anlegen({KopfTexte::Pruefung::Reiter, 0, true});
    aufbauen();
    suchenAnlegen();
    fokusAnlegen();
    // Copies the pointers, so it has to run after aufbauen() has made the two lists; before that
    // Cmb holds null pointers.
    PfeilListen_ = {Cmb.begin(), Cmb.end()};
    BIBModul01::L_FormAnpassen(*this);
    namespace D = Zk4RechKopfFrmDetail;
    using L = D::L;
    // The short boxes are as wide as what they hold, in the adapted font.
    for (const auto& [i, muster] : {std::pair{int(L::ImRPlz), "MMMM"}, std::pair{int(L::ImLPlz), "MMMM"},
                                    std::pair{int(L::ImRLndCode), "MMM"},
                                    std::pair{int(L::ImLLndCode), "MMM"}, std::pair{int(L::ImFWaeh), "MMMM"}})
        KopfFensterTeile::SoBreitWie(*Im[size_t(i)], muster);
    for (int i :
         {L::ImZei, L::ImOrt, L::ImDat, L::ImBauVorh, L::ImBasAnb, L::ImNrVerweis, L::ImKdNr, L::ImLKdNr})
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1100));
    Im[L::ImKdIntern]->setMinimumWidth(zk::DialogTwips::Zoomed(800));
    for (int i : {L::ImTit, L::ImKstNr, L::ImUID})
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1500));
    // The postcode is left out because it was sized above by its sample text. The first town line
    // is caught by this range too and gets 1600, which the loop over ImROrt1 and ImLOrt1 then
    // lowers to 900; that loop must stay behind these two.
    for (int i = L::ImRAdr1; i <= L::ImROrt2; ++i)
        if (i != L::ImRPlz) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1600));
    for (int i = L::ImLAdr1; i <= L::ImLOrt2; ++i)
        if (i != L::ImLPlz) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1600));
    // The town beside the postcode leaves the row no wider than a name line.
    for (int i : {L::ImROrt1, L::ImLOrt1}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(900));
    for (int i : {L::ImZuLo, L::ImZuSo, L::ImMwst, L::ImFWaehF})
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(900));
    // The surcharges on wage and other costs are percentages.
    for (int i : {L::ImZuLo, L::ImZuSo}) Im[size_t(i)]->setProzent(true);
    // The size hint depends on the entries and the font, so this works only once the lists are
    // filled and the form is adapted. As a minimum it keeps the grid from squeezing the entries.
    for (QComboBox* c : Cmb) c->setMinimumWidth(c->sizeHint().width());
    for (auto* t : Txt1) t->setMinimumSize(zk::DialogTwips::Zoomed(3000, 1500));
}

Zk4RechKopfFrm::~Zk4RechKopfFrm() = default;

// Creates menu, toolbar and pages, then joins them in one layout. The tab order and the event
// handling come at the end, when every control they refer to exists.
void Zk4RechKopfFrm::aufbauen() {
    namespace D = Zk4RechKopfFrmDetail;
    menu = menueLeisteAnlegen();
    ToBa = werkzeugLeisteAnlegen(QStringLiteral("ToBa"));
    menBearbeiten =
        menuesAnlegen(QStringLiteral("menBearbeiten"), {.erfassen = QStringLiteral("&Rechnung erfassen")});
    KopfFensterTeile::ToolbarAufbauen(*ToBa, QStringLiteral("Rechnung bearbeiten"));

    SSTab = reiterAnlegen(QStringLiteral("SSTab"));
    Seite[0] = kopfdatenSeite();
    for (int k = 0; k < kTexte; ++k) {
        // Every text is rich text with its own button bar.
        KopfFensterTeile::TextSeite s = KopfFensterTeile::TextSeiteBauen(0, nullptr);
        s.text->setObjectName(QStringLiteral("Txt1_%1").arg(k));
        // The same k is the index in Txt1, its ruler, status bar and button bar, in texte_ and in
        // werte_.Txt, so these must stay in step.
        s.text->setProperty("Index", k);
        s.lineal->setObjectName(QStringLiteral("TXRuler1_%1").arg(k));
        s.status->setObjectName(QStringLiteral("TXStatBar1_%1").arg(k));
        s.knoepfe->setObjectName(QStringLiteral("TxtBut1_%1").arg(k));
        Txt1[size_t(k)] = s.text;
        texte_.aufnehmen(k, *s.text);
        TXRuler1[size_t(k)] = s.lineal;
        TXStatBar1[size_t(k)] = s.status;
        TxtBut1[size_t(k)] = s.knoepfe;
        Seite[size_t(k + 1)] = s.seite;
        // Marks text k as changed when the user edits it. maskeZeigen() sets zeigt_ while it fills
        // the controls, so loading marks nothing. KopfSpeichern() hands the marks to the logic, so
        // a lost mark would mean an edit that the save does not know of.
        connect(s.text, &QTextEdit::textChanged, this, [this, k] {
            if (!zeigt_) texte_.markieren(k);
        });
    }
    // The pages go in by ascending index, header page first. SSTab_Click() and
    // textbausteinEinfuegen() work out the text from the tab number, so another order here would
    // enable or fill the wrong text.
    for (int t = 0; t <= kTexte; ++t) {
        Seite[size_t(t)]->setObjectName(QStringLiteral("Seite_%1").arg(t));
        SSTab->addTab(Seite[size_t(t)], QString::fromUtf8(D::kTabTitel[t]));
    }

    // The callback gets the button's index. Cmd_Click() turns it into SpeichernJN_, true for index
    // 0, and closes the window. entladen() then calls KopfSpeichern() for a loaded header in
    // either case, and the logic receives the flag.
    Cmd = KopfFensterTeile::KnoepfeUndLayout(*this, *menu, *ToBa, *SSTab, zk::Txt(820), zk::Txt(815),
                                             [this](int i) { Cmd_Click(i); });

    // After a tab change SSTab_Click() enables the frames or the one text of the new page and sets
    // the toolbar to match. Form_Load() calls it directly for the first page.
    reiterSchritte(*SSTab,
                   {.anzahl = RechnungsKopfRegeln::kTabs, .nach = [this](int tab) { SSTab_Click(tab); }});
    tabReihenfolge();
    ereignisseAbfangen();
}

// Makes the header page in two passes: first all controls as children of the page, then the frames
// that take them in. Adding a control to a frame's layout makes the frame its parent, which is why
// SSTab_Click() can switch whole groups by enabling or disabling the frames.
QWidget* Zk4RechKopfFrm::kopfdatenSeite() {
    namespace D = Zk4RechKopfFrmDetail;
    using L = D::L;
    // Has no parent yet; the tab widget takes the page over in aufbauen().
    auto* seite = new QWidget;
    // Fills Im from the field table. Everything below that reaches a box through im() or
    // Anordnen() depends on this having run.
    KopfFensterTeile::Feldboxen(*seite, RechnungsKopfFelder::kBoxen,
                                *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung),
                                QStringLiteral("RechnungKopf"), Im, KopfFensterTeile::EnterWeiter);
    felder_.anlegen(Im);  // the field table takes the boxes as they were made
    const auto im = [this](int i) { return Im[size_t(i)]; };
    // Some of these labels also carry data: maskeLesen() reads LBauVorh, LRLand, LLLand,
    // LKategorie and LKundeSeit back into werte_. Their text must therefore stay the bare value,
    // without a prefix or formatting.
    LNr = D::Wert(seite, "LNr", 1100);
    LBauVorh = D::Wert(seite, "LBauVorh", 1100);
    // The country names ask for no width of their own; the address row gives them the space left
    // beside code and button.
    LRLand = D::Wert(seite, "LRLand", 0);
    LLLand = D::Wert(seite, "LLLand", 0);
    LWaehrung = D::Wert(seite, "LWaehrung", 700);
    LKategorie = D::Wert(seite, "LKategorie", 800);
    LKundeSeit = D::Wert(seite, "LKundeSeit", 1100);
    LManStuf = D::Wert(seite, "LManStuf", 500);
    LManDat = D::Wert(seite, "LManDat", 1250);
    for (QLabel* l : {LNr, LBauVorh, LRLand, LLLand, LWaehrung, LKategorie, LKundeSeit, LManStuf, LManDat})
        l->setMinimumHeight(l->sizeHint().height() + 4);
    LL2 = new QLabel(QStringLiteral("Uid.Nr."), seite);
    LL2->setObjectName(QStringLiteral("LL2"));
    for (int i = 0; i < 2; ++i) {
        Cmb[size_t(i)] = new QComboBox(seite);
        Cmb[size_t(i)]->setObjectName(QStringLiteral("Cmb_%1").arg(i));
    }
    // The position of an entry is the stored value: maskeZeigen() selects by werte_.pa and
    // werte_.Rund, and maskeLesen() writes the current index back. Reordering entries would change
    // the meaning of saved invoices. A value outside the list selects nothing, appears as
    // placeholder text and is kept on reading.
    Cmb[0]->addItems(KopfRegeln::Preisaufteilungen());
    Cmb[1]->addItems(KopfRegeln::Rundungen());
    // The position decides the field: 0 is RabJN, 1 RabShow, 2 VersFlag and 3 ManMa in
    // maskeZeigen() and maskeLesen(). sperrenZeigen() also goes by these indexes, as 0 and 1 lock
    // with the fields while 2 and 3 have rules of their own.
    const char* chk[4] = {"Rabatt &berechnen", "Rabatt &darstellen", "Rechnung versandt",
                          "Markierung für Mahnung"};
    for (int i = 0; i < 4; ++i) {
        Chk[size_t(i)] = new QCheckBox(QString::fromUtf8(chk[i]), seite);
        Chk[size_t(i)]->setObjectName(QStringLiteral("Chk_%1").arg(i));
    }
    CSCmd[0] = KopfFensterTeile::Knopf(seite, 0, QStringLiteral("Länderkennung auswählen"));
    CSCmd[1] = KopfFensterTeile::Knopf(seite, 1, QStringLiteral("Länderkennung auswählen"));
    // The flag picks the address: false fills the country of the invoice address, true that of the
    // delivery address. landWaehlen() does nothing while the fields are locked.
    zk::ConnectCommand(CSCmd[0], &QToolButton::clicked, this, [this] { landWaehlen(false); });
    zk::ConnectCommand(CSCmd[1], &QToolButton::clicked, this, [this] { landWaehlen(true); });
    CmdZahlungen = new QPushButton(QStringLiteral("&Zahlungen"), seite);
    CmdZahlungen->setObjectName(QStringLiteral("CmdZahlungen"));
    CmdZahlungen->setAutoDefault(false);
    // The payments window changes werte_.zahlung directly. maskeLesen() does not touch that
    // member, so the change lasts until the header is saved.
    zk::ConnectCommand(CmdZahlungen, &QPushButton::clicked, this, [this] { Zahlungen_Click(); });

    // Frame "Rechnung".
    frm[0] = new QGroupBox(QStringLiteral("Rechnung"), seite);
    auto* a = new QGridLayout(frm[0]);
    // Two fields a row where they are short: columns 0-1 and 2-3.
    a->addWidget(D::Text(frm[0], "Nummer"), 0, 0);
    a->addWidget(LNr, 0, 1, 1, 1);
    // This cell is fixed here, while the boxes around it get theirs from kBoxen. Moving boxes of
    // this frame in the table means checking this place as well.
    a->addWidget(LBauVorh, 3, 2, 1, 2);
    KopfFensterTeile::Anordnen(*a, RechnungsKopfFelder::kBoxen, L::RahmenRechnung, Im);
    a->setColumnStretch(1, 1);
    a->setColumnStretch(3, 1);
    // The row after the last used one takes the spare height, so the fields stay together at the
    // top. It has to follow Anordnen(), which adds rows.
    a->setRowStretch(a->rowCount(), 1);
    int r = 0;

    // The two address frames: number, name lines, street, postcode and town, country.
    const auto adresse = [&](QGroupBox* g, int nr, int erste, int letzte, int plz, int land, QLabel* landName,
                             QToolButton* landKnopf, bool mitUid) {
        auto* b = new QGridLayout(g);
        int z = 0;
        b->addWidget(D::Text(g, "Nummer"), z, 0);
        // The stretch behind the number box keeps it short instead of letting it fill the column.
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(im(nr));
        kopf->addStretch(1);
        b->addLayout(kopf, z++, 1);
        // There is one LL2 and one ImUID, so just one of the two frames may ask for this row.
        if (mitUid) {
            b->addWidget(LL2, z, 0);
            b->addWidget(im(L::ImUID), z++, 1);
        }
        b->addWidget(D::Text(g, "Name"), z, 0);
        // Relies on the order of the box indexes: name lines from erste, the street directly
        // before the postcode, the town directly after it, further town lines up to letzte. With
        // erste 10 and plz 14, for example, 10 to 12 are names, 13 is the street, 14 the postcode
        // and 15 the town. A new index in between would shift boxes under the wrong caption.
        for (int i = erste; i < plz - 1; ++i) b->addWidget(im(i), z++, 1);
        b->addWidget(D::Text(g, "Straße"), z, 0);
        b->addWidget(im(plz - 1), z++, 1);
        b->addWidget(D::Text(g, "PLZ / Ort"), z, 0);
        auto* ort = new QHBoxLayout;
        ort->addWidget(im(plz));
        ort->addWidget(im(plz + 1), 1);
        b->addLayout(ort, z++, 1);
        for (int i = plz + 2; i <= letzte; ++i) b->addWidget(im(i), z++, 1);
        b->addWidget(D::Text(g, "Land"), z, 0);
        auto* l = new QHBoxLayout;
        l->addWidget(im(land));
        l->addWidget(landKnopf);
        l->addWidget(landName, 1);
        b->addLayout(l, z++, 1);
        b->setColumnStretch(1, 1);
        b->setRowStretch(z, 1);
    };
    frm[1] = new QGroupBox(QStringLiteral("Rechnungsadresse"), seite);
    adresse(frm[1], L::ImKdNr, L::ImRAdr1, L::ImROrt2, L::ImRPlz, L::ImRLndCode, LRLand, CSCmd[0], true);
    frm[2] = new QGroupBox(QStringLiteral("Lieferadresse"), seite);
    adresse(frm[2], L::ImLKdNr, L::ImLAdr1, L::ImLOrt2, L::ImLPlz, L::ImLLndCode, LLLand, CSCmd[1], false);

    // Frame "Zuschläge + Optionen".
    frm[3] = new QGroupBox(QStringLiteral("Zuschläge + Optionen"), seite);
    auto* c = new QGridLayout(frm[3]);
    // Two pairs a row; the lists a row each.
    KopfFensterTeile::Anordnen(*c, RechnungsKopfFelder::kBoxen, L::RahmenOptionen, Im);
    c->addWidget(D::Text(frm[3], "Währung"), 1, 2);
    c->addWidget(LWaehrung, 1, 3, 1, 1);
    // Continues below the rows already used. With a row count of 4 the lists take rows 4 and 5,
    // both discount boxes share row 6, and the stretch goes to row 7.
    r = c->rowCount();
    for (const auto& [t, liste] : {std::pair{"Preisaufteilung", Cmb[0]}, std::pair{"Rundung", Cmb[1]}}) {
        c->addWidget(D::Text(frm[3], t), r, 0);
        c->addWidget(liste, r++, 1, 1, 3);
    }
    c->addWidget(Chk[0], r, 0, 1, 2);
    c->addWidget(Chk[1], r++, 2, 1, 2);
    c->setColumnStretch(1, 1);
    c->setColumnStretch(3, 1);
    c->setRowStretch(r, 1);

    // Frame "Kundendaten": the internal cost centre typed here, the rest from the address.
    frm[4] = new QGroupBox(QStringLiteral("Kundendaten"), seite);
    auto* k = new QGridLayout(frm[4]);
    KopfFensterTeile::Anordnen(*k, RechnungsKopfFelder::kBoxen, L::RahmenKunde, Im);
    k->addWidget(D::Text(frm[4], "Kundenkategorie"), 1, 0);
    k->addWidget(LKategorie, 1, 1);
    k->addWidget(D::Text(frm[4], "Kunde seit"), 2, 0);
    k->addWidget(LKundeSeit, 2, 1);
    k->setColumnStretch(1, 1);

    // Frame "Status": the marks, the dunning state shown, the payments.
    frm[5] = new QGroupBox(QStringLiteral("Status"), seite);
    auto* s = new QGridLayout(frm[5]);
    s->addWidget(Chk[2], 0, 0, 1, 3);
    s->addWidget(Chk[3], 1, 0, 1, 3);
    s->addWidget(D::Text(frm[5], "Mahnstufe"), 2, 0);
    s->addWidget(LManStuf, 2, 1);
    s->addWidget(LManDat, 2, 2);
    // sperrenZeigen() leaves this button alone, so payments can still be opened from a locked
    // header; Zk4ZahlungenFrm is told whether the window is read-only.
    s->addWidget(CmdZahlungen, 3, 0, 1, 3);
    s->setColumnStretch(2, 1);

    // Three columns of equal stretch, two frames in each; the stretch at the end of a column keeps
    // its frames at the top.
    auto* links = new QVBoxLayout;
    links->addWidget(frm[0]);
    links->addWidget(frm[3]);
    links->addStretch(1);
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(frm[1]);
    mitte->addWidget(frm[4]);
    mitte->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(frm[2]);
    rechts->addWidget(frm[5]);
    rechts->addStretch(1);
    auto* g = new QHBoxLayout(seite);
    g->addLayout(links, 3);
    g->addLayout(mitte, 3);
    g->addLayout(rechts, 3);
    return seite;
}

// Sets the order in which Tab walks the header page, which differs from the order the controls
// were made in. The calls chain one control to the next, so their sequence is the tab order.
void Zk4RechKopfFrm::tabReihenfolge() {
    using L = RechnungsKopfLogik;
    KopfFensterTeile::TabFolge weiter;
    // The ranges run over the index constants of the logic: a box added inside one joins the order
    // by itself, one outside needs its own call.
    for (int i = L::ImTit; i <= L::ImRLndCode; ++i) weiter(Im[size_t(i)]);
    // The UID box stands near the top of its frame but is reached after the country code, once the
    // address has been typed.
    weiter(Im[L::ImUID]);
    for (int i = L::ImLKdNr; i <= L::ImFWaehF; ++i) weiter(Im[size_t(i)]);
    weiter(Cmb[0]);
    weiter(Cmb[1]);
    weiter(Chk[0]);
    weiter(Chk[1]);
    weiter(Im[L::ImKdIntern]);
    weiter(Chk[2]);
    weiter(Chk[3]);
    weiter(CmdZahlungen);
}
