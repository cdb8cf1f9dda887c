#include "office/ui/frmAdrCsv.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/SaveTarget.h"
#include "office/core/ExcelMappe.h"
#include "office/ui/frmExImGrenzen.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace frmAdrCsvDetail {

// The fixed-pitch font of the lists, so that the arrows of the pair lines
// stand one under another.
QFont ListenSchrift(const QFont& basis) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(basis.pointSizeF() > 0 ? basis.pointSizeF() : 8.25);
    return f;
}

}  // namespace frmAdrCsvDetail

frmAdrCsv::frmAdrCsv(QWidget* parent) : QDialog(parent) {
    using zk::Txt;
    setObjectName(QStringLiteral("frmAdrCsv"));
    Menue = new QMenuBar(this);
    menBearb = Menue->addMenu(Txt(50));
    const int texte[8] = {98024, 98025, 0, 98026, 0, 98027, 0, 98023};
    for (int i = 0; i < 8; ++i) {
        if (texte[i] == 0) {
            menBearbeiten[i] = menBearb->addSeparator();
            continue;
        }
        menBearbeiten[i] = menBearb->addAction(Txt(texte[i]));
        zk::ConnectCommand(menBearbeiten[i], &QAction::triggered, this,
                           [this, i] { menBearbeiten_Click(i); });
    }
    L1 = new QLabel(this);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setWordWrap(true);
    for (int i = 0; i < 2; ++i) {
        List1[i] = new QListWidget(this);
        List1[i]->setObjectName(QStringLiteral("List1_%1").arg(i));
        List1[i]->setSelectionMode(QAbstractItemView::ExtendedSelection);
        List1[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        List1[i]->setMinimumSize(zk::DialogTwips::Zoomed(3600), zk::DialogTwips::Zoomed(3000));
        List1[i]->installEventFilter(this);
        connect(List1[i], &QListWidget::itemSelectionChanged, this, [this] {
            if (zeigt_) return;
            lesen();
            logik_.SchalterSetzen();
            zeigen();
        });
        connect(List1[i], &QListWidget::itemDoubleClicked, this, [this, i] {
            lesen();
            if (logik_.DoppelKlick(i)) zeigen();
        });
    }
    const int knoepfe[8] = {0, 815, 98028, 98029, 0, 0, 98030, 98031};
    for (int i = 0; i < 8; ++i) {
        Cmd1[i] = new QPushButton(knoepfe[i] ? Txt(knoepfe[i]) : QString(), this);
        Cmd1[i]->setObjectName(QStringLiteral("Cmd1_%1").arg(i));
        zk::ConnectCommand(Cmd1[i], &QPushButton::clicked, this, [this, i] { Cmd1_Click(i); });
    }
    Cmd1[4]->setText(QStringLiteral("&<<"));
    Cmd1[5]->setText(QStringLiteral("&>>"));
    for (int i = 0; i < 2; ++i) {
        SSC[i] = new QToolButton(this);
        SSC[i]->setObjectName(QStringLiteral("SSC_%1").arg(i));
        SSC[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        zk::ConnectCommand(SSC[i], &QToolButton::clicked, this, [this, i] { SSC_Click(i); });
    }
    Email = new QCheckBox(Txt(98032), this);
    Email->setObjectName(QStringLiteral("Email"));

    auto* mitte = new QVBoxLayout;
    mitte->addStretch(1);
    mitte->addWidget(Cmd1[4]);
    mitte->addWidget(Cmd1[5]);
    mitte->addStretch(1);
    auto* schieben = new QVBoxLayout;
    schieben->addStretch(1);
    schieben->addWidget(SSC[0]);
    schieben->addWidget(SSC[1]);
    schieben->addStretch(1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(Cmd1[6]);
    unten->addWidget(Cmd1[7]);
    unten->addStretch(1);
    unten->addWidget(Cmd1[0]);
    unten->addWidget(Cmd1[1]);
    auto* layout = new QGridLayout(this);
    layout->setMenuBar(Menue);
    layout->addWidget(L1, 0, 0, 1, 4);
    layout->addWidget(List1[0], 1, 0);
    layout->addLayout(mitte, 1, 1);
    layout->addWidget(List1[1], 1, 2);
    layout->addLayout(schieben, 1, 3);
    layout->addWidget(Cmd1[2], 2, 0, Qt::AlignLeft);
    layout->addWidget(Cmd1[3], 2, 2, Qt::AlignLeft);
    layout->addWidget(Email, 3, 0, 1, 4);
    layout->addLayout(unten, 4, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    BIBModul01::L_FormAnpassen(*this);
    for (QListWidget* l : List1) l->setFont(frmAdrCsvDetail::ListenSchrift(l->font()));
    zeigen();
}

void frmAdrCsv::Form_Load() {
    using zk::Txt;
    logik_.Laden();
    const bool import = logik_.Richtung == 0;
    setWindowTitle(logik_.Titel());
    L1->setText(Txt(import ? 98018 : 98019));
    const bool adressen = logik_.ExImArt == 51;
    menBearbeiten[4]->setVisible(!adressen);
    menBearbeiten[5]->setVisible(!adressen);
    menBearbeiten[5]->setEnabled(!import);
    menBearbeiten[3]->setEnabled(import);
    logik_.Cmd1Aktiv[6] = !import;
    logik_.Cmd1Aktiv[7] = import;
    Cmd1[3]->setVisible(!import);
    Cmd1[7]->setVisible(import);
    Cmd1[6]->setVisible(!(adressen && !import));
    SSC[0]->setVisible(!import);
    SSC[1]->setVisible(!import);
    Email->setVisible(!import);
    Cmd1[0]->setText(Txt(import ? 98016 : 98017));
    zeigen();
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void frmAdrCsv::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (logik_.ErstAktivierung && isModal()) QTimer::singleShot(0, this, &frmAdrCsv::Form_Activate);
}

void frmAdrCsv::Form_Activate() {
    using zk::Txt;
    if (!logik_.ErstAktivierung) return;
    logik_.ErstAktivierung = false;
    logik_.ListeFuellen(zk::office::AdrCsvLogik::kLinks, 0);
    if (logik_.Richtung == 0) {
        zk::FileRequest frage;
        frage.kind = zk::FileRequest::Open;
        frage.title = Txt(98014);
        frage.folder = zk::folderSettings().glExpPf;
        frage.filter = zk::office::AdrCsvLogik::OeffnenFilter(modExpImp::ExcelGetVersionExact());
        const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
        if (!datei || datei->isEmpty()) {
            done(QDialog::Rejected);
            return;
        }
        logik_.DateiName = *datei;
        const QString fehler = logik_.KopfLesen();
        if (!fehler.isEmpty()) {
            zk::MsgBox(fehler, zk::MsgStyle::vbExclamation, Txt(780));
            done(QDialog::Rejected);
            return;
        }
        logik_.ListeFuellen(zk::office::AdrCsvLogik::kRechts, 1);
    }
    logik_.LetzteZuordnungLaden(logik_.LetzteZuordnung, logik_.LetzteSpalten);
    logik_.SchalterSetzen();
    if (logik_.Richtung == 0 && logik_.Preisblatt) logik_.PreisblattZuordnen();
    zeigen();
    // A remembered mapping that may not fit this file is said before any import.
    if (!logik_.ZuordnungHinweis.isEmpty())
        zk::MsgBox(logik_.ZuordnungHinweis, zk::MsgStyle::vbExclamation, windowTitle());
    List1[0]->setFocus();
}

void frmAdrCsv::lesen() {
    for (int l = 0; l < 2; ++l) {
        auto& zeilen = logik_.List1[static_cast<size_t>(l)];
        for (int i = 0; i < List1[l]->count() && static_cast<size_t>(i) < zeilen.size(); ++i)
            zeilen[static_cast<size_t>(i)].gewaehlt = List1[l]->item(i)->isSelected();
    }
    logik_.Email = Email->isChecked() ? 1 : 0;
}

void frmAdrCsv::zeigen() {
    zeigt_ = true;
    for (int l = 0; l < 2; ++l) {
        const auto& zeilen = logik_.List1[static_cast<size_t>(l)];
        QListWidget* w = List1[l];
        while (w->count() > static_cast<int>(zeilen.size())) delete w->takeItem(w->count() - 1);
        while (w->count() < static_cast<int>(zeilen.size())) w->addItem(QString());
        for (size_t i = 0; i < zeilen.size(); ++i) {
            QListWidgetItem* item = w->item(static_cast<int>(i));
            if (item->text() != zeilen[i].text) item->setText(zeilen[i].text);
            item->setData(Qt::UserRole, zeilen[i].daten);
            item->setSelected(zeilen[i].gewaehlt);
        }
    }
    for (int i = 0; i < 8; ++i) Cmd1[i]->setEnabled(logik_.Cmd1Aktiv[static_cast<size_t>(i)]);
    zeigt_ = false;
}

void frmAdrCsv::fokus() { List1[logik_.FokusLinks ? 0 : 1]->setFocus(); }

bool frmAdrCsv::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (watched == List1[0]) logik_.FokusLinks = true;
        if (watched == List1[1]) logik_.FokusLinks = false;
    }
    return QDialog::eventFilter(watched, e);
}

void frmAdrCsv::Cmd1_Click(int index) {
    lesen();
    switch (index) {
        case 0: bestaetigen(); return;
        case 1: reject(); return;
        case 2:
        case 3: logik_.AlleWaehlen(index - 2); break;
        case 4: logik_.Links(); break;
        case 5: logik_.Rechts(); break;
        case 6: menBearbeiten_Click(5); return;
        case 7: menBearbeiten_Click(3); return;
        default: return;
    }
    zeigen();
    fokus();
}

void frmAdrCsv::SSC_Click(int index) {
    lesen();
    logik_.SSC_Click(index);
    zeigen();
    List1[1]->setFocus();
}

void frmAdrCsv::bestaetigen() {
    using zk::Txt;
    using P = zk::office::AdrCsvLogik::Pruefung;
    if (logik_.Richtung == 0) {
        switch (logik_.ImportPruefen()) {
            case P::Ausschluss: zk::MsgBox(Txt(98022), zk::MsgStyle::vbOKOnly, Txt(14270)); return;
            case P::ErstesFeldFrei: {
                const auto& links = logik_.List1[zk::office::AdrCsvLogik::kLinks];
                const QString feld = links.empty() ? QString() : links.front().text.trimmed();
                zk::MsgBox(zk::AppHelper::FillPlaceholders(Txt(98021), {feld}),
                           zk::MsgStyle::vbOKCancel | zk::MsgStyle::vbExclamation, Txt(780));
                return;
            }
            case P::Ok: break;
        }
    } else {
        const QString ordner = zk::folderSettings().glExpPf;
        zk::FileRequest frage;
        frage.kind = zk::FileRequest::Save;
        frage.title = Txt(98015);
        frage.folder = ordner;
        const QString vorschlag = logik_.VorschlagName(zk::currentProject().gProjektName(), ordner);
        frage.fileName = vorschlag.mid(ordner.size());
        frage.filter = zk::office::AdrCsvLogik::SpeichernFilter(modExpImp::ExcelGetVersionExact());
        const std::optional<zk::FileChoice> datei = zk::Interaction::current().chooseFileOfType(frage);
        if (!datei || datei->path.isEmpty()) return;
        // The type's ending may come to the name only now: a file under the
        // name written is not replaced without asking; kept, the window stays.
        const std::optional<QString> ziel =
            zk::SaveTarget(datei->path, zk::office::AdrCsvLogik::ExportDatei(datei->path, datei->filter));
        if (!ziel) return;
        if (const std::optional<QString> nein = zk::NotWritable(*ziel)) {
            zk::MsgBox(*nein, zk::MsgStyle::vbExclamation, Txt(780));
            return;
        }
        logik_.DateiName = *ziel;
    }
    logik_.OkGedrueckt = true;
    done(QDialog::Accepted);
}

QString frmAdrCsv::profilDatei(bool speichern) {
    using zk::Txt;
    zk::FileRequest frage;
    frage.kind = speichern ? zk::FileRequest::Save : zk::FileRequest::Open;
    frage.title = Txt(speichern ? 98035 : 98034);
    frage.folder = zk::folderSettings().glPrjPf;
    frage.filter = Txt(98033) + QStringLiteral(" (*.CSVPR *.csvpr);;") + Txt(98011) + QStringLiteral(" (*)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return {};
    if (speichern && QFileInfo(*datei).suffix().isEmpty())
        return zk::SaveTarget(*datei, *datei + QStringLiteral(".CSVPR")).value_or(QString());
    return *datei;
}

void frmAdrCsv::menBearbeiten_Click(int index) {
    using zk::Txt;
    lesen();
    switch (index) {
        case 0: {
            const QString pfad = profilDatei(true);
            if (pfad.isEmpty()) return;
            if (logik_.ProfilSpeichern(pfad))
                zk::MsgBox(zk::AppHelper::FillPlaceholders(Txt(98036), {pfad}), zk::MsgStyle::vbOKOnly);
            else
                zk::MsgBox(zk::AppHelper::FillPlaceholders(Txt(98037), {pfad}), zk::MsgStyle::vbExclamation,
                           Txt(780));
            return;
        }
        case 1: {
            const QString pfad = profilDatei(false);
            if (pfad.isEmpty()) return;
            if (!logik_.ProfilOeffnen(pfad))
                zk::MsgBox(zk::AppHelper::FillPlaceholders(Txt(98038), {pfad}), zk::MsgStyle::vbExclamation,
                           Txt(780));
            break;
        }
        case 3:
            if (logik_.Richtung != 0) return;
            logik_.Automatisch();
            break;
        case 5: grenzen(); return;
        case 7: reject(); return;
        default: return;
    }
    zeigen();
}

void frmAdrCsv::grenzen() {
    if (logik_.Richtung != 1 || logik_.ExImArt == 51) return;
    logik_.GrenzenVorbereiten();
    zk::MainWindowService::current().QMggfWeg();
    frmExImGrenzen g(this);
    for (const auto& z : logik_.List1[zk::office::AdrCsvLogik::kRechts]) g.pAuswahl << z.text;
    g.Form_Load();
    zk::Interaction::current().runWindow(g);
    zk::MainWindowService::current().QMggfHer();
    logik_.GrenzenUebernehmen();
    fokus();
}

void frmAdrCsv::done(int r) {
    if (!geschlossen_) {
        geschlossen_ = true;
        lesen();
        logik_.Schliessen();
    }
    QDialog::done(r);
}
