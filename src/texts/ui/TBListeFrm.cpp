#include "texts/ui/TBListeFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/ui/PrinterOutput.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/ui/TBDruckFrm.h"
#include "texts/ui/TexteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/Zoom.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

namespace TBListeFrmDetail {

constexpr int kSpalten = 11;
constexpr int kTxPtr = 11;
// The toolbar picture that marks a module with a long text.
constexpr int kTextBild = 76;
const std::array<int, 7> kTipps{16630, 16635, 16640, 16645, 16650, 16655, 16660};

zk::grid::EditColumnTable Spaltentabelle() {
    zk::grid::EditColumnTable t;
    t.spalten.resize(kSpalten + 1);
    t.spalten[1] = {QStringLiteral("M"), 10, {}};
    t.spalten[2] = {QStringLiteral("a"), 30, {}};
    t.spalten[3] = {QStringLiteral("D"), 2, {}};
    for (int c = 4; c <= 10; ++c) t.spalten[size_t(c)] = {QStringLiteral("J"), 1, {}};
    t.spalten[kTxPtr] = {QStringLiteral("a"), 10, {}};
    return t;
}

}  // namespace TBListeFrmDetail

namespace ListeFrmD = TBListeFrmDetail;

TBListeFrm::TBListeFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TBListeFrm"));
    setWindowTitle(zk::Txt(16580));
    dateien_ =
        std::make_unique<zk::texts::TextbausteinDateien>(zk::texts::TextbausteinDateien::Zugriff::Teilen);
    logik_ = std::make_unique<TBListeLogik>(*dateien_);

    // Menus.
    Menue = new QMenuBar(this);
    QMenu* ba = Menue->addMenu(zk::Txt(50));
    const auto punkt = [this, ba](int index, int text, const QKeySequence& taste) {
        QAction* a = ba->addAction(zk::Txt(text));
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        zk::ConnectCommand(a, &QAction::triggered, this, [this, index] { menBearbeiten_Click(index); });
        menBearbeitenPunkte[size_t(index)] = a;
    };
    punkt(0, 16590, QKeySequence(Qt::ALT | Qt::Key_Insert));
    punkt(1, 16595, QKeySequence(Qt::ALT | Qt::Key_Delete));
    menBearbeitenPunkte[2] = ba->addSeparator();
    punkt(3, 16600, QKeySequence(Qt::Key_F4));
    menBearbeitenPunkte[4] = ba->addSeparator();
    punkt(5, 16605, QKeySequence(Qt::Key_F9));
    menBearbeitenPunkte[6] = ba->addSeparator();
    const QString schrift = zk::printSettings().glPPLTxtFont;
    punkt(7, 18870, QKeySequence());
    menBearbeitenPunkte[7]->setText(zk::Txt(18870) + QStringLiteral(" ´") + schrift + QStringLiteral("´ ") +
                                    zk::Txt(14340));
    menBearbeitenPunkte[6]->setVisible(!schrift.isEmpty());
    menBearbeitenPunkte[7]->setVisible(!schrift.isEmpty());
    QMenu* su = Menue->addMenu(zk::Txt(1190));
    menSuchen = su->addAction(zk::Txt(16610));
    menSuchen->setShortcut(Qt::Key_F2);
    menSuchen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(menSuchen);
    zk::ConnectCommand(menSuchen, &QAction::triggered, this, [this] { Suchen(); });
    QMenu* dru = Menue->addMenu(zk::Txt(280));
    menDrucken = dru->addAction(zk::Txt(16695));
    menDrucken->setShortcut(Qt::Key_F8);
    menDrucken->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(menDrucken);
    zk::ConnectCommand(menDrucken, &QAction::triggered, this, [this] { Drucken(); });
    QAction* hilfe = Menue->addAction(QStringLiteral("&?"));
    zk::ConnectCommand(hilfe, &QAction::triggered, this, [this] { TexteFenster::HilfeZeigen(objectName()); });

    // Toolbar.
    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    const auto zeile = [&tabelle](int n, const char* key, int art, int bild, int tip, double breite = 0) {
        zk::grid::ToolbarZeile z;
        z[1] = n;
        z[2] = QString::fromLatin1(key);
        z[3] = tip > 0 && art == 0 ? zk::Txt(tip) : QString();  // shown where the picture is missing
        z[4] = art;
        z[5] = bild;
        z[6] = tip > 0 ? zk::Txt(tip) : QString();
        if (breite > 0) z[8] = breite;
        tabelle.push_back(z);
    };
    zeile(1, "ID_NEW", 0, 30, 16665);
    zeile(2, "ID_DEL", 0, 25, 16670);
    zeile(3, "SEP1", 3, 0, 0);
    zeile(4, "ID_F2", 0, 3, 16675);
    zeile(5, "SEP2", 3, 0, 0);
    zeile(6, "ID_HOME", 0, 9, 16680);
    zeile(7, "ID_PGUP", 0, 10, 3330);
    zeile(8, "ID_POS", 4, 0, 0, 1000);
    zeile(9, "ID_PGDN", 0, 11, 3335);
    zeile(10, "ID_END", 0, 12, 16685);
    zeile(11, "SEP3", 3, 0, 0);
    zeile(12, "ID_F9", 0, 26, 16690);
    zeile(13, "ID_TXT", 4, 0, 0, 300);
    zeile(14, "SEP4", 3, 0, 0);
    zeile(15, "ID_PRN", 0, 17, 16695);
    zeile(16, "SEP5", 3, 0, 0);
    zeile(17, "ID_Help", 0, 34, 2270);
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this,
                       [this](const QString& key) { werkzeug(key); });

    // Grid and preview beside one another.
    picSplit1 = new QSplitter(Qt::Horizontal, this);
    picSplit1->setObjectName(QStringLiteral("picSplit1"));
    picSplit1->setChildrenCollapsible(false);
    SS = new zk::grid::GridWidget(picSplit1);
    SS->setObjectName(QStringLiteral("SS"));
    Txt = new zk::richtext::RichTextControl(picSplit1);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setReadOnly(true);
    picSplit1->addWidget(SS);
    picSplit1->addWidget(Txt);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(Menue);
    layout->addWidget(ToBa1);
    layout->addWidget(picSplit1, 1);

    // The grid as the column table says.
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    g.setMaxCols(ListeFrmD::kSpalten);
    const std::array<double, 12> breiten{0, 8, 25, 7, 2, 2, 2, 2, 2, 2, 2, 5};
    g.setText(1, 0, zk::Txt(3360));
    g.setText(2, 0, zk::Txt(1585));
    g.setText(3, 0, zk::Txt(1245));
    // The one-letter captions of the flag columns name their use as a tooltip.
    for (int i = 0; i < 7; ++i) {
        g.setText(4 + i, 0, QString::fromLatin1("ARLTHBM").mid(i, 1));
        g.setHeaderToolTip(4 + i, zk::Txt(ListeFrmD::kTipps[size_t(i)]));
    }
    g.setText(ListeFrmD::kTxPtr, 0, QStringLiteral("TxPtr"));
    for (int c = 0; c <= ListeFrmD::kSpalten; ++c)
        g.setColWidth(c, BIBModul01::L_Zoom(breiten[size_t(c)]).toDouble());
    g.setColHidden(0, true);
    g.setColHidden(ListeFrmD::kTxPtr, true);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    g.setLockColours(true);
    for (int c : {3, 6}) g.setStyle(&zk::grid::CellStyle::borderRight, {c, -1, c, -1}, true);
    g.setRedraw(true);
    It = new zk::grid::GridEditController(*SS, objectName(), ListeFrmD::Spaltentabelle());
    connect(It, &zk::grid::GridEditController::zelleBetreten, this,
            [this](int, int row) { zeileBetreten(row); });
    connect(&It->editor(), &QLineEdit::textEdited, this, [this] { geaendert_ = true; });
    auto weiter = It->editor().keyDownHandler;
    It->editor().keyDownHandler = [this, weiter](qint16& key, qint16& shift) {
        const bool alt = shift & 4;
        const zk::grid::GridModel& gm = SS->grid();
        const int sichtbar = std::max<int>(1, BIBModul01::GetSSVisibleRows(SS->grid()));
        int ziel = -1;
        switch (key) {
            case 27:
                key = 0;
                BIBModul01::EscEntladen(*this);
                return;
            case 112:
                key = 0;
                TexteFenster::HilfeZeigen(objectName());
                return;
            case 33: ziel = gm.row() - sichtbar; break;
            case 34: ziel = gm.row() + sichtbar; break;
            case 36:
                if (alt) ziel = 1;
                break;
            case 35:
                if (alt) ziel = gm.maxRows();
                break;
            case 46:
                if (!alt) geaendert_ = true;
                return;
            default: break;
        }
        if (ziel >= 0) {
            key = 0;
            shift = 0;
            gehe(gm.col(), std::clamp(ziel, 1, std::max(1, gm.maxRows())));
            return;
        }
        if (weiter) weiter(key, shift);
    };

    // The preview: A4, margins of 20 and 10 mm, the list print font.
    BIBModul01::DruckerAnControl(*Txt, 1);
    Txt->setPageWidth(11906);
    Txt->setPageHeight(16837);
    zk::richtext::RichTextControl::Margins rand;
    rand.left = 1133.86;
    rand.right = 566.93;
    Txt->setPageMargins(rand);
    Txt->setFontName(zk::printSettings().glPPFont);

    resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));
    BIBModul01::L_FormAnpassen(*this);
    if (const auto& benannt = zk::grid::ToolbarPictureSourceSlot::get().named) {
        const QIcon symbol = benannt(QStringLiteral("QM_TXT_Bearb"));
        if (!symbol.isNull()) setWindowIcon(symbol);
    }
    zk::Progress::current().StatusBar_Handler(
        zk::StatusAction::ProjectText, 0, 0,
        BIBModul01::PfadKuerzen(zk::Txt(16585) + QLatin1Char(' ') + zk::folderSettings().gTextbausteinPf));

    logik_->laden();
    zeilenFuellen();
    SS->grid().setActiveCell(2, 1);
    SS->grid().setCurrentCell(2, 1);
    zeileBetreten(1);
    eingabe(true);
}

// The status bar and the quick menu are given back on closing: the main
// window's handlers may run the event loop, which must not happen while this
// window is being destroyed (its frame's pending deletion would delete it a
// second time).
TBListeFrm::~TBListeFrm() = default;

void TBListeFrm::schnellmenueHer() {
    if (!schnellmenueWeg_) return;
    schnellmenueWeg_ = false;
    TexteFenster::SchnellmenueHer();
}

void TBListeFrm::zeileFuellen(int row, const TBListeLogik::Zeile& z) {
    zk::grid::GridModel& g = SS->grid();
    g.setText(1, row, z.nr);
    g.setText(2, row, z.bez);
    g.setText(3, row, z.datum);
    for (int i = 0; i < 7; ++i) g.setText(4 + i, row, z.flags[size_t(i)]);
    g.setText(ListeFrmD::kTxPtr, row, QString::number(z.txPtr));
}

void TBListeFrm::zeilenFuellen() {
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    const auto& zeilen = logik_->zeilen();
    g.setMaxRows(std::max<int>(1, int(zeilen.size())));
    // Rows as high as the cell editor needs at the window's font.
    const double hoehe =
        std::max(zk::grid::kDefaultRowHeightTwips,
                 It ? It->editor().minimumSizeHint().height() * zk::grid::kTwipsPerPixel : 0.0);
    for (int r = 1; r <= g.maxRows(); ++r) {
        g.setRowHeightTwips(r, hoehe);
        if (r <= int(zeilen.size()))
            zeileFuellen(r, zeilen[size_t(r - 1)]);
        else
            for (int c = 1; c <= ListeFrmD::kSpalten; ++c) g.setText(c, r, QString());
    }
    BIBModul01::SetSSBlockType(g, 1, true, -1, -1, 1, 1);
    BIBModul01::SetSSBlockType(g, 1, true, -1, -1, ListeFrmD::kTxPtr, ListeFrmD::kTxPtr);
    g.setRedraw(true);
}

TBListeLogik::Zeile TBListeFrm::zeileAusGitter(int row) const {
    const zk::grid::GridModel& g = SS->grid();
    TBListeLogik::Zeile z;
    z.nr = g.text(1, row);
    z.bez = g.text(2, row);
    z.datum = g.text(3, row);
    for (int i = 0; i < 7; ++i) z.flags[size_t(i)] = g.text(4 + i, row);
    z.txPtr = g.text(ListeFrmD::kTxPtr, row).toInt();
    return z;
}

// Entering a cell: the preview follows the row; a row left with changes is
// saved first.
void TBListeFrm::zeileBetreten(int row) {
    if (row != zeile_) {
        zeileSichern();  // the cell move wrote the editor's text into its cell already
        zeile_ = row;
        TextAnzeigen(row);
    }
}

void TBListeFrm::ZeileSpeichern() {
    if (!geaendert_ || zeile_ < 1 || zeile_ > int(logik_->zeilen().size())) return;
    if (It->editor().isVisible()) It->gehe(-1, -1);  // the editor's text into its cell
    zeileSichern();
}

void TBListeFrm::zeileSichern() {
    if (!geaendert_ || zeile_ < 1 || zeile_ > int(logik_->zeilen().size())) return;
    geaendert_ = false;
    const int row = zeile_;
    logik_->speichern(row - 1, zeileAusGitter(row));
    if (row <= int(logik_->zeilen().size())) zeileFuellen(row, logik_->zeilen()[size_t(row - 1)]);
}

void TBListeFrm::gehe(int col, int row) { It->gehe(col, row); }

void TBListeFrm::TextAnzeigen(int row) {
    Txt->resetContents();
    if (row >= 1 && row <= int(logik_->zeilen().size())) {
        std::optional<TBListeLogik::Text> t;
        const TBListeLogik::Zeile& z = logik_->zeilen()[size_t(row - 1)];
        if (z.txPtr >= 2) {
            GLTyp::TBVSatz satz;
            satz.Nr = z.nr;
            satz.TxPtr = z.txPtr;
            QString text;
            dateien_->textLesen(satz, text);
            BIBModul01::Set_RTFTextToControl(*Txt, text, false);
        }
        Txt->setSelStart(0);
        Txt->setSelLength(-1);
        Txt->setIndentLeft(0);
        Txt->setIndentRight(4251.975);
        Txt->setSelLength(0);
    }
    positionZeigen();
}

void TBListeFrm::positionZeigen() {
    const int rows = int(logik_->zeilen().size());
    const int row = SS->grid().activeRow();
    if (auto* pos = ToBa1->itemByKey(QStringLiteral("ID_POS")))
        ToBa1->setCaption(*pos, QStringLiteral("%1 / %2").arg(rows > 0 ? row : 0).arg(rows));
    if (auto* text = ToBa1->itemByKey(QStringLiteral("ID_TXT"))) {
        // A module with a long text shows the text picture, any other none.
        const bool mitText = row >= 1 && row <= rows && logik_->zeilen()[size_t(row - 1)].txPtr >= 2;
        const auto& bilder = zk::grid::ToolbarPictureSourceSlot::get().picture;
        const QIcon symbol = mitText && bilder ? bilder(ListeFrmD::kTextBild) : QIcon();
        ToBa1->setCaption(*text, QString());
        if (auto* feld = qobject_cast<QLabel*>(ToBa1->widgetForAction(text->action)))
            feld->setPixmap(symbol.isNull() ? QPixmap() : symbol.pixmap(ToBa1->iconSize()));
    }
}

void TBListeFrm::eingabe(bool an) {
    if (an) {
        if (logik_->zeilen().empty()) return;
        SS->grid().setOperationMode(zk::grid::OperationMode::Normal);
        It->zeigen();
        It->editor().setFocus();
    } else {
        It->gehe(-1, -1);
        It->editor().setVisible(false);
        SS->grid().setOperationMode(zk::grid::OperationMode::ReadOnly);
    }
}

void TBListeFrm::menBearbeiten_Click(int index) {
    switch (index) {
        case 0: anlegen(); break;
        case 1: loeschen(); break;
        case 3: feldDarueber(); break;
        case 5: textBearbeiten(); break;
        case 7: schriftAendern(); break;
        default: break;
    }
}

void TBListeFrm::anlegen() {
    ZeileSpeichern();  // pending changes of the active row go first
    eingabe(false);
    qint16 ok = 0;
    const QString nr = FreieFormel::InputBoxZeigen(QString(), zk::Txt(16615), logik_->vorschlag(), 10,
                                                   QStringLiteral("M"), ok);
    if (!nr.isEmpty()) {
        const int row = logik_->anlegen(nr);
        zeilenFuellen();
        if (row >= 0) {
            SS->grid().setActiveCell(2, row + 1);
            SS->grid().setCurrentCell(2, row + 1);
        }
        zeile_ = 0;
        zeileBetreten(SS->grid().activeRow());
    }
    eingabe(true);
}

void TBListeFrm::loeschen() {
    const int row = SS->grid().activeRow();
    if (row < 1 || row > int(logik_->zeilen().size())) return;
    const QString nr = logik_->zeilen()[size_t(row - 1)].nr.trimmed();
    const int antwort = zk::MsgBox(
        zk::AppHelper::FillPlaceholders(zk::Txt(16620), {nr}),
        zk::MsgStyle::vbYesNo | zk::MsgStyle::vbCritical | zk::MsgStyle::vbDefaultButton2, zk::Txt(780));
    if (antwort == zk::MsgAnswer::vbYes) {
        eingabe(false);
        geaendert_ = false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        logik_->loeschen(row - 1);
        QApplication::restoreOverrideCursor();
        zeilenFuellen();
        const int neu = std::min(row, std::max<int>(1, int(logik_->zeilen().size())));
        SS->grid().setActiveCell(2, neu);
        SS->grid().setCurrentCell(2, neu);
        zeile_ = 0;
        zeileBetreten(neu);
        eingabe(true);
    }
    It->editor().setFocus();
}

void TBListeFrm::feldDarueber() {
    const zk::grid::GridModel& g = SS->grid();
    if (g.row() <= 1) return;
    geaendert_ = true;
    It->editor().setText(g.text(g.col(), g.row() - 1));
}

void TBListeFrm::textBearbeiten() {
    const int row = SS->grid().activeRow();
    if (row < 1 || row > int(logik_->zeilen().size())) return;
    eingabe(false);
    std::optional<TBListeLogik::Text> gelesen = logik_->textLesen(row - 1);
    if (gelesen) {
        QString text = gelesen->text;
        for (;;) {
            qint16 ok = 0;
            // A module starts at the left edge: the texts it goes into bring their own indents.
            FreieFormel::RTFTextZeigen(zk::Txt(16625), zk::printSettings().glPPLTxtFont, 10, 0.0f, 4.5f, text,
                                       ok);
            if (!ok) break;
            const TBListeLogik::Speicherung s = logik_->textSpeichern(row - 1, text, *gelesen);
            if (s != TBListeLogik::Speicherung::ZuLang) break;  // too long: the editor again
        }
        if (row <= int(logik_->zeilen().size()))
            SS->grid().setText(ListeFrmD::kTxPtr, row,
                               QString::number(logik_->zeilen()[size_t(row - 1)].txPtr));
        ZeileSpeichern();
    }
    eingabe(true);
    TextAnzeigen(row);
}

void TBListeFrm::schriftAendern() {
    const QString schrift = zk::printSettings().glPPLTxtFont;
    if (schrift.isEmpty()) return;
    eingabe(false);
    ZeileSpeichern();
    const int antwort = zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(41175), {schrift}),
                                   zk::MsgStyle::vbYesNo | zk::MsgStyle::vbCritical, zk::Txt(780));
    if (antwort == zk::MsgAnswer::vbYes) {
        zk::Progress& fortschritt = zk::Progress::current();
        fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 2, dateien_->letzterSatzNeu(),
                                      zk::Txt(41180));
        const QStringList uebergangen = logik_->schriftAendern(schrift, [&fortschritt](qint32 r) {
            fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        });
        fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
        zeilenFuellen();
        if (!uebergangen.isEmpty())
            zk::MsgBox(QStringLiteral("Diese Textbausteine wurden nicht geändert, weil ihr Text beschädigt "
                                      "oder zu lang ist: %1")
                           .arg(uebergangen.join(QStringLiteral(", "))),
                       zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly);
    }
    eingabe(true);
    TextAnzeigen(SS->grid().activeRow());
}

void TBListeFrm::Suchen() {
    ZeileSpeichern();
    eingabe(false);
    const int row = SS->grid().activeRow();
    const QString nr =
        row >= 1 && row <= int(logik_->zeilen().size()) ? logik_->zeilen()[size_t(row - 1)].nr : QString();
    qint16 ok = 0;
    qint32 recNo = 0;
    Call02Bas::TextbausteinSuchen(nr, QStringLiteral("XXXXXXX"), ok, recNo, 0);
    if (ok) {
        logik_->laden();
        zeilenFuellen();
        if (const std::optional<GLTyp::TBVSatz> satz = dateien_->satz(recNo)) {
            const int ziel = logik_->zeileVon(satz->Nr) + 1;
            if (ziel >= 1) {
                SS->grid().showRowInMiddle(ziel);
                SS->grid().setActiveCell(SS->grid().col() > 0 ? SS->grid().col() : 2, ziel);
                SS->grid().setCurrentCell(SS->grid().activeCol(), ziel);
            }
        }
        zeile_ = 0;
    }
    eingabe(true);
    zeileBetreten(SS->grid().activeRow());
}

void TBListeFrm::Drucken() {
    ZeileSpeichern();
    TBDruckFrm frm(this);
    zk::Interaction::current().runWindow(frm);
}

void TBListeFrm::werkzeug(const QString& key) {
    const zk::grid::GridModel& g = SS->grid();
    if (key == u"ID_NEW")
        menBearbeiten_Click(0);
    else if (key == u"ID_DEL")
        menBearbeiten_Click(1);
    else if (key == u"ID_F9")
        menBearbeiten_Click(5);
    else if (key == u"ID_F2")
        Suchen();
    else if (key == u"ID_PRN")
        Drucken();
    else if (key == u"ID_Help")
        TexteFenster::HilfeZeigen(objectName());
    else if (key == u"ID_HOME")
        gehe(g.col(), 1);
    else if (key == u"ID_END")
        gehe(g.col(), std::max(1, g.maxRows()));
    else if (key == u"ID_PGUP")
        gehe(g.col(), std::max(1, g.row() - std::max<int>(1, BIBModul01::GetSSVisibleRows(SS->grid()))));
    else if (key == u"ID_PGDN")
        gehe(g.col(), std::min(std::max(1, g.maxRows()),
                               g.row() + std::max<int>(1, BIBModul01::GetSSVisibleRows(SS->grid()))));
}

// The quick-menu panel goes when the window first shows: then it counts
// among the main window's open windows, as it does when it closes.
void TBListeFrm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (gezeigt_) return;
    gezeigt_ = true;
    TexteFenster::SchnellmenueWeg();
    schnellmenueWeg_ = true;
}

void TBListeFrm::closeEvent(QCloseEvent* e) {
    eingabe(false);
    ZeileSpeichern();
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, {});
    schnellmenueHer();
    QWidget::closeEvent(e);
}

// A resize puts the splitter back into the middle.
void TBListeFrm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int halb = picSplit1->width() / 2;
    picSplit1->setSizes({halb, picSplit1->width() - halb});
    if (It && It->editor().isVisible()) It->zeigen();
}
