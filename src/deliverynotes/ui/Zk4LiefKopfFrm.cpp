// The delivery-note header window: its controls, their layout and the menu.
// Loading, saving, the commands and the keys are in Zk4LiefKopfFrmAblauf.cpp.
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/KopfFensterTeile.h"
#include "documents/ui/ListenFenster.h"
#include "grid/ui/ToolbarBuilder.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4LiefKopfFrmDetail {

using K = Zk4LiefKopfLogik;

bool IstWertLabel(int i) { return i == 1 || i == 16 || i == 18; }

QLabel* Beschriftung(QWidget* eltern, const QString& text, int index) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QStringLiteral("L_%1").arg(index));
    if (IstWertLabel(index)) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
    }
    return l;
}

}  // namespace Zk4LiefKopfFrmDetail

Zk4LiefKopfFrm::Zk4LiefKopfFrm(QWidget* parent) : KopfFensterMitLogik(parent) {
    setObjectName(QStringLiteral("Zk4LiefKopfFrm"));
    setWindowTitle(QStringLiteral("Lieferscheinkopfdaten"));
    aufbauen();
    suchenAnlegen();
    fokusAnlegen();
    BIBModul01::L_FormAnpassen(*this);
    // The postcodes and the country codes are as wide as what they hold, in the adapted font.
    for (const auto& [i, muster] :
         {std::pair{9, "MMMMMMM"}, std::pair{17, "MMMMMMM"}, std::pair{21, "MMM"}, std::pair{22, "MMM"}})
        KopfFensterTeile::SoBreitWie(*Im[size_t(i)], muster);
    for (int i : {0, 1, 2, 3, 20}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    for (int i : {5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 18, 19})
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(2400));
    L[1]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    for (int i : {16, 18}) L[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1500));
    resize(zk::DialogTwips::Zoomed(8700, 5800));
}

Zk4LiefKopfFrm::~Zk4LiefKopfFrm() = default;

void Zk4LiefKopfFrm::aufbauen() {
    menu = menueLeisteAnlegen();
    ToBa1 = werkzeugLeisteAnlegen(QStringLiteral("ToBa1"));
    // F2 in the invoice number and the country codes picks from their lists;
    // F2, F3 and F9 elsewhere are the items', taken also while an item is off.
    menBearbeiten =
        menuesAnlegen(QStringLiteral("menBearbeiten"), {.erfassen = QStringLiteral("&Lieferschein erfassen"),
                                                        .suchenGesperrt = zk::WennGesperrt::Schlucken,
                                                        .vorher = {{.id = kFeldWahl,
                                                                    .tasten = {{QKeyCombination(Qt::Key_F2)}},
                                                                    .frei = [this] { return feldWahlFrei(); },
                                                                    .tun = [this] { feldWahl(); }}}});
    std::vector<zk::grid::ToolbarZeile> tabelle =
        ListenFenster::SymbolTabelle({{1, "ID_F2", 3, "Adresse nach Nummer suchen"},
                                      {2, "ID_F3", 4, "Adresse nach Text suchen"},
                                      {3, "", 0, ""},
                                      {4, "ID_F9", 2, "Lieferschein bearbeiten"},
                                      {5, "", 0, ""},
                                      {6, "ID_ADR", 43, "Adressenverwaltung"},
                                      {7, "", 0, ""},
                                      {8, "ID_Help", 34, "F1 - Hilfe"}});
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());

    kopfdatenReiter(TabStrip1, SSPan1, [this] { return kopfdatenSeite(); });

    Cmd = KopfFensterTeile::KnoepfeUndLayout(*this, *menu, *ToBa1, *TabStrip1, zk::Txt(820), zk::Txt(815),
                                             [this](int i) { Cmd_Click(i); });
    tabReihenfolge();
    ereignisseAbfangen();
}

QWidget* Zk4LiefKopfFrm::kopfdatenSeite() {
    namespace D = Zk4LiefKopfFrmDetail;
    auto* seite = new QWidget;
    KopfFensterTeile::Feldboxen(*seite, LiefKopfFelder::kBoxen,
                                *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein),
                                QStringLiteral("LieferscheinKopf"), Im,
                                [this](int nr, QKeyCombination k) { return feldTaste(nr, k); });
    felder_.anlegen(Im);  // the field table takes the boxes as they were made
    // Picked, not typed: the invoice number and the country codes.
    for (int i : {D::K::ImReNr, D::K::ImELandID, D::K::ImALandID}) Im[size_t(i)]->setLocked(true);
    Im[D::K::ImReNr]->setToolTip(
        QStringLiteral("Feld löschen mit <Strg+Y> | Rechnungsnummer suchen mit <F2>"));

    L[0] = D::Beschriftung(seite, QStringLiteral("Nummer"), 0);
    L[1] = D::Beschriftung(seite, QString(), 1);
    const char* kopf[5] = {"Baustelle", "Datum", "Versandart", "Bearbeiter", "Verrechnet in Rechnung Nr."};
    for (int i = 0; i < 5; ++i) L[size_t(2 + i)] = D::Beschriftung(seite, QString::fromUtf8(kopf[i]), 2 + i);

    frm[0] = new QGroupBox(QStringLiteral("Lieferschein"), seite);
    frm[0]->setObjectName(QStringLiteral("frm_0"));
    auto* a = new QGridLayout(frm[0]);
    a->addWidget(L[0], 0, 0);
    a->addWidget(L[1], 0, 1);
    a->addWidget(L[2], 1, 0);
    a->addWidget(Im[0], 1, 1);
    a->addWidget(L[3], 2, 0);
    a->addWidget(Im[1], 2, 1);
    a->addWidget(L[4], 0, 2);
    a->addWidget(Im[2], 0, 3);
    a->addWidget(L[5], 1, 2);
    a->addWidget(Im[3], 1, 3);
    a->addWidget(L[6], 2, 2);
    a->addWidget(Im[20], 2, 3);
    a->setColumnStretch(1, 1);
    a->setColumnStretch(3, 1);

    CSCmd[0] = KopfFensterTeile::Knopf(seite, 0, QStringLiteral("Ansprechperson auswählen"));
    CSCmd[1] = KopfFensterTeile::Knopf(seite, 1, QStringLiteral("Ländercode suchen"));
    CSCmd[2] = KopfFensterTeile::Knopf(seite, 2, QStringLiteral("Ländercode suchen"));
    for (int i = 0; i < 3; ++i)
        zk::ConnectCommand(CSCmd[size_t(i)], &QToolButton::clicked, this, [this, i] { CSCmd_Click(i); });
    frm[1] = blockRahmen(QStringLiteral("Empfänger"), D::K::ImEKdNr, D::K::ImELandID, 16, 1, true);
    frm[1]->setObjectName(QStringLiteral("frm_1"));
    frm[2] = blockRahmen(QStringLiteral("Lieferant"), D::K::ImAKdNr, D::K::ImALandID, 18, 2, false);
    frm[2]->setObjectName(QStringLiteral("frm_2"));

    KopfFensterTeile::RahmenAnordnen(*seite, *frm[0], *frm[1], *frm[2], 1, 1);
    return seite;
}

QGroupBox* Zk4LiefKopfFrm::blockRahmen(const QString& titel, int basis, int land, int landName, int suche,
                                       bool kontakt) {
    namespace D = Zk4LiefKopfFrmDetail;
    auto* rahmen = new QGroupBox(titel, SSPan1 ? SSPan1 : Im[0]->parentWidget());
    // Captions: 7..11 for block E, 12..15 and 17 for block A.
    const int c = kontakt ? 7 : 12;
    const char* texte[5] = {"Nummer", "Name", "Straße", "PLZ / Ort", "Land"};
    std::array<QLabel*, 5> cap{};
    for (int i = 0; i < 5; ++i) {
        const int index = kontakt ? c + i : (i < 4 ? c + i : 17);
        cap[size_t(i)] = D::Beschriftung(rahmen, QString::fromUtf8(texte[i]), index);
        L[size_t(index)] = cap[size_t(i)];
    }
    L[size_t(landName)] = D::Beschriftung(rahmen, QString(), landName);
    auto* b = new QGridLayout(rahmen);
    b->addWidget(cap[0], 0, 0);
    b->addWidget(Im[size_t(basis)], 0, 1, 1, 2);
    b->addWidget(cap[1], 1, 0);
    b->addWidget(Im[size_t(basis + 1)], 1, 1, 1, 2);
    b->addWidget(Im[size_t(basis + 2)], 2, 1, 1, 2);
    b->addWidget(Im[size_t(basis + 3)], 3, 1);
    if (kontakt) b->addWidget(CSCmd[0], 3, 2);
    b->addWidget(cap[2], 4, 0);
    b->addWidget(Im[size_t(basis + 4)], 4, 1, 1, 2);
    b->addWidget(cap[3], 5, 0);
    auto* ort = new QHBoxLayout;
    ort->addWidget(Im[size_t(basis + 5)]);
    ort->addWidget(Im[size_t(basis + 6)], 1);
    b->addLayout(ort, 5, 1, 1, 2);
    b->addWidget(Im[size_t(basis + 7)], 6, 1, 1, 2);
    b->addWidget(cap[4], 7, 0);
    auto* landZeile = new QHBoxLayout;
    landZeile->addWidget(Im[size_t(land)]);
    landZeile->addWidget(CSCmd[size_t(suche)]);
    landZeile->addWidget(L[size_t(landName)], 1);
    b->addLayout(landZeile, 7, 1, 1, 2);
    b->setColumnStretch(1, 1);
    b->setRowStretch(8, 1);
    if (kontakt) {
        // The contact persons' list lies over the lines below the third name line.
        auswahlListeAnlegen(*rahmen, *b, 4, 1, 3, 2, *CSCmd[0], *Im[Zk4LiefKopfLogik::ImEAdr3]);
    }
    return rahmen;
}

void Zk4LiefKopfFrm::tabReihenfolge() {
    KopfFensterTeile::TabFolge weiter;
    for (int i : {0, 1, 2, 3, 20}) weiter(Im[size_t(i)]);
    for (int i = 12; i <= 19; ++i) weiter(Im[size_t(i)]);
    weiter(Im[21]);
    for (int i = 4; i <= 11; ++i) weiter(Im[size_t(i)]);
    weiter(Im[22]);
    weiter(Cmd[0]);
    weiter(Cmd[1]);
}
