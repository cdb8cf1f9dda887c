#include "addressprint/ui/ADRSBSteuBearbFrm.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "addresses/ui/AdressFenster.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/SaveTarget.h"
#include "grid/core/GridRowClipboard.h"
#include "grid/core/TabText.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridExcelExport.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/SSQuickPrintFrm.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace ADRSBSteuBearbFrmDetail {

QString OhneKuerzel(QString text) { return text.remove(u'&'); }

int Frage(const QString& text, int stil) { return zk::MsgBox(text, stil, zk::Txt(780)); }

}  // namespace ADRSBSteuBearbFrmDetail

ADRSBSteuBearbFrm::ADRSBSteuBearbFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRSBSteuBearbFrm"));
    setWindowTitle(zk::Txt(36340));
    setModal(true);
    Menue = new QMenuBar(this);
    Menue->setObjectName(QStringLiteral("Menue"));
    QMenu* steuer = Menue->addMenu(zk::Txt(36345));
    bearbeiten_ = Menue->addMenu(zk::Txt(50));
    const auto eintrag = [this](QMenu* m, const QString& name, const QString& text,
                                const QKeySequence& taste = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        zk::ConnectCommand(a, &QAction::triggered, this, [this, name] { Befehl(name); });
        aktionen_.insert(name, a);
    };
    eintrag(steuer, QStringLiteral("menSteu(0)"), zk::Txt(7150) + QStringLiteral(" ..."));
    steuer->addSeparator();
    eintrag(steuer, QStringLiteral("menSteu(2)"), zk::Txt(21795));
    eintrag(steuer, QStringLiteral("menSteu(3)"), zk::Txt(2320));
    steuer->addSeparator();
    eintrag(steuer, QStringLiteral("menSteu(5)"), zk::Txt(30945));
    eintrag(steuer, QStringLiteral("menSteu(6)"), zk::Txt(36350));
    steuer->addSeparator();
    eintrag(steuer, QStringLiteral("menSteu(8)"), zk::Txt(1425) + QStringLiteral(" ..."));
    steuer->addSeparator();
    eintrag(steuer, QStringLiteral("menSteu(10)"), zk::Txt(280));
    steuer->addSeparator();
    eintrag(steuer, QStringLiteral("menSteu(12)"), zk::Txt(25345));
    eintrag(bearbeiten_, QStringLiteral("menBearb(0)"), zk::Txt(7270) + QStringLiteral("\t") + zk::Txt(9875),
            QKeySequence(Qt::ALT | Qt::Key_Insert));
    eintrag(bearbeiten_, QStringLiteral("menBearb(1)"), zk::Txt(7265) + QStringLiteral("\t") + zk::Txt(9880),
            QKeySequence(Qt::ALT | Qt::Key_Delete));
    bearbeiten_->addSeparator();
    eintrag(bearbeiten_, QStringLiteral("menBearb(3)"), zk::Txt(23375), QKeySequence(Qt::Key_F2));
    eintrag(bearbeiten_, QStringLiteral("menBearb(4)"), zk::Txt(23380), QKeySequence(Qt::Key_F3));
    bearbeiten_->addSeparator();
    eintrag(bearbeiten_, QStringLiteral("menBearb(6)"), zk::Txt(33330), QKeySequence(Qt::Key_F6));
    eintrag(bearbeiten_, QStringLiteral("menBearb(7)"), zk::Txt(7270), QKeySequence(Qt::Key_F7));

    SS = new zk::grid::GridWidget(this, &logik_.SS);
    SS->setObjectName(QStringLiteral("SS"));
    edit = new zk::grid::GridEditController(*SS, objectName(), {});
    edit->klickHoltEditor = true;
    // The editor's own keys: the menu's keys, Alt+Right and Alt+Left by
    // column, Page Down and Page Up by the rows in view; the rest as usual.
    edit->editor().keyDownHandler = [this, basis = edit->editor().keyDownHandler](qint16& key,
                                                                                  qint16& shift) {
        const bool alt = (shift & 4) != 0;
        QString befehl;
        if (alt && key == 45) befehl = QStringLiteral("menBearb(0)");
        if (alt && key == 46) befehl = QStringLiteral("menBearb(1)");
        if (!alt && shift == 0) {
            if (key == 113) befehl = QStringLiteral("menBearb(3)");
            if (key == 114) befehl = QStringLiteral("menBearb(4)");
            if (key == 117) befehl = QStringLiteral("menBearb(6)");
            if (key == 118) befehl = QStringLiteral("menBearb(7)");
        }
        if (!befehl.isEmpty()) {
            key = 0;
            shift = 0;
            Befehl(befehl);
            return;
        }
        const zk::grid::GridModel& g = logik_.SS;
        if (alt && (key == 37 || key == 39)) {
            const int col = g.col() + (key == 39 ? 1 : -1);
            key = 0;
            shift = 0;
            edit->gehe(col, g.row());
            return;
        }
        if (shift == 0 && (key == 33 || key == 34)) {
            const double hoehe = std::max(1.0, g.rowHeightTwips(std::max(1, g.row())));
            const int seite = std::max(1, static_cast<int>(g.clientHeightTwips() / hoehe) - 1);
            const int row = std::clamp(g.row() + (key == 34 ? seite : -seite), 1, std::max(1, g.maxRows()));
            key = 0;
            shift = 0;
            edit->gehe(g.col(), row);
            return;
        }
        if (basis) basis(key, shift);
    };
    connect(SS, &zk::grid::GridWidget::headerClicked, this, [this](int col) {
        edit->gehe(-1, -1);
        logik_.Sortieren(col);
        edit->zeigen();
    });
    // Typing in a cell marks the file changed (writing the editor's text back does not).
    connect(&edit->editor(), &QLineEdit::textEdited, this, [this] { logik_.geaendert = true; });
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Fortschritt = new QProgressBar(this);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->setTextVisible(false);
    Fortschritt->hide();
    auto* unten = new QHBoxLayout;
    unten->addWidget(Status, 1);
    unten->addWidget(Fortschritt, 5);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Menue);
    layout->addWidget(SS, 1);
    layout->addLayout(unten);
    AdressdruckHilfe::F1(*this);
    BIBModul01::L_FormAnpassen(*this);
    resize(zk::DialogTwips::Zoomed(9400, 5400));
    SS->hide();
    zustand();
    BIBModul01::L_FormZentrieren(*this);
    setWindowState(windowState() | Qt::WindowMaximized);
}

ADRSBSteuBearbFrm::~ADRSBSteuBearbFrm() = default;

void ADRSBSteuBearbFrm::zeilenHoehe() {
    // The rows are as tall as the editor laid over them needs.
    const double hoehe = std::max(zk::grid::kDefaultRowHeightTwips,
                                  edit->editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    const bool redraw = logik_.SS.redraw();
    logik_.SS.setRedraw(false);
    for (int r = 1; r <= logik_.SS.maxRows(); ++r)
        if (logik_.SS.rowHeightTwips(r) != hoehe) logik_.SS.setRowHeightTwips(r, hoehe);
    logik_.SS.setRedraw(redraw);
    logik_.SS.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
}

void ADRSBSteuBearbFrm::setSteuerDatName(const QString& pfad) {
    if (!pfad.isEmpty()) laden(pfad);
}

void ADRSBSteuBearbFrm::zustand() {
    const bool da = logik_.geladen();
    for (const char* n : {"menSteu(2)", "menSteu(3)", "menSteu(5)", "menSteu(6)", "menSteu(8)"})
        aktionen_.value(QString::fromLatin1(n))->setEnabled(da);
    bearbeiten_->setEnabled(da);
    for (QAction* a : bearbeiten_->actions()) a->setEnabled(da);
}

void ADRSBSteuBearbFrm::laden(const QString& pfad) {
    edit->gehe(-1, -1);
    const auto gelesen = logik_.Laden(pfad);
    if (!gelesen.ok) {
        const QString text =
            gelesen.zeile > 0
                ? zk::AppHelper::FillPlaceholders(zk::Txt(94510), {pfad, gelesen.zeile, gelesen.fehler})
                : zk::AppHelper::FillPlaceholders(zk::Txt(94511), {pfad, gelesen.fehler});
        zk::MsgBox(text, zk::MsgStyle::vbCritical, zk::Txt(780));
        return;
    }
    Status->setText(pfad);
    zk::grid::EditColumnTable spalten;
    spalten.spalten.push_back({});
    for (int c = 1; c <= logik_.spalten(); ++c)
        spalten.spalten.push_back({ADRSBSteuBearbLogik::Maske(c), logik_.laenge(c), {}});
    edit->setTabelle(spalten);
    zeilenHoehe();
    SS->show();
    logik_.geaendert = false;
    zustand();
    if (logik_.SS.maxRows() > 0) edit->zeigen();
}

std::optional<QString> ADRSBSteuBearbFrm::dateiWaehlen(bool speichern, const QString& titel) {
    zk::FileRequest frage;
    frage.kind = speichern ? zk::FileRequest::Save : zk::FileRequest::Open;
    frage.title = titel;
    frage.folder = zk::folderSettings().glDocVorlPf;
    frage.filter =
        ADRSBSteuBearbFrmDetail::OhneKuerzel(zk::Txt(36345)) + QStringLiteral(" (*.SBSt *.sbst *.SBST)");
    return zk::Interaction::current().chooseFile(frage);
}

bool ADRSBSteuBearbFrm::speichern(const QString& pfad) {
    edit->gehe(-1, -1);
    const QString fehler = logik_.Speichern(pfad);
    if (fehler.isEmpty()) {
        Status->setText(logik_.p_SteuerDatName);
        return true;
    }
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(94512),
                                               {pfad.isEmpty() ? logik_.p_SteuerDatName : pfad, fehler}),
               zk::MsgStyle::vbCritical, zk::Txt(780));
    return false;
}

bool ADRSBSteuBearbFrm::schliessenFragen() {
    edit->gehe(-1, -1);
    if (!logik_.geaendert || !logik_.geladen()) return true;
    namespace M = zk::MsgStyle;
    if (ADRSBSteuBearbFrmDetail::Frage(zk::Txt(36390), M::vbYesNo | M::vbExclamation) != zk::MsgAnswer::vbYes)
        return true;
    return speichern(QString());
}

void ADRSBSteuBearbFrm::oeffnen() {
    const std::optional<QString> datei = dateiWaehlen(false, zk::Txt(36405));
    if (!datei || datei->isEmpty()) return;
    // Unsaved changes of the open file are asked for before another is loaded.
    if (!schliessenFragen()) return;
    laden(*datei);
}

void ADRSBSteuBearbFrm::speichernUnter() {
    const std::optional<QString> datei = dateiWaehlen(true, zk::Txt(25720));
    if (!datei || datei->isEmpty()) {
        speichern(QString());
        return;
    }
    // A name typed without the ending gets it; a file of that name is replaced only when the user says so.
    const std::optional<QString> ziel =
        zk::SaveTarget(*datei, zk::WithEnding(*datei, QStringLiteral(".SBSt")));
    if (ziel) speichern(*ziel);
}

void ADRSBSteuBearbFrm::exportieren(bool excel) {
    edit->gehe(-1, -1);
    QString geschrieben;
    QString fehler;
    if (excel) {
        zk::grid::GridModel blatt;
        blatt.setMaxCols(logik_.SS.maxCols());
        blatt.setMaxRows(logik_.SS.maxRows() + 1);
        const QStringList kopf = logik_.KopfZeile();
        for (int c = 1; c <= blatt.maxCols(); ++c) {
            blatt.setText(c, 1, kopf[c - 1]);
            for (int r = 1; r <= logik_.SS.maxRows(); ++r) blatt.setText(c, r + 1, logik_.SS.text(c, r));
        }
        const auto r = zk::grid::ExportToExcel(blatt, logik_.ExcelName() + QStringLiteral(".xlsx"),
                                               zk::Txt(3915), &geschrieben);
        if (!r.ok()) fehler = r.message;
        if (geschrieben.isEmpty()) geschrieben = logik_.ExcelName() + QStringLiteral(".xlsx");
    } else {
        QList<QStringList> zeilen{logik_.KopfZeile()};
        zeilen += zk::grid::TabTextZeilen(logik_.SS);
        geschrieben = logik_.CsvName();
        const auto r = zk::grid::TabTextSchreiben(geschrieben, zeilen);
        if (!r.ok) fehler = r.fehler;
    }
    if (!fehler.isEmpty()) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(94513), {geschrieben, fehler}),
                   zk::MsgStyle::vbCritical, zk::Txt(780));
        return;
    }
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(36395), {geschrieben}), zk::MsgStyle::vbInformation,
               zk::Txt(14270));
}

void ADRSBSteuBearbFrm::loeschen() {
    const std::optional<QString> datei =
        dateiWaehlen(false, ADRSBSteuBearbFrmDetail::OhneKuerzel(zk::Txt(1425)));
    if (!datei || datei->isEmpty()) return;
    namespace M = zk::MsgStyle;
    if (QFileInfo(*datei) == QFileInfo(logik_.p_SteuerDatName)) {
        zk::MsgBox(zk::Txt(36400), M::vbExclamation, zk::Txt(780));
        return;
    }
    const QFileInfo info(*datei);
    if (!info.isFile() || info.size() == 0) return;
    if (ADRSBSteuBearbFrmDetail::Frage(zk::AppHelper::FillPlaceholders(zk::Txt(94514), {*datei}),
                                       M::vbYesNo | M::vbQuestion) != zk::MsgAnswer::vbYes)
        return;
    if (!QFile::remove(*datei))
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(94515), {*datei}), M::vbCritical, zk::Txt(780));
}

void ADRSBSteuBearbFrm::drucken() {
    edit->gehe(-1, -1);
    logik_.SS.setPrintOrientation(2);
    SSQuickPrintFrm frm(this);
    frm.ShowPreview(logik_.SS, zk::Txt(7360));
}

void ADRSBSteuBearbFrm::aktualisieren() {
    namespace M = zk::MsgStyle;
    if (ADRSBSteuBearbFrmDetail::Frage(zk::Txt(36410), M::vbYesNo | M::vbQuestion) != zk::MsgAnswer::vbYes)
        return;
    edit->gehe(-1, -1);
    const QString vorher = Status->text();
    Status->setText(zk::Txt(36415));
    Fortschritt->show();
    logik_.SS.setRedraw(false);
    // The address files are read for the refresh alone (shared reading).
    ADRV3Cls adr;
    if (adr.OpenADRLesend()) {
        logik_.Aktualisieren(adr, [this](int r, int rows) {
            Fortschritt->setMaximum(rows);
            Fortschritt->setValue(r);
        });
        adr.CloseADR();
    }
    logik_.SS.setRedraw(true);
    Fortschritt->hide();
    Status->setText(vorher);
    if (logik_.SS.maxRows() > 0) edit->zeigen();
}

void ADRSBSteuBearbFrm::adresse(int taste) {
    const int col = logik_.SS.activeCol();
    const int row = logik_.SS.activeRow();
    if (row < 1 || row > logik_.SS.maxRows()) return;
    edit->gehe(-1, -1);
    ADRV3Cls adr;
    if (col >= 1 && col <= 14) {
        const AdressFenster::AdressWahl wahl =
            AdressFenster::AdresseSuchen(taste, logik_.SS.text(1, row).trimmed());
        if (wahl.pOk && wahl.pAdrSaNr > 0 && adr.OpenADRLesend()) {
            // Read by its record number, checked against the match code picked.
            if (const qint32 n = adr.AdrSatzNrPruefen(wahl.pAdrSaNr, wahl.pAdrMatch); n > 0) {
                qint32 satz = n;
                adr.GetADR(satz);
                logik_.AdresseUebernehmen(row, adr);
            }
            adr.CloseADR();
        }
    } else if (col >= 15 && col <= 18 && adr.OpenADRLesend()) {
        const auto personen = logik_.Ansprechpersonen(row, adr);
        adr.CloseADR();
        if (!personen.isEmpty()) {
            zk::grid::WerteFeld werte;
            for (const auto& p : personen) werte.zeilen.push_back({p[0], p[1], p[2], p[3]});
            qint32 zeile = 1;
            qint16 ok = 0;
            FreieFormel::ArrayViewerZeigen(41, zk::Txt(3895), werte, zeile, ok);
            if (ok != 0 && zeile >= 1 && zeile <= personen.size())
                logik_.AnsprechpersonSetzen(row, personen[zeile - 1]);
        }
    }
    edit->zeigen();
}

void ADRSBSteuBearbFrm::Befehl(const QString& n) {
    if (QAction* a = aktionen_.value(n); a && !a->isEnabled()) return;
    if (n == u"menSteu(0)") return oeffnen();
    if (n == u"menSteu(2)") {
        speichern(QString());
        return;
    }
    if (n == u"menSteu(3)") return speichernUnter();
    if (n == u"menSteu(5)") return exportieren(true);
    if (n == u"menSteu(6)") return exportieren(false);
    if (n == u"menSteu(8)") return loeschen();
    if (n == u"menSteu(10)") return drucken();
    if (n == u"menSteu(12)") return aktualisieren();
    if (n == u"menBearb(3)") return adresse(113);
    if (n == u"menBearb(4)") return adresse(114);
    edit->gehe(-1, -1);
    const int row = logik_.SS.activeRow();
    if (n == u"menBearb(0)") logik_.ZeileEinfuegen();
    if (n == u"menBearb(1)") logik_.ZeileLoeschen();
    if (n == u"menBearb(6)") zk::grid::GridRowClipboard::Copy(logik_.SS, row);
    if (n == u"menBearb(7)") logik_.ZeileEinfuegenAus(row, zk::grid::GridRowClipboard::ClipboardCells());
    zeilenHoehe();
    if (logik_.SS.maxRows() > 0) edit->zeigen();
}

void ADRSBSteuBearbFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ADRSBSteuBearbFrm::reject() {
    if (!schliessenFragen()) return;
    QDialog::reject();
}

void ADRSBSteuBearbFrm::closeEvent(QCloseEvent* e) {
    // Asked once, in reject(); the window stays when the save it asked for failed.
    if (isVisible()) reject();
    if (isVisible())
        e->ignore();
    else
        e->accept();
}
