// Export of the marked addresses of the address store into an XML file
// made from the template of the address folder.
#include "addresses/core/ADRXmlExport.h"

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRXmlFormat.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/files/FileCopy.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/xml/XmlDocument.h"

namespace ADRXmlExportDetail {

const QString kTitel = QStringLiteral("XML Export von Adressdaten");

QString RT(const QString& v) { return zk::QPRTrim(v); }

// Appends <name>value</name> to `node`.
void Feld(pugi::xml_node node, const char* name, const QString& value) {
    zk::xml::SetXmlText(node.append_child(name), RT(value));
}
void Feld(pugi::xml_node node, const char* name, qint64 value) {
    zk::xml::SetXmlText(node.append_child(name), QString::number(value));
}
void FeldDezimal(pugi::xml_node node, const char* name, double value) {
    zk::xml::SetXmlText(node.append_child(name), ADRXml::DezimalText(value));
}

QString Folder(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

}  // namespace ADRXmlExportDetail

namespace ADRXml {

void AdresseSchreiben(ADRV3Cls& store, pugi::xml_node root) {
    namespace D = ADRXmlExportDetail;
    pugi::xml_node adr = root.append_child("Adresse");
    const GLTyp::ADRSatz& s = store.satz_;

    pugi::xml_node a = adr.append_child("Adressdaten");
    D::Feld(a, "MATCH", s.Nr);
    D::Feld(a, "KdNr", s.KdNr);
    D::Feld(a, "Anr", s.Anr);
    // All 16 characters of the VAT number travel.
    D::Feld(a, "UIDNr", store.UIDNr());
    D::Feld(a, "Nam1", s.Nam1);
    D::Feld(a, "Nam2", s.Nam2);
    D::Feld(a, "Nam3", s.Nam3);
    D::Feld(a, "STr", s.Str);
    D::Feld(a, "pf", s.pf);
    D::Feld(a, "PLZ", s.PLZ);
    D::Feld(a, "Ort", s.Ort);
    D::Feld(a, "LandID", s.LndKen.trimmed());
    QString anderer;
    D::Feld(a, "Land", store.laender_.name(1, s.LndKen, anderer));
    D::Feld(a, "Tel1", s.Tel1);
    D::Feld(a, "Tel2", s.Tel2);
    D::Feld(a, "Fax", s.Fax);
    D::Feld(a, "Email", s.Email);
    D::Feld(a, "www", s.www);
    D::Feld(a, "OutlookExp", s.ExpOutL);
    D::Feld(a, "OutlookSync", s.ImpOutL);
    D::Feld(a, "AdressArt", s.AdrArt);

    pugi::xml_node anm = adr.append_child("Anmerkungen");
    QString note;
    QList<qint32> bloecke;
    store.readText(QStringLiteral("T"), s.zAnm, bloecke, note);
    D::Feld(anm, "Text", note);
    pugi::xml_node bank = anm.append_child("Bankverbindung");
    D::Feld(bank, "BaNa", s.BaNa);
    D::Feld(bank, "Blz", s.Blz);
    D::Feld(bank, "Ktn", s.Ktn);
    pugi::xml_node zb = anm.append_child("Zahlungsbedingungen");
    const std::array<std::pair<qint16, double>, 3> terms{{{s.s1t, s.s1p}, {s.s2t, s.s2p}, {s.s3t, s.s3p}}};
    const char* termNames[] = {"s1", "s2", "s3"};
    for (int i = 0; i < 3; ++i) {
        pugi::xml_node t = zb.append_child(termNames[i]);
        D::Feld(t, "t", terms[static_cast<std::size_t>(i)].first);
        D::FeldDezimal(t, "p", terms[static_cast<std::size_t>(i)].second);
    }
    D::Feld(zb, "ZA", s.ZA);
    D::Feld(zb, "KuKa", s.KuKa);
    D::Feld(zb, "ReMatch", s.ReMatch);
    D::Feld(zb, "MitgliedsNr", s.MtgNr);
    D::Feld(zb, "KostenstellenNr", s.KoStNr);

    // Every filled branch slot goes out with its own slot number, and the
    // quality marks go out also for an address without branches.
    QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    store.GetAdrBra(bra, anzahl);
    pugi::xml_node br = adr.append_child("Branchen");
    for (int j = 1; j <= ADRV3Cls::kBranchenSlots; ++j) {
        if (zk::QPRTrim(bra.at(j).nr).isEmpty()) continue;
        pugi::xml_node b = br.append_child("Branche");
        D::Feld(b, "ZeilenNr", j);
        D::Feld(b, "Nummer", bra.at(j).nr);
        D::Feld(b, "Bezeichnung", store.GetBrBez(bra.at(j).nr));
    }
    pugi::xml_node q = br.append_child("Qualitaetsmerkmale");
    D::Feld(q, "Herold", s.Herold);
    D::Feld(q, "KSV", s.KSV);
    D::Feld(q, "FBNr", s.FBNr);
    D::Feld(q, "LiefNr", s.LiefNr);
    D::Feld(q, "Bon", s.Bon);
    D::Feld(q, "FGr", s.FGr);
    D::Feld(q, "QKen", s.QKen);
    D::Feld(q, "KundeSeit", store.KdSeit());

    if (s.zAnsp != 0) {
        qint16 n = 0;
        store.GetAnspPers(n);
        pugi::xml_node list = adr.append_child("Ansprechpersonen");
        for (int i = 1; i <= n && i <= ADRV3Cls::kAnzAnspPers; ++i) {
            const GLTyp::AnspPersSatz& p = store.ansp_[static_cast<std::size_t>(i)];
            pugi::xml_node e = list.append_child("Ansprechperson");
            D::Feld(e, "AnPe_Anr", p.apAnr);
            D::Feld(e, "AnPe_Nam1", p.apNam1);
            D::Feld(e, "AnPe_Nam2", p.apNam2);
            D::Feld(e, "AnPe_Fkt", p.apFkt);
            D::Feld(e, "AnPe_AbT", p.apAbt);
            D::Feld(e, "AnPe_GDat", p.apGDat);
            D::Feld(e, "AnPe_Tel1", p.apTel1);
            D::Feld(e, "AnPe_Tel2", p.apTel2);
            D::Feld(e, "AnPe_Email", p.ApEmail);
            D::Feld(e, "AnPe_Fax", p.apFax);
            D::Feld(e, "AnPe_Sex", p.apSex);
            D::Feld(e, "AnPe_Hob", p.apHob);
            D::Feld(e, "AnPe_Kenn", p.apKenn);
            qint32 head = p.apzAnm;
            QString text;
            store.apAnmTxt(1, head, text);
            D::Feld(e, "AnPe_Text", text);
        }
    }

    if (s.zWAdr != 0) {
        QList<zk::adr::WeitereAdresse> w(ADRV3Cls::kAnzWAdr + 1);
        store.GetwAdr(w);
        pugi::xml_node list = adr.append_child("weiterenAdressen");
        for (int i = 1; i <= ADRV3Cls::kAnzWAdr; ++i) {
            if (zk::QPTrim(w.at(i).match).isEmpty()) continue;
            pugi::xml_node e = list.append_child("weiterenAdresse");
            D::Feld(e, "ZeilenNr", i);
            D::Feld(e, "MATCH", w.at(i).match);
            D::Feld(e, "Anmerkung", w.at(i).bez);
        }
    }

    if (s.zKont != 0) {
        qint16 n = 0;
        store.GetKont(n);
        pugi::xml_node list = adr.append_child("Kontakte");
        for (int i = 1; i <= n && i <= ADRV3Cls::kAnzKont; ++i) {
            const GLTyp::KontaktSatz& k = store.kont_[static_cast<std::size_t>(i)];
            pugi::xml_node e = list.append_child("Kontakt");
            D::Feld(e, "Dat", k.koDat);
            D::Feld(e, "Zeit", k.koZeit);
            D::Feld(e, "Art", k.koArt);
            D::Feld(e, "Them", k.koThem);
            D::Feld(e, "Ansp", k.koAnsp);
            D::Feld(e, "Wer", k.koWer);
            D::Feld(e, "nxtD", k.konxtD);
            D::Feld(e, "nxtZ", k.konxtZ);
            D::Feld(e, "nxtArt", k.konxtArt);
            D::Feld(e, "nxtAnsp", k.konxtAnsp);
            D::Feld(e, "Stat", k.koStat);
            qint32 head = k.KozAnm;
            QString text;
            store.KoAnmTxt(1, head, text);
            D::Feld(e, "Anmerkung", text);
        }
    }
}

bool XML_Export(ADRV3Cls& adr, const QList<ExportZeile>& ss) {
    namespace D = ADRXmlExportDetail;
    zk::FileRequest request;
    request.kind = zk::FileRequest::Save;
    request.title = D::kTitel;
    request.folder = zk::folderSettings().glExpPf;
    request.fileName = QStringLiteral("Adressen");
    request.filter = QStringLiteral("XML (*.XML)");
    const std::optional<QString> ziel = zk::Interaction::current().chooseFile(request);
    if (!ziel || ziel->isEmpty()) return false;
    return XML_Export(adr, ss, *ziel);
}

bool XML_Export(ADRV3Cls& adr, const QList<ExportZeile>& ss, const QString& ziel) {
    namespace D = ADRXmlExportDetail;
    const QString vorlage =
        D::Folder(zk::folderSettings().glAdrPf) + QStringLiteral("Velmar_Tavolin_V5_Adressen.xml");
    if (!BIBModul01::D_FileCopy(vorlage, ziel)) {
        zk::MsgBox(QStringLiteral("Die Datei ") + vorlage + QStringLiteral(" konnte nicht kopiert werden!"),
                   zk::MsgStyle::vbExclamation, D::kTitel);
        return false;
    }
    pugi::xml_document doc;
    const zk::xml::XmlResult loaded = zk::xml::LoadXmlFile(doc, ziel);
    if (!loaded) {
        LadefehlerZeigen(loaded, ziel);
        return false;
    }
    pugi::xml_node root = doc.document_element();
    adr.BRAVerzInit();
    const int rows = static_cast<int>(ss.size()) - 1;
    zk::Progress& progress = zk::Progress::current();
    progress.StatusBar_Handler(zk::StatusAction::StartProgress, 1, rows,
                               QStringLiteral("Adressen werden exportiert"));
    for (int i = 1; i <= rows; ++i) {
        bool isNumber = false;
        // A mark that is no whole number (an empty cell) counts as unmarked.
        if (ss.at(i).mark.trimmed().toInt(&isNumber) != -1 || !isNumber) continue;
        qint32 satzNr = ss.at(i).satzNr.trimmed().toInt();
        if (!ss.at(i).match.trimmed().isEmpty()) satzNr = adr.AdrSatzNrPruefen(satzNr, ss.at(i).match);
        GLTyp::ADRSatz satz;
        if (satzNr < ADRV3Cls::FirstSatz() || !adr.ReadRecord(satzNr, satz)) continue;
        adr.satz_ = satz;
        if (i % 10 == 0) progress.StatusBar_Handler(zk::StatusAction::Step, i, 0, QString());
        AdresseSchreiben(adr, root);
    }
    zk::xml::XmlWriteOptions options;
    options.indent = false;
    const zk::xml::XmlResult saved = zk::xml::SaveXmlFile(doc, ziel, options);
    progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (!saved) {
        zk::MsgBox(saved.message, zk::MsgStyle::vbCritical, D::kTitel);
        return false;
    }
    zk::MsgBox(QStringLiteral("Export abgeschlossen"), zk::MsgStyle::vbInformation, D::kTitel);
    return true;
}

}  // namespace ADRXml
