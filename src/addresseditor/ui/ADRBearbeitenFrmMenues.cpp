// The address management window: its menu bar, its two toolbars, the
// captions of its controls from the text table and the keys the window sees
// before its controls. Every entry, item and key runs ADRBearbeitenFrm::Befehl
// with its name (ADRBearbeitenFrmBefehle.cpp).
#include "addresseditor/ui/ADRBearbeitenFrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "addresseditor/core/ADRBefehleLogik.h"
#include "addresseditor/core/ADRBeschriftungen.h"
#include "addresseditor/core/ADRToolbarTabellen.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramModes.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FensterMenue.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBearbeitenFrmMenuesDetail {

// The keys the window takes before its fields: a field must not keep them
// for its own editing (Ctrl+K deletes to the end of a line in a text field).
bool FensterTaste(const QKeyEvent& k) {
    const Qt::KeyboardModifiers m = k.modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::ControlModifier) return k.key() == Qt::Key_K || k.key() == Qt::Key_E;
    if (m == Qt::ShiftModifier) return k.key() == Qt::Key_F9;
    if (m != Qt::NoModifier) return false;
    switch (k.key()) {
        case Qt::Key_F1:
        case Qt::Key_F2:
        case Qt::Key_F3:
        case Qt::Key_F4:
        case Qt::Key_F8:
        case Qt::Key_F11:
        case Qt::Key_F12: return true;
        default: return false;
    }
}

// Lets the window's keys pass the fields to the window's shortcuts.
class TastenVorrang : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && FensterTaste(*static_cast<QKeyEvent*>(event)))
            return true;  // not accepted: the shortcut runs
        return QObject::eventFilter(watched, event);
    }
};

// The label that names `feld` in its layout: the label of its form row, the
// control in column 0 of its grid row, or (rechts) the one right of it.
QWidget* LabelVon(QLayout* layout, QWidget* feld, bool rechts) {
    if (!layout) return nullptr;
    if (const int i = layout->indexOf(feld); i >= 0) {
        if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            if (QWidget* l = form->labelForField(feld)) return l;
            int row = -1;
            QFormLayout::ItemRole role{};
            form->getWidgetPosition(feld, &row, &role);
            if (row < 0 || role != QFormLayout::FieldRole) return nullptr;
            // A row made without a label text gets an empty label to carry the caption.
            auto* neu = new QLabel(feld->parentWidget());
            form->setWidget(row, QFormLayout::LabelRole, neu);
            return neu;
        }
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, col = 0, rs = 0, cs = 0;
            grid->getItemPosition(i, &row, &col, &rs, &cs);
            QLayoutItem* item = grid->itemAtPosition(row, rechts ? col + cs : 0);
            QWidget* w = item ? item->widget() : nullptr;
            return w != feld ? w : nullptr;
        }
        return nullptr;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* l = LabelVon(layout->itemAt(i)->layout(), feld, rechts)) return l;
    return nullptr;
}

// The labels of the caption table that the tabs build without a name, with
// the field they name.
struct LabelFeld {
    const char* label;
    const char* feld;
    bool rechts;  // the label stands right of its field
};
constexpr LabelFeld kLabels[] = {
    {"L(0)", "LMatch", false},    {"L(1)", "Im(0)", false},      {"L(3)", "Im(2)", false},
    {"L(4)", "Im(3)", false},     {"L(5)", "Im(6)", false},      {"L(6)", "Im(7)", false},
    {"L(7)", "Im(8)", false},     {"L(10)", "Im(15)", false},    {"L(8)", "Im(10)", false},
    {"L(9)", "Im(12)", false},    {"L(12)", "CmbAdrArt", false}, {"L1(0)", "Im1(0)", false},
    {"L1(1)", "Im1(1)", false},   {"L1(2)", "Im1(2)", false},    {"L1(15)", "Im1(14)", false},
    {"L1(16)", "Im1(15)", false}, {"L1(17)", "Im1(16)", false},  {"L1(4)", "Im1(3)", true},
    {"L1(5)", "Im1(4)", true},    {"L1(6)", "Im1(5)", true},     {"L1(7)", "Im1(6)", true},
    {"L1(8)", "Im1(7)", true},    {"L1(9)", "Im1(8)", true},     {"L1(10)", "Im1(9)", false},
    {"L1(11)", "Im1(10)", false}, {"L1(12)", "Im1(11)", false},  {"L1(13)", "Im1(12)", false},
    {"L3(0)", "Im3(0)", false},   {"L3(1)", "Im3(1)", false},    {"L3(2)", "Im3(2)", false},
    {"L3(3)", "Im3(3)", false},   {"L3(4)", "Im3(4)", false},    {"L3(5)", "Im3(5)", false},
    {"L3(6)", "Im3(6)", false},   {"L3(7)", "Im3(9)", false},    {"L3(8)", "Im3(11)", false},
    {"L3(9)", "Im3(10)", false},  {"L3(10)", "Im3(12)", false},  {"L5(0)", "Im5(0)", false},
    {"L5(1)", "Im5(1)", false},   {"L5(2)", "Cmb5(0)", false},   {"L5(3)", "Im5(2)", false},
    {"L5(4)", "Im5(3)", false},   {"L5(5)", "Im5(4)", false},    {"L5(6)", "Im5(5)", false},
    {"L5(7)", "Im5(6)", false},   {"L5(8)", "Cmb5(1)", false},   {"L5(9)", "Im5(7)", false},
    {"L5(10)", "Cmb5(2)", false},
};

// A link label's caption: the text as its one link.
QString LinkText(const QString& text) {
    return QStringLiteral("<a href=\"#\">") + text.toHtmlEscaped() + QStringLiteral("</a>");
}

}  // namespace ADRBearbeitenFrmMenuesDetail

// ---- The menu bar ------------------------------------------------------------

void ADRBearbeitenFrm::MenuesAufbauen() {
    MenuLeiste = new QMenuBar(this);
    merken(QStringLiteral("MenuLeiste"), MenuLeiste);
    const auto eintrag = [this](QMenu* menu, const char* name, const char* design) {
        QAction* a = menu->addAction(QString::fromUtf8(design));
        const QString n = QString::fromLatin1(name);
        a->setObjectName(n);
        aktionen.insert(n, a);
        zk::ConnectCommand(a, &QAction::triggered, this, [this, n] { Befehl(n); });
        return a;
    };
    const auto trenner = [this](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        aktionen.insert(a->objectName(), a);
        return a;
    };
    const auto menue = [this](QMenu* oben, const char* name, const char* design) {
        QMenu* m =
            oben ? oben->addMenu(QString::fromUtf8(design)) : MenuLeiste->addMenu(QString::fromUtf8(design));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(m->objectName());
        aktionen.insert(m->objectName(), m->menuAction());
        return m;
    };

    QMenu* bearb = menue(nullptr, "menBearb", "&Bearbeiten");
    eintrag(bearb, "menB(0)", "&Neue Adresse anlegen     Alt + Einfg");
    eintrag(bearb, "menB(1)", "&Adresse kopieren")->setShortcut(Qt::Key_F4);
    eintrag(bearb, "menB(2)", "Adresse in &Zwischenablage kopieren")->setShortcut(Qt::CTRL | Qt::Key_K);
    eintrag(bearb, "menB(3)", "Adresse &löschen               Alt + Entf");
    trenner(bearb, "menB(4)");
    eintrag(bearb, "menB(5)", "Adresse nach &Matchcode suchen")->setShortcut(Qt::Key_F2);
    eintrag(bearb, "menB(6)", "Adresse nach &Text suchen")->setShortcut(Qt::Key_F3);
    trenner(bearb, "menB(7)");
    eintrag(bearb, "menB(8)", "&Branchen");
    trenner(bearb, "menB(9)");
    eintrag(bearb, "menB(10)", "&Suchtabellen");
    eintrag(bearb, "menB(11)", "&Textverarbeitung")->setEnabled(false);  // no command
    eintrag(bearb, "menB(12)", "&Kundenbeziehungsübersicht")->setShortcut(Qt::SHIFT | Qt::Key_F9);
    eintrag(bearb, "menB(13)", "Kundendokumente");

    QMenu* drucken = menue(nullptr, "menDrucken", "&Drucken");
    eintrag(drucken, "menDruck(0)", "&Adressenliste ...");
    eintrag(drucken, "menDruck(1)", "&Druckvorlagen bearbeiten ...");
    trenner(drucken, "menDruck(2)");
    eintrag(drucken, "menDruck(3)", "&Serienbrief ...");
    trenner(drucken, "menDruck(4)");
    QMenu* etiketten = menue(drucken, "menDruck(5)", "E&tiketten");
    eintrag(etiketten, "menEtDruck(0)", "Einzele&tikette ...")->setShortcut(Qt::CTRL | Qt::Key_E);
    eintrag(etiketten, "menEtDruck(1)", "Etiketten&liste ...");
    trenner(etiketten, "menEtDruck(2)");
    eintrag(etiketten, "menEtDruck(3)", "&Etikettenoptionen ...");
    trenner(drucken, "menDruck(6)");
    eintrag(drucken, "menDruck(7)", "&Branchenliste ...");
    trenner(drucken, "menDruck(8)");
    eintrag(drucken, "menDruck(9)", "&Kontakte");

    QMenu* abfragen = menue(nullptr, "menAbfragen", "&Abfragen");
    eintrag(abfragen, "menAbfr(0)", "&Kontakte");
    eintrag(abfragen, "menAbfr(1)", "Branchen/Partner aktualisieren");

    QMenu* austausch = menue(nullptr, "menDatenaustausch", "&Datenaustausch");
    QMenu* office = menue(austausch, "menDatAus(0)", "&Office Schnittstelle");
    eintrag(office, "menExportImport(0)", "Adressen &Import");
    eintrag(office, "menExportImport(1)", "Adressen &Export");
    QMenu* xml = menue(austausch, "menDatAus(1)", "&XML Schnittstelle");
    eintrag(xml, "menXMLExportImport(0)", "Adressen &Import");
    eintrag(xml, "menXMLExportImport(1)", "Adressen &Export");
    trenner(austausch, "menDatAus(2)");
    eintrag(austausch, "menDatAus(3)", "&Lieferantenbeurteilung importieren");
    trenner(austausch, "menDatAus(4)")->setVisible(false);
    eintrag(austausch, "menDatAus(5)", "Synchronisation mit MS-Outlook");
    trenner(austausch, "menDatAus(6)")->setVisible(false);
    // The accounting package's exchange: always hidden, without a command.
    QMenu* buchhaltung = menue(austausch, "menDatAus(7)", "");
    eintrag(buchhaltung, "menBFExportImport(1)", "Adressen &Import")->setEnabled(false);
    eintrag(buchhaltung, "menBFExportImport(2)", "Adressen &Export")->setEnabled(false);
    eintrag(austausch, "menVoskFin", "Dravik Finance Export");

    QMenu* fenster = menue(nullptr, "menFenster", "&Fenster");
    zk::FensterMenueFuellen(*fenster);
    QAction* hilfe = MenuLeiste->addAction(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("menHelp"));
    aktionen.insert(hilfe->objectName(), hilfe);
    zk::ConnectCommand(hilfe, &QAction::triggered, this, [this] { Befehl(QStringLiteral("menHelp")); });

    // F8 stands beside the address list; the key itself is the window's (TastenAufbauen).
    aktionen.value(QStringLiteral("menDruck(0)"))->setShortcut(QKeySequence());
    // The shortcuts work while the focus is anywhere in this window.
    for (QAction* a : std::as_const(aktionen)) {
        if (a->shortcut().isEmpty()) continue;
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
}

// ---- Toolbars ---------------------------------------------------------------

void ADRBearbeitenFrm::ToolbarAufbauen() {
    ToBa1 = new zk::grid::ToolbarUI(this);
    merken(QStringLiteral("ToBa1"), ToBa1);
    const bool crm = zk::programModes().glCRMSupportEnabled;
    std::vector<zk::grid::ToolbarZeile> tabelle =
        ADRToolbarTabellen::Hauptleiste(crm, zk::folderSettings().glAdrPf);
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
    for (int i = 1; i <= ToBa1->count(); ++i) {
        zk::grid::ToolbarUI::Item* item = ToBa1->item(i);
        if (!item->key.isEmpty()) aktionen.insert(item->key, item->action);
    }
    if (!zk::currentProject().gDokuSysAktiv)
        if (auto* ordner = ToBa1->itemByKey(QStringLiteral("ID_CustFolder"))) ToBa1->setVisible(*ordner, 0);
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this,
                       [this](const QString& key) { Befehl(key); });
}

void ADRBearbeitenFrm::AnspToolbarAufbauen(QWidget* tab) {
    TaBaAnspPers = new zk::grid::ToolbarUI(tab);
    TaBaAnspPers->setOrientation(Qt::Vertical);
    merken(QStringLiteral("TaBaAnspPers"), TaBaAnspPers);
    std::vector<zk::grid::ToolbarZeile> tabelle = ADRToolbarTabellen::Ansprechleiste();
    BIBModul01::L_ToolbarAufbauen(1, *TaBaAnspPers, tabelle, QString());
    // Without the main window's pictures the arrows show as arrows.
    for (const auto& [key, pfeil] : {std::pair{"ID_UP", "▲"}, {"ID_DOWN", "▼"}}) {
        QAction* a = TaBaAnspPers->itemByKey(QString::fromLatin1(key))->action;
        if (a->icon().isNull()) a->setText(QString::fromUtf8(pfeil));
        a->setEnabled(false);  // until a person is shown that can move (anspPfeileAbgleichen)
        aktionen.insert(a->objectName(), a);
    }
    zk::ConnectCommand(TaBaAnspPers, &zk::grid::ToolbarUI::itemClicked, this, [this](const QString& key) {
        const int richtung = key == u"ID_UP" ? -1 : key == u"ID_DOWN" ? 1 : 0;
        if (richtung != 0 && logik_.AnspVerschieben(logik_.SSAnsp.activeRow(), richtung))
            anspZeileGewechselt();
    });
}

// ---- Captions -----------------------------------------------------------------

void ADRBearbeitenFrm::InitTexte() {
    namespace D = ADRBearbeitenFrmMenuesDetail;
    namespace B = ADRBeschriftungen;
    // The labels the tabs made without a name get theirs.
    for (const D::LabelFeld& l : D::kLabels) {
        const QString name = QString::fromLatin1(l.label);
        if (controls_.contains(name)) continue;
        auto* feld = qobject_cast<QWidget*>(controls_.value(QString::fromLatin1(l.feld)));
        QWidget* label = feld && feld->parentWidget()
                             ? D::LabelVon(feld->parentWidget()->layout(), feld, l.rechts)
                             : nullptr;
        if (label && label->objectName().isEmpty()) merken(name, label);
    }
    const auto rahmen = [this](const char* name, const char* feld) {
        if (QObject* f = controls_.value(QString::fromLatin1(feld)))
            if (auto* box = qobject_cast<QGroupBox*>(static_cast<QWidget*>(f)->parentWidget()))
                if (!controls_.contains(QString::fromLatin1(name))) merken(QString::fromLatin1(name), box);
    };
    rahmen("Frm1(0)", "Im1(0)");
    rahmen("Frm1(1)", "Im1(3)");
    rahmen("Frm2", "Im2(0)");

    for (const B::Eintrag& e : B::Tabelle()) {
        const QString text = B::Text(e);
        switch (e.art) {
            case B::Art::Fenster:
                logik_.FensterTitel = text;
                logik_.Titel = text;
                setWindowTitle(text);
                continue;
            case B::Art::Tab: SSTab->setTabText(e.index, text); continue;
            case B::Art::Listeneintrag:
                if (e.index == 0) CmbAdrArt->clear();
                CmbAdrArt->addItem(text);
                continue;
            case B::Art::Tooltip:
                if (auto* w = qobject_cast<QWidget*>(controls_.value(e.control))) w->setToolTip(text);
                continue;
            case B::Art::Beschriftung: break;
        }
        if (QAction* a = aktionen.value(e.control)) {
            a->setText(text);
            continue;
        }
        QObject* o = controls_.value(e.control);
        if (auto* g = qobject_cast<QGroupBox*>(o)) {
            g->setTitle(text);
        } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            b->setText(text);
        } else if (auto* l = qobject_cast<QLabel*>(o)) {
            l->setText(l->textFormat() == Qt::RichText ? D::LinkText(text) : text);
        }
    }
    if (QAction* a = aktionen.value(QStringLiteral("menDruck(0)")))
        a->setText(a->text() + QStringLiteral("\tF8"));
}

// ---- Window keys --------------------------------------------------------------

void ADRBearbeitenFrm::TastenAufbauen() {
    const auto taste = [this](const char* name, const QKeySequence& folge) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(folge);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        aktionen.insert(a->objectName(), a);
        const QString n = a->objectName();
        zk::ConnectCommand(a, &QAction::triggered, this, [this, n] { Befehl(n); });
    };
    taste("F1", Qt::Key_F1);
    taste("F8", Qt::Key_F8);
    taste("F11", Qt::Key_F11);
    taste("F12", Qt::Key_F12);
    taste("Esc", Qt::Key_Escape);
    auto* vorrang = new ADRBearbeitenFrmMenuesDetail::TastenVorrang(this);
    // The contacts tab's fields keep F2, F3 and F4 for their own choices (ADRBearbeitenFrmAbfragen.cpp).
    for (const QList<zk::MaskedLineEdit*>* feld : {&Im, &Im1, &Im2, &Im3})
        for (zk::MaskedLineEdit* b : *feld) b->installEventFilter(vorrang);
    TX->installEventFilter(vorrang);
    It->editor().installEventFilter(vorrang);
    It4->editor().installEventFilter(vorrang);
    if (auto* uid = qobject_cast<QLabel*>(controls_.value(QStringLiteral("LL2"))))
        connect(uid, &QLabel::linkActivated, this, [this] { Befehl(QStringLiteral("LL2")); });
    if (auto* historie = qobject_cast<QPushButton*>(controls_.value(QStringLiteral("cmdKontakteHistorie"))))
        zk::ConnectCommand(historie, &QPushButton::clicked, this,
                           [this] { Befehl(QStringLiteral("cmdKontakteHistorie")); });
    // The address fields pass Alt+Insert and Alt+Delete to new and delete.
    for (zk::MaskedLineEdit* b : Im) {
        auto* neu =
            new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Insert), b, nullptr, nullptr, Qt::WidgetShortcut);
        auto* weg =
            new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Delete), b, nullptr, nullptr, Qt::WidgetShortcut);
        zk::ConnectCommand(neu, &QShortcut::activated, this, [this] { Befehl(QStringLiteral("menB(0)")); });
        zk::ConnectCommand(weg, &QShortcut::activated, this, [this] { Befehl(QStringLiteral("menB(3)")); });
    }
}

void ADRBearbeitenFrm::RegistryEintraegeSchalten() {
    const zk::DialogRegistry& reg = zk::DialogRegistry::current();
    const bool intern = logik_.cADR().IntLizVW();
    for (const ADRBefehleLogik::RegistryEintrag& e : ADRBefehleLogik::RegistryEintraege()) {
        QAction* a = aktionen.value(e.control);
        if (!a || e.control == u"F8" || reg.has(e.klasse)) continue;
        a->setEnabled(false);
        a->setProperty("nochNichtGebaut", true);  // SetEditMode leaves it so
    }
    if (auto* historie = qobject_cast<QWidget*>(controls_.value(QStringLiteral("cmdKontakteHistorie"))))
        if (!reg.has(QStringLiteral("ADRKontakeDruckFrm"))) historie->setEnabled(false);
    // F8: the customer module editor in the maker-internal mode, else the address list.
    aktionen.value(QStringLiteral("F8"))
        ->setEnabled(reg.has(intern ? QStringLiteral("LizVerwFrm") : QStringLiteral("ADRDruckenFrm")));
    // Visible by the maker-internal mode and the customer-documents link.
    aktionen.value(QStringLiteral("menAbfr(1)"))->setVisible(intern);
    aktionen.value(QStringLiteral("menVoskFin"))->setVisible(intern);
    aktionen.value(QStringLiteral("menB(13)"))->setVisible(zk::currentProject().gDokuSysAktiv);
    aktionen.value(QStringLiteral("menDatAus(3)"))->setVisible(false);
    aktionen.value(QStringLiteral("menDatAus(7)"))->setVisible(false);
    // The CRM items: upload and web page only once logged on (Form_Open), the
    // other two while a session is logged on.
    for (const char* name : {"ID_CRMInfo", "ID_CRMSync"})
        if (QAction* a = aktionen.value(QString::fromLatin1(name))) {
            a->setEnabled(false);
            a->setProperty("nochNichtGebaut", true);
        }
}

void ADRBearbeitenFrm::BefehleFreigeben(bool geladen) {
    if (geladen) {
        for (const QPointer<QAction>& a : std::as_const(bisGeladen_))
            if (a) a->setEnabled(true);
        bisGeladen_.clear();
        return;
    }
    // Every entry, item and key of a command; the contact persons' arrows follow their own rule.
    for (QAction* a : std::as_const(aktionen)) {
        if (!a->isEnabled() || a->isSeparator() || a->menu() || a->objectName() == u"ID_UP" ||
            a->objectName() == u"ID_DOWN" || a->objectName() == u"ID_ADRShow" || a->objectName() == u"ID_PH")
            continue;
        a->setEnabled(false);
        bisGeladen_ << a;
    }
}
