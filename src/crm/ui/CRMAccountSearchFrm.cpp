/*
 * Lets the user look up a company in the customer relationship system and choose one of the hits.
 * A search fills treffer_ and the list in the same order, so the marked row serves as the index of
 * the account to take. Every button that ends the dialog goes through done(), which records the
 * result and drops the chosen account unless the result is 2. The session is a borrowed pointer
 * and must be set before a search can find anything.
 */
#include "crm/ui/CRMAccountSearchFrm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "crm/core/CrmVerbindung.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

CRMAccountSearchFrm::CRMAccountSearchFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CRMAccountSearchFrm"));
    setWindowTitle(QStringLiteral("CRM Account-Prüfung"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    L0 = new QLabel(
        QStringLiteral("Vor dem Erstellen einer neuen Adresse wird nun geprüft, ob bereits ein Datensatz "
                       "im CRM zu diesem Kunden existiert. Falls ja werden die entsprechenden Daten "
                       "automatisch übernommen."),
        this);
    L0->setWordWrap(true);
    L1 = new QLabel(QStringLiteral("Firmenname:"), this);
    txtCompanyName = new QLineEdit(this);
    txtCompanyName->setObjectName(QStringLiteral("txtCompanyName"));
    L1->setBuddy(txtCompanyName);
    Cmd0 = new QPushButton(QStringLiteral("&Suchen"), this);
    Cmd0->setObjectName(QStringLiteral("Cmd0"));
    // As the default button it also reacts to Enter, so typing a name and pressing Enter searches.
    Cmd0->setDefault(true);
    auto* rahmen = new QGroupBox(QStringLiteral("Suchergebnisse"), this);
    ListViewResults = new QTreeWidget(rahmen);
    ListViewResults->setObjectName(QStringLiteral("ListViewResults"));
    ListViewResults->setRootIsDecorated(false);
    ListViewResults->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewResults->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Match"), QStringLiteral("Plz"),
                                      QStringLiteral("Ort"), QStringLiteral("Id")});
    auto* rahmenLayout = new QVBoxLayout(rahmen);
    rahmenLayout->addWidget(ListViewResults);
    Cmd3 = new QPushButton(QStringLiteral("Markierten Eintrag übernehmen"), this);
    Cmd3->setObjectName(QStringLiteral("Cmd3"));
    Cmd3->setEnabled(false);
    Cmd2 = new QPushButton(QStringLiteral("Kein passender Eintrag"), this);
    Cmd2->setObjectName(QStringLiteral("Cmd2"));
    Cmd1 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Cmd1->setObjectName(QStringLiteral("Cmd1"));

    auto* suche = new QHBoxLayout;
    suche->addWidget(L1);
    suche->addWidget(txtCompanyName, 1);
    suche->addWidget(Cmd0);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Cmd3);
    knoepfe->addWidget(Cmd2);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L0);
    layout->addLayout(suche);
    layout->addWidget(rahmen, 1);
    layout->addLayout(knoepfe);
    resize(560, 360);
    const int breite = 520;
    // The second number is the share of breite by integer division: column 0 gets 520 / 2 = 260,
    // columns 1 to 3 get 130 each and column 4 gets 520 / 3 = 173.
    for (const auto& [spalte, teil] : {std::pair{0, 2}, {1, 4}, {2, 4}, {3, 4}, {4, 3}})
        ListViewResults->setColumnWidth(spalte, breite / teil);

    zk::ConnectCommand(Cmd0, &QPushButton::clicked, this, [this] { SearchForAccountProc(); });
    connect(ListViewResults, &QTreeWidget::itemSelectionChanged, this,
            [this] { Cmd3->setEnabled(!ListViewResults->selectedItems().isEmpty()); });
    zk::ConnectCommand(Cmd1, &QPushButton::clicked, this, [this] { done(0); });
    zk::ConnectCommand(Cmd2, &QPushButton::clicked, this, [this] { done(1); });
    zk::ConnectCommand(Cmd3, &QPushButton::clicked, this, [this] {
        const QList<QTreeWidgetItem*> markiert = ListViewResults->selectedItems();
        if (markiert.isEmpty()) return;
        // The row number is used as an index into treffer_, which holds while the list is left
        // unsorted: marking the third row gives 2 and takes treffer_[2]. Sorting the list would
        // break this link. konto_ is set before done(2), which keeps it.
        const int zeile = ListViewResults->indexOfTopLevelItem(markiert.first());
        if (zeile < 0 || zeile >= treffer_.size()) return;
        konto_ = treffer_[zeile];
        done(2);
    });
    // Both calls come last, when the controls, their layout and the default size exist. done()
    // saves the layout that is loaded here.
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormLayoutLaden(*this);
}

CRMAccountSearchFrm::~CRMAccountSearchFrm() = default;

// An empty term leaves the previous hits in place. Otherwise the old hits go first, so a failed
// search or a missing session ends with an empty list and not with rows of an earlier term.
void CRMAccountSearchFrm::SearchForAccountProc() {
    const QString begriff = txtCompanyName->text();
    if (begriff.isEmpty()) {
        zk::MsgBox(QStringLiteral("Bitte Suchbegriff eingeben."), zk::MsgStyle::vbInformation,
                   QStringLiteral("Fehlende Eingabe"));
        return;
    }
    treffer_.clear();
    ListViewResults->clear();
    // Set directly, because clearing the list need not emit itemSelectionChanged, which otherwise
    // controls this button.
    Cmd3->setEnabled(false);
    if (!crm_) return;
    // The hits are collected in a local list and reach treffer_ after a successful call, so a
    // failure cannot leave treffer_ filled while the list is empty.
    QList<zk::crm::CRMAccount> konten;
    if (const zk::crm::CrmErgebnis e = crm_->SearchAccounts(begriff, konten); !e) {
        BIBModul01::GlobalErrorMessage(1, e.beschreibung,
                                       QStringLiteral("CRMAccountSearchFrm.SearchForAccountProc"));
        return;
    }
    treffer_ = konten;
    for (const zk::crm::CRMAccount& k : treffer_)
        new QTreeWidgetItem(ListViewResults, {k.Name, k.MatchCode, k.PostalCode, k.City, k.Id});
}

// Escape and the close button also arrive here, through QDialog::reject(), with 0. Callers have to
// compare the number: 1 equals QDialog::Accepted but means that no account fits.
void CRMAccountSearchFrm::done(int r) {
    ergebnis_ = r;
    if (r != 2) konto_.reset();
    BIBModul01::L_FormLayoutSpeichern(*this);
    QDialog::done(r);
}
