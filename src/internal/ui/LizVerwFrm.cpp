// The customer module editor's window: its controls and layout, showing
// the logic's state, opening and closing.
#include "internal/ui/LizVerwFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QVBoxLayout>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/ProgramModes.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "documents/ui/RechnungSuche.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerwSpalten.h"
#include "internal/ui/LiModFilterFrm.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/Desktop.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/Zoom.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/ScreenRoom.h"

namespace LizVerwFrmDetail {

constexpr const char* kTitel = "Lizenzinformation - Preisliste ";

QLabel* Wert(QWidget* parent, const QString& name) {
    auto* l = new zk::ElidingLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(zk::DialogTwips::Zoomed(900));
    return l;
}

}  // namespace LizVerwFrmDetail

LizVerwFrm::LizVerwFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LizVerwFrm"));
    setWindowTitle(QString::fromLatin1(LizVerwFrmDetail::kTitel));
    aufbauen();
    // The searches of other subsystems' windows.
    LizVerwDienste& d = logik_.dienste();
    d.adresseSuchen = [this](int taste, QString& match) {
        ADRSuchen3Frm dlg(this);
        dlg.pF2F3Key = taste;
        dlg.pStartMatch = match.trimmed();
        dlg.Form_Open();
        match = dlg.pAdrMatch();
        return dlg.pOk();
    };
    d.artikelSuchen = [](int tab, const QString& pl, const QString& art, bool& ok, qint32& satz) {
        modZk4_01::ArtikelSuchen(tab, pl, art, ok, satz);
    };
    d.rechnungSuchen = [](QString& nr) { modZk4_01::RechnungSuchen(nr); };
    d.datumSuchen = [this](const QString& datum) {
        qint32 x = 0, y = 0;
        return Call02Bas::DatumSuchen(datum, focusWidget(), 0, x, y);
    };
    d.auswahl = [](const QString& caption, const zk::grid::WerteFeld& werte, qint32& zeile) {
        qint32 nr = 1;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(2, caption, werte, nr, ok);
        zeile = nr;
        return ok == -1;
    };
    d.fortschritt = [this](const QString& text) {
        L1_33->setText(text);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    logik_.OnFormUnload = [this](qint32 nr) { emit OnFormUnload(nr); };
}

LizVerwFrm::~LizVerwFrm() { hauptfensterWacht(false); }

void LizVerwFrm::aufbauen() {
    namespace D = LizVerwFrmDetail;
    namespace S = LizVerwSpalten;
    auto* leiste = new QMenuBar(this);
    menuesAufbauen(*leiste);
    Tb = new zk::grid::ToolbarUI(this);
    Tb->setObjectName(QStringLiteral("Tb"));
    ToolbarAufbauen();
    zk::ConnectCommand(Tb, &zk::grid::ToolbarUI::itemClicked, this, &LizVerwFrm::Tb_Click);

    // The header: match, the two percentages, the address and the partner.
    FrmAdr = new QGroupBox(QStringLiteral("Adressdaten"), this);
    FrmAdr->setObjectName(QStringLiteral("FrmAdr"));
    auto* kopf = new QGridLayout(FrmAdr);
    const char* const kopfTitel[] = {"Match", "Wartung Software %", "Wartung Daten %"};
    const char* const kopfTags[] = {"M", "#,0.00;;\\ \\", "#,0.00;;\\ \\"};
    for (int i = 0; i < 3; ++i) {
        Im[size_t(i)] = new zk::MaskedLineEdit(FrmAdr);
        Im[size_t(i)]->setObjectName(QStringLiteral("Im_%1").arg(i));
        Im[size_t(i)]->setTag(QString::fromLatin1(kopfTags[i]));
        Im[size_t(i)]->setMaxLength(i == 0 ? 10 : 12);
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1100));
        Im[size_t(i)]->installEventFilter(this);
        Im[size_t(i)]->keyDownHandler = [this, i](qint16& key, qint16& shift) { kopfTaste(i, key, shift); };
        kopf->addWidget(new QLabel(QString::fromUtf8(kopfTitel[i]), FrmAdr), 0, 2 * i);
        kopf->addWidget(Im[size_t(i)], 0, 2 * i + 1);
    }
    for (int i = 0; i <= 6; ++i) L2[size_t(i)] = D::Wert(FrmAdr, QStringLiteral("L2_%1").arg(i));
    lblPartner = D::Wert(FrmAdr, QStringLiteral("lblPartner"));
    kopf->addWidget(new QLabel(QStringLiteral("Partner"), FrmAdr), 0, 6);
    kopf->addWidget(lblPartner, 0, 7);
    kopf->addWidget(new QLabel(QStringLiteral("Name"), FrmAdr), 1, 0);
    kopf->addWidget(L2[0], 1, 1, 1, 3);
    kopf->addWidget(L2[1], 1, 4, 1, 2);
    kopf->addWidget(new QLabel(QStringLiteral("Rechnungsadresse"), FrmAdr), 1, 6);
    kopf->addWidget(L2[2], 1, 7);
    kopf->addWidget(new QLabel(QStringLiteral("Straße"), FrmAdr), 2, 0);
    kopf->addWidget(L2[3], 2, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Ort"), FrmAdr), 2, 2);
    kopf->addWidget(L2[4], 2, 3);
    kopf->addWidget(L2[5], 2, 4, 1, 2);
    kopf->addWidget(new QLabel(QStringLiteral("Kostenstelle"), FrmAdr), 2, 6);
    kopf->addWidget(L2[6], 2, 7);
    L1_33 = new QLabel(FrmAdr);
    L1_33->setObjectName(QStringLiteral("L1_33"));
    L1_33->setMinimumWidth(zk::DialogTwips::Zoomed(2500));
    kopf->addWidget(L1_33, 3, 0, 1, 8);
    L1_33->setVisible(zk::programModes().gInternModus);
    for (int c = 1; c < 8; c += 2) kopf->setColumnStretch(c, 1);

    // The module grid.
    // The grid widens its columns with the zoom itself.
    logik_.SSAufbauen(logik_.SS, 1.0);
    SS = new zk::grid::GridWidget(this, &logik_.SS);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SS->installEventFilter(this);
    SS->viewport()->installEventFilter(this);
    connect(SS, &zk::grid::GridWidget::headerClicked, this, [this](int col) {
        logik_.KopfKlick(col);
        zeigen();
    });
    connect(SS, &zk::grid::GridWidget::leaveCell, this, [this](int, int, int col, int row) {
        if (zeigt_ || logik_.BlockEdit) return;
        logik_.ZelleBetreten(col, row);
        zeigen();
    });
    SS->setMinimumSize(zk::DialogTwips::Zoomed(5500), zk::DialogTwips::Zoomed(1500));

    // The detail fields of the active line.
    FrmEdit = new QGroupBox(QStringLiteral("Bearbeitung"), this);
    FrmEdit->setObjectName(QStringLiteral("FrmEdit"));
    auto* edit = new QGridLayout(FrmEdit);
    for (int i = 0; i < S::kDetailFelder; ++i) {
        const S::DetailFeld& f = S::feld(i);
        auto* e = new zk::MaskedLineEdit(FrmEdit);
        Im2[size_t(i)] = e;
        e->setObjectName(QStringLiteral("Im2_%1").arg(i));
        e->setTag(QString::fromLatin1(f.tag));
        if (QString::fromLatin1(f.tag) == QLatin1String("d"))
            e->setInputPattern(QStringLiteral("%%.%%.%%%%"));
        if (f.laenge > 0) e->setMaxLength(f.laenge);
        e->setMinimumWidth(zk::DialogTwips::Zoomed(i == 16 || i == 18 ? 1600 : 1100));
        e->installEventFilter(this);
        e->keyDownHandler = [this, i](qint16& key, qint16& shift) { feldTaste(i, key, shift); };
        const int zeile = i / 5, spalte = (i % 5) * 2;
        edit->addWidget(new QLabel(QString::fromUtf8(f.caption), FrmEdit), zeile, spalte);
        edit->addWidget(e, zeile, spalte + 1);
    }
    // The licence kinds in the field's tooltip.
    Im2[2]->setToolTip(
        QStringLiteral("Lizenztyp:   = normal, F = Firma, T = Terminalserver, R = Ruhend, "
                       "L = Gelöscht, D = Demo, S = Schul, G = Gratis"));
    for (int i = 7; i <= 10; ++i) L2[size_t(i)] = D::Wert(FrmEdit, QStringLiteral("L2_%1").arg(i));
    L4 = D::Wert(FrmEdit, QStringLiteral("L4_0"));
    auto* info = new QHBoxLayout;
    info->addWidget(L2[7], 2);
    info->addWidget(L2[8], 1);
    info->addWidget(new QLabel(QStringLiteral("Rech. Nr."), FrmEdit));
    info->addWidget(L4, 1);
    info->addWidget(new QLabel(QStringLiteral("Letzte Änd."), FrmEdit));
    info->addWidget(L2[9], 2);
    info->addWidget(L2[10], 1);
    edit->addLayout(info, 4, 0, 1, 10);
    for (int c = 1; c < 10; c += 2) edit->setColumnStretch(c, 1);

    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(leiste);
    haupt->addWidget(Tb);
    haupt->addWidget(FrmAdr);
    haupt->addWidget(SS, 1);
    haupt->addWidget(FrmEdit);
}

void LizVerwFrm::ToolbarAufbauen() {
    using zk::grid::ToolbarZeileVon;
    std::vector<zk::grid::ToolbarZeile> t(1);
    const auto knopf = [&](const char* key, int bild, const char* tip) {
        t.push_back(ToolbarZeileVon(int(t.size()), QString::fromLatin1(key), QString(), 100, bild,
                                    QString::fromUtf8(tip), 0));
    };
    const auto trenner = [&] {
        t.push_back(ToolbarZeileVon(int(t.size()), QString(), QString(), 103, 0, QString(), 0));
    };
    knopf("ID_F2", 3, "F2 - Suche nach Nummern");
    knopf("ID_F3", 4, "F3 - Suche nach Text");
    trenner();
    knopf("ID_First", 9, "erste Adresse");
    knopf("ID_Prev", 10, "vorherige Adresse");
    knopf("ID_Next", 11, "nächste Adresse");
    knopf("ID_Last", 12, "letzte Adresse");
    trenner();
    knopf("ID_Anm", 35, "Anmerkung zur Adresse");
    t.push_back(
        ToolbarZeileVon(int(t.size()), QStringLiteral("ID_Anm_ptr"), QString(), 108, 0, QString(), 300));
    trenner();
    knopf("ID_INS", 14, "Zeile einfügen");
    knopf("ID_DEL", 13, "Zeile löschen");
    trenner();
    knopf("ID_SAVE", 32, "Zwischendurch speichern");
    knopf("ID_UNDO", 19, "Änderungen verwerfen");
    BIBModul01::L_ToolbarAufbauen(1, *Tb, t, QString());
}

void LizVerwFrm::menuesAufbauen(QMenuBar& leiste) {
    const bool intern = zk::programModes().gInternModus;
    const auto eintrag = [&](QMenu* m, const QString& name, const QString& text, auto klick, int index,
                             bool sichtbar = true) {
        QAction* a = text.isEmpty() ? m->addSeparator() : m->addAction(text);
        a->setVisible(sichtbar);
        aktionen[name + QStringLiteral("(%1)").arg(index)] = a;
        if (!text.isEmpty())
            zk::ConnectCommand(a, &QAction::triggered, this, [this, klick, index] { (this->*klick)(index); });
        return a;
    };
    QMenu* b = leiste.addMenu(QStringLiteral("&Bearbeiten"));
    const QString mb = QStringLiteral("mnuBearbeiten");
    eintrag(b, mb, QStringLiteral("Anmerkung zur Adresse"), &LizVerwFrm::mnuBearbeiten_Click, 0)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    eintrag(b, mb, QString(), &LizVerwFrm::mnuBearbeiten_Click, 1);
    eintrag(b, mb, QStringLiteral("Zeile einfügen"), &LizVerwFrm::mnuBearbeiten_Click, 2);
    eintrag(b, mb, QStringLiteral("Zeile löschen"), &LizVerwFrm::mnuBearbeiten_Click, 3);
    eintrag(b, mb, QString(), &LizVerwFrm::mnuBearbeiten_Click, 4);
    eintrag(b, mb, QStringLiteral("Rechnung importieren"), &LizVerwFrm::mnuBearbeiten_Click, 5);
    eintrag(b, mb, QString(), &LizVerwFrm::mnuBearbeiten_Click, 6, intern);
    eintrag(b, mb, QStringLiteral("Intern: Versionseinträge ändern"), &LizVerwFrm::mnuBearbeiten_Click, 7,
            intern);
    QMenu* p = leiste.addMenu(QStringLiteral("&Drucken"));
    const QString mp = QStringLiteral("mnuPrint");
    eintrag(p, mp, QStringLiteral("Stammblatt"), &LizVerwFrm::mnuPrint_Click, 0);
    eintrag(p, mp, QStringLiteral("Wartungsrechnung"), &LizVerwFrm::mnuPrint_Click, 1);
    eintrag(p, mp, QStringLiteral("Alle Wartungsrechnungen"), &LizVerwFrm::mnuPrint_Click, 2);
    eintrag(p, mp, QStringLiteral("Modulliste"), &LizVerwFrm::mnuPrint_Click, 3);
    eintrag(p, mp, QString(), &LizVerwFrm::mnuPrint_Click, 4);
    eintrag(p, mp, QStringLiteral("Wartungsanbote"), &LizVerwFrm::mnuPrint_Click, 5);
    QMenu* d = leiste.addMenu(QStringLiteral("D&atenpflege"));
    const QString mt = QStringLiteral("mnuTests");
    eintrag(d, mt, QStringLiteral("Gleitungstabellen bearbeiten"), &LizVerwFrm::mnuTests_Click, 0);
    eintrag(d, mt, QString(), &LizVerwFrm::mnuTests_Click, 1);
    eintrag(d, mt, QStringLiteral("W Verrechnet Bis"), &LizVerwFrm::mnuTests_Click, 2);
    eintrag(d, mt, QStringLiteral("Firmenlizenz"), &LizVerwFrm::mnuTests_Click, 3);
    eintrag(d, mt, QStringLiteral("Fehlende Mengen"), &LizVerwFrm::mnuTests_Click, 4);
    eintrag(d, mt, QStringLiteral("Gleitung"), &LizVerwFrm::mnuTests_Click, 5);
    eintrag(d, mt, QString(), &LizVerwFrm::mnuTests_Click, 8, intern);
    eintrag(d, mt, QStringLiteral("Intern: Prüfe auf fehlerhafte Pointer"), &LizVerwFrm::mnuTests_Click, 9,
            intern);
    QMenu* s = leiste.addMenu(QStringLiteral("&Suchen"));
    const QString ms = QStringLiteral("menSuchen");
    eintrag(s, ms, QStringLiteral("Nummer suchen"), &LizVerwFrm::menSuchen_Click, 0);
    eintrag(s, ms, QStringLiteral("Text suchen"), &LizVerwFrm::menSuchen_Click, 1);
}

bool LizVerwFrm::Form_Open(const QString& match) {
    if (logik_.DateienOffen()) return false;
    if (!logik_.Form_Open(match)) return false;
    // Form_Load.
    zk::MainWindowService::current().QMggfWeg();
    setWindowTitle(QString::fromLatin1(LizVerwFrmDetail::kTitel));
    hauptfensterWacht(true);
    zeigen();
    FormGeladen = true;
    return true;
}

void LizVerwFrm::showEvent(QShowEvent* event) {
    if (!angepasst_) {
        angepasst_ = true;
        BIBModul01::L_FormAnpassen(*this);
        QWidget& rahmen =
            parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? *parentWidget() : *this;
        rahmen.resize(zk::DialogTwips::Zoomed(8610, 7800).boundedTo(zk::ScreenRoom()));
        BIBModul01::L_FormZentrieren(*this);
    }
    QWidget::showEvent(event);
}

void LizVerwFrm::zeigen(bool auchFokus) {
    zeigt_ = true;
    for (int i = 0; i < 3; ++i)
        if (auchFokus || !Im[size_t(i)]->hasFocus())
            Im[size_t(i)]->setText(zk::QPRTrim(logik_.Im[size_t(i)]));
    for (int i = 0; i < LizVerwSpalten::kDetailFelder; ++i) {
        zk::MaskedLineEdit* e = Im2[size_t(i)];
        if (auchFokus || !e->hasFocus()) {
            // A stored value is shown whole, also where fewer may be typed.
            const QString t = zk::QPRTrim(logik_.Im2[size_t(i)]);
            const int grenze = LizVerwSpalten::feld(i).laenge;
            if (grenze > 0) e->setMaxLength(std::max<int>(grenze, t.size()));
            e->setBoxText(t);
        }
        e->setEnabled(logik_.Im2Frei[size_t(i)]);
    }
    for (size_t i = 0; i < L2.size(); ++i) L2[i]->setText(logik_.L2[i]);
    L4->setText(logik_.L4);
    lblPartner->setText(logik_.lblPartner);
    if (auto* item = Tb->itemByKey(QStringLiteral("ID_Anm_ptr"))) {
        const auto& bilder = zk::grid::ToolbarPictureSourceSlot::get();
        Tb->setPicture(*item, logik_.anmerkung && bilder.picture ? bilder.picture(76) : QIcon());
    }
    EditModusSetzen(logik_.EditModus);
    zeigt_ = false;
}

void LizVerwFrm::einlesen() {
    for (int i = 0; i < 3; ++i) logik_.Im[size_t(i)] = Im[size_t(i)]->text();
    for (int i = 0; i < LizVerwSpalten::kDetailFelder; ++i) logik_.Im2[size_t(i)] = Im2[size_t(i)]->boxText();
}

void LizVerwFrm::EditModusSetzen(int modus) {
    logik_.EditModusSetzen(modus);
    const bool an = modus == 1;
    for (const QString& k : {QStringLiteral("mnuBearbeiten"), QStringLiteral("mnuPrint")})
        for (auto& [name, a] : aktionen)
            if (name.startsWith(k)) a->setEnabled(an);
    for (const char* key : {"ID_First", "ID_Prev", "ID_Next", "ID_Last", "ID_Anm", "ID_Anm_ptr", "ID_INS",
                            "ID_DEL", "ID_SAVE", "ID_UNDO"})
        if (auto* item = Tb->itemByKey(QString::fromLatin1(key))) Tb->setEnabled(*item, an);
    // The maintenance windows come with their own subsystem.
    for (const auto& [name, fenster] :
         {std::pair{"mnuPrint(1)", "Zk4WartungsrechnungFrm"},
          std::pair{"mnuPrint(2)", "Zk4WartungsrechnungFrm"}, std::pair{"mnuPrint(5)", "LizWartungsAnbote"}})
        aktionen[QString::fromLatin1(name)]->setEnabled(
            an && zk::DialogRegistry::current().has(QString::fromLatin1(fenster)));
}

void LizVerwFrm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!FormGeladen || isMinimized()) return;
    QWidget& rahmen = parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? *parentWidget() : *this;
    // 6000 x 9000 twips, never beyond the room the screen gives.
    const zk::Desktop& d = zk::Desktop::current();
    const QSize raum = zk::ScreenRoom();
    BIBModul01::L_FormMindestGroesse(rahmen, float(std::min(6000.0, raum.width() * d.twipsPerPixelX())),
                                     float(std::min(9000.0, raum.height() * d.twipsPerPixelY())));
}

void LizVerwFrm::hauptfensterWacht(bool an) {
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    if (an && flaeche && !hauptfenster_) {
        hauptfenster_ = flaeche->window();
        hauptfenster_->installEventFilter(this);
    } else if (!an && hauptfenster_) {
        hauptfenster_->removeEventFilter(this);
        hauptfenster_ = nullptr;
    }
}

void LizVerwFrm::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void LizVerwFrm::Form_Unload() {
    if (entladen_ || !logik_.DateienOffen()) return;
    entladen_ = true;
    einlesen();
    hauptfensterWacht(false);
    logik_.Form_Unload();
    zk::MainWindowService::current().QMggfHer();
}
