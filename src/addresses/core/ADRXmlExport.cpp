// Export of the marked addresses of the address store into an XML file
// made from the template of the address folder.
#include <span>
#include <type_traits>

#include "addresses/core/ADRXmlExport.h"

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRXmlFelder.h"
#include "addresses/core/ADRXmlFormat.h"
#include "base/core/DateUtil.h"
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

// The text of `feld` of record `satz` in the form its row gives.
template <class Satz>
QString FeldText(const ADRV3Cls& store, const Satz& satz, const ADRXml::XmlFeld& feld) {
    using ADRXml::XmlForm;
    if constexpr (std::is_same_v<Satz, GLTyp::ADRSatz>) {
        if (feld.form == XmlForm::Uid) return store.UIDNr();
        if (feld.form == XmlForm::LandName) {
            QString anderer;
            return store.Laender().name(1, satz.LndKen, anderer);
        }
    }
    QString text;
    GLTyp::FeldVon(satz, feld.feld, [&](const auto& wert) {
        using T = std::decay_t<decltype(wert)>;
        if constexpr (std::is_same_v<T, QString>) {
            text = feld.form == XmlForm::LandCode ? wert.trimmed() : wert;
        } else if constexpr (std::is_same_v<T, double>) {
            text = ADRXml::DezimalText(wert);
        } else if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, qint32>) {
            text = feld.form == XmlForm::Datum ? BIBModul01::NumToDate(wert) : QString::number(wert);
        }
    });
    return text;
}

// Appends an element per row of `felder`, in their order.
template <class Satz>
void Felder(pugi::xml_node node, const ADRV3Cls& store, const Satz& satz,
            std::span<const ADRXml::XmlFeld> felder) {
    for (const ADRXml::XmlFeld& feld : felder) Feld(node, feld.tag, FeldText(store, satz, feld));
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

    D::Felder(adr.append_child("Adressdaten"), store, s, kAdressdaten);

    pugi::xml_node anm = adr.append_child("Anmerkungen");
    QString note;
    QList<qint32> bloecke;
    store.readText(QStringLiteral("T"), s.zAnm, bloecke, note);
    D::Feld(anm, "Text", note);
    D::Felder(anm.append_child("Bankverbindung"), store, s, kBankverbindung);
    pugi::xml_node zb = anm.append_child("Zahlungsbedingungen");
    for (const XmlZahlungsziel& ziel : kZahlungsziele) {
        pugi::xml_node t = zb.append_child(ziel.tag);
        D::Felder(t, store, s, std::span<const XmlFeld>(&ziel.tage, 1));
        D::Felder(t, store, s, std::span<const XmlFeld>(&ziel.prozent, 1));
    }
    D::Felder(zb, store, s, kZahlungsbedingungen);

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
    D::Felder(br.append_child("Qualitaetsmerkmale"), store, s, kQualitaetsmerkmale);

    if (s.zAnsp != 0) {
        qint16 n = 0;
        store.GetAnspPers(n);
        pugi::xml_node list = adr.append_child("Ansprechpersonen");
        for (int i = 1; i <= n && i <= ADRV3Cls::kAnzAnspPers; ++i) {
            const GLTyp::AnspPersSatz& p = store.ansp_[static_cast<std::size_t>(i)];
            pugi::xml_node e = list.append_child("Ansprechperson");
            D::Felder(e, store, p, kAnsprechperson);
            qint32 head = p.apzAnm;
            QString text;
            store.apAnmTxt(1, head, text);
            D::Feld(e, kAnsprechpersonText, text);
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
            D::Felder(e, store, k, kKontakt);
            qint32 head = k.KozAnm;
            QString text;
            store.KoAnmTxt(1, head, text);
            D::Feld(e, kKontaktText, text);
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
