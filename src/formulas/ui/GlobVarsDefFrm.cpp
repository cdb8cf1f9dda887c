#include "formulas/ui/GlobVarsDefFrm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "formulas/ui/Rechenraster.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/SSQuickPrintFrm.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

GlobVarsDefFrm::GlobVarsDefFrm(QWidget* parent) : Rechenfenster(QStringLiteral("GlobVarsDefFrm"), parent) {
    setWindowTitle(QStringLiteral("Variablendefinition"));
}

GlobVarsDefFrm::~GlobVarsDefFrm() = default;

void GlobVarsDefFrm::laden() {
    if (geladen_) return;
    Abbruch = false;
    logik_ = std::make_unique<GlobVarsDefLogik>(AnzZeilen, Angezeigt);
    FreieFormel::Rechenraster::Spalten spalten;
    spalten.formelBreite = SSCol1Width;
    spalten.formelZeichen = SSCol1Width * 0.8;
    spalten.formelKopf = QStringLiteral("Ansatz");
    spalten.wertKopf = QStringLiteral("Ergebnis");
    raster_ = new FreieFormel::Rechenraster(*this, logik_->zeilen(), spalten);
    raster_->zeileVerlassen = [this](int zeile) {
        raster_->textHolen(zeile);
        logik_->zeileVerlassen(zeile);
        raster_->alleZeigen();
    };
    cmdPrn_ = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdPrn_->setObjectName(QStringLiteral("CmdPrn"));
    cmd_[0] = new QPushButton(QStringLiteral("&OK"), this);
    cmd_[1] = new QPushButton(QStringLiteral("&Abbrechen"), this);
    for (int i = 0; i < 2; ++i) {
        cmd_[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        cmd_[i]->setAutoDefault(false);
    }
    cmdPrn_->setAutoDefault(false);
    zk::ConnectCommand(cmd_[0], &QPushButton::clicked, this, &QDialog::accept);
    zk::ConnectCommand(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    zk::ConnectCommand(cmdPrn_, &QPushButton::clicked, this, [this] { drucken(); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdPrn_);
    knoepfe->addStretch();
    knoepfe->addWidget(cmd_[1]);
    knoepfe->addSpacing(8);
    knoepfe->addWidget(cmd_[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&raster_->grid(), 1);
    layout->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    raster_->zeilenHoeheAnpassen();
    resize(zk::DialogTwips::Zoomed(7000), zk::DialogTwips::Zoomed(5500));
    geladen_ = true;
}

void GlobVarsDefFrm::setGlobVarsTab(const QVariantList& tabelle) {
    laden();
    if (tabelle.size() <= 1) return;
    std::vector<Berechnungszeilen::Zeile> zeilen(1);
    for (qsizetype i = 1; i < tabelle.size(); ++i)
        zeilen.push_back({tabelle[i].toList().value(0).toString(), 0});
    logik_->GlobVarsTab(zeilen);
    raster_->alleZeigen();
}

QVariantList GlobVarsDefFrm::GlobVarsTab() const {
    QVariantList out{QVariant()};
    if (!logik_) return out;
    const std::vector<Berechnungszeilen::Zeile> tabelle = logik_->tabelle();
    for (std::size_t i = 1; i < tabelle.size(); ++i)
        out.append(QVariant(QVariantList{tabelle[i].formel, tabelle[i].wert}));
    return out;
}

void GlobVarsDefFrm::drucken() {
    raster_->editorSchliessen();
    logik_->zeilen().alleAuswerten();
    raster_->alleZeigen();
    raster_->grid().grid().setPrintOrientation(0);
    SSQuickPrintFrm vorschau(this);
    vorschau.ShowPreview(raster_->grid().grid(), QStringLiteral("Variablendefinition"));
    raster_->editorZeigen();
}

void GlobVarsDefFrm::CloseForm() {
    if (!geladen_) return;
    raster_->editorSchliessen();
    logik_->zeilen().alleAuswerten();
    raster_->alleZeigen();
}

void GlobVarsDefFrm::done(int r) {
    if (geladen_) raster_->editorSchliessen();
    Abbruch = r != QDialog::Accepted;
    QDialog::done(r);
}

void GlobVarsDefFrm::vorDemZeigen() { laden(); }
