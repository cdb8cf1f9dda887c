/*
 * Takes the user through a serial-letter or label run: a main document, a recipients' file, then
 * output to screen, printer or mail. The mode and both paths live in logik_, and the methods here
 * that change them call zustand(), which sets the buttons and path labels anew. A new main
 * document runs in the text server tx_, which reports its saved path back through the On...
 * methods, while existing documents opened for editing get servers of their own in bearbeitet_.
 * The output itself is done by logik_.Laufen, which is given mailen() as its callback for the
 * mail.
 */
#include "addressprint/ui/ADRSBDruckenFrm.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "addressprint/core/SerienbriefFenster.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/SaveTarget.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TextServer.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

ADRSBDruckenFrm::ADRSBDruckenFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRSBDruckenFrm"));
    setModal(true);
    const int gruppen[] = {25680, 11285, 27395};
    const int texte[3][3] = {{25675, 7150, 1090}, {25675, 7150, 1090}, {4845, 4840, 5210}};
    // The tables share the index g, so a group's title, button texts, target array and object
    // names must stay in the same order. For g = 1 and i = 2 the button gets text 1090, goes to
    // cmdDatQu[2] and is named cmdDatQu_2.
    std::array<QPushButton*, 3>* reihen[] = {&cmdHaupt, &cmdDatQu, &CmdPrint};
    const char* namen[] = {"cmdHaupt_%1", "cmdDatQu_%1", "CmdPrint_%1"};
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int g = 0; g < 3; ++g) {
        Fra[size_t(g)] = new QGroupBox(QStringLiteral("%1  ").arg(g + 1) + zk::Txt(gruppen[g]), this);
        Fra[size_t(g)]->setObjectName(QStringLiteral("Fra_%1").arg(g));
        auto* gl = new QVBoxLayout(Fra[size_t(g)]);
        if (g < 2) {
            LPfad[size_t(g)] = new QLabel(Fra[size_t(g)]);
            LPfad[size_t(g)]->setObjectName(QStringLiteral("LPfad_%1").arg(g));
            LPfad[size_t(g)]->setWordWrap(true);
            LPfad[size_t(g)]->setMinimumWidth(zk::DialogTwips::Zoomed(5000));
            gl->addWidget(LPfad[size_t(g)]);
        }
        auto* knoepfe = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(zk::Txt(texte[g][i]), Fra[size_t(g)]);
            b->setObjectName(QString::fromLatin1(namen[g]).arg(i));
            // Push buttons in a QDialog are auto-default, so without this the Enter key could
            // start one of the commands.
            b->setAutoDefault(false);
            (*reihen[g])[size_t(i)] = b;
            knoepfe->addWidget(b);
        }
        gl->addLayout(knoepfe);
        layout->addWidget(Fra[size_t(g)]);
    }
    cmdClose = new QPushButton(zk::Txt(35), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(cmdClose);
    layout->addLayout(unten);
    zk::ConnectCommand(cmdHaupt[0], &QPushButton::clicked, this, &ADRSBDruckenFrm::hauptErstellen);
    zk::ConnectCommand(cmdHaupt[1], &QPushButton::clicked, this, &ADRSBDruckenFrm::hauptOeffnen);
    zk::ConnectCommand(cmdHaupt[2], &QPushButton::clicked, this, &ADRSBDruckenFrm::hauptBearbeiten);
    zk::ConnectCommand(cmdDatQu[0], &QPushButton::clicked, this, &ADRSBDruckenFrm::datenErstellen);
    zk::ConnectCommand(cmdDatQu[1], &QPushButton::clicked, this, &ADRSBDruckenFrm::datenOeffnen);
    zk::ConnectCommand(cmdDatQu[2], &QPushButton::clicked, this, &ADRSBDruckenFrm::datenBearbeiten);
    using A = ADRSBDruckenLogik::Ausgabe;
    zk::ConnectCommand(CmdPrint[0], &QPushButton::clicked, this, [this] { laufen(A::Bildschirm); });
    zk::ConnectCommand(CmdPrint[1], &QPushButton::clicked, this, [this] { laufen(A::Drucker); });
    zk::ConnectCommand(CmdPrint[2], &QPushButton::clicked, this, [this] { laufen(A::EMail); });
    zk::ConnectCommand(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // The help of the mode: its number after the window's name.
    AdressdruckHilfe::F1(*this, [this] { return objectName() + u'_' + QString::number(modus()); });
    BIBModul01::L_FormAnpassen(*this);
    // This comes last because setModus() calls zustand(), which uses the buttons and labels
    // without testing the pointers.
    setModus(ADRSBDruckenLogik::kSerienbriefe);
}

// The server holds this window as a sink and may outlive it if something else still shares it, so
// the window must unbind before it goes.
ADRSBDruckenFrm::~ADRSBDruckenFrm() {
    if (tx_) tx_->Unbind(this);
}

// Any value other than kEtiketten is taken as kSerienbriefe, so logik_ never holds an unknown mode
// from here. The mode is set before zustand() because the button states come from logik_.
void ADRSBDruckenFrm::setModus(int modus) {
    logik_.p_Modus = modus == ADRSBDruckenLogik::kEtiketten ? modus : ADRSBDruckenLogik::kSerienbriefe;
    setWindowTitle(zk::Txt(logik_.p_Modus == ADRSBDruckenLogik::kEtiketten ? 25670 : 25665));
    zustand();
    // The mail button may have been shown or hidden, so the layout settles the window's fixed size
    // before the window is centred by it.
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

// Brings the buttons and both path labels in line with logik_. The buttons for the assistant and
// the mail also need their window in the registry; otherwise they stay disabled even if logik_
// would allow them.
void ADRSBDruckenFrm::zustand() {
    const ADRSBDruckenLogik::Knoepfe k = logik_.Zustand();
    const zk::DialogRegistry& reg = zk::DialogRegistry::current();
    cmdHaupt[2]->setEnabled(k.hauptBearbeiten);
    cmdDatQu[0]->setEnabled(reg.has(QString::fromLatin1(SerienbriefFenster::kAssistent)));
    cmdDatQu[2]->setEnabled(k.datenBearbeiten);
    CmdPrint[0]->setEnabled(k.bildschirm);
    CmdPrint[1]->setEnabled(k.drucker);
    CmdPrint[2]->setVisible(k.emailSichtbar);
    CmdPrint[2]->setEnabled(k.email && reg.has(QString::fromLatin1(SerienbriefFenster::kMail)));
    LPfad[0]->setText(logik_.hauptdokument);
    LPfad[1]->setText(logik_.datenquelle);
}

void ADRSBDruckenFrm::setHauptdokument(const QString& pfad) {
    logik_.hauptdokument = pfad;
    zustand();
}

void ADRSBDruckenFrm::setDatenquelle(const QString& pfad) {
    logik_.datenquelle = pfad;
    zustand();
}

// Asks for a file, starting in the document template folder. A cancelled dialog and an empty path
// both come back as nullopt, so the callers test just one case and never get an empty path.
std::optional<QString> ADRSBDruckenFrm::datei(bool speichern, int titel, const QString& filter) {
    zk::FileRequest frage;
    frage.kind = speichern ? zk::FileRequest::Save : zk::FileRequest::Open;
    frage.title = zk::Txt(titel);
    frage.folder = zk::folderSettings().glDocVorlPf;
    frage.filter = filter;
    std::optional<QString> d = zk::Interaction::current().chooseFile(frage);
    if (d && d->isEmpty()) d.reset();
    return d;
}

void ADRSBDruckenFrm::hauptErstellen() {
    // Lets go of the document of an earlier call. Unbinding comes before closing: OnClosed()
    // releases tx_ in a queued call, which would run after the new server has been put there and
    // drop that one instead.
    if (tx_) {
        tx_->Unbind(this);
        tx_->CloseDocument();
        tx_.reset();
    }
    txAllg_ = std::make_unique<TXAllgCls>();
    tx_ = zk::textserver::CreateTextServer();
    const bool etikett = logik_.p_Modus == ADRSBDruckenLogik::kEtiketten;
    // The label page must be in the setup before EditTxFile gets the server. The page is a single
    // label, hence the distances of 0.
    if (etikett) {
        const auto s = ADRSBDruckenLogik::SeiteVon(zk::adressdruck::EtikettEinstellungen::Lesen());
        auto& setup = tx_->Setup();
        setup.labelPageWidth = s.breite;
        setup.labelPageHeight = s.hoehe;
        setup.labelMarginLeft = s.links;
        setup.labelMarginRight = s.rechts;
        setup.labelMarginTop = s.oben;
        setup.labelMarginBottom = s.unten;
        setup.labelDistanceX = 0;
        setup.labelDistanceY = 0;
    }
    txAllg_->EditTxFile(2, QString(), logik_.Dokumentart(), false, QString(),
                        zk::folderSettings().glDocVorlPf, tx_, 2, true, QString(), 0, etikett, 3, QString(),
                        QString(), true, false);
    // Bound only after EditTxFile, so events raised while the document is being set up do not
    // reach this window.
    tx_->Bind(this);
    if (etikett) {
        // The label's page in twips (1/10 mm is 5.67 twips).
        const auto& setup = tx_->Setup();
        // A width of 700, which is 70 mm, gives 700 * 5.67 = 3969 twips.
        const auto twips = [](int zehntel) { return static_cast<int>(std::lround(zehntel * 5.67)); };
        tx_->SetPage({twips(setup.labelPageWidth), twips(setup.labelPageHeight), twips(setup.labelMarginLeft),
                      twips(setup.labelMarginRight), twips(setup.labelMarginTop),
                      twips(setup.labelMarginBottom)});
        tx_->Setup().zoom = 150;
        tx_->Show(QString());
    }
}

// An empty path is ignored, so the main document chosen before stays in place.
void ADRSBDruckenFrm::OnDocumentSaved(const QString& FilePath) {
    if (!FilePath.isEmpty()) setHauptdokument(FilePath);
}

void ADRSBDruckenFrm::OnDocumentLoaded(const QString& FilePath) {
    if (!FilePath.isEmpty()) setHauptdokument(FilePath);
}

// With this window as the context object, Qt drops the queued call if the window is destroyed
// first.
void ADRSBDruckenFrm::OnClosed() {
    // The server unbinds its sinks after this; it is released once the call returns.
    QMetaObject::invokeMethod(
        this, [this] { tx_.reset(); }, Qt::QueuedConnection);
}

void ADRSBDruckenFrm::hauptOeffnen() {
    const std::optional<QString> d = datei(
        false, logik_.p_Modus == ADRSBDruckenLogik::kEtiketten ? 25695 : 25690, logik_.VorlagenFilter());
    if (!d) return;
    logik_.hauptdokument = *d;
    const QString steuer = ADRSBDruckenLogik::AufgezeichneteDatenquelle(*d);
    // The data source recorded for the document is taken over only if that file still exists;
    // otherwise the present one stays. Both fields are set directly, so that zustand() runs once
    // for the two.
    if (!steuer.isEmpty() && QFileInfo::exists(steuer)) logik_.datenquelle = steuer;
    zustand();
}

void ADRSBDruckenFrm::hauptBearbeiten() {
    if (logik_.hauptdokument.isEmpty()) return;
    const auto melden = [this](int text) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(text), {logik_.hauptdokument}),
                   zk::MsgStyle::vbCritical, zk::Txt(780));
    };
    if (!QFileInfo(logik_.hauptdokument).isFile()) return melden(94516);
    // A server of its own; its events do not come here. It stays open as long as the window.
    Bearbeitung b;
    // b.tx goes in empty and is filled by EditTxFile. No server, or one without a file name,
    // counts as a failed opening; b then goes out of scope with all it holds. Only a success is
    // moved into bearbeitet_, which keeps helper and server alive together.
    b.allg = std::make_unique<TXAllgCls>();
    b.allg->EditTxFile(1, logik_.hauptdokument, 0, false, QString(), QString(), b.tx, 2, true, QString(), 0,
                       false, 3, QString(), QString(), true, false);
    if (!b.tx || b.tx->FileName().isEmpty()) return melden(94517);
    bearbeitet_.push_back(std::move(b));
}

void ADRSBDruckenFrm::datenErstellen() {
    ADRV3Cls adr;
    if (!adr.OpenADR(100)) return;
    // The store is opened here just to read this number and is closed again before any dialog.
    // With 2 the user gets the message and no file is asked for; with 3 the work goes on.
    const qint32 letzter = adr.Ind();
    adr.CloseADR();
    if (letzter < 3) {
        zk::MsgBox(zk::Txt(26350), zk::MsgStyle::vbInformation, zk::Txt(780));
        return;
    }
    const std::optional<QString> gewaehlt = datei(true, 25720, ADRSBDruckenLogik::SteuerFilter());
    if (!gewaehlt) return;
    // A name typed without the ending gets it; a file of that name is replaced only when the user says so.
    const std::optional<QString> d =
        zk::SaveTarget(*gewaehlt, zk::WithEnding(*gewaehlt, QStringLiteral(".SBSt")));
    if (!d) return;
    logik_.datenquelle = *d;
    if (std::unique_ptr<QObject> w =
            zk::DialogRegistry::current().create(QString::fromLatin1(SerienbriefFenster::kAssistent))) {
        ADRV3Cls store;
        if (store.OpenADR(100)) {
            store.BRAVerzInit();
            // The assistant gets a bare pointer to this local store, so it may use it only until
            // runWindow returns; the store is closed right after.
            w->setProperty("pcADR", QVariant::fromValue(&store));
            w->setProperty("p_Aktion", SerienbriefFenster::kAktionSteuerdatei);
            w->setProperty("p_SteuerDatName", *d);
            zk::Interaction::current().runWindow(*w);
            store.CloseADR();
        }
    }
    zustand();
}

void ADRSBDruckenFrm::datenOeffnen() {
    const std::optional<QString> d = datei(false, 25710, ADRSBDruckenLogik::SteuerFilter());
    if (!d) return;
    setDatenquelle(*d);
}

void ADRSBDruckenFrm::datenBearbeiten() {
    if (logik_.datenquelle.isEmpty()) return;
    if (std::unique_ptr<QObject> w =
            zk::DialogRegistry::current().create(QStringLiteral("ADRSBSteuBearbFrm"))) {
        w->setProperty("p_SteuerDatName", logik_.datenquelle);
        zk::Interaction::current().runWindow(*w);
    }
}

// Opens the mail window for the server of the run, with one recipient per row of the data file.
// Both tx and the rows belong to the caller and are only borrowed. If the window is not
// registered, nothing is sent and no message appears.
void ADRSBDruckenFrm::mailen(zk::textserver::TextServer& tx, const zk::adressdruck::SteuerDatei& d) {
    std::unique_ptr<QObject> w =
        zk::DialogRegistry::current().create(QString::fromLatin1(SerienbriefFenster::kMail));
    if (!w) return;
    w->setProperty("Orvadis", QVariant::fromValue(&tx));
    // The recipient's name shown in the mail's To line is the address's
    // first name line; the match code only where that is empty.
    namespace S = zk::adressdruck::SteuerSpalte;
    for (const QStringList& z : d.zeilen) {
        // The column constants count from 1 and the list from 0, hence the - 1. QStringList::value
        // gives an empty string past the end, so a short row does no harm.
        const QString name = z.value(S::Nam1 - 1).trimmed();
        // The method is found by name and argument types at run time, so renaming it or changing
        // its parameters in the mail window would not fail to compile; the recipients would just
        // be missing. They are added before runWindow, so the list is complete when the window
        // shows.
        QMetaObject::invokeMethod(w.get(), "AddDestination", Q_ARG(QString, z.value(S::Email - 1)),
                                  Q_ARG(QString, name.isEmpty() ? z.value(S::Match - 1).trimmed() : name));
    }
    zk::Interaction::current().runWindow(*w);
}

// Hands the run to logik_ with the addresses opened for reading. The run starts even if opening
// fails, and offen only decides whether to close. The message waits until the store is closed; an
// empty one means there is nothing to report.
void ADRSBDruckenFrm::laufen(ADRSBDruckenLogik::Ausgabe ausgabe) {
    ADRV3Cls adr;
    const bool offen = adr.OpenADRLesend();
    const ADRSBDruckenLogik::Lauf lauf = logik_.Laufen(
        ausgabe, adr,
        [this](zk::textserver::TextServer& tx, const zk::adressdruck::SteuerDatei& d) { mailen(tx, d); });
    if (offen) adr.CloseADR();
    if (!lauf.meldung.isEmpty()) zk::MsgBox(lauf.meldung, lauf.stil, lauf.titel);
}

void ADRSBDruckenFrm::keyPressEvent(QKeyEvent* e) {
    // QDialog would reject on Escape. Here it accepts, as cmdClose does, so the caller gets the
    // same result either way.
    if (e->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
