/*
 * Runs a modal calculation window in which formula lines, a reserve percentage and a rounding
 * choice produce one total. The widgets and the logic object are created late by laden, reached
 * from setHlfBerTab or vorDemZeigen, so values set earlier wait in plain members and are copied
 * into the widgets then. Edits in the grid, the reserve box and the rounding list end in
 * summenBilden, which refreshes both labels. Leaving goes through done, which closes the cell
 * editor and records the outcome; CloseForm then evaluates every line again before the caller
 * reads the results.
 */
#include "formulas/ui/Tq4BermGlVarsFrm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "formulas/ui/Rechenraster.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Tq4BermGlVarsFrmDetail {

const QString kFormat = QStringLiteral("#,0.00;;\\ \\");

QString Zahl(double wert) { return InputMaskRules::FormatZahl(wert, kFormat).trimmed(); }

}  // namespace Tq4BermGlVarsFrmDetail

Tq4BermGlVarsFrm::Tq4BermGlVarsFrm(QWidget* parent)
    : Rechenfenster(QStringLiteral("Tq4BermGlVarsFrm"), parent) {
    setWindowTitle(QStringLiteral("Hilfsberechnung"));
}

Tq4BermGlVarsFrm::~Tq4BermGlVarsFrm() = default;

// Built on the first touch of the grid, with the widths and switches set before.
void Tq4BermGlVarsFrm::laden() {
    using namespace Tq4BermGlVarsFrmDetail;
    // Both setHlfBerTab and vorDemZeigen come through here, and a second pass would create a
    // second set of widgets.
    if (geladen_) return;
    Abbruch = false;
    // The line count and the column widths are read only here, so setting them after the build no
    // longer changes the grid.
    logik_ = std::make_unique<Tq4BermGlVarsLogik>(SSAnzZeilen, Angezeigt);
    FreieFormel::Rechenraster::Spalten spalten;
    spalten.formelBreite = SSCol1Width;
    spalten.formelZeichen = SSCol1Width * 0.8;
    spalten.bezugBreite = SSCol2Width;
    spalten.formelKopf = QStringLiteral("Ansatz");
    spalten.bezugKopf = QStringLiteral("BTC");
    spalten.wertKopf = QStringLiteral("Ergebnis");
    raster_ = new FreieFormel::Rechenraster(*this, logik_->zeilen(), spalten);
    raster_->geaendert = [this] { summenBilden(); };
    raster_->f2 = [this] { variableWaehlen(); };

    // Three rows stand below the grid: the sum, the reserve with rounding and total, and the
    // buttons. Each has its own container, so the middle one can be hidden as a whole.
    for (auto*& pic : pic_) pic = new QWidget(this);
    auto* summe = new QHBoxLayout(pic_[0]);
    summe->setContentsMargins(0, 0, 0, 0);
    summe->addStretch();
    summe->addWidget(new QLabel(QStringLiteral("Summe:"), pic_[0]));
    for (auto*& l : l2_) {
        // The labels start as children of the window; adding them to a row's layout later moves
        // them into that row's container.
        l = new QLabel(this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(zk::DialogTwips::Zoomed(1500));
    }
    l2_[0]->setObjectName(QStringLiteral("L2_0"));
    l2_[1]->setObjectName(QStringLiteral("L2_1"));
    summe->addWidget(l2_[0]);

    auto* reserve = new QHBoxLayout(pic_[1]);
    reserve->setContentsMargins(0, 0, 0, 0);
    reserve->addWidget(new QLabel(QStringLiteral("Mengenreserve:"), pic_[1]));
    im_ = new zk::MaskedLineEdit(pic_[1]);
    im_->setObjectName(QStringLiteral("Im"));
    im_->setTag(kFormat);
    im_->setText(Zahl(mgRes_));
    reserve->addWidget(im_);
    reserve->addWidget(new QLabel(QStringLiteral("%"), pic_[1]));
    reserve->addWidget(new QLabel(QStringLiteral("Rundung:"), pic_[1]));
    cmb_ = new QComboBox(pic_[1]);
    cmb_->setObjectName(QStringLiteral("Cmb"));
    cmb_->addItems({QStringLiteral("2 - Nachkomma"), QStringLiteral("1 - Nachkomma"),
                    QStringLiteral("0 - Nachkomma"), QStringLiteral("D - Dynamisch")});
    // An index outside the list would leave no entry selected, so a stored 7 becomes 3 and -1
    // becomes 0.
    cmb_->setCurrentIndex(std::clamp(rundung_, 0, 3));
    cmb_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    reserve->addWidget(cmb_);
    reserve->addStretch();
    reserve->addWidget(new QLabel(QStringLiteral("Gesamt:"), pic_[1]));
    reserve->addWidget(l2_[1]);
    pic_[1]->setVisible(ShowMgRuRow);

    auto* knoepfe = new QHBoxLayout(pic_[2]);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->addStretch();
    cmd_[1] = new QPushButton(QStringLiteral("Ergebnis &nicht übernehmen"), pic_[2]);
    cmd_[0] = new QPushButton(QStringLiteral("Ergebnis &übernehmen"), pic_[2]);
    for (int i = 0; i < 2; ++i) {
        cmd_[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        // Buttons in a dialog are auto-default, so Return pressed in a field could otherwise
        // trigger one and end the window.
        cmd_[i]->setAutoDefault(false);
    }
    knoepfe->addWidget(cmd_[1]);
    knoepfe->addWidget(cmd_[0]);
    zk::ConnectCommand(cmd_[0], &QPushButton::clicked, this, &QDialog::accept);
    zk::ConnectCommand(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    // The activated signal reports only a choice by the user; setRundung moves the index without
    // forming the totals.
    zk::ConnectCommand(cmb_, &QComboBox::activated, this, [this] { summenBilden(); });
    connect(im_, &QLineEdit::editingFinished, this, [this] { summenBilden(); });
    im_->installEventFilter(this);
    cmb_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&raster_->grid(), 1);
    for (auto* pic : pic_) layout->addWidget(pic);
    BIBModul01::L_FormAnpassen(*this);
    raster_->zeilenHoeheAnpassen();
    resize(zk::DialogTwips::Zoomed(8400), zk::DialogTwips::Zoomed(5500));
    // Set last, because summenBilden and eventFilter take this flag as proof that the logic, the
    // grid and the labels exist.
    geladen_ = true;
}

void Tq4BermGlVarsFrm::setGlobVarsTab(const QVariantList& tabelle) {
    // Element 0 is a placeholder, so positions match the caller's table, whose rows start at 1.
    globVars_.assign(1, {});
    for (qsizetype i = 1; i < tabelle.size(); ++i) {
        const QVariantList zeile = tabelle[i].toList();
        globVars_.push_back({zeile.value(0).toString(), zeile.value(1).toDouble()});
    }
    // Before the window is built there is no logic object, so a temporary one without lines takes
    // the table. setHlfBerTab passes the same table on again once the real one exists.
    if (logik_)
        logik_->GlobVarsTab(globVars_);
    else
        Tq4BermGlVarsLogik(0, nullptr).GlobVarsTab(globVars_);
}

void Tq4BermGlVarsFrm::setHlfBerTab(const QVariantList& tabelle) {
    laden();
    logik_->GlobVarsTab(globVars_);
    // A table with nothing beyond the unused row 0 leaves the lines as they were built.
    if (tabelle.size() <= 1) return;
    std::vector<FreieFormel::Rechenzeile> zeilen(1);
    for (qsizetype i = 1; i < tabelle.size(); ++i) {
        const QVariantList z = tabelle[i].toList();
        // The caller's third column is not read: each line starts with the value 0.
        zeilen.push_back({z.value(0).toString(), z.value(1).toString(), 0, false});
    }
    logik_->HlfBerTab(zeilen);
    raster_->alleZeigen();
    summenBilden();
}

// Gives one row for every line, empty ones included, so 50 lines make a list of 51. Values go out
// as formatted text with two decimals, and a value of 0 as an empty string.
QVariantList Tq4BermGlVarsFrm::HlfBerTab() const {
    QVariantList out{QVariant()};
    if (!logik_) return out;
    for (int i = 1; i <= logik_->zeilen().anzahl(); ++i) {
        const FreieFormel::Rechenzeile& z = logik_->zeilen().zeile(i);
        out.append(QVariant(
            QVariantList{z.formel, z.bezug, z.wert == 0 ? QString() : Tq4BermGlVarsFrmDetail::Zahl(z.wert)}));
    }
    return out;
}

double Tq4BermGlVarsFrm::MgRes() const {
    if (!im_) return mgRes_;
    QString text = im_->text();
    return BIBModul01::FeldKompakt(u'D', text).toDouble();
}

void Tq4BermGlVarsFrm::setMgRes(double wert) {
    mgRes_ = wert;
    if (im_) im_->setText(Tq4BermGlVarsFrmDetail::Zahl(wert));
}

// Once the list exists its selection is the answer; before that the value comes back as it was
// set, not yet limited to 0 to 3.
int Tq4BermGlVarsFrm::Rundung() const { return cmb_ ? cmb_->currentIndex() : rundung_; }

void Tq4BermGlVarsFrm::setRundung(int wert) {
    rundung_ = wert;
    if (cmb_) cmb_->setCurrentIndex(std::clamp(wert, 0, 3));
}

void Tq4BermGlVarsFrm::summenBilden() {
    // Signals can arrive while laden is still creating widgets, when the labels may not exist yet.
    if (!geladen_) return;
    gesamt_ = logik_->gesamt(MgRes(), Rundung(), ShowMgRuRow);
    l2_[0]->setText(Tq4BermGlVarsFrmDetail::Zahl(logik_->zeilen().summe()));
    l2_[1]->setText(Tq4BermGlVarsFrmDetail::Zahl(gesamt_));
}

// F2: the global variables; the chosen definition's name goes in at the caret.
void Tq4BermGlVarsFrm::variableWaehlen() {
    zk::grid::WerteFeld werte;
    // Rows keep the order of globale(), since the chosen row number is used below to index that
    // same list.
    for (const auto& g : logik_->globale()) werte.zeilen.push_back({g.formel, g.wert});
    qint32 gewaehlt = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(23, QStringLiteral("Variable auswählen"), werte, gewaehlt, ok);
    // The choice counts from 1, so 0 means no row, and ok stays 0 when nothing was taken over.
    if (ok == 0 || gewaehlt < 1 || gewaehlt > static_cast<qint32>(logik_->globale().size())) return;
    const QString name = Tq4BermGlVarsLogik::NameAusDefinition(
        logik_->globale()[static_cast<std::size_t>(gewaehlt - 1)].formel);
    // A definition without a name, such as a bare 7, inserts nothing.
    if (name.isEmpty()) return;
    zk::grid::GridCellEditor& e = raster_->editor();
    const int caret = e.cursorPosition();
    const QString text = e.text();
    e.setText(text.left(caret) + name + text.mid(caret));
    // The caret returns to the front of the inserted name: 2*+1 with the caret at 2 becomes
    // 2*LAENGE +1, caret still at 2.
    e.setCursorPosition(caret);
}

void Tq4BermGlVarsFrm::CloseForm() {
    if (!geladen_) return;
    raster_->editorSchliessen();
    logik_->zeilen().alleAuswerten();
    raster_->alleZeigen();
    summenBilden();
}

// Escape, the close box and "Ergebnis &nicht übernehmen" decline the result.
void Tq4BermGlVarsFrm::done(int r) {
    // Closed for either outcome, so text still in the editor reaches its line even when the result
    // is declined; only Abbruch tells the caller the difference.
    if (geladen_) raster_->editorSchliessen();
    Abbruch = r != QDialog::Accepted;
    QDialog::done(r);
}

// The reserve field and the rounding list take the focus after the editor's
// text went into its cell; losing it forms the totals.
bool Tq4BermGlVarsFrm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == im_ || watched == cmb_) && geladen_) {
        if (event->type() == QEvent::FocusIn) raster_->nurZurueckschreiben();
        if (event->type() == QEvent::FocusOut) summenBilden();
    }
    return QDialog::eventFilter(watched, event);
}

// A window shown without a preceding setHlfBerTab is built here.
void Tq4BermGlVarsFrm::vorDemZeigen() { laden(); }
