// The outputs of the address print wizard: list and label printing, the
// serial-letter recipients, the print flags and the exports. Every output
// closes the wizard, whatever its result.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>

#include "addressprint/core/AdressAusgaben.h"
#include "addressprint/core/AdressEtiketten.h"
#include "addressprint/core/AdressListen.h"
#include "addressprint/core/Adressblatt.h"
#include "addressprint/core/FreieListe.h"
#include "addressprint/core/ReportDaten.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/DialogRegistry.h"

namespace L = ADRDruckenLogik;

// Reads the boxes when the output starts, so the last clicks count. The position in Chk alone
// decides which option a box sets, so reordering the boxes on the layout page means reordering
// these lines too.
zk::adressdruck::DruckOptionen ADRDruckenFrm::optionen() const {
    zk::adressdruck::DruckOptionen o;
    o.kriterien = Chk[0]->isChecked();
    o.seitenumbruch = Chk[1]->isChecked();
    o.anmerkungen = Chk[2]->isChecked();
    o.branchen = Chk[3]->isChecked();
    o.ansprechpersonen = Chk[4]->isChecked();
    o.weitereAdressen = Chk[5]->isChecked();
    return o;
}

// Prints labels or one of the lists, to the viewer or the printer as vorschau_ says; CmdPrintClick
// sets that beforehand. In a mode other than labels and lists it does nothing, so button 1 there
// merely closes the wizard.
void ADRDruckenFrm::ListeDrucken() {
    if (!adr_) return;
    if (aktion_ == L::kEtiketten) {
        zk::print::PrintEngine pp;
        zk::adressdruck::EtikettenDrucken(pp, *adr_, Zeilen(), zk::adressdruck::EtikettEinstellungen::Lesen(),
                                          vorschau_);
        return;
    }
    if (aktion_ != L::kListen) return;
    switch (Cmb0->currentIndex()) {
        case L::kStammblatt: {
            // The legend sits in the shared print settings, so entries left by an earlier printout
            // would still be there when this one starts.
            zk::printSettings().gLegende.clear();
            zk::print::PrintEngine pp;
            zk::adressdruck::StammBlattDrucken(pp, *adr_, Zeilen(), Kriterien(), optionen(), vorschau_,
                                               quickPrint_);
            break;
        }
        case L::kListe1:
        case L::kListe2: {
            zk::printSettings().gLegende.clear();
            zk::print::PrintEngine pp;
            const auto drucken = Cmb0->currentIndex() == L::kListe1 ? zk::adressdruck::AdressListeDrucken
                                                                    : zk::adressdruck::AdressListeQuerDrucken;
            drucken(pp, *adr_, Zeilen(), Kriterien(), optionen(), vorschau_);
            break;
        }
        case L::kFreieListe: {
            zk::printSettings().gLegende.clear();
            zk::print::PrintEngine pp;
            // L0[2] is more than display: its text is the template handed to the printout, so any
            // other text put there would be taken for one.
            const QString vorlage = L0[2]->text().trimmed();
            if (zk::adressdruck::FreieListeDrucken(pp, *adr_, Zeilen(), Kriterien(), optionen(), vorschau_,
                                                   vorlage) ==
                zk::adressdruck::FreieListeErgebnis::VorlageFehlt)
                zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(85011), {vorlage}),
                           zk::MsgStyle::vbExclamation, zk::Txt(780));
            break;
        }
        default: break;
    }
}

void ADRDruckenFrm::ausgabeModus() { CmdPrintClick(0); }

// Runs the output for a print button: 1 goes straight to the printer, 2 runs a chosen report, and
// any other index does what aktion_ asks for. Each path ends in done(), so the caller gets
// Accepted even after an error message and cannot read success from the result.
void ADRDruckenFrm::CmdPrintClick(int index) {
    if (aktion_ == L::kListen) hide();
    if (index == 1) {
        vorschau_ = false;
        ListeDrucken();
    } else if (index == 2) {
        // The report choice, then the report run over the marked rows.
        if (std::unique_ptr<QObject> w =
                zk::DialogRegistry::current().create(QStringLiteral("ReportAuswahlFrm"))) {
            w->setProperty("ReportArt", 3);
            zk::Interaction::current().runWindow(*w);
            const QString datei = w->property("BerichtFile").toString();
            // The file name is copied out first, since the choice window is gone after this line.
            // An empty name means that no report runs.
            w.reset();
            if (!datei.isEmpty() && adr_) zk::adressdruck::ReportDatenUebergeben(*adr_, Zeilen(), datei);
        }
    } else if (adr_) {
        switch (aktion_) {
            case L::kListen:
            case L::kEtiketten:
                vorschau_ = true;
                ListeDrucken();
                break;
            case L::kSerienbrief: {
                // An empty string means success. Otherwise it holds the reason, which goes into
                // the message after the path. The caller must have set steuerDatei_ through
                // p_SteuerDatName.
                const QString fehler =
                    zk::adressdruck::EmpfaengerListeSpeichern(*adr_, Zeilen(), steuerDatei_);
                if (!fehler.isEmpty())
                    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(85007), {steuerDatei_, fehler}),
                               zk::MsgStyle::vbCritical, zk::Txt(780));
                break;
            }
            case L::kDruckFlag: {
                const zk::adressdruck::DruckFlagErgebnis e =
                    zk::adressdruck::DruckFlagSetzen(*adr_, Zeilen());
                // Only one message appears, and write protection goes first: with
                // schreibgeschuetzt set and fehler at 3, the user sees text 85006 and not the
                // count.
                if (e.schreibgeschuetzt)
                    zk::MsgBox(zk::Txt(85006), zk::MsgStyle::vbExclamation, zk::Txt(780));
                else if (e.fehler > 0)
                    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(85009), {e.fehler}),
                               zk::MsgStyle::vbExclamation, zk::Txt(780));
                break;
            }
            case L::kXmlExport: {
                setEnabled(false);
                // Rows without a mark go along too, and the first field tells them apart. A marked
                // row with satzNr 12 becomes "-1", "12" and its match code; an unmarked one starts
                // with "0".
                QList<ADRXml::ExportZeile> ss;
                for (const auto& z : Zeilen())
                    ss << ADRXml::ExportZeile{z.markiert ? QStringLiteral("-1") : QStringLiteral("0"),
                                              QString::number(z.satzNr), z.match};
                adr_->XML_Export(ss);
                setEnabled(true);
                break;
            }
            case L::kOffice: {
                setEnabled(false);
                const QString pfad =
                    BIBModul01::MitSlash(zk::folderSettings().glTmpPf) + QStringLiteral("Adressexport.tmp");
                const QString fehler = zk::adressdruck::AdressexportSchreiben(Zeilen(), pfad);
                if (!fehler.isEmpty())
                    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(85008), {pfad, fehler}),
                               zk::MsgStyle::vbCritical, zk::Txt(780));
                setEnabled(true);
                break;
            }
            case L::kKontakte:
                if (std::unique_ptr<QObject> w =
                        zk::DialogRegistry::current().create(QStringLiteral("ADRtoOutLookFrm"))) {
                    setEnabled(false);
                    hide();
                    // The window borrows the grid model, which grid_ still owns. It is destroyed
                    // at the end of this block, before done() closes the wizard.
                    w->setProperty("SS", QVariant::fromValue(grid_.get()));
                    zk::Interaction::current().runWindow(*w);
                    setEnabled(true);
                }
                break;
            default: break;
        }
    }
    done(QDialog::Accepted);
}
