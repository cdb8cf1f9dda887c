// The customer module editor's events and commands: focus and keys of the
// fields and the grid, the toolbar, the menus and the module list.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerwSpalten.h"
#include "internal/ui/LiModFilterFrm.h"
#include "internal/ui/Liz2004ExpFrm.h"
#include "internal/ui/LizVerwFrm.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace LizVerwFrmBefehleDetail {

// The key codes the fields' key handler reports.
constexpr qint16 vbKeyReturn = 13;
constexpr qint16 vbKeyEscape = 27;
constexpr qint16 vbKeyPageUp = 33;
constexpr qint16 vbKeyPageDown = 34;
constexpr qint16 vbKeyUp = 38;
constexpr qint16 vbKeyDown = 40;
constexpr qint16 vbKeyF2 = 113;
constexpr qint16 vbKeyF3 = 114;
constexpr qint16 vbKeyF11 = 122;
constexpr qint16 vbKeyF12 = 123;

int IndexVon(const std::array<zk::MaskedLineEdit*, 20>& felder, const QObject* o) {
    for (size_t i = 0; i < felder.size(); ++i)
        if (felder[i] == o) return int(i);
    return -1;
}

}  // namespace LizVerwFrmBefehleDetail

// ---- Focus --------------------------------------------------------------------------

bool LizVerwFrm::eventFilter(QObject* watched, QEvent* event) {
    namespace D = LizVerwFrmBefehleDetail;
    if (watched == hauptfenster_ && event->type() == QEvent::Close) {
        // The editor is closed by itself first.
        event->ignore();
        if (auto* w = qobject_cast<QWidget*>(hauptfenster_); w && !w->isVisible()) w->show();
        zk::MsgBox(zk::Txt(88503), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbInformation);
        return true;
    }
    if (watched == SS && event->type() == QEvent::KeyPress) return gridTaste(static_cast<QKeyEvent*>(event));
    if (watched == SS->viewport() && event->type() == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, this, &LizVerwFrm::blockPruefen);
        return false;
    }
    if (zeigt_) return QWidget::eventFilter(watched, event);
    const int kopf = watched == Im[0] ? 0 : watched == Im[1] ? 1 : watched == Im[2] ? 2 : -1;
    const int feld = D::IndexVon(Im2, watched);
    if (event->type() == QEvent::FocusIn) {
        if (kopf >= 0 && !logik_.KopfFeldBetreten(kopf)) {
            QTimer::singleShot(0, Im[0], qOverload<>(&QWidget::setFocus));
        } else if (feld >= 0) {
            if (!logik_.FeldBetreten(feld)) {
                logik_.EditModusSetzen(1);
                QTimer::singleShot(0, SS, qOverload<>(&QWidget::setFocus));
            } else {
                EditModusSetzen(2);
            }
        }
        // The lock just taken read the customer again: every box shows it as it stands now.
        if (logik_.NeuGelesen()) zeigen(true);
    } else if (event->type() == QEvent::FocusOut && feld >= 0 && logik_.EditModus == 2) {
        einlesen();
        logik_.FeldVerlassen(feld);
        zeigen();
        if (!logik_.BlockEdit && QApplication::focusWidget() == nullptr) SS->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void LizVerwFrm::feldFokus(int index) {
    if (index >= 0 && index < 20 && Im2[size_t(index)]->isEnabled()) Im2[size_t(index)]->setFocus();
}

void LizVerwFrm::gridFokus() { SS->setFocus(); }

// ---- Keys ------------------------------------------------------------------------------

void LizVerwFrm::kopfTaste(int index, qint16& key, qint16 shift) {
    namespace D = LizVerwFrmBefehleDetail;
    (void)shift;
    switch (key) {
        case D::vbKeyReturn:
        case D::vbKeyDown:
            key = 0;
            if (index == 0) {
                logik_.Im[0] = Im[0]->text();
                const QString match = Im[0]->text();
                logik_.WechsleZuMatch(match);
                zeigen();
                Im[1]->setFocus();
            } else if (index == 1) {
                Im[2]->setFocus();
            } else {
                gridFokus();
            }
            break;
        case D::vbKeyUp:
            key = 0;
            Im[size_t((index + 2) % 3)]->setFocus();
            break;
        case D::vbKeyF2:
        case D::vbKeyF3:
            menSuchen_Click(key == D::vbKeyF2 ? 0 : 1);
            key = 0;
            break;
        case D::vbKeyF11:
        case D::vbKeyPageUp:
        case D::vbKeyF12:
        case D::vbKeyPageDown: {
            const int schritt = key == D::vbKeyF11 || key == D::vbKeyPageUp ? -1 : 1;
            key = 0;
            einlesen();
            logik_.WechsleLizenz(logik_.AktSaNr + schritt);
            zeigen();
            break;
        }
        default: break;
    }
}

void LizVerwFrm::feldTaste(int index, qint16& key, qint16 shift) {
    namespace D = LizVerwFrmBefehleDetail;
    (void)shift;
    switch (key) {
        case D::vbKeyReturn:
        case D::vbKeyDown:
        case D::vbKeyUp: {
            const int richtung = key == D::vbKeyUp ? -1 : 1;
            key = 0;
            if (index == 2 || index == 7 || index == 13) {
                einlesen();
                logik_.ZeilenFelderFreigeben();
                zeigen();
            }
            if (logik_.BlockEdit) {
                gridFokus();
                break;
            }
            feldFokus(logik_.NaechstesFeld(index, richtung));
            break;
        }
        case D::vbKeyEscape:
            key = 0;
            gridFokus();
            break;
        case D::vbKeyF2:
        case D::vbKeyF3:
            menSuchen_Click(key == D::vbKeyF2 ? 0 : 1);
            key = 0;
            break;
        default: break;
    }
}

bool LizVerwFrm::gridTaste(QKeyEvent* e) {
    const int col = std::max(1, logik_.SS.activeCol());
    const auto alt = e->modifiers() & Qt::AltModifier;
    switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            logik_.ZeilenFelderFreigeben();
            zeigen();
            const int f = LizVerwSpalten::feldVonSpalte(col);
            feldFokus(f < 0 ? 0 : f);
            return true;
        }
        case Qt::Key_Escape: Im[0]->setFocus(); return true;
        case Qt::Key_Insert:
            if (!alt) return false;
            Tb_Click(QStringLiteral("ID_INS"));
            return true;
        case Qt::Key_Delete:
            if (!alt) return false;
            Tb_Click(QStringLiteral("ID_DEL"));
            return true;
        case Qt::Key_V:
            if (!(e->modifiers() & Qt::ControlModifier)) return false;
            logik_.KopierteZeilenEinfuegen();
            zeigen();
            return true;
        case Qt::Key_F2:
        case Qt::Key_F3: menSuchen_Click(e->key() == Qt::Key_F2 ? 0 : 1); return true;
        case Qt::Key_F11:
        case Qt::Key_F12:
            logik_.WechsleLizenz(logik_.AktSaNr + (e->key() == Qt::Key_F11 ? -1 : 1));
            zeigen();
            return true;
        default: return false;
    }
}

void LizVerwFrm::blockPruefen() {
    const QModelIndexList sel =
        SS->selectionModel() ? SS->selectionModel()->selectedIndexes() : QModelIndexList();
    if (sel.size() < 2 || logik_.BlockEdit) return;
    int c1 = INT_MAX, r1 = INT_MAX, c2 = 0, r2 = 0;
    for (const QModelIndex& i : sel) {
        c1 = std::min(c1, i.column() + 1);
        c2 = std::max(c2, i.column() + 1);
        r1 = std::min(r1, i.row() + 1);
        r2 = std::max(r2, i.row() + 1);
    }
    SS->clearSelection();
    const int feld = logik_.BlockAuswahl(c1, r1, c2, r2);
    zeigen();
    if (feld >= 0)
        feldFokus(feld);
    else
        gridFokus();
}

// ---- Commands ----------------------------------------------------------------------

void LizVerwFrm::Befehl(const QString& name) {
    if (name.startsWith(QLatin1String("ID_"))) {
        Tb_Click(name);
        return;
    }
    if (QAction* a = aktionen.count(name) ? aktionen.at(name) : nullptr; a && a->isEnabled()) a->trigger();
}

LizVerwLogik::Fokus LizVerwFrm::fokus(int& feld) const {
    QWidget* w = QApplication::focusWidget();
    feld = -1;
    if (w == SS || (w && SS->isAncestorOf(w))) return LizVerwLogik::Fokus::Grid;
    for (int i = 0; i < 3; ++i)
        if (w == Im[size_t(i)]) return feld = i, LizVerwLogik::Fokus::Kopf;
    for (int i = 0; i < 20; ++i)
        if (w == Im2[size_t(i)]) return feld = i, LizVerwLogik::Fokus::Detail;
    return LizVerwLogik::Fokus::Keiner;
}

void LizVerwFrm::menSuchen_Click(int index) {
    int feld = -1;
    const LizVerwLogik::Fokus f = fokus(feld);
    einlesen();
    logik_.Suchen(index, f, feld);
    zeigen();
    if (f == LizVerwLogik::Fokus::Detail && feld >= 0)
        Im2[size_t(feld)]->setBoxText(logik_.Im2[size_t(feld)]);
}

void LizVerwFrm::Tb_Click(const QString& key) {
    einlesen();
    if (key == QLatin1String("ID_F2") || key == QLatin1String("ID_F3")) {
        menSuchen_Click(key == QLatin1String("ID_F2") ? 0 : 1);
        return;
    }
    if (key == QLatin1String("ID_First")) logik_.WechsleLizenz(0);
    if (key == QLatin1String("ID_Prev")) logik_.WechsleLizenz(logik_.AktSaNr - 1);
    if (key == QLatin1String("ID_Next")) logik_.WechsleLizenz(logik_.AktSaNr + 1);
    if (key == QLatin1String("ID_Last")) logik_.WechsleLizenz(logik_.liz().LIVInd());
    if (key == QLatin1String("ID_Anm")) logik_.AnmerkungBearbeiten();
    if (key == QLatin1String("ID_INS")) logik_.ZeileEinfuegen();
    if (key == QLatin1String("ID_DEL") && logik_.ZeileLoeschen()) gridFokus();
    if (key == QLatin1String("ID_SAVE")) logik_.Sichern();
    if (key == QLatin1String("ID_UNDO")) logik_.AenderungenVerwerfen();
    zeigen();
}

void LizVerwFrm::mnuBearbeiten_Click(int index) {
    if (logik_.EditModus == 2) return;
    einlesen();
    switch (index) {
        case 0: logik_.AnmerkungBearbeiten(); break;
        case 2: logik_.ZeileEinfuegen(); break;
        case 3:
            if (logik_.ZeileLoeschen()) gridFokus();
            break;
        case 5: logik_.RechnungImportieren(); break;
        case 7: logik_.Versionseintraege(); break;
        default: break;
    }
    zeigen();
}

void LizVerwFrm::registriertZeigen(const QString& name, bool alle) {
    std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(name);
    if (!w) return;
    w->setProperty("Lizenz", QVariant::fromValue(static_cast<void*>(&logik_.liz())));
    w->setProperty("Alle", alle);
    zk::Interaction::current().runWindow(*w);
}

void LizVerwFrm::mnuPrint_Click(int index) {
    if (logik_.EditModus == 2) return;
    einlesen();
    logik_.VorBefehl();
    switch (index) {
        case 0: logik_.liz().Print_Stammblatt(true); break;
        case 1:
        case 2:
            registriertZeigen(QStringLiteral("Zk4WartungsrechnungFrm"), index == 2);
            logik_.NachBefehl();
            break;
        case 3: ModullisteAusgeben(); break;
        case 5: registriertZeigen(QStringLiteral("LizWartungsAnbote"), false); break;
        default: break;
    }
    zeigen();
}

void LizVerwFrm::mnuTests_Click(int index) {
    if (logik_.EditModus == 2) return;
    einlesen();
    logik_.VorBefehl();
    const QString match = logik_.Im[0];
    switch (index) {
        case 0:
            if (std::unique_ptr<QObject> w =
                    zk::DialogRegistry::current().create(QStringLiteral("LizGleitTabFrm")))
                zk::Interaction::current().runWindow(*w);
            break;
        case 2:
        case 3:
        case 4:
        case 5: {
            using P = LizVerwLogik::Pruefung;
            const P p = index == 2   ? P::WVerBis
                        : index == 3 ? P::Firmenlizenz
                        : index == 4 ? P::Mengen
                                     : P::Gleitung;
            const QString ziel = logik_.DatenpflegeListe(p, match);
            logik_.NachBefehl();
            logik_.WechsleZuMatch(ziel);
            break;
        }
        case 9:
            setEnabled(false);
            logik_.PointerPruefen([this](const QString& caption) {
                setWindowTitle(caption);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            setEnabled(true);
            break;
        default: break;
    }
    zeigen();
}

void LizVerwFrm::ModullisteAusgeben() {
    if (!filter_) {
        filter_ = std::make_unique<LiModFilterFrm>(this);
        filter_->Form_Load();
    }
    zk::Interaction::current().runWindow(*filter_);
    const LiModFilterLogik& f = filter_->logik();
    const qint16 b = f.WelcherButton();
    const QString auswahl = f.ModulAuswahl();
    const qint16 wart = f.AuswahlWart(), mod = f.AuswahlMod();
    if (b == 3) return;  // hidden, with its choices, for the next time
    filter_.reset();
    if (b == 0 || b == 1) {
        logik_.liz().Print_LizenzModulFilter(auswahl, b, wart, mod);
    } else if (b == 2 || b == 4) {
        Liz2004ExpFrm exp(this);
        zk::Interaction::current().runWindow(exp);
        if (exp.logik().ExitOk) {
            zk::grid::GridModel arbeit;
            QString name = exp.logik().FileName();
            bool xls = exp.logik().xls;
            if (b == 2)
                logik_.liz().Export_LizenzModulFilter(auswahl, 2, wart, mod, arbeit, name, xls,
                                                      exp.logik().Wert);
            else
                logik_.liz().Export_LizenzAenderung(arbeit, name, xls);
        }
    }
    logik_.NachBefehl();
    logik_.KopierpufferLeeren();
}
