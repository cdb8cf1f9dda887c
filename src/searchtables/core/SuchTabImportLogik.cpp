#include "searchtables/core/SuchTabImportLogik.h"

#include <array>
#include <cerrno>
#include <initializer_list>

#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/SearchTableRecords.h"
#include "base/storage/FremdeSatzdatei.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StorageFailure.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "printengine/core/ProtokollDruck.h"
#include "searchtables/core/SuchTabArten.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace SuchTabImportLogikDetail {

constexpr int kTextFenster = 41200;
constexpr int kTextEigenesProjekt = 97503;
constexpr int kTextKeineOption = 97504;
constexpr int kTextTitel = 97505;
constexpr int kTextWurde = 97506;  // " wurde " without its blanks
constexpr int kTextAktualisiert = 97507;
constexpr int kTextEingefuegt = 97508;

struct Gruppe {
    const char* schluessel;
    int text;
    std::initializer_list<const char*> arten;  // the kinds' key words, in tree order
};

const std::array<Gruppe, 6> kGruppen{{
    {"Abrechnung",
     1945,
     {"Abrechnungszeitraum", "Bauteilcode", "Firma", "Leistungszeitraum", "Partie", "Vorgang"}},
    {"Angebotsbuch", 1960, {"Abteilung", "Bereich", "Kalkulant", "Kategorie", "Land", "Sparte", "Zuordnung"}},
    {"Besprechungsprotokoll", 23425, {"Besprechungskapitel", "Funktionsbereich", "Geschoss"}},
    {"Haftbriefverwaltung", 97501, {"Bank", "Bauleiter"}},
    {"Leistungsverzeichnis", 97502, {"Top", "Gewerk"}},
    {"Objektberechnung",
     33295,
     {"Abschnitt", "Horizontale Achse", "Raumnummer", "Unterabschnitt", "Vertikale Achse"}},
}};

// The kind of the table of kinds that the import names `schluesselwort`.
const SuchTabArten::Art* ArtVon(const char* schluesselwort) {
    for (const SuchTabArten::Art& a : SuchTabArten::Tabelle())
        if (a.schluesselwort && qstrcmp(a.schluesselwort, schluesselwort) == 0) return &a;
    return nullptr;
}

// A path compared with another: trimmed and upper-cased, or the same file.
bool GleicheDatei(const QString& a, const QString& b) {
    if (a.trimmed().toUpper() == b.trimmed().toUpper()) return true;
    const QFileInfo fa(a.trimmed()), fb(b.trimmed());
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

// An open `.PST` closed with its flag when the scope ends.
struct Kanal {
    qint16 nr = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    bool ok = false;
    Kanal(QString pfad, qint16 modus) {
        ok = BIBModul01::DB_Open(pfad, modus, nr, letzter, warOffen) && nr > 0;
    }
    Kanal(const Kanal&) = delete;
    Kanal& operator=(const Kanal&) = delete;
    ~Kanal() {
        if (nr > 0) BIBModul01::DB_Close(nr, warOffen);
    }
};

// Whether `text` holds only characters: no control code and none of the
// codes Windows-1252 leaves unassigned.
bool Lesbar(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            return false;
    }
    return true;
}

void Zeile(const QString& code, const QString& text) {
    BIBModul01::ProtokollDrucken(2, code, text, QString(), QString(), false, 0, nullptr, false);
}

}  // namespace SuchTabImportLogikDetail

SuchTabImportLogik::SuchTabImportLogik() {
    namespace D = SuchTabImportLogikDetail;
    for (const D::Gruppe& g : D::kGruppen) {
        const int gruppe = static_cast<int>(baum_.size());
        baum_ << Knoten{QString::fromUtf8(g.schluessel), zk::Txt(g.text), QChar(), -1, false};
        for (const char* wort : g.arten) {
            const SuchTabArten::Art* a = D::ArtVon(wort);
            baum_ << Knoten{QString::fromUtf8(wort), a ? SuchTabArten::Caption(*a) : QString::fromUtf8(wort),
                            a ? a->buchstabe : QChar(), gruppe, false};
        }
    }
}

int SuchTabImportLogik::Index(const QString& schluessel) const {
    for (int i = 0; i < baum_.size(); ++i)
        if (baum_.at(i).schluessel == schluessel) return i;
    return -1;
}

void SuchTabImportLogik::Anhaken(int index, bool wert) {
    if (index < 0 || index >= baum_.size()) return;
    baum_[index].angehakt = wert;
    const int gruppe = baum_.at(index).gruppe;
    if (gruppe < 0) {
        for (Knoten& k : baum_)
            if (k.gruppe == index) k.angehakt = wert;
        return;
    }
    bool alle = true;
    for (const Knoten& k : baum_)
        if (k.gruppe == gruppe) alle = alle && k.angehakt;
    baum_[gruppe].angehakt = alle;
}

SuchTabImportLogik::Wahl SuchTabImportLogik::QuelleWaehlen(const QString& pfad) {
    namespace D = SuchTabImportLogikDetail;
    if (pfad.trimmed().isEmpty()) return Wahl::Abgebrochen;
    if (D::GleicheDatei(pfad, SuchTabDatei::PfadeVon(QString()).pst)) {
        zk::MsgBox(zk::Txt(D::kTextEigenesProjekt), zk::MsgStyle::vbInformation, zk::Txt(D::kTextFenster));
        return Wahl::EigenesProjekt;
    }
    quelle_ = pfad;
    return Wahl::Uebernommen;
}

QString SuchTabImportLogik::Titel() { return zk::Txt(SuchTabImportLogikDetail::kTextTitel); }

QString SuchTabImportLogik::QuellePruefen(const QString& pfad) {
    return zk::storage::SatzdateiPruefen(pfad, SuchTabDatei::kSatzLaenge);
}

SuchTabImportLogik::Lauf SuchTabImportLogik::Importieren(zk::print::PrintEngine& pp, int modus) {
    namespace D = SuchTabImportLogikDetail;
    if (!Aktualisieren && !Einfuegen) {
        zk::MsgBox(zk::Txt(D::kTextKeineOption), zk::MsgStyle::vbInformation, zk::Txt(D::kTextFenster));
        return Lauf::KeineOption;
    }
    bilanz_ = {};
    if (const QString schaden = QuellePruefen(quelle_); !schaden.isEmpty()) {
        zk::MsgBox(QStringLiteral("Die Datei ´") + quelle_ +
                       QStringLiteral("´ ist beschädigt, aus ihr wird nichts übernommen.\r\n") + schaden,
                   zk::MsgStyle::vbExclamation, zk::Txt(D::kTextFenster));
        return Lauf::Beschaedigt;
    }
    const QString zielPfad = SuchTabDatei::PfadeVon(QString()).pst;
    Lauf lauf = Lauf::Fertig;
    {
        D::Kanal ziel(zielPfad, 100);
        D::Kanal quelle(quelle_, 102);

        const QString titel = Titel();
        pp.SetTemplateFile(zk::folderSettings().glExePf + zk::printSettings().glPPDruckKopfFile +
                           QStringLiteral(".dkf"));
        pp.SetTemplate(QStringLiteral("Standard_02"));
        pp.SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                           QStringList{titel, QString()});
        zk::printSettings().gLegende.clear();
        pp.LeftMargin(0);
        BIBModul01::DruckFussInfo(pp, 1);
        BIBModul01::PPDruckEinstellungen(pp, -1, QString());
        pp.StartDoc(modus, 1, titel, QStringLiteral("H"), 0);
        BIBModul01::ProtokollDrucken(1, QString(), QString(), QString(), QString(), false, 0, nullptr, false);

        if (!ziel.ok || !quelle.ok) lauf = Lauf::Unterbrochen;
        const QString wurde = QStringLiteral(" ") + zk::Txt(D::kTextWurde) + QStringLiteral(" ");
        for (const Knoten& knoten : baum_) {
            if (lauf != Lauf::Fertig) break;
            if (knoten.gruppe < 0 || !knoten.angehakt || knoten.art.isNull()) continue;
            const QString art(knoten.art);
            qint32 von = 0, bis = 0;
            BIBModul01::SuchTabBereich(art, quelle.nr, quelle.letzter, von, bis);
            bool kopf = false;
            for (qint32 n = von; von > 0 && n <= bis && lauf == Lauf::Fertig; ++n) {
                GLTyp::PSTSatz s;
                if (!SuchTabDatei::Lesen(quelle.nr, n, s)) {
                    lauf = Lauf::Unterbrochen;
                    break;
                }
                if (s.Art.left(1) != art) continue;
                if (!D::Lesbar(s.Nr) || !D::Lesbar(s.Bez)) {
                    bilanz_.uebersprungen(
                        n,
                        QStringLiteral("Der Eintrag der Art %1 enthält Zeichen außerhalb des Zeichensatzes.")
                            .arg(art));
                    continue;
                }
                const QString nr = s.Nr.leftJustified(10, u' ', true);
                QString schluessel = art + nr;
                qint32 satz = 0, letzter = 0;
                bool gefunden = false;
                if (!BIBModul01::DB_Seek(schluessel, letzter, SuchTabDatei::kSchluesselArt, ziel.nr, satz,
                                         gefunden)) {
                    lauf = Lauf::Unterbrochen;
                    break;
                }
                bool eingefuegt = false;
                if (Einfuegen && !gefunden) {
                    QString neu = art + nr;
                    if (!zk::ShowMessages(BIBModul01::DB_InsertKey(zielPfad, neu,
                                                                   SuchTabDatei::kSchluesselArt, ziel.nr,
                                                                   ziel.letzter, satz, eingefuegt))) {
                        lauf = Lauf::Unterbrochen;
                        break;
                    }
                    schluessel = neu;
                }
                if (!eingefuegt && !(Aktualisieren && gefunden)) {
                    if (gefunden) bilanz_.belassen();
                    continue;
                }

                // An entry that already reads as the source's counts as matching, not changed.
                bool gleich = false;
                const auto uebernehmen = [&s, &gleich](QByteArray& puffer) {
                    GLTyp::PSTSatz e = GLTyp::PSTSatz::fromBytes(puffer);
                    e.Art = s.Art;
                    e.Bez = s.Bez;
                    e.Datum = s.Datum;
                    e.Reserve59 = s.Reserve59;
                    const QByteArray neu = e.toBytes();
                    gleich = neu == puffer;
                    puffer = neu;
                    return true;
                };
                const auto suchen = [&]() -> qint32 {
                    QString k = art + nr;
                    qint32 l = 0, r = 0;
                    bool f = false;
                    return BIBModul01::DB_Seek(k, l, SuchTabDatei::kSchluesselArt, ziel.nr, r, f) && f ? r
                                                                                                       : 0;
                };
                // The key: group letter and entry number.
                constexpr GLTyp::FieldInfo kNr = GLTyp::Field<GLTyp::PSTSatz>("Nr");
                constexpr int kSchluessel = kNr.offset + kNr.width;
                const zk::storage::HeldKey key{zk::ToAnsi(schluessel.left(kSchluessel)), 0, kSchluessel};
                const zk::storage::CheckedChange c =
                    zk::storage::ChangeCheckedRecord(ziel.nr, satz, key, uebernehmen, suchen);
                if (c == zk::storage::CheckedChange::Gone) continue;  // another user deleted it meanwhile
                if (c == zk::storage::CheckedChange::Failed) {
                    // The record write reports nothing itself: the user learns of it here.
                    (void)zk::storage::ReportFailure(zk::storage::IoStatus::failure(EIO), zielPfad);
                    // A key inserted for this entry goes again: no blank entry stays behind.
                    if (eingefuegt && satz > 0) {
                        QString pfad = zielPfad;
                        BIBModul01::DB_Delete(pfad, satz);
                    }
                    lauf = Lauf::Unterbrochen;
                    break;
                }
                if (eingefuegt)
                    bilanz_.neu();
                else if (gleich)
                    bilanz_.unveraendert();
                else
                    bilanz_.geaendert();
                if (!kopf) {
                    D::Zeile(QStringLiteral("1"),
                             baum_.at(knoten.gruppe).text + QStringLiteral(": ") + knoten.text);
                    kopf = true;
                }
                D::Zeile(QStringLiteral("10000"),
                         nr + u' ' + s.Bez.leftJustified(40, u' ', true) + wurde +
                             zk::Txt(eingefuegt ? D::kTextEingefuegt : D::kTextAktualisiert));
            }
        }
    }
    BIBModul01::ProtokollDrucken(32, QString(), QString(), QString(), QString(), false, 0, &pp, false);
    pp.EndDoc();
    return lauf;
}
