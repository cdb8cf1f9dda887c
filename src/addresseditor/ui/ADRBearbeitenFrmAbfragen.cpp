/*
 * Wires the contacts tab, the contact query and the branch editor to the address window. Verbinden
 * is called with a window whose actions and fields exist; from then on keys, typed text, list
 * choices and header clicks run through its connections and one event filter. Data goes both ways:
 * KontaktZeigen copies the active row through the logic's mask into the fields, and changes return
 * through KontFeldUebernehmen and KontListeUebernehmen. The query is a modeless window that
 * reports back by signals and closes with the editor, while the branch editor runs to its end
 * before the names are refreshed.
 */
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "addresseditor/ui/ADRBearbeitenAbfragen.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresseditor/ui/ADRBranchenBearbFrm.h"
#include "addresseditor/ui/ADRKontAbfraFrm.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBearbeitenFrmAbfragenDetail {

// The fields and lists of the contacts tab show the active contact.
void KontaktZeigen(ADRBearbeitenFrm& frm) {
    ADRBearbeitenLogik& l = frm.logik();
    // Loads the active row into l.maske, which the two loops then read; without this step the
    // fields would repeat the contact shown before.
    l.KontZeileAnzeigen(l.SSKont.activeRow());
    for (int i = 0; i < 8; ++i) frm.Im5[i]->setBoxText(l.maske.Im5[static_cast<std::size_t>(i)]);
    // setCurrentIndex does not emit activated, so showing a contact does not send its list choices
    // back to the logic.
    for (int i = 0; i < 3; ++i)
        frm.Cmb5[static_cast<std::size_t>(i)]->setCurrentIndex(l.maske.Cmb5[static_cast<std::size_t>(i)]);
}

// A text put into field Im5(`i`) by a key: it reaches the list like typed text.
void Fuellen(ADRBearbeitenFrm& frm, int i, const QString& text) {
    frm.Im5[i]->setBoxText(text);
    // The textEdited handler set up in Verbinden answers to typing, not to setBoxText, so the text
    // is handed to the logic here.
    frm.logik().KontFeldUebernehmen(i, text);
}

void DatumWaehlen(ADRBearbeitenFrm& frm, int i) {
    qint32 x = 0, y = 0;
    const QString datum = Call02Bas::DatumSuchen(frm.Im5[i]->boxText(), frm.Im5[i], 0, x, y);
    // An empty result means that no date was chosen, and the field keeps what it had.
    if (!datum.isEmpty()) Fuellen(frm, i, datum);
}

void AnsprechpartnerWaehlen(ADRBearbeitenFrm& frm) {
    const QStringList namen = frm.logik().KontAnspNamen();
    if (namen.isEmpty()) return;
    zk::grid::WerteFeld werte;
    for (const QString& n : namen) werte.zeilen.push_back({n});
    qint32 nr = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(1, zk::Txt(37660), werte, nr, ok);
    // nr counts from 1 and ok stays 0 without a choice. Both are checked before the row is read,
    // so a closed list leaves field 3 as it was.
    if (ok != 0 && nr >= 1 && nr <= werte.obergrenze1()) Fuellen(frm, 3, werte.text(nr, 0).trimmed());
}

void PartnerWaehlen(ADRBearbeitenFrm& frm) {
    ADRV3Cls& adr = frm.logik().cADR();
    if (!adr.IntLizVW()) return;
    const QList<zk::adr::PartnerEintrag> partner = adr.GetAllPartners();
    // Entry 0 is not offered, as the loop below starts at 1; with fewer than two entries there is
    // nothing to choose.
    if (partner.size() < 2) return;
    zk::grid::WerteFeld werte;
    // Row 0 holds the headings, so a row number in the viewer is also the index into partner. With
    // three entries the rows are headings, 1 and 2, and choosing row 2 reads partner.at(2).
    werte.untergrenze = 0;
    werte.zeilen.push_back({zk::Txt(4190) + QString(6, u' '), zk::Txt(3790) + QString(15, u' '),
                            zk::Txt(1005) + QString(15, u' ')});
    for (qsizetype i = 1; i < partner.size(); ++i)
        werte.zeilen.push_back({partner.at(i).nr, partner.at(i).company, partner.at(i).name});
    qint32 nr = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(3, zk::Txt(37665), werte, nr, ok);
    if (ok != 0 && nr >= 1 && nr < partner.size())
        Fuellen(frm, 4, partner.at(nr).company.trimmed() + u'/' + partner.at(nr).name.trimmed());
}

// The keys of the contacts tab: F2 (also F3) in the fields, Alt+Left
// to the list; Enter, Alt+Insert and Alt+Delete in the list.
class KontaktTasten : public QObject {
public:
    // The window becomes the QObject parent and deletes the filter with itself, so Verbinden needs
    // no pointer to it.
    explicit KontaktTasten(ADRBearbeitenFrm& frm) : QObject(&frm), frm_(frm) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Both event types carry a QKeyEvent, which makes the cast below valid; other events pass
        // through untouched.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        // Keys of the numeric pad arrive with KeypadModifier, so its Enter counts as pressed
        // without a modifier too.
        const bool ohne = k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier;
        // For the grid the cast gives null, which is not among the fields, so feld is -1 and the
        // list's part below applies.
        const int feld = static_cast<int>(frm_.Im5.indexOf(qobject_cast<zk::MaskedLineEdit*>(watched)));
        if (feld >= 0) {
            // F3 acts as F2 in the fields: the search commands never see them there.
            const bool taste = ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3);
            if (event->type() == QEvent::ShortcutOverride) {
                if (!taste) return false;
                // Accepting the override tells Qt to deliver the key to the field as a normal
                // KeyPress instead of firing a shortcut. The KeyPress then comes through this
                // filter again and does the work.
                event->accept();
                return true;
            }
            if (taste) {
                if (frm_.logik().Editierbar()) taste_(feld);
                // The key is used up even when the address is locked or the field has no search,
                // so it goes no further.
                return true;
            }
            if (k->key() == Qt::Key_Left && k->modifiers() == Qt::AltModifier) {
                BIBModul01::SetFocusSafe(frm_.SSKont);
                return true;
            }
            return false;
        }
        if (watched == frm_.SSKont && event->type() == QEvent::KeyPress) {
            if (k->modifiers() == Qt::AltModifier &&
                (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete)) {
                ADRBearbeitenLogik& l = frm_.logik();
                if (!l.Editierbar()) return true;
                // Without an active row the value may be below 1; rows count from 1, so the first
                // one is taken.
                const int row = std::max(1, l.SSKont.activeRow());
                // A full list refuses the new row (message 96005): no contact is pushed off.
                if (k->key() == Qt::Key_Insert)
                    l.ZeileEinfuegen(l.SSKont, row);
                else
                    l.ZeileLoeschen(l.SSKont, row);
                KontaktZeigen(frm_);
                return true;
            }
            if (ohne && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                qint16 tab = 9;  // Enter acts as Tab: the next control
                BIBModul01::SendeTaste(tab);
                return true;
            }
        }
        return false;
    }

private:
    // Fields 0 and 5 open the date search, 3 the contact persons and 4 the partners; for the other
    // fields nothing happens.
    void taste_(int feld) {
        if (feld == 0 || feld == 5) DatumWaehlen(frm_, feld);
        if (feld == 3) AnsprechpartnerWaehlen(frm_);
        if (feld == 4) PartnerWaehlen(frm_);
    }

    ADRBearbeitenFrm& frm_;
};

// Closes a window that may be a child window of the main window.
void Schliessen(QWidget& fenster) {
    // Inside the main window the widget sits in a frame of its own. Closing the frame closes the
    // widget with it, so no empty frame stays behind.
    if (QMdiSubWindow* rahmen = zk::KindFensterRahmen(fenster))
        rahmen->close();
    else
        fenster.close();
}

}  // namespace ADRBearbeitenFrmAbfragenDetail

namespace ADRBearbeitenAbfragen {

void Verbinden(ADRBearbeitenFrm& frm) {
    namespace D = ADRBearbeitenFrmAbfragenDetail;
    ADRBearbeitenLogik& l = frm.logik();
    // The two entries are built now: they follow the edit mode like the others.
    if (QAction* a = frm.aktionen.value(QStringLiteral("menAbfr(0)"))) {
        a->setProperty("nochNichtGebaut", false);
        a->setEnabled(true);
        zk::ConnectCommand(a, &QAction::triggered, &frm, [f = &frm] { KontaktAbfrage(*f); });
    }
    if (QAction* a = frm.aktionen.value(QStringLiteral("menB(8)"))) {
        a->setProperty("nochNichtGebaut", false);
        a->setEnabled(l.Editierbar());
        // The mode can change after this connection is made, so the click asks Editierbar again.
        zk::ConnectCommand(a, &QAction::triggered, &frm, [f = &frm] {
            if (f->logik().Editierbar()) Branchen(*f);
        });
    }

    auto* tasten = new D::KontaktTasten(frm);
    frm.SSKont->installEventFilter(tasten);
    // One length for each field, by its index in Im5: the date fields 0 and 5 take 10 characters,
    // field 2 takes 50.
    const int laengen[8] = {10, 5, 50, 30, 30, 10, 5, 30};
    for (int i = 0; i < 8; ++i) {
        zk::MaskedLineEdit* box = frm.Im5[i];
        box->setMaxLength(laengen[i]);
        box->installEventFilter(tasten);
        // Typed text only: filling the fields from the list is no change.
        QObject::connect(box, &QLineEdit::textEdited, &frm,
                         [&l, box, i] { l.KontFeldUebernehmen(i, box->boxText()); });
    }
    for (int k = 0; k < 3; ++k)
        zk::ConnectCommand(frm.Cmb5[static_cast<std::size_t>(k)], &QComboBox::activated, &frm,
                           [&l, k](int eintrag) { l.KontListeUebernehmen(k, eintrag); });
    QObject::connect(frm.SSKont, &zk::grid::GridWidget::headerClicked, &frm, [f = &frm](int col) {
        // After sorting, another contact may stand in the active row, so the fields are filled
        // again; a false result leaves them alone.
        if (f->logik().KontSortieren(col)) D::KontaktZeigen(*f);
    });
}

ADRKontAbfraFrm* KontaktAbfrage(ADRBearbeitenFrm& frm) {
    namespace D = ADRBearbeitenFrmAbfragenDetail;
    // One query at a time: a second call brings the open one to the front and returns it.
    if (auto* offen = qobject_cast<ADRKontAbfraFrm*>(frm.eADRKontAbfraFrm_)) {
        zk::NachVorn(*offen);
        return offen;
    }
    auto* abfrage = new ADRKontAbfraFrm;
    abfrage->setAttribute(Qt::WA_DeleteOnClose);
    // Form_Load runs with the store already set. If it fails, the query is deleted here, because
    // it was never shown and no close would delete it; the caller gets null.
    abfrage->pcADR = &frm.logik().cADR();
    if (!abfrage->Form_Load()) {
        delete abfrage;
        return nullptr;
    }
    frm.eADRKontAbfraFrm_ = abfrage;
    QObject::connect(abfrage, &ADRKontAbfraFrm::OnNewSSRow, &frm,
                     [f = &frm](QString& match) { f->eADRKontAbfraFrm_OnNewSSRow(match); });
    QObject::connect(abfrage, &ADRKontAbfraFrm::OnFormActivate, &frm,
                     [f = &frm] { f->eADRKontAbfraFrm_OnFormActivate(); });
    QObject::connect(abfrage, &ADRKontAbfraFrm::OnFormUnload, &frm, [f = &frm, abfrage] {
        // The comparison keeps a late unload of an earlier query from clearing the pointer to a
        // newer one.
        if (f->eADRKontAbfraFrm_ == abfrage) f->eADRKontAbfraFrm_OnFormUnload();
    });
    // The query goes when the editor goes.
    QPointer<ADRKontAbfraFrm> ziel(abfrage);
    // With the query as context object the connection ends when it is deleted, and the QPointer
    // guards against a query that is already gone.
    QObject::connect(&frm, &ADRBearbeitenFrm::OnFormUnload, abfrage, [ziel] {
        if (ziel) D::Schliessen(*ziel);
    });
    if (QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche()) {
        QMdiSubWindow* rahmen =
            flaeche->addSubWindow(abfrage, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        rahmen->show();
    } else {
        abfrage->show();
    }
    zk::NachVorn(*abfrage);
    return abfrage;
}

void Branchen(ADRBearbeitenFrm& frm) {
    ADRBearbeitenLogik& l = frm.logik();
    {
        // The inner block destroys the editor before the names are read again. A failed Form_Load
        // leaves the function at once, with the shown names unchanged.
        ADRBranchenBearbFrm editor(l.cADR(), &frm);
        if (!editor.Form_Load()) {
            zk::MsgBox(zk::Txt(29124), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
            return;
        }
        zk::Interaction::current().runWindow(editor);
    }
    // The branch names of the address shown, from the directory as it stands now.
    for (int r = 1; r <= l.SSBra.maxRows(); ++r)
        if (!l.SSBra.text(1, r).trimmed().isEmpty()) l.BraNameAuffrischen(r);
}

}  // namespace ADRBearbeitenAbfragen
