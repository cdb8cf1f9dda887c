#include "positions/ui/Zk4AnReErfFrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/CurrentProject.h"
#include "base/core/InputSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "grid/core/AllGemCls.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/PositionenSuchen.h"
#include "positions/core/PositionenZwischenablage.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "positions/ui/Zk4AnReErfSuchFenster.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

Zk4AnReErfFrm::Zk4AnReErfFrm(QWidget* parent)
    // The grid routines keep undo entries by the window's name.
    : ZeilenEditorRahmen(QStringLiteral("Zk4AnReErfFrm"), QStringLiteral("bearbeiten"),
                         PositionenSpalten::EingabeTabelle(), parent) {
    // The header panel: the number and title with their captions, the customer and the date.
    const char* entwurf[8] = {"Nummer", "Titel", "Kunde", "Datum", "", "", "", ""};
    for (int i = 0; i < 8; ++i) {
        Lk[i] = new QLabel(QString::fromUtf8(entwurf[i]), SSPan[0]);
        Lk[i]->setObjectName(QStringLiteral("Lk%1").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        kopf_->addWidget(Lk[i], i, 0);
        kopf_->addWidget(Lk[i + 4], i, 1);
        kopf_->addWidget(Lk[i + 2], i, 2);
        kopf_->addWidget(Lk[i + 6], i, 3);
    }
    kopf_->setColumnStretch(1, 3);
    kopf_->setColumnStretch(3, 1);

    logik_ = std::make_unique<Zk4AnReErfLogik>(model_, edit_->editor());
    befehle_ = std::make_unique<zk::positions::PositionenBefehle>(model_, edit_->editor(),
                                                                  logik_->zellEingabe(), logik_->summen());
    suchen_ = std::make_unique<zk::positions::PositionenSuchen>(model_, edit_->editor(), *logik_,
                                                                Zk4AnReErfSuchFenster::Dialoge(this));
    MenuesAufbauen();
    // A width the user gives a column at its header is the width wanted from then on.
    connect(&model_, &zk::grid::GridModel::colWidthChanged, this, [this](int c, double breite) {
        if (!einpassen_ && c >= 1 && c <= PositionenSpalten::Betrag) gewuenscht_[size_t(c)] = breite;
    });
    connect(edit_, &zk::grid::GridEditController::zelleBetreten, this, [this](int, int) {
        if (logik_->zellEingabe().klammerOffen()) logik_->zellEingabe().klammerSchliessen();
        SummeZeigen();
        FreigabeSetzen();
        MarkenZeigen();
    });
    zk::grid::GridCellEditor& box = edit_->editor();
    edit_->eigeneTasten([this](QKeyCombination taste) { return TasteUnten(taste); });
    connect(&box, &zk::MaskedLineEdit::changedFlag, this, [this](bool an) {
        if (an) logik_->zellEingabe().setEingabeGeaendert(true);
    });
    connect(&box, &QLineEdit::textChanged, this, [this] {
        if (!logik_->zellEingabe().eingabeGeaendert()) return;
        logik_->zellEingabe().commit();
        SummeZeigen();
    });
    box.installEventFilter(this);
    SS->installEventFilter(this);              // the grid's keys while rows are marked
    SS->viewport()->installEventFilter(this);  // its width: the checked columns fit

    menPOP = new QMenu(this);
    menPOP->setObjectName(QStringLiteral("menPOP"));
    const char* popup[11] = {"Artikel nach &Nummern suchen",
                             "Artikel nach &Text suchen",
                             "Textbaustein &suchen",
                             "-",
                             "&Gruppenüberschrift",
                             "&Textbaustein",
                             "&Zusatzartikel",
                             "Seiten&umbruch",
                             "-",
                             "Z&wischensumme",
                             "G&esamtsumme"};
    const char* typen[11] = {"", "", "", "", "*", "T", "Z", "U", "", "SZ", "SG"};
    for (int i = 0; i < 11; ++i) {
        const QString text = QString::fromUtf8(popup[i]);
        menPupUp[i] = text == u"-" ? menPOP->addSeparator() : menPOP->addAction(text);
        menPupUp[i]->setObjectName(QStringLiteral("menPupUp%1").arg(i));
        const QString typ = QString::fromLatin1(typen[i]);
        if (!typ.isEmpty())
            zk::ConnectCommand(menPupUp[i], &QAction::triggered, this, [this, typ] { TypWaehlen(typ); });
    }
    // The searches are offered once the popup is prepared for a cell that has them.
    for (int i = 0; i <= 2; ++i) {
        zk::ConnectCommand(menPupUp[i], &QAction::triggered, this, [this, i] { PopupSuchen(i); });
        menPupUp[i]->setEnabled(false);
    }

    // The bottom panel: the price list on the left, the caption of the total and the total on the right.
    QHBoxLayout* fuss = FussAnlegen();
    Lf[0] = new QLabel(QStringLiteral("Gesamtsumme:"), SSPan[1]);
    Lf[0]->setObjectName(QStringLiteral("Lf0"));
    Lf[1] = new QLabel(SSPan[1]);
    Lf[1]->setObjectName(QStringLiteral("Lf1"));
    Lf[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lf[1]->setMinimumWidth(zk::DialogTwips::Zoomed(1800));
    fuss->addWidget(Lf[0]);
    fuss->addWidget(Lf[1]);
    Anordnen();
}

void Zk4AnReErfFrm::ZelleVerlassen() {
    // The take-over bracket opens before the edit controller leaves the cell and closes when it has
    // entered the new one.
    if (!logik_ || zk::inputSettings().gSSBusy == -1 || !edit_->editor().isVisible()) return;
    if (!logik_->zellEingabe().klammerOffen()) logik_->zellEingabe().klammerOeffnen();
}

Zk4AnReErfFrm::~Zk4AnReErfFrm() {
    if (zk::grid::gAllGem() == undo_) zk::grid::gAllGem().reset();
}

bool Zk4AnReErfFrm::Form_Load() {
    undo_ = std::make_shared<AllGemCls>();
    zk::grid::gAllGem() = undo_;
    SymbolleisteAufbauen();
    // Redo follows the undo record.
    connect(undo_.get(), &AllGemCls::ssReDo, this, [this](bool an) {
        if (auto* redo = ToBa1->itemByKey(QStringLiteral("ID_REDO"))) ToBa1->setEnabled(*redo, an);
    });
    setProperty("Tag", QString::number(pAktion));  // each kind keeps a layout of its own
    zk::MainWindowService::current().QMggfWeg();
    logik_->pAktion = pAktion;
    logik_->pCurrSaNr = pCurrSaNr;
    logik_->pNummer = pNummer;
    logik_->internVerwaltung = ADRV3ClsIntern::IntLizVWLesen();
    if (!logik_->oeffnen([this] { BIBModul01::L_FormLayoutLaden(*this); })) return NichtGeladen();
    gewuenscht_ = PositionenSpalten::SpaltenBreiten(model_);
    // A window not shown yet is fitted when it takes its size.
    if (SS->isVisible()) SpaltenEinpassen();
    pCurrSaNr = logik_->pCurrSaNr;
    ablage_ = std::make_unique<zk::positions::PositionenZwischenablage>(
        model_, edit_->editor(), *logik_, zk::currentProject().gProjekt + QStringLiteral(".Z5F"));
    ZeilenHoeheSetzen();
    edit_->setTabelle(logik_->eingabeTabelle());
    KopfZeigen();
    SummeZeigen();
    MenuesNachArt();
    NurLesenZeigen();
    if (!logik_->nurLesen()) edit_->zeigen();
    FreigabeSetzen();
    MarkenZeigen();
    return true;
}

void Zk4AnReErfFrm::KopfZeigen() {
    setWindowTitle(logik_->fensterTitel());
    for (int i : {0, 1, 2, 4, 5, 6, 7}) Lk[i]->setText(logik_->kopfLabel(i));
    Lf[0]->setText(zk::currentProject().gProjWaehrung + QStringLiteral(" Gesamtsumme:"));
    PreislisteZeigen();
    menBearbeiten[17]->setEnabled(true);
}

void Zk4AnReErfFrm::NurLesenZeigen() {
    const bool nurLesen = logik_->nurLesen();
    edit_->editor().setLocked(nurLesen);
    menBearbeitenMenue->setEnabled(!nurLesen);
    menSuchenMenue->setEnabled(!nurLesen);
    menWin->setEnabled(!nurLesen);
    ToBa1->QWidget::setEnabled(!nurLesen);
    if (nurLesen) edit_->editor().setVisible(false);
}

void Zk4AnReErfFrm::ZwischendurchSpeichern() {
    if (logik_->nurLesen()) return;
    edit_->gehe(-1, -1);
    // A failed save has been told by the storage layer or a message; a
    // good one says so in the status bar, as the window stays open.
    if (logik_->speichern(Zk4AnReErfLogik::Anlass::Zwischendurch) == Zk4AnReErfLogik::Gespeichert::Ja)
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::Comment, 0, 0, zk::Txt(28205));
    pCurrSaNr = logik_->pCurrSaNr;
    edit_->zeigen();
}

void Zk4AnReErfFrm::SummeZeigen() { Lf[1]->setText(logik_->summen().summenText()); }

int Zk4AnReErfFrm::SichtbareZeilen() const {
    const int hoehe = std::max(1, SS->rowHeight(0));
    return std::max(1, SS->viewport()->height() / hoehe);
}

bool Zk4AnReErfFrm::TasteUnten(QKeyCombination taste) {
    namespace P = zk::positions;
    P::PositionenEingabe& eingabe = logik_->zellEingabe();
    eingabe.setSichtbareZeilen(SichtbareZeilen());
    const P::TastenBefehl b =
        eingabe.taste(taste, edit_->editor().locked(), [this](P::TastenBefehl x) { Befehl(x); });
    if (b == P::TastenBefehl::Keiner) return false;
    SummeZeigen();
    return true;
}

void Zk4AnReErfFrm::Befehl(zk::positions::TastenBefehl befehl) {
    using zk::positions::TastenBefehl;
    namespace Z = ZeilenEditorBefehle;
    switch (befehl) {
        case TastenBefehl::Schliessen: BIBModul01::EscEntladen(*this); break;
        case TastenBefehl::Hilfe: (void)befehle().ausfuehren(Z::kHilfe); break;
        case TastenBefehl::Popup:
            if (model_.col() == PositionenSpalten::ArtNr) {
                const QWidget& box = edit_->editor();
                PopupZeigen(box.mapToGlobal(QPoint(0, box.height())));
            }
            break;
        // Alt+Insert as its item: while the item is enabled.
        case TastenBefehl::ZeileEinfuegen:
            if (befehle().frei(Z::kZeileEinfuegen)) (void)befehle().ausfuehren(Z::kZeileEinfuegen);
            break;
        // Alt+Delete, F7 and F2 whatever their items' states (the commands check the lock themselves).
        case TastenBefehl::ZeileLoeschen: (void)befehle().ausfuehren(Z::kZeileLoeschen); break;
        case TastenBefehl::BlockEinfuegen: (void)befehle().ausfuehren(Z::kBlockEinfuegen); break;
        case TastenBefehl::TextSuche: (void)befehle().ausfuehren(Z::kTextbausteinSuchen); break;
        case TastenBefehl::Markieren: ZeilenModus(); break;
        case TastenBefehl::Leerlauf: LeerstelleSuchen(); break;
        default: break;
    }
}

bool Zk4AnReErfFrm::PopupZeigen(const QPoint& wo) {
    const int col = model_.col();
    const std::optional<zk::positions::PopupPunkte> punkte =
        zk::positions::PopupSichtbar(col, model_.text(PositionenSpalten::Typ, model_.row()));
    if (!punkte || logik_->nurLesen()) return false;
    for (int i = 0; i < 11; ++i) menPupUp[i]->setVisible((*punkte)[size_t(i)]);
    for (int i = 0; i <= 2; ++i) menPupUp[i]->setEnabled((*punkte)[size_t(i)]);
    menPOP->popup(wo);
    return true;
}

void Zk4AnReErfFrm::TypWaehlen(const QString& typ) {
    if (logik_->nurLesen() || !edit_->editor().isVisible()) return;
    // The type belongs to column 1 of the active row.
    if (model_.col() != PositionenSpalten::Typ)
        logik_->zellEingabe().gehe(PositionenSpalten::Typ, model_.row());
    if (model_.col() != PositionenSpalten::Typ) return;
    logik_->zellEingabe().setEingabeGeaendert(true);
    edit_->editor().setText(typ);
    logik_->zellEingabe().commit();
    SummeZeigen();
}

// Narrower than the columns up to the amount: those are narrowed (the
// description first), so that price, discount and amount show without
// scrolling sideways. Fitted from the widths wanted (loaded, or set by the
// user at a column's header), so a passing size narrows nothing for good.
void Zk4AnReErfFrm::SpaltenEinpassen() {
    const int pixel = SS->viewport()->width();
    if (pixel <= 0 || !Geladen()) return;
    const PositionenSpalten::Breiten b =
        PositionenSpalten::Einpassen(gewuenscht_, zk::grid::GridWidget::charUnits(pixel));
    einpassen_ = true;
    for (int c = 1; c <= PositionenSpalten::Betrag; ++c)
        if (!model_.colHidden(c) && model_.colWidth(c) != b[size_t(c)]) model_.setColWidth(c, b[size_t(c)]);
    einpassen_ = false;
}

bool Zk4AnReErfFrm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SS->viewport() && e->type() == QEvent::Resize) {
        SpaltenEinpassen();
        return QWidget::eventFilter(watched, e);
    }
    // The grid's keys while rows are marked run the rows of the command table that name them.
    if (watched == SS && e->type() == QEvent::KeyPress && ablage_ && ablage_->imZeilenModus()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        return befehle().taste(k->keyCombination()) != zk::BefehlsTabelle::Ergebnis::Frei ||
               QWidget::eventFilter(watched, e);
    }
    if (watched != &edit_->editor()) return QWidget::eventFilter(watched, e);
    zk::grid::GridCellEditor& box = edit_->editor();
    if (e->type() == QEvent::KeyPress) {
        // Ctrl+Z puts the text of the box's last placement back, and the commit takes it.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Z && k->modifiers() == Qt::ControlModifier && !box.locked()) {
            static_cast<QObject&>(box).event(e);
            static_cast<void>(logik_->zellEingabe().ausfuehren(zk::positions::TastenBefehl::Zurueck, false));
            SummeZeigen();
            return true;
        }
    } else if (e->type() == QEvent::ContextMenu) {
        const auto* m = static_cast<QContextMenuEvent*>(e);
        const int col = model_.col();
        if (col == PositionenSpalten::Typ || col == PositionenSpalten::ArtNr) {
            PopupZeigen(m->globalPos());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool Zk4AnReErfFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && logik_ && logik_->geladen() && !geschlossen_ &&
        !logik_->nurLesen() && !(ablage_ && ablage_->imZeilenModus())) {
        // A box that is shown keeps what is typed in it; one that scrolling hid comes back.
        zk::grid::GridCellEditor& box = edit_->editor();
        if (!box.isVisible()) edit_->zeigen();
        box.setFocus();
        FreigabeSetzen();
        MarkenZeigen();
    }
    return QWidget::event(e);
}

void Zk4AnReErfFrm::closeEvent(QCloseEvent* e) {
    if (!geschlossen_) {
        geschlossen_ = true;
        if (!logik_->nurLesen() && edit_->editor().isVisible()) edit_->gehe(-1, -1);
        // Closing cannot be cancelled: a failed save has been reported by the storage layer or a message.
        (void)logik_->schliessen();
        pCurrSaNr = logik_->pCurrSaNr;
        SchliessenBeginnen(std::move(eAdrBearbeitenFrm));
        if (zk::grid::gAllGem() == undo_) zk::grid::gAllGem().reset();
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
        SchliessenBeenden();
    }
    QWidget::closeEvent(e);
}
