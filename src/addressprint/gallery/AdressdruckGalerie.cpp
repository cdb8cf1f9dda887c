/*
 * Fills the window gallery with the address-printing windows, each under a name with a factory
 * that builds a new window when it is called. Where a window needs data, a subclass writes sample
 * files into its own temporary folder while it is constructed and then passes the window their
 * path or, for the wizard, the open register. A sample that can't be made is left out and the
 * window is still built. The wizard sample also changes the global address folder for a moment, so
 * that its register lies in the temporary folder.
 */
#include "addressprint/gallery/AdressdruckGalerie.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "addressprint/core/SteuerDatei.h"
#include "addressprint/ui/ADEtDrFrm.h"
#include "addressprint/ui/ADEtOptFrm.h"
#include "addressprint/ui/ADRBranchenDruckFrm.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "addressprint/ui/ADRKontakeDruckFrm.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "addressprint/ui/ADRSBSteuBearbFrm.h"
#include "addressprint/ui/ReportAuswahlFrm.h"
#include "base/core/FolderSettings.h"
#include "shell/hooks/ShellHooks.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TextServer.h"
#include "ui/core/WindowGallery.h"

namespace AdressdruckGalerieDetail {

// The editor over a sample control file in a folder that lasts as long as the window.
class SteuerBeispiel : public ADRSBSteuBearbFrm {
public:
    // Base class and members are constructed before this body runs, so the folder exists and the
    // window can already take the path.
    SteuerBeispiel() {
        zk::adressdruck::SteuerDatei d = zk::adressdruck::SteuerDatei::Standard();
        const char* namen[][4] = {{"HUBER", "Huber Bau GmbH", "1010", "Wien"},
                                  {"MUELLER", "Müller & Söhne", "80331", "München"},
                                  {"EGGER", "Egger Haustechnik", "8010", "Graz"}};
        for (const auto& n : namen) {
            // A row needs one cell for each column, so the list is made at full width and only
            // four cells are filled. For the first sample cell 0 is "HUBER", 4 is "Huber Bau
            // GmbH", 7 is "1010" and 8 is "Wien"; the rest stay empty.
            QStringList z(zk::adressdruck::SteuerDatei::kSpalten);
            z[0] = QString::fromUtf8(n[0]);
            z[4] = QString::fromUtf8(n[1]);
            z[7] = QString::fromUtf8(n[2]);
            z[8] = QString::fromUtf8(n[3]);
            d.zeilen << z;
        }
        const QString pfad = QDir(ordner_.path()).filePath(QStringLiteral("Kunden.SBSt"));
        // Schreiben returns the reason for a failure and an empty text on success, so the window
        // gets the name only of a file that was really written.
        if (d.Schreiben(pfad).isEmpty()) setSteuerDatName(pfad);
    }

private:
    QTemporaryDir ordner_;
};

// The serial-letter manager over a main document and a control file in a
// folder that lasts as long as the window, so that "Bearbeiten" opens the
// document in its editor.
class ManagerBeispiel : public ADRSBDruckenFrm {
public:
    ManagerBeispiel() {
        const QString vorlage = QDir(ordner_.path()).filePath(QStringLiteral("Rundschreiben.SbDrVo"));
        std::shared_ptr<zk::textserver::TextServer> tx;
        TXAllgCls allg;
        // Both the result 1 and a non-null tx are required before the document is used; otherwise
        // the manager opens without a main document, but still gets its data source below.
        if (allg.EditTxFile(2, QString(), 64, false, QString(), QString(), tx, 2, true, QString(), 0, true, 3,
                            QString(), QString(), true, false) == 1 &&
            tx) {
            tx->InsertText(QStringLiteral("Sehr geehrte Damen und Herren,"));
            if (tx->SaveAs(vorlage, 3)) setHauptdokument(vorlage);
            // Closed whether or not the save worked, so that the sample's own text server no
            // longer holds the document when the window opens it by path.
            tx->CloseDocument();
        }
        zk::adressdruck::SteuerDatei d = zk::adressdruck::SteuerDatei::Standard();
        QStringList z(zk::adressdruck::SteuerDatei::kSpalten);
        z[0] = QStringLiteral("HUBER");
        z[4] = QStringLiteral("Huber Bau GmbH");
        d.zeilen << z;
        const QString steuer = QDir(ordner_.path()).filePath(QStringLiteral("Kunden Wien.SBSt"));
        if (d.Schreiben(steuer).isEmpty()) setDatenquelle(steuer);
    }

private:
    QTemporaryDir ordner_;
};

// The wizard over a small register in a folder that lasts as long as the window.
class AssistentBeispiel : public ADRDruckenFrm {
public:
    // aktion and seite choose the mode and the page the wizard shows at once; the register has to
    // be filled and handed over before that page is opened.
    AssistentBeispiel(int aktion, int seite) {
        QString& pf = zk::folderSettings().glAdrPf;
        // pf refers to the global setting itself, so the old value is copied first. The setting
        // points to the temporary folder only while ADRV3Cls is constructed and is put back before
        // OpenADR, so the register has to pick the folder up in its constructor.
        const QString vorher = pf;
        pf = ordner_.path() + QStringLiteral("/");
        adr_ = std::make_unique<ADRV3Cls>();
        pf = vorher;
        if (adr_->OpenADR(100)) {
            const char* adressen[][5] = {{"EGGER", "Egger Haustechnik", "8010", "Graz", ""},
                                         {"HUBER", "Huber Bau GmbH", "1010", "Wien", "AT"},
                                         {"MUELLER", "Müller & Söhne", "80331", "München", "DE"}};
            for (const auto& a : adressen) {
                QString m = QString::fromUtf8(a[0]);
                // A number of 0 or less means no record was created, and that address is skipped.
                // Otherwise the record is fetched, its fields and first contact are set in memory,
                // and the contact is put before the address.
                qint32 n = adr_->NewADR(m);
                if (n <= 0) continue;
                adr_->GetADR(n);
                adr_->Nam1(QString::fromUtf8(a[1]));
                adr_->PLZ(QString::fromUtf8(a[2]));
                adr_->Ort(QString::fromUtf8(a[3]));
                adr_->LndKen(QString::fromUtf8(a[4]));
                adr_->DimAnspPers();
                adr_->apAnr(1, QStringLiteral("Herr"));
                adr_->apNam1(1, QStringLiteral("Hans"));
                // The contact's surname is the first word of the company name: "Huber Bau GmbH"
                // gives "Huber", "Müller & Söhne" gives "Müller".
                adr_->apNam2(1, QString::fromUtf8(a[1]).section(QLatin1Char(' '), 0, 0));
                (void)adr_->PutAnspPers();
                (void)adr_->PutADR();
            }
            // The wizard gets a plain pointer while adr_ keeps ownership. If the register did not
            // open, this is not reached and the wizard goes to its page without one.
            setPcADR(adr_.get());
        }
        setPAktion(aktion);
        ZuSeite(seite);
        // One row unmarked, so that every mark button has something to do.
        if (seite == 2) MarkeUmschalten(2);
    }
    // Runs before the members are destroyed, so the register is closed while its object and its
    // folder still exist.
    ~AssistentBeispiel() override {
        if (adr_) adr_->CloseADR();
    }

private:
    QTemporaryDir ordner_;
    // Declared after ordner_ and therefore destroyed before it: the register object is gone by the
    // time the folder is deleted. Keep this order.
    std::unique_ptr<ADRV3Cls> adr_;
};

}  // namespace AdressdruckGalerieDetail

void AdressdruckGalerie(zk::ShellHooks& shell) {
    auto& g = shell.gallery();
    g.add(QStringLiteral("ADEtOptFrm"), [] { return std::make_unique<ADEtOptFrm>(); });
    g.add(QStringLiteral("ADEtOptFrm: Ansprechperson"), [] {
        auto w = std::make_unique<ADEtOptFrm>();
        w->InitAnsprPart({QStringLiteral("Hans Huber"), QString(), QStringLiteral("Eva Egger")});
        w->setWasAktion(1);
        return w;
    });
    g.add(QStringLiteral("ADEtDrFrm"), [] {
        auto w = std::make_unique<ADEtDrFrm>();
        w->setAdrAnrede(QStringLiteral("Firma"));
        w->setAdrName1(QStringLiteral("Huber Bau GmbH"));
        w->setAnsprechperson(QStringLiteral("Herrn Hans Huber"));
        w->setAdrStr(QStringLiteral("Hauptstraße 12"));
        w->setAdrPlz(QStringLiteral("1010"));
        w->setAdrOrt(QStringLiteral("Wien"));
        return w;
    });
    g.add(QStringLiteral("ADRBranchenDruckFrm"), [] { return std::make_unique<ADRBranchenDruckFrm>(); });
    g.add(QStringLiteral("ADRSBDruckenFrm"),
          [] { return std::make_unique<AdressdruckGalerieDetail::ManagerBeispiel>(); });
    g.add(QStringLiteral("ADRSBDruckenFrm: Etikettenliste"), [] {
        auto w = std::make_unique<ADRSBDruckenFrm>();
        w->setModus(2);
        return w;
    });
    g.add(QStringLiteral("ADRSBSteuBearbFrm"),
          [] { return std::make_unique<AdressdruckGalerieDetail::SteuerBeispiel>(); });
    const char* const seiten[] = {"Druckoptionen", "Auswahlkriterien", "Auswahl"};
    for (int aktion : {0, 2})
        for (int seite = aktion == 0 ? 0 : 1; seite <= 2; ++seite)
            g.add(QStringLiteral("ADRDruckenFrm: Modus %1, %2")
                      .arg(aktion)
                      .arg(QString::fromLatin1(seiten[seite])),
                  [aktion, seite] {
                      return std::make_unique<AdressdruckGalerieDetail::AssistentBeispiel>(aktion, seite);
                  });
    g.add(QStringLiteral("ADRKontakeDruckFrm"), [] { return std::make_unique<ADRKontakeDruckFrm>(); });
    g.add(QStringLiteral("ReportAuswahlFrm"), [] { return std::make_unique<ReportAuswahlFrm>(); });
}
