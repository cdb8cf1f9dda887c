/*
 * Collects the parameters of the maintenance invoice run, starts the run and decides from its
 * outcome whether the dialog stays open, is rejected or goes on to printing. Init, or the dynamic
 * properties read while loading, must supply the record class before the fields are filled,
 * because the mode decides the invoice number and the billing mark. Loading happens once, on the
 * first show at the latest. The period, the text module and the option are read from the registry
 * and written back only after a run that wrote invoices.
 */
#include "maintenance/ui/Zk4WartungsrechnungFrm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/DruckAuswahlListe.h"
#include "grid/ui/GridWidget.h"
#include "internal/core/Liz2004Cls.h"
#include "maintenance/core/WartungsDrucke.h"
#include "maintenance/core/WartungsRechnungLauf.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace Zk4WartungsrechnungFrmDetail {

// The texts for "Für", indexed by the radio button: button 1 gives "Datenwartung". The order must
// match the buttons built in the constructor.
const char* const kOptionen[] = {"Programmwartung", "Datenwartung", "Programm- und Datenwartung"};

// Built on each call from the program key, so the settings are kept separately for each program
// identity.
QString Schluessel() { return zk::programIdentity().gProgramKey + QStringLiteral("\\Wartungsrechnung"); }

// An empty string is passed as the default, so callers have to cope with an empty text for a
// setting that was never written.
QString Lesen(const char* name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, Schluessel(), QString::fromLatin1(name),
                                    QString())
        .toString();
}

void Schreiben(const char* name, const QVariant& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, Schluessel(), QString::fromLatin1(name), wert);
}

}  // namespace Zk4WartungsrechnungFrmDetail

Zk4WartungsrechnungFrm::Zk4WartungsrechnungFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Zk4WartungsrechnungFrm"));
    setWindowTitle(QStringLiteral("Wartungsrechnung drucken"));
    setModal(true);
    auto* form = new QFormLayout;
    // The first number is the index into Im. Slots 2 and 3 get no field and stay null, so a loop
    // over the whole array must check for null.
    const std::pair<int, const char*> felder[] = {
        {0, "Rechnungsnummer"}, {1, "Rechnungsdatum"}, {4, "Für"}, {5, "Zeitraum von"}, {6, "bis"},
        {7, "Textbaustein"}};
    for (const auto& [i, text] : felder) {
        Im[size_t(i)] = new QLineEdit(this);
        Im[size_t(i)]->setObjectName(QStringLiteral("Im_%1").arg(i));
        form->addRow(QString::fromUtf8(text), Im[size_t(i)]);
    }
    Im[4]->setMinimumWidth(Im[4]->fontMetrics().averageCharWidth() * 40);
    Im[0]->setMaxLength(10);
    Im[7]->setMaxLength(10);
    auto* optionen = new QHBoxLayout;
    // "&&" shows a single ampersand; a lone "&" would turn into a keyboard shortcut mark.
    const char* const opt[] = {"Programme", "Daten", "Programme && Daten"};
    for (int i = 0; i < 3; ++i) {
        Opt1[size_t(i)] = new QRadioButton(QString::fromLatin1(opt[i]), this);
        Opt1[size_t(i)]->setObjectName(QStringLiteral("Opt1_%1").arg(i));
        zk::ConnectCommand(Opt1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Opt1_Click(i); });
        optionen->addWidget(Opt1[size_t(i)]);
    }
    Check_verrechnet_markieren = new QCheckBox(QStringLiteral("Verrechnete Zeilen markieren"), this);
    Check_verrechnet_markieren->setObjectName(QStringLiteral("Check_verrechnet_markieren"));
    Check_Textbaustein = new QCheckBox(QStringLiteral("Textbaustein anfügen"), this);
    Check_Textbaustein->setObjectName(QStringLiteral("Check_Textbaustein"));
    L2 = new QLabel(this);
    L2->setObjectName(QStringLiteral("L2"));
    L2->setWordWrap(true);
    cmdAuswahl = new QPushButton(QStringLiteral("..."), this);
    cmdAuswahl->setObjectName(QStringLiteral("cmdAuswahl"));
    // Without this the button would be an auto-default button of the dialog, and Enter could open
    // the price list choice instead of pressing "&OK", which is made the default below.
    cmdAuswahl->setAutoDefault(false);
    zk::ConnectCommand(cmdAuswahl, &QPushButton::clicked, this, [this] { cmdAuswahl_Click(); });
    auto* preisliste = new QHBoxLayout;
    preisliste->addWidget(new QLabel(QStringLiteral("Preisliste"), this));
    preisliste->addWidget(L2, 1);
    preisliste->addWidget(cmdAuswahl);
    // Only the fields with a search key are filtered: the three dates and the text module. A field
    // added to eventFilter must be added here too, or its key never arrives there.
    for (int i : {1, 5, 6, 7}) Im[size_t(i)]->installEventFilter(this);
    const char* const knopf[] = {"&OK", "&Abbrechen"};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        CmdOKAbbruch[size_t(i)] = new QPushButton(QString::fromLatin1(knopf[i]), this);
        CmdOKAbbruch[size_t(i)]->setObjectName(QStringLiteral("CmdOKAbbruch_%1").arg(i));
        zk::ConnectCommand(CmdOKAbbruch[size_t(i)], &QPushButton::clicked, this,
                           [this, i] { CmdOKAbbruch_Click(i); });
        knoepfe->addWidget(CmdOKAbbruch[size_t(i)]);
    }
    CmdOKAbbruch[0]->setDefault(true);
    // A single cell is enough, since row 1, column 1 carries the one invoice number handed to the
    // print dialog.
    SS.setMaxCols(1);
    SS.setMaxRows(1);
    ssWidget = new zk::grid::GridWidget(this, &SS);
    ssWidget->setObjectName(QStringLiteral("SS"));
    ssWidget->hide();  // the print dialog reads the number from here
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(form);
    haupt->addLayout(optionen);
    haupt->addWidget(Check_verrechnet_markieren);
    haupt->addWidget(Check_Textbaustein);
    haupt->addLayout(preisliste);
    haupt->addLayout(knoepfe);
}

// Keeps only a pointer, so the record class must outlive the dialog. Call it before Form_Load,
// which chooses the number field and the billing mark by the mode and runs only once.
void Zk4WartungsrechnungFrm::Init(Liz2004Cls& liz, bool alle) {
    liz_ = &liz;
    alle_ = alle;
}

void Zk4WartungsrechnungFrm::Form_Load(bool mitTabellen) {
    namespace D = Zk4WartungsrechnungFrmDetail;
    // The flag is set before anything else, so showing the dialog again keeps what the user typed.
    // It also means that after Form_Load(false) the later call from showEvent does nothing and the
    // escalation tables stay unloaded.
    if (geladen_) return;
    geladen_ = true;
    // A dialog made by the registry's factory gets no arguments, so its creator can pass the
    // record class as a void pointer in the property "Lizenz" and the mode in "Alle". A property
    // that is not set yields null or false, and without a record class "&OK" just rejects the
    // dialog.
    if (!liz_) {
        if (void* p = property("Lizenz").value<void*>())
            Init(*static_cast<Liz2004Cls*>(p), property("Alle").toBool());
    }
    if (mitTabellen && liz_) gleitung_.LoadEscalationTables();  // without a customer there is no run
    // With all customers one typed number cannot serve, so the field is locked and shows a fixed
    // text, and the billing mark starts unchecked. For one customer the next number is proposed
    // and can be changed.
    if (alle_) {
        Im[0]->setEnabled(false);
        Im[0]->setText(QStringLiteral("0001 - "));
        Check_verrechnet_markieren->setChecked(false);
    } else {
        Im[0]->setText(Wartung::NextInvoiceNumber().trimmed());
        Check_verrechnet_markieren->setChecked(true);
    }
    Im[1]->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    Im[5]->setText(D::Lesen("LZvon"));
    Im[6]->setText(D::Lesen("LZbis"));
    Im[7]->setText(D::Lesen("LZTBT"));
    Check_Textbaustein->setChecked(D::Lesen("LZTB") == QLatin1String("1"));
    bool ok = false;
    // An empty or non-numeric setting leaves ok false, and a number outside 0 to 2 is ignored as
    // well; then no button is selected and "Für" stays empty.
    const int opt = D::Lesen("opt").toInt(&ok);
    if (ok && opt >= 0 && opt <= 2) {
        Opt1[size_t(opt)]->setChecked(true);
        // setChecked does not emit clicked, so the text "Für" has to be filled by calling the
        // handler directly.
        Opt1_Click(opt);
    }
    L2->setText(zk::currentProject().gPreisliste);
    L2->setToolTip(L2->text());
}

// Loads first, so that the fields already have their contents when the form is adapted and then
// centred.
void Zk4WartungsrechnungFrm::showEvent(QShowEvent* event) {
    Form_Load();
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    QDialog::showEvent(event);
}

// Overwrites whatever was typed under "Für"; a text of one's own has to be entered after choosing
// the option.
void Zk4WartungsrechnungFrm::Opt1_Click(int index) {
    Im[4]->setText(QString::fromLatin1(Zk4WartungsrechnungFrmDetail::kOptionen[index]));
}

void Zk4WartungsrechnungFrm::cmdAuswahl_Click() {
    // Only the label: the module prices of the run come from the record class.
    const QString liste = modZk4_01::PreislisteAuswaehlen(QStringLiteral("Preisliste auswählen"));
    if (liste.isEmpty()) return;
    L2->setText(liste);
    L2->setToolTip(liste);
}

// Lets the user pick a text module, then reads the chosen record from the ".TBV" file to get its
// number. The search returns only a record position in satz. A cancelled search, a file that does
// not open or a failed read leaves the field as it was.
void Zk4WartungsrechnungFrm::textbausteinSuchen() {
    qint16 ok = 0;
    qint32 satz = 0;
    Call02Bas::TextbausteinSuchen(Im[7]->text(), QStringLiteral(" X     "), ok, satz, 0);
    if (!ok) return;
    zk::OffenerKanal tbv;
    if (!tbv.oeffnen(zk::folderSettings().gTextbausteinPf + QStringLiteral(".TBV"), 102)) return;
    // The buffer must have the full record size before the read, as fromBytes takes the record
    // apart from it.
    QByteArray b(GLTyp::TBVSatz::kSize, '\0');
    if (!zk::storage::GetRecord(tbv.nr, satz, b).ok()) return;
    // Pads with blanks or cuts to exactly 10 characters, which is also the field's maximum length:
    // a number of 4 characters gets 6 blanks.
    Im[7]->setText(GLTyp::TBVSatz::fromBytes(b).Nr.leftJustified(10, u' ', true));
}

// Returning true swallows the key, so the field never sees it; everything else goes on to QDialog.
// F2 and F3 both search for a text module, while the date fields react to F2 only.
bool Zk4WartungsrechnungFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (watched == Im[7] && (taste == Qt::Key_F2 || taste == Qt::Key_F3)) {
        textbausteinSuchen();
        return true;
    }
    for (int i : {1, 5, 6}) {
        if (watched != Im[size_t(i)] || taste != Qt::Key_F2) continue;
        qint32 x = 0, y = 0;
        Im[size_t(i)]->setText(Call02Bas::DatumSuchen(Im[size_t(i)]->text(), nullptr, 0, x, y));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Stores the period, the text module and the option for the next Form_Load. With no radio button
// selected, the old "opt" value remains.
void Zk4WartungsrechnungFrm::einstellungenSchreiben() const {
    namespace D = Zk4WartungsrechnungFrmDetail;
    D::Schreiben("LZvon", Im[5]->text());
    D::Schreiben("LZbis", Im[6]->text());
    D::Schreiben("LZTBT", Im[7]->text());
    D::Schreiben("LZTB", Check_Textbaustein->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        if (Opt1[size_t(i)]->isChecked()) D::Schreiben("opt", QString::number(i));
}

// Opens the print dialog on one invoice. The number goes through the grid because the print list
// is built from SS. If the registry cannot create the dialog, the user gets a message and the
// invoice stays written but unprinted.
void Zk4WartungsrechnungFrm::drucken(const QString& nummer) {
    SS.setText(1, 1, nummer);
    std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(QStringLiteral("Zk4AnReDruckenFrm"));
    if (!w) {
        zk::MsgBox(QStringLiteral("Der Druckdialog steht nicht zur Verfügung."));
        return;
    }
    // Marks the print as a maintenance print for as long as the dialog runs. The destructor resets
    // the mark on every way out of the function, including an exception, so a later print does not
    // inherit it.
    struct Flag {
        Flag() { zk::printSettings().gWartungsDruck = -1; }
        ~Flag() { zk::printSettings().gWartungsDruck = 0; }
    } const flag;
    w->setProperty("pAktion", 2);
    w->setProperty("pDruckListe", QVariant::fromValue(modZk4_01::DruckListeVon(SS)));
    zk::Interaction::current().runWindow(*w);
}

void Zk4WartungsrechnungFrm::CmdOKAbbruch_Click(int index) {
    if (index == 1 || !liz_) {
        reject();
        return;
    }
    Wartung::LaufAuftrag a;
    a.alle = alle_;
    a.nummer = Im[0]->text();
    a.datum = Im[1]->text();
    a.fuer = Im[4]->text();
    a.von = Im[5]->text();
    a.bis = Im[6]->text();
    // Each part is asked for unless the option for the other part alone is selected. Button 0
    // gives programs only, button 1 data only, button 2 both; with no button selected both are
    // true as well.
    a.software = !Opt1[1]->isChecked();
    a.daten = !Opt1[0]->isChecked();
    a.markieren = Check_verrechnet_markieren->isChecked();
    // The test ignores blanks, but the key is passed on untrimmed, because the search fills it
    // with blanks up to 10 characters. If the box is checked and the field is blank, no key is
    // set.
    if (Check_Textbaustein->isChecked() && !Im[7]->text().trimmed().isEmpty())
        a.textbausteinKey = Im[7]->text();
    // Uses the escalation tables that Form_Load put into gleitung_, so loading has to come before
    // the run.
    const Wartung::LaufErgebnis e = Wartung::WartungsRechnungenErzeugen(*liz_, gleitung_, a);
    switch (e.stand) {
        case Wartung::LaufStand::Abgelehnt: return;  // said so; the dialog stays open
        case Wartung::LaufStand::Datenfehler:
            hide();
            zk::MsgBox(
                QStringLiteral("Der Datenbestand ist noch nicht konsistent. Bitte folgendes Korrigieren:"),
                zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical, QStringLiteral("ACHTUNG!"));
            (void)Wartung::DatenfehlerDrucken(e.datenLog);
            reject();
            return;
        case Wartung::LaufStand::Abgebrochen: reject(); return;
        case Wartung::LaufStand::Fehler: reject(); return;  // said so; written invoices stay in the list
        case Wartung::LaufStand::Nichts:
            if (!alle_) return;  // one customer: nothing written, the dialog stays open
            reject();
            return;
        case Wartung::LaufStand::Geschrieben: break;
    }
    // Only the written outcome gets here, with at least one number in the list. The dialog
    // disappears before the print dialog opens, and accept() follows once printing is over. In the
    // mode for all customers the last number only goes into SS and nothing is printed here.
    hide();
    SS.setText(1, 1, e.nummern.last());
    if (!alle_) drucken(e.nummern.last());
    einstellungenSchreiben();
    accept();
}
