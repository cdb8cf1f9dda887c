/*
 * Builds customer relationship windows on sample data and registers a factory for each of them
 * under a name in the window gallery. Two of the windows work on project files, so a temporary
 * project is written first and a global setting points at it just while the window is built. The
 * other three take a session from CrmSpeicher::Beispiel(), which is logged on and handed to the
 * form before the form searches or loads. The sample data lives as long as its window: the project
 * becomes a child object of it, a session is a member.
 */
#include "crm/gallery/KundenbeziehungGalerie.h"

#include <memory>

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/core/KundenbeziehungsProjekte.h"
#include "crm/ui/CRMAccountSearchFrm.h"
#include "crm/ui/CRMInfoFrm.h"
#include "crm/ui/CRMOpportunityFrm.h"
#include "crm/ui/Zk4CRMFrm.h"
#include "crm/ui/Zk4CRMProjListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace KundenbeziehungGalerieDetail {

// Writes `saetze` as records 6 on of `pfad`.
bool Datei(const QString& projekt, const char* endung, const std::vector<QByteArray>& saetze) {
    // The ending is appended to the project path as it stands, so ".Z5A" on the path of Wohnanlage
    // gives the file Wohnanlage.Z5A beside the other project files.
    QString pfad = projekt + QString::fromLatin1(endung);
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen)) return false;
    // r is raised before each write, so three quotes fill the records 6, 7 and 8 and DB_PutIndex()
    // receives 8. After a failed write the short circuit skips the remaining writes and the index,
    // but the channel is still closed.
    qint32 r = 5;
    bool ok = true;
    for (const QByteArray& s : saetze) ok = ok && zk::storage::PutRecord(kanal, ++r, s).ok();
    ok = ok && BIBModul01::DB_PutIndex(r, kanal);
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

// A sample project whose documents name the address MUSTERBAU, in a folder
// that lasts as long as the window.
class Beispielprojekt : public QObject {
public:
    // All files are written here. angelegt_ stays false if the folder or one of the writes fails,
    // and the functions that build a window then return null instead.
    Beispielprojekt() {
        if (!dir_.isValid()) return;
        projekt_ = dir_.filePath(QStringLiteral("Wohnanlage"));
        const auto tag = [](const char* d) { return qint32(BIBModul01::DateToNum(QString::fromLatin1(d))); };
        const QString kunde = QStringLiteral("MUSTERBAU");
        std::vector<QByteArray> anbote;
        const struct {
            const char* nr;
            const char* titel;
            double betrag;
            const char* datum;
            qint16 stat;
        } a[] = {{"A-0101", "Dachsanierung Haus 1", 48250.0, "12.01.2026", 1},
                 {"A-0102", "Fassade Nordseite", 17890.4, "03.02.2026", 2},
                 {"A-0107", "Spenglerarbeiten", 6420.0, "21.02.2026", 9}};
        // The quotes, the invoice and the order all carry the same kunde, which is the key
        // Uebersicht() passes to AdresseZeigen(); a different spelling in one place would separate
        // them.
        for (const auto& x : a) {
            GLTyp::AnbotKopf k;
            k.Nr = QString::fromLatin1(x.nr);
            k.Tit = QString::fromLatin1(x.titel);
            k.KdNr = kunde;
            k.Bet = x.betrag;
            k.Dat = tag(x.datum);
            k.Stat = x.stat;
            k.Zei = QStringLiteral("AB");
            k.BauVorh = QStringLiteral("WA-26");
            anbote.push_back(k.toBytes());
        }
        GLTyp::RechnungKopf r;
        r.Nr = QStringLiteral("R-2026-014");
        r.Tit = QStringLiteral("1. Teilrechnung");
        r.KdNr = kunde;
        r.RBet = 24125.0;
        r.ZBet = 20000.0;
        r.Dat = tag("02.03.2026");
        r.PDat = tag("01.04.2026");
        GLTyp::AuftragKopf g;
        g.Nr = QStringLiteral("G-0044");
        g.Tit = QStringLiteral("Dachsanierung");
        g.KdNr = kunde;
        g.Bet = 48250.0;
        g.Dat = tag("20.01.2026");
        g.Stat = 1;
        angelegt_ = Datei(projekt_, ".Z5A", anbote) && Datei(projekt_, ".Z5G", {g.toBytes()}) &&
                    Datei(projekt_, ".Z5R", {r.toBytes()});
        // The project list goes into the same folder, where ProjektListe() points the folder
        // setting. Halle is just an entry in that list; no document files are written for it here.
        angelegt_ = angelegt_ &&
                    zk::crm::ProjListeSchreiben(dir_.filePath(QString::fromLatin1(zk::crm::kProjListeName)),
                                                {projekt_, dir_.filePath(QStringLiteral("Halle"))});
    }
    bool angelegt() const { return angelegt_; }
    QString projekt() const { return projekt_; }

private:
    // QTemporaryDir removes the folder and its contents when it is destroyed, so this object must
    // outlive every use of the files.
    QTemporaryDir dir_;
    QString projekt_;
    bool angelegt_ = false;
};

// Returns null if the sample project could not be written. AdresseZeigen() has to run while
// gProjekt names the sample project, and the previous value is put back before the window is
// handed out.
std::unique_ptr<QObject> Uebersicht() {
    auto projekt = std::make_unique<Beispielprojekt>();
    if (!projekt->angelegt()) return nullptr;
    // Read from the sample project; the session keeps its own afterwards.
    const QString vorher = zk::currentProject().gProjekt;
    zk::currentProject().gProjekt = projekt->projekt();
    auto frm = std::make_unique<Zk4CRMFrm>();
    frm->AdresseZeigen(QStringLiteral("MUSTERBAU"),
                       {QStringLiteral("Musterbau GmbH"), QStringLiteral("Hoch- und Tiefbau"), QString()});
    zk::currentProject().gProjekt = vorher;
    // The form takes over the project as a child object, so the temporary folder goes when the
    // form is deleted.
    projekt.release()->setParent(frm.get());
    return frm;
}

std::unique_ptr<QObject> ProjektListe() {
    auto projekt = std::make_unique<Beispielprojekt>();
    if (!projekt->angelegt()) return nullptr;
    const QString vorher = zk::folderSettings().glPrjPf;
    // path() cuts off the last part, so the setting becomes the temporary folder itself and not
    // the project in it. It applies during the construction of the dialog.
    zk::folderSettings().glPrjPf = QFileInfo(projekt->projekt()).path();
    auto dlg = std::make_unique<Zk4CRMProjListeFrm>();
    zk::folderSettings().glPrjPf = vorher;
    projekt.release()->setParent(dlg.get());
    return dlg;
}

// The account search after a search for "Muster" in the sample system, the
// term since refined (a new search then finds one account).
class SuchFenster : public CRMAccountSearchFrm {
public:
    // The form keeps a bare pointer to the session, so sitzung_ is a member and is connected in
    // the body, once it has been built and logged on.
    SuchFenster() : sitzung_(zk::crm::CrmSpeicher::Beispiel()) {
        sitzung_.Anmelden();
        setVerbindung(&sitzung_);
        txtCompanyName->setText(QStringLiteral("Muster"));
        SearchForAccountProc();
        // Changing the text starts no search, so the list keeps the rows found for "Muster".
        txtCompanyName->setText(QStringLiteral("Musterbau"));
    }

private:
    zk::crm::CrmSpeicher sitzung_;
};

// The information window on the sample account and its opportunity.
class InfoFenster : public CRMInfoFrm {
public:
    // reiter picks the tab to open on: 0 is the account, 1 the opportunity.
    explicit InfoFenster(int reiter) : sitzung_(zk::crm::CrmSpeicher::Beispiel()) {
        sitzung_.Anmelden();
        setSForceApi(&sitzung_);
        AccountId = QStringLiteral("001A");
        OpportunityId = QStringLiteral("006A");
        ActiveTab = reiter;
        // Needs the session and both ids set beforehand. It also marks the window as loaded, so
        // showing it later does not load a second time.
        Laden();
    }

private:
    zk::crm::CrmSpeicher sitzung_;
};

// The choice of the opportunity for quote A-0101 of the sample account,
// whose delivery address has an account of its own.
class ChancenFenster : public CRMOpportunityFrm {
public:
    ChancenFenster() : sitzung_(zk::crm::CrmSpeicher::Beispiel()) {
        sitzung_.Anmelden();
        setVerbindungZeiger(&sitzung_);
        setMatchCode(QStringLiteral("MUSTERBAU"));
        setLieferMatch(QStringLiteral("MUSTER2"));
        setAmount(40208.333);
        setOppCloseDate(QStringLiteral("30.06.2026"));
        Laden();
        txtTitel->setText(QStringLiteral("Angebot A-0101"));
    }

private:
    zk::crm::CrmSpeicher sitzung_;
};

}  // namespace KundenbeziehungGalerieDetail

// The gallery receives factories, not finished windows; a call of one builds a fresh window with
// its own sample data.
void KundenbeziehungGalerie(zk::ShellHooks& shell) {
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("Zk4CRMFrm"), [] { return KundenbeziehungGalerieDetail::Uebersicht(); });
    galerie.add(QStringLiteral("CRMAccountSearchFrm"),
                [] { return std::make_unique<KundenbeziehungGalerieDetail::SuchFenster>(); });
    galerie.add(QStringLiteral("CRMInfoFrm"),
                [] { return std::make_unique<KundenbeziehungGalerieDetail::InfoFenster>(0); });
    // The same class as the entry before, under a second name, because it opens on the other tab.
    galerie.add(QStringLiteral("CRMInfoFrm: Opportunity"),
                [] { return std::make_unique<KundenbeziehungGalerieDetail::InfoFenster>(1); });
    galerie.add(QStringLiteral("CRMOpportunityFrm"),
                [] { return std::make_unique<KundenbeziehungGalerieDetail::ChancenFenster>(); });
    galerie.add(QStringLiteral("Zk4CRMProjListeFrm"),
                [] { return KundenbeziehungGalerieDetail::ProjektListe(); });
}
