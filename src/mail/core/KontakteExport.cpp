#include "mail/core/KontakteExport.h"

#include <QFile>
#include <QUuid>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/groupware/FieldMap.h"
#include "base/groupware/VCard.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordCheck.h"
#include "grid/core/GridModel.h"
#include "mail/core/CdoSitzung.h"
#include "mail/core/KontakteOrdner.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "printengine/core/ProtokollDruck.h"

namespace KontakteExportDetail {

namespace G = zk::groupware;

constexpr int kTxtTitel = 7940, kTxtNeu = 7945, kTxtUeberschrieben = 7950, kTxtAktualisiert = 7955;
constexpr int kTxtFortschritt = 41250, kTxtKeinOrdner = 41255, kTxtHinweis = 780;
constexpr int kTxtNicht = 86500;        // "nicht bearbeitet"
constexpr int kTxtNichtLesbar = 86501;  // the contact cannot be read
constexpr int kTxtNichtGeschrieben = 86502;
constexpr int kTxtGesperrt = 86503;  // held by another user
constexpr int kTxtNichtGespeichert = 86504;

QVariant Tag(quint32 t) { return QVariant(qint64(t)); }

// The file-as text by the choice of the folder window.
QString AblegenUnter(const ADRV3Cls& a, int wahl) {
    if (wahl == 0) return a.Nr().trimmed();
    if (wahl == 1) return a.Nam1().trimmed();
    return (a.Nam1().trimmed() + QLatin1Char(' ') + a.Nam2().trimmed()).trimmed();
}

// The name lines that hold text, trimmed and joined by one blank: an empty
// middle line gives no double blank in the contact.
QString VollerName(const ADRV3Cls& a) {
    QStringList teile;
    for (const QString& t : {a.Nam1().trimmed(), a.Nam2().trimmed(), a.Nam3().trimmed()})
        if (!t.isEmpty()) teile << t;
    return teile.join(QLatin1Char(' '));
}

QString Landname(const ADRV3Cls& a, int art) {
    QString anderer;
    return a.GetLänderCodeName(art, a.LndKen(), anderer);
}

QString ProtokollText(const ADRV3Cls& a) {
    return a.Nr() + QStringLiteral(" - ") + a.Nam1() + QStringLiteral(", ") + Landname(a, 2) +
           QLatin1Char(' ') + a.PLZ() + QLatin1Char(' ') + a.Ort();
}

// Writes the address into its contact, in the order of the export table.
void Exportieren(ADRV3Cls& a, G::Component& k, const QString& ablegen) {
    const QString adr = G::PsetAddress();
    const QString name = VollerName(a);
    k.setText(QStringLiteral("FN"), ablegen);
    BIB_CDO::SetFieldValue(k, Tag(0x3001001E), ablegen);
    BIB_CDO::SetFieldValue(k, Tag(0x3A11001E), name);
    BIB_CDO::SetFieldValue(k, Tag(0x3A4F001E), a.Nr().trimmed());
    BIB_CDO::SetFieldValue(k, Tag(0x3A16001E), name);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8046"), a.Ort().trimmed(), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8045"), a.Str().trimmed(), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x804A"), a.pf().trimmed(), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8048"), a.PLZ().trimmed(), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8049"), Landname(a, 1), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8022"), 2, 3, adr);
    BIB_CDO::SetFieldValue(k, Tag(0x3A08001E), a.Tel1().trimmed());
    BIB_CDO::SetFieldValue(k, Tag(0x3A09001E), a.Tel2().trimmed());
    BIB_CDO::SetFieldValue(k, Tag(0x3A24001E), a.Fax().trimmed());
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8083"), a.Email().trimmed(), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8082"), QStringLiteral("SMTP"), 8, adr);
    BIB_CDO::SetFieldValue(k, Tag(0x3A51001E), a.www().trimmed());
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8535"), a.UIDNr().trimmed(), 8, G::PsetCommon());
    BIB_CDO::SetFieldValue(k, Tag(0x1000001E), a.AnmTxt(), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8005"), k.text(QStringLiteral("FN")), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8006"), -1, 3, adr);
}

QString Lesen(const G::Component& k, const QVariant& feld, const QString& set = {}) {
    return BIB_CDO::GetFieldValue(k, feld, set).toString();
}

// Reads the contact into the address, in the order of the import table.
bool Importieren(ADRV3Cls& a, const G::Component& k) {
    const QString adr = G::PsetAddress();
    a.Ort(Lesen(k, QStringLiteral("0x8046"), adr));
    a.Str(Lesen(k, QStringLiteral("0x8045"), adr));
    a.PLZ(Lesen(k, QStringLiteral("0x8048"), adr));
    const QString land = Lesen(k, QStringLiteral("0x8049"), adr);
    if (!land.isEmpty()) a.LndKen(a.GetLänderIDName(land));
    a.pf(Lesen(k, QStringLiteral("0x804A"), adr));
    a.Tel1(Lesen(k, Tag(0x3A08001E)));
    a.Tel2(Lesen(k, Tag(0x3A09001E)));
    a.Fax(Lesen(k, Tag(0x3A24001E)));
    a.Email(Lesen(k, QStringLiteral("0x8084"), adr));
    a.www(Lesen(k, Tag(0x3A51001E)));
    a.UIDNr(Lesen(k, QStringLiteral("0x8535"), G::PsetCommon()));
    (void)a.AnmTxt();
    return a.AnmTxt(Lesen(k, Tag(0x1000001E), adr));
}

// Writes the link head of the current address alone, checked against its match code.
bool LinkKopfSchreiben(ADRV3Cls& a, qint32 satzNr) {
    static const GLTyp::FieldInfo& feld = *GLTyp::FindField(GLTyp::ADRSatz::kFields, "zOutl");
    const QByteArray neu = a.Satz().toBytes().mid(feld.offset, feld.width);
    const QByteArray key = zk::ToAnsi(a.Satz().Nr).leftJustified(10, ' ', true);
    const auto aendern = [&neu](QByteArray& disk) {
        disk.replace(feld.offset, feld.width, neu);
        return true;
    };
    const auto suchen = [&a] {
        QString m = a.Satz().Nr;
        return a.SucheADR(m, false);
    };
    return zk::storage::ChangeCheckedRecord(a.AdrKanal(), satzNr, {key, 0, 10}, aendern, suchen) ==
           zk::storage::CheckedChange::Written;
}

class Lauf {
public:
    explicit Lauf(BIB_CDO::KontakteExportErgebnis& e) : e_(e) {}
    void zeile(const char* code, const QString& text) {
        BIBModul01::ProtokollDrucken(2, QString::fromLatin1(code), text, {}, {}, false, 0, nullptr, false);
        e_.zeilen << QString::fromLatin1(code) + QLatin1Char('|') + text;
    }
    void nicht(const QString& zeile, int grund, const QString& detail = {}) {
        QString t = zk::Txt(grund);
        if (!detail.isEmpty()) t += QStringLiteral(": ") + detail;
        this->zeile(BIB_CDO::kNichtBearbeitet, zeile + QStringLiteral(" - ") + t);
    }

private:
    BIB_CDO::KontakteExportErgebnis& e_;
};

}  // namespace KontakteExportDetail

namespace BIB_CDO {

int KontakteExportErgebnis::count(const char* code) const {
    const QString prefix = QString::fromLatin1(code) + QLatin1Char('|');
    int n = 0;
    for (const QString& z : zeilen) n += z.startsWith(prefix) ? 1 : 0;
    return n;
}

void ParsePairList(const QString& text, PairList& pairs) {
    pairs.clear();
    const QString anfang = QStringLiteral("<V1.0>"), ende = QStringLiteral("</V1.0>");
    if (text.isEmpty() || !text.startsWith(anfang) || !text.endsWith(ende) ||
        text.size() < anfang.size() + ende.size())
        return;
    QString teil = text.mid(anfang.size(), text.size() - anfang.size() - ende.size());
    while (!teil.isEmpty()) {
        const qsizetype f = teil.indexOf(QStringLiteral("<F>"));
        if (f < 0) break;
        const qsizetype fm = teil.indexOf(QStringLiteral("</F><M>"), f);
        if (fm < 0) break;
        const qsizetype m = teil.indexOf(QStringLiteral("</M>"), fm);
        if (m < 0) break;
        pairs.append({teil.mid(3, fm - 3), teil.mid(fm + 7, m - fm - 7)});
        teil = teil.mid(m + 4);
    }
}

QString BuildPairList(const PairList& pairs) {
    QString out = QStringLiteral("<V1.0>");
    for (const auto& [k, v] : pairs)
        if (!k.trimmed().isEmpty() && !v.trimmed().isEmpty())
            out += QStringLiteral("<F>") + k + QStringLiteral("</F><M>") + v + QStringLiteral("</M>");
    return out + QStringLiteral("</V1.0>");
}

QString FindPairValue(const PairList& pairs, const QString& folderId) {
    for (const auto& [k, v] : pairs)
        if (k == folderId) return v;
    return {};
}

void StorePairValue(PairList& pairs, const QString& folderId, const QString& contactId) {
    for (auto& p : pairs)
        if (p.first == folderId) {
            p.second = contactId;
            return;
        }
    pairs.append({folderId, contactId});
}

KontakteExportErgebnis ExportContactsToOutlook(const std::optional<QString>& folderId, int winner, int fileAs,
                                               const zk::grid::GridModel* grid, int newFilter,
                                               int linkedFilter) {
    namespace D = KontakteExportDetail;
    namespace G = zk::groupware;
    using zk::Txt;
    KontakteExportErgebnis ergebnis;
    D::Lauf lauf(ergebnis);

    // The protocol, before any address is touched.
    zk::print::PrintEngine pp;
    pp.SetTemplateFile(zk::folderSettings().glExePf + zk::printSettings().glPPDruckKopfFile +
                       QStringLiteral(".dkf"));
    pp.SetTemplate(QStringLiteral("Standard_02"));
    pp.SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                       QStringList{Txt(D::kTxtTitel), QString()});
    zk::printSettings().gLegende.clear();
    pp.LeftMargin(0);
    BIBModul01::DruckFussInfo(pp, 1);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    pp.StartDoc(3, 1, Txt(D::kTxtTitel), QStringLiteral("H"), 0);
    BIBModul01::ProtokollDrucken(1, {}, {}, {}, {}, false, 0, nullptr, false);
    const std::pair<const char*, int> koepfe[] = {
        {"1", D::kTxtNeu}, {"2", D::kTxtUeberschrieben}, {"3", D::kTxtAktualisiert}, {"4", D::kTxtNicht}};
    for (const auto& [code, text] : koepfe) lauf.zeile(code, Txt(text));

    ADRV3Cls a;
    ergebnis.adressenOffen = a.OpenADR(100);
    if (ergebnis.adressenOffen) {
        const int maxRows = grid ? grid->maxRows() : 0;
        zk::Progress& fortschritt = zk::Progress::current();
        fortschritt.StatusBar_Handler(1, 2, maxRows, Txt(D::kTxtFortschritt));
        const zk::mail::CdoSession& s = gCDOSession();
        const QString ordnerPfad =
            folderId && s.angemeldet ? zk::mail::FolderPath(s.root, *folderId) : QString();
        if (ordnerPfad.isEmpty()) {
            zk::MsgBox(Txt(D::kTxtKeinOrdner), zk::MsgStyle::vbCritical, Txt(D::kTxtHinweis));
        } else {
            const QString ordner = *folderId;
            const QString benutzer = zk::programIdentity().glUsr;
            for (int r = 1; r <= maxRows; ++r) {
                if (grid->text(1, r) != u"-1") continue;
                qint32 satzNr = grid->text(8, r).toInt();
                if (r % 10 == 0) fortschritt.StatusBar_Handler(2, r, maxRows, Txt(D::kTxtFortschritt));
                // The grid was filled before the user's choices: the address
                // follows its match code when another desk moved it meanwhile.
                const QString match = grid->text(2, r).trimmed();
                if (!match.isEmpty()) satzNr = a.AdrSatzNrPruefen(satzNr, match);
                if (satzNr < ADRV3Cls::FirstSatz() || satzNr > a.Ind()) continue;
                a.GetADR(satzNr);
                QString link;
                a.OutlookID(1, link);
                PairList paare;
                ParsePairList(link, paare);
                QString kontaktId = FindPairValue(paare, ordner);
                G::Component kontakt;
                QString lesefehler;
                bool unlesbar = false;
                if (!kontaktId.isEmpty()) {
                    switch (zk::mail::ReadContact(ordnerPfad, kontaktId, kontakt, lesefehler)) {
                        case zk::mail::KontaktGelesen::Gelesen: break;
                        case zk::mail::KontaktGelesen::NichtDa:
                            kontaktId.clear();
                            StorePairValue(paare, ordner, QString());
                            break;
                        case zk::mail::KontaktGelesen::Fehler:
                            // A link ID that fails its check counts as no contact.
                            if (!zk::mail::ContactIdOk(kontaktId)) {
                                kontaktId.clear();
                                StorePairValue(paare, ordner, QString());
                            } else {
                                unlesbar = true;
                            }
                            break;
                    }
                }
                const bool verknuepft = !kontaktId.isEmpty();
                const int filter = verknuepft ? linkedFilter : newFilter;
                const bool markiert = verknuepft ? a.ImpOutL() != 0 : a.ExpOutL() != 0;
                if (filter == 2 || (filter == 1 && !markiert)) continue;
                const QString text = D::ProtokollText(a);
                if (unlesbar) {
                    lauf.nicht(text, D::kTxtNichtLesbar, lesefehler);
                    continue;
                }
                if (!verknuepft || winner == 0) {
                    const QString ablegen = D::AblegenUnter(a, fileAs);
                    if (!verknuepft)
                        kontakt = G::NewVCard(QUuid::createUuid().toString(QUuid::WithoutBraces));
                    D::Exportieren(a, kontakt, ablegen);
                    QString fehler;
                    if (!zk::mail::WriteContact(ordnerPfad, kontakt, fehler)) {
                        lauf.nicht(text, D::kTxtNichtGeschrieben, fehler);
                        continue;
                    }
                    const QString neueId = kontakt.text(QStringLiteral("UID"));
                    StorePairValue(paare, ordner, neueId);
                    QString neuerLink = BuildPairList(paare);
                    if (neuerLink != link &&
                        (!a.OutlookID(2, neuerLink) || !D::LinkKopfSchreiben(a, satzNr))) {
                        // Without its link the contact would be made again next time.
                        if (!verknuepft) QFile::remove(ordnerPfad + neueId + QStringLiteral(".vcf"));
                        lauf.nicht(text, D::kTxtNichtGespeichert);
                        continue;
                    }
                    lauf.zeile(verknuepft ? kUeberschrieben : kNeu, text);
                    continue;
                }
                // The contact wins: the address changes only under its edit lock.
                QString wer = benutzer;
                if (!a.LockADR(satzNr, wer)) {
                    lauf.nicht(text, D::kTxtGesperrt, a.LockFlg().trimmed());
                    continue;
                }
                satzNr = a.AdrSatzNrPruefen(satzNr, a.Nr());
                bool ok = false;
                if (satzNr > 0) {
                    a.GetADR(satzNr);
                    ok = D::Importieren(a, kontakt) && a.PutADR();
                }
                a.UnLockADR();
                if (ok)
                    lauf.zeile(kAktualisiert, text);
                else
                    lauf.nicht(text, D::kTxtNichtGespeichert);
            }
        }
        fortschritt.StatusBar_Handler(3, 0, 0, QString());
        a.CloseADR();
    }
    BIBModul01::ProtokollDrucken(32, {}, Txt(D::kTxtTitel), {}, {}, true, 0, &pp, false);
    if (pp.EndDoc()) pp.ShowViewer(true);
    return ergebnis;
}

}  // namespace BIB_CDO
