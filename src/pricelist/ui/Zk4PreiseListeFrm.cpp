#include "pricelist/ui/Zk4PreiseListeFrm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/ResizeReportingGrid.h"
#include "grid/ui/ToolbarBuilder.h"
#include "pricelist/core/PreislisteDatei.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace Zk4PreiseListeFrmDetail {

using L = Zk4PreiseListeLogik;

zk::grid::EditColumnTable Tabelle() {
    zk::grid::EditColumnTable t;
    t.spalten.resize(L::kSpalten + 1);
    for (int c = 1; c <= L::LiPrLief; ++c) {
        const L::Eingabe e = L::SpaltenEingabe(c);
        t.spalten[static_cast<size_t>(c)] = {e.maske, e.laenge, QString()};
    }
    return t;
}

}  // namespace Zk4PreiseListeFrmDetail

Zk4PreiseListeFrm::Zk4PreiseListeFrm(QWidget* parent) : QWidget(parent) {
    namespace D = Zk4PreiseListeFrmDetail;
    setObjectName(QStringLiteral("Zk4PreiseListeFrm"));  // the grid routines keep undo entries by this name
    setWindowTitle(zk::Txt(93400));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    SymbolleisteAufbauen();

    auto* liste = new zk::grid::ResizeReportingGrid(this, &model_);
    SS = liste;
    SS->setObjectName(QStringLiteral("SS"));
    SS->setTextElideMode(Qt::ElideNone);
    liste->afterResize = [this] {
        if (!geladen_) return;
        logik_.setSeitenGroesse(std::max(2, static_cast<int>(BIBModul01::GetSSVisibleRows(model_))));
        logik_.ZeilenNachladen(0);
    };
    connect(&model_, &zk::grid::GridModel::topRowChanged, this, [this] {
        if (geladen_) logik_.ZeilenNachladen(0);
    });
    edit_ = new zk::grid::GridEditController(*SS, objectName(), D::Tabelle());
    connect(edit_, &zk::grid::GridEditController::zelleBetreten, this, [this](int col, int row) {
        logik_.ZelleBetreten(col, row);
        ZeilenTexteAnzeigen();
    });
    edit_->editor().keyDownHandler = [this](qint16& key, qint16& shift) { tasteGedrueckt(key, shift); };

    SSPan = new QWidget(this);
    SSPan->setObjectName(QStringLiteral("SSPan"));
    auto* panel = new QHBoxLayout(SSPan);
    panel->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        TqLbl[i] = new QLabel(zk::Txt(i == 0 ? 93422 : 93427), SSPan);
        TqLbl[i]->setObjectName(QStringLiteral("TqLbl%1").arg(i));
        TxtView[i] = new zk::richtext::RichTextControl(SSPan);
        TxtView[i]->setObjectName(QStringLiteral("TxtView%1").arg(i));
        TxtView[i]->setReadOnly(true);
        TxtView[i]->setMinimumHeight(zk::DialogTwips::Zoomed(1200));
        auto* spalte = new QVBoxLayout;
        spalte->addWidget(TqLbl[i]);
        spalte->addWidget(TxtView[i], 1);
        panel->addLayout(spalte, 1);
    }

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(2);
    haupt->addWidget(ToBa1);
    haupt->addWidget(SS, 3);
    haupt->addWidget(SSPan, 1);
    resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Px(6000), zk::DialogTwips::Px(5000));
}

Zk4PreiseListeFrm::~Zk4PreiseListeFrm() { logik_.schliessen(); }

void Zk4PreiseListeFrm::SymbolleisteAufbauen() {
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    int nr = 0;
    const auto zeile = [&](const char* key, int art, int bild, const QString& tip, double breite = 0) {
        zk::grid::ToolbarZeile z;
        z[1] = ++nr;
        z[2] = QString::fromLatin1(key);
        z[3] = QString();
        z[4] = art;
        z[5] = bild;
        z[6] = tip;
        z[8] = breite;
        tabelle.push_back(z);
    };
    zeile("ID_HOME", 0, 9, QStringLiteral("zum Beginn"));
    zeile("ID_PGUP", 0, 10, QStringLiteral("Eine Seite zurück"));
    zeile("ID_ZEILE", 4, 0, QString(), 1000);
    zeile("ID_PGDN", 0, 11, QStringLiteral("Eine Seite nach vor"));
    zeile("ID_END", 0, 12, QStringLiteral("zum Ende"));
    zeile("", 3, 0, QString());
    zeile("ID_Help", 0, 34, QStringLiteral("F1 - Hilfe"));
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
    connect(ToBa1, &zk::grid::ToolbarUI::itemClicked, this, &Zk4PreiseListeFrm::symbolGeklickt);
}

void Zk4PreiseListeFrm::symbolGeklickt(const QString& key) {
    qint16 shift = 4;
    qint16 taste = 0;
    if (key == u"ID_HOME")
        taste = 36;
    else if (key == u"ID_END")
        taste = 35;
    else if (key == u"ID_PGUP")
        taste = 33, shift = 0;
    else if (key == u"ID_PGDN")
        taste = 34, shift = 0;
    else if (key == u"ID_Help") {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (taste) tasteGedrueckt(taste, shift);
}

bool Zk4PreiseListeFrm::Form_Load(const QString& prefix) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, zk::Txt(93428) + prefix);
    if (!logik_.oeffnen(prefix, pZMPKan, pZMPInd, pZMPKanWasOpen)) return false;
    setWindowTitle(zk::Txt(93400) + QStringLiteral(" [") + modZk4_01::PreislistenWaehrung(pZMPKan) +
                   QStringLiteral("]"));
    // The rows are as tall as the editor laid over them needs.
    const double hoehe = std::max(zk::grid::kDefaultRowHeightTwips,
                                  edit_->editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    model_.setRedraw(false);
    for (int r = 1; r <= model_.maxRows(); ++r) model_.setRowHeightTwips(r, hoehe);
    model_.setRedraw(true);
    model_.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    BIBModul01::L_FormLayoutLaden(*this);
    if (model_.colWidth(Zk4PreiseListeLogik::Datum) <= 0 || model_.colHidden(Zk4PreiseListeLogik::Datum)) {
        model_.setColHidden(Zk4PreiseListeLogik::Datum, false);
        model_.setColWidth(Zk4PreiseListeLogik::Datum, 8.5);
    }
    for (int c = Zk4PreiseListeLogik::PtrTx; c <= Zk4PreiseListeLogik::PtrHbSo; ++c)
        model_.setColHidden(c, true);
    const bool intern = false;  // the maker-internal columns
    model_.setColHidden(Zk4PreiseListeLogik::Art, !intern);
    model_.setColHidden(Zk4PreiseListeLogik::Kat, !intern);
    geladen_ = true;
    ZeilenTexteAnzeigen();
    ZellEditorSchalten(1);
    return true;
}

void Zk4PreiseListeFrm::ZellEditorSchalten(int aktion) {
    if (model_.operationMode() == zk::grid::OperationMode::Extended) return;
    if (aktion == 1) {
        if (model_.maxRows() < 1) return;
        model_.setOperationMode(zk::grid::OperationMode::Normal);
        edit_->zeigen();
        edit_->editor().setFocus();
    } else if (aktion == 2) {
        edit_->gehe(-1, -1);
        logik_.ZelleBetreten(0, 0);
        edit_->editor().setVisible(false);
        model_.setOperationMode(zk::grid::OperationMode::ReadOnly);
    }
}

void Zk4PreiseListeFrm::ZeilenTexteAnzeigen() {
    if (auto* zaehler = ToBa1->itemByKey(QStringLiteral("ID_ZEILE")))
        ToBa1->setCaption(*zaehler, logik_.zeilenZaehler());
    QString lang = logik_.langtext();
    BIBModul01::Set_RTFTextToControl(*TxtView[0], lang, false);
    TxtView[1]->setPlainText(logik_.anmerkung());
}

void Zk4PreiseListeFrm::gehe(int col, int row) {
    logik_.ZeilenWechsel(-1);
    edit_->gehe(col, row);
    logik_.ZeilenWechsel(0);
    ZeilenTexteAnzeigen();
}

void Zk4PreiseListeFrm::tasteGedrueckt(qint16& key, qint16& shift) {
    using T = Zk4PreiseListeLogik::Taste;
    const T t = Zk4PreiseListeLogik::TasteAuswerten(key, shift, model_.activeCol(), model_.activeRow(),
                                                    logik_.seitenGroesse(), model_.maxRows());
    switch (t.art) {
        case T::Keine: return;
        case T::Bewegen: gehe(t.col, t.row); break;
        case T::VonOben:
            edit_->editor().setText(model_.text(t.col, t.row).trimmed());
            logik_.setZeileGeaendert(true);
            break;
        case T::Geaendert: logik_.setZeileGeaendert(true); return;  // the editor handles the key in its text
        case T::Anlegen:
        case T::Loeschen: return;
    }
    key = 0;
    shift = 0;
}

bool Zk4PreiseListeFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && geladen_) ZellEditorSchalten(1);
    return QWidget::event(e);
}

void Zk4PreiseListeFrm::closeEvent(QCloseEvent* e) {
    if (geladen_ && !entladen_) {
        entladen_ = true;
        ZellEditorSchalten(2);
        logik_.schliessen();
        BIBModul01::L_FormLayoutSpeichern(*this);
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0,
                                                  QStringLiteral("Projekt ") + zk::currentProject().gProjekt);
    }
    QWidget::closeEvent(e);
}
