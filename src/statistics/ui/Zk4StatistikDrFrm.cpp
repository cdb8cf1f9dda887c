/*
 * Lets the user choose what a statistic covers and how it is printed, then runs it on the grid
 * given as pSS. The choices live in `logik_`, which also decides which of them are free: a click
 * changes `logik_`, and anzeigen() then sets the widgets from it. While anzeigen() works, `zeigt_`
 * keeps the widgets' own signals from being taken for clicks. The text boxes send no changes to
 * `logik_`; their bounds are copied over by the steps that need them. Cmd_Click starts the run or
 * cancels, and Escape takes the same way.
 */
#include "statistics/ui/Zk4StatistikDrFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "shell/hooks/MainWindowService.h"
#include "statistics/core/StatistikLauf.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace S = zk::statistics;

Zk4StatistikDrFrm::Zk4StatistikDrFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4StatistikDrFrm"));
    setWindowTitle(QStringLiteral("Statistik drucken"));
    auto* ueber = new QGroupBox(QStringLiteral("Statistik über"), this);
    auto* ug = new QGridLayout(ueber);
    const char* modi[] = {"&Warengruppen", "&Kostenarten", "&Artikel"};
    for (int i = 0; i < 3; ++i) {
        Opt0[i] = new QRadioButton(QString::fromUtf8(modi[i]), ueber);
        Opt0[i]->setObjectName(QStringLiteral("Opt0_%1").arg(i));
        ug->addWidget(Opt0[i], i, 0);
        connect(Opt0[i], &QRadioButton::toggled, this, [this, i](bool an) {
            // A change of mode toggles two buttons, the one left and the one chosen; only the
            // chosen one counts.
            if (zeigt_ || !an) return;
            // The typed bounds are saved first, because anzeigen() writes those of `logik_` back
            // into the boxes and would otherwise wipe out what was typed.
            logik_.von = Im[0]->text(), logik_.bis = Im[1]->text();
            // The button index is cast to the mode and anzeigen() casts it back, so the order of
            // the captions must follow the order of StatistikModus.
            logik_.modusWaehlen(S::StatistikModus(i));
            anzeigen();
        });
    }
    for (int i = 0; i < 3; ++i) {
        Im[i] = new QLineEdit(this);
        Im[i]->setObjectName(QStringLiteral("Im_%1").arg(i));
        Im[i]->installEventFilter(this);
        L[i] = new QLabel(this);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
        L[i]->setBuddy(Im[i]);
    }
    L[0]->setText(QStringLiteral("von"));
    L[1]->setText(QStringLiteral("bis"));
    L[2]->setText(QStringLiteral("Notiz:"));
    Im[0]->setMaxLength(14);
    Im[1]->setMaxLength(14);
    // Row 2 of the grid is the row of "Artikel", so the bounds stand beside that button.
    ug->addWidget(L[0], 2, 1);
    ug->addWidget(Im[0], 2, 2);
    ug->addWidget(L[1], 2, 3);
    ug->addWidget(Im[1], 2, 4);

    FraAuswertung = new QGroupBox(QStringLiteral("Auswertung nach"), this);
    auto* ag = new QVBoxLayout(FraAuswertung);
    Opt[0] = new QRadioButton(QStringLiteral("K&unden"), FraAuswertung);
    Opt[1] = new QRadioButton(QStringLiteral("War&engruppe"), FraAuswertung);
    for (int i = 0; i < 2; ++i) {
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        ag->addWidget(Opt[i]);
    }
    // One connection serves the pair: the buttons exclude each other, so "Kunden" going off means
    // the other one was chosen.
    connect(Opt[0], &QRadioButton::toggled, this, [this](bool an) {
        if (!zeigt_) logik_.setKundenZuerst(an);
    });

    FraOptionen = new QGroupBox(QStringLiteral("Optionen"), this);
    auto* og = new QVBoxLayout(FraOptionen);
    // The position of a caption is its option number in `logik_`, and the loop below reads
    // kOptionen entries; a new option needs its caption at the same place.
    const char* optionen[] = {"&Gruppensummen", "&Detailaufgliederung",
                              "Warengruppen- u. Kostenarten&zuordnung aktualisieren", "&Exceldatei erstellen",
                              "EK-Preis drucken"};
    for (int k = 0; k < S::kOptionen; ++k) {
        Chk[k] = new QCheckBox(QString::fromUtf8(optionen[k]), FraOptionen);
        Chk[k]->setObjectName(QStringLiteral("Chk_%1").arg(k));
        og->addWidget(Chk[k]);
        connect(Chk[k], &QCheckBox::toggled, this, [this, k](bool an) {
            if (zeigt_) return;
            logik_.optionKlick(k, an);
            // All widgets are set again, not just this box, so that whatever the click changed in
            // other options shows at once.
            anzeigen();
        });
    }
    auto* notiz = new QHBoxLayout;
    notiz->addWidget(L[2]);
    notiz->addWidget(Im[2], 1);

    const char* knoepfe[] = {"&Bildschirm", "&Drucker", "&Abbrechen"};
    auto* kl = new QHBoxLayout;
    kl->addStretch(1);
    for (int b = 0; b < 3; ++b) {
        Cmd[b] = new QPushButton(QString::fromUtf8(knoepfe[b]), this);
        Cmd[b]->setObjectName(QStringLiteral("Cmd_%1").arg(b));
        // Without this, Return in a check box or radio button would press one of these buttons and
        // could start a print run.
        Cmd[b]->setAutoDefault(false);
        kl->addWidget(Cmd[b]);
        zk::ConnectCommand(Cmd[b], &QPushButton::clicked, this, [this, b] { Cmd_Click(b); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ueber);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(FraAuswertung);
    mitte->addWidget(FraOptionen, 1);
    layout->addLayout(mitte);
    layout->addLayout(notiz);
    layout->addLayout(kl);
    // The first fill comes before adapting and centring, since it also sets the second button's
    // caption, which affects the width.
    anzeigen();
    BIBModul01::L_FormAnpassen(*this);
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

QObject* Zk4StatistikDrFrm::pSS() const { return grid_.data(); }

// An object that is not a GridModel leaves `grid_` null, and so does a grid destroyed later;
// Cmd_Click then reports it instead of running.
void Zk4StatistikDrFrm::setPSS(QObject* grid) { grid_ = qobject_cast<zk::grid::GridModel*>(grid); }

void Zk4StatistikDrFrm::rahmenTitel(QGroupBox* rahmen, bool frei) {
    // Only the title greys: a disabled frame would disable its single boxes too.
    QPalette p = rahmen->palette();
    p.setColor(QPalette::Active, QPalette::WindowText,
               frei ? palette().color(QPalette::Active, QPalette::WindowText)
                    : palette().color(QPalette::Disabled, QPalette::WindowText));
    rahmen->setPalette(p);
}

// Carries the state of `logik_` to the widgets, never the other way. The flag must be set before
// the first setChecked and cleared only after the last: a toggled signal let through would change
// `logik_` halfway and call this method again.
void Zk4StatistikDrFrm::anzeigen() {
    zeigt_ = true;
    Opt0[int(logik_.modus())]->setChecked(true);
    // Exactly one of the pair is checked: customers first gives index 0, otherwise 1. Checking it
    // takes the mark off the other by itself.
    Opt[logik_.kundenZuerst() ? 0 : 1]->setChecked(true);
    Opt[1]->setText(logik_.gruppeText());
    for (QRadioButton* o : Opt) o->setEnabled(logik_.auswertungFrei());
    rahmenTitel(FraAuswertung, logik_.auswertungFrei());
    rahmenTitel(FraOptionen, logik_.optionenFrei());
    for (int k = 0; k < S::kOptionen; ++k) {
        // State and availability are separate: an option can be shown ticked and still be locked.
        Chk[k]->setChecked(logik_.option(k).an);
        Chk[k]->setEnabled(logik_.option(k).frei);
    }
    for (int i = 0; i < 2; ++i) {
        L[i]->setEnabled(logik_.bereichFrei());
        Im[i]->setEnabled(logik_.bereichFrei());
    }
    Im[0]->setText(logik_.von);
    Im[1]->setText(logik_.bis);
    zeigt_ = false;
}

zk::grid::GridModel* Zk4StatistikDrFrm::gitter() const { return grid_.data(); }

// Index 0 is the screen, 1 the printer, 2 cancel. The first two share one path and differ only in
// the target handed to the run.
void Zk4StatistikDrFrm::Cmd_Click(int index) {
    if (index == 0 || index == 1) {
        // A run that cannot go is refused before the window closes: its entries stay.
        const zk::grid::GridModel* g = gitter();
        // Without a grid there is nothing to test, so the refusal is skipped and the missing grid
        // is reported further down.
        if (const std::optional<S::Meldung> nein = g ? S::StatistikAblehnung(*g, logik_) : std::nullopt) {
            zk::MsgBox(nein->text, nein->stil, nein->titel);
            return;
        }
    }
    // Hidden only, not finished: the boxes can still be read for the run, and the dialog's result
    // is set by done() at the end.
    hide();
    if (index == 0 || index == 1) {
        logik_.von = Im[0]->text();
        logik_.bis = Im[1]->text();
        zk::grid::GridModel* g = gitter();
        if (!g) {
            zk::MsgBox(zk::Txt(88007), zk::MsgStyle::vbExclamation);
        } else {
            // The last value is the target: screen (index 0) gives 1, printer (index 1) gives 0.
            // The note is passed as typed.
            const S::StatistikLaufErgebnis e =
                S::StatistikLaufen(*g, logik_, {aktion_, Im[2]->text(), index == 0 ? 1 : 0});
            // An empty action in the result keeps the former one, which the next run and the F1
            // help use.
            aktion_ = e.aktion.isEmpty() ? aktion_ : e.aktion;
            for (const S::Meldung& m : e.meldungen) zk::MsgBox(m.text, m.stil, m.titel);
        }
    }
    // Only cancel counts as rejected; a run that ended with messages, or found no grid, is still
    // accepted. A refused run does not get this far.
    done(index == 2 ? QDialog::Rejected : QDialog::Accepted);
}

// Looks up an article starting from the text in box 0 or 1 and puts the number found there.
// Whatever fails on the way leaves that box's text as it stood before the search.
void Zk4StatistikDrFrm::artikelSuchen(int box) {
    logik_.von = Im[0]->text();
    logik_.bis = Im[1]->text();
    // The preset works on the bounds in `logik_`, so both boxes are copied in first. Only the
    // upper bound is shown again, and this happens before the search, so it remains even when no
    // article is picked.
    logik_.bisVorbelegen();
    Im[1]->setText(logik_.bis);
    bool ok = false;
    qint32 satz = 0;
    const QString pl = zk::currentProject().gPreisliste;
    modZk4_01::ArtikelSuchen(1, pl, Im[box]->text(), ok, satz);
    // Record numbers start at 1, so a smaller one is treated like a search without a result.
    if (!ok || satz < 1) return;
    // Read-only: another copy may be editing the list.
    QString pfad = pl + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!zk::pricelist::PaarDateiOeffnen(pfad, 102, kanal, letzter, warOffen)) return;
    QByteArray b;
    // Cut to 14 characters, the length limit of the two boxes. The record is read by its number,
    // as the search returns only that.
    if (zk::storage::GetRecord(kanal, satz, b).ok())
        Im[box]->setText(GLTyp::PLSatz::fromBytes(b).ArtNr.left(14));
    // Reached whether or not the record could be read, so each successful open is paired with a
    // close. `warOffen`, set on opening, goes along to tell how the file was found.
    BIBModul01::DB_Close(kanal, warOffen);
}

// Sees the keys of the three text boxes before the boxes do. True swallows the key; everything
// else goes on to the base class.
bool Zk4StatistikDrFrm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        for (int i = 0; i < 3; ++i) {
            if (o != Im[i]) continue;
            // Search works in the two bounds only; in the note box, index 2, F2 and F3 pass
            // through unchanged.
            if ((taste == Qt::Key_F2 || taste == Qt::Key_F3) && i < 2) {
                artikelSuchen(i);
                return true;
            }
            // Return moves on like the down arrow and is swallowed, so it never reaches the
            // dialog's own handling of that key.
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (taste == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void Zk4StatistikDrFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Goes through the cancel button's path, so Escape and "Abbrechen" end the dialog with the
        // same result.
        Cmd_Click(2);
        return;
    }
    if (e->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(aktion_);
        return;
    }
    QDialog::keyPressEvent(e);
}
