#include "quotes/core/AuftragsKopfLogik.h"

#include <QList>
#include <QUrl>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/UidNrPruefung.h"
#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Sperren.h"
#include "ui/core/InputMaskRules.h"

namespace AuftragsKopfLogikDetail {

namespace B = KopfBausteine;
using R = modZk4_01::KopfRolle;

const QString kModul = QStringLiteral("AuftragsKopfLogik");
const QString kArt = QStringLiteral("Der Auftrag");
const KopfBausteine::KopfNamen kNamen{kModul, QStringLiteral("Auftrag"), kArt, 28821, 28820};

// The chain of text `k`: its letter and the header field holding its first block.
struct TextKette {
    const char* buchstabe;
    const char* feld;
};
constexpr TextKette kTextKetten[2] = {{"d", "PtrTxD"}, {"e", "PtrTxE"}};

// A text to be stored: one that is a single line end is empty.
QString Gespeichert(const QString& text) { return text == QStringLiteral("\n") ? QString() : text; }

}  // namespace AuftragsKopfLogikDetail

struct AuftragsKopfLogik::Zustand {
    const modZk4_01::DokumentArtInfo* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Auftrag);
    KopfBausteine::Dateien dateien;
    ADRV3Cls adressen;
    std::optional<modZk4_01::DokumentKopf> kopf;
    QString nummer;  // the order's number from the first load
    bool geladen = false;
    bool nurLesen = false;
    int statusBeimLaden = 0;
    // The block lists of the head text and the notes, as the last load read them.
    std::array<QList<qint32>, 2> bloecke{KopfBausteine::Bloecke(), KopfBausteine::Bloecke()};
};

AuftragsKopfLogik::AuftragsKopfLogik() : z_(std::make_unique<Zustand>()) {}

AuftragsKopfLogik::~AuftragsKopfLogik() { schliessen(); }

bool AuftragsKopfLogik::oeffnen() { return z_->dateien.oeffnen(QStringLiteral(".Z5G")); }

void AuftragsKopfLogik::schliessen() { z_->dateien.schliessen(); }

bool AuftragsKopfLogik::offen() const { return z_->dateien.offen(); }

qint16 AuftragsKopfLogik::kopfKanal() const { return z_->dateien.kopf.kanal; }

ADRV3Cls& AuftragsKopfLogik::adressen() { return z_->adressen; }

bool AuftragsKopfLogik::geladen() const { return z_->geladen; }

bool AuftragsKopfLogik::nurLesen() const { return z_->nurLesen; }

int AuftragsKopfLogik::StatusBeimLaden() const { return z_->statusBeimLaden; }

const modZk4_01::DokumentKopf* AuftragsKopfLogik::kopf() const { return z_->kopf ? &*z_->kopf : nullptr; }

QString AuftragsKopfLogik::nummer() const { return z_->nummer; }

bool AuftragsKopfLogik::Chk1Frei() const {
    return z_->kopf && !z_->nurLesen && z_->kopf->i16(z_->kopf->feld("RabJN")) != 0;
}

AuftragsKopfLogik::Geladen AuftragsKopfLogik::aktivieren(AuftragsKopfWerte& werte) {
    if (z_->geladen && !KopfNeuLaden) return Geladen::Unveraendert;
    const Geladen g = KopfLesen(werte);
    KopfNeuLaden = false;
    return g;
}

AuftragsKopfLogik::Geladen AuftragsKopfLogik::KopfLesen(AuftragsKopfWerte& werte) {
    namespace D = AuftragsKopfLogikDetail;
    namespace B = KopfBausteine;
    if (!offen()) return Geladen::Fehler;
    const KopfBausteine::Holen h = KopfBausteine::KopfHolen(*z_->art, z_->dateien.kopf.kanal, pCurrSaNr,
                                                            D::kNamen, z_->nummer, z_->kopf, z_->nurLesen);
    if (h == KopfBausteine::Holen::Fehler) return Geladen::Fehler;
    if (h == KopfBausteine::Holen::Fehlt) return Geladen::Fehlt;
    z_->geladen = true;

    const modZk4_01::DokumentKopf& k = *z_->kopf;
    const auto t = [&k](const char* feld) { return B::Rechts(k.text(k.feld(feld))); };
    const auto i16 = [&k](const char* feld) { return k.i16(k.feld(feld)); };
    const auto f64 = [&k](const char* feld) { return k.f64(k.feld(feld)); };
    werte = AuftragsKopfWerte{};
    werte.L1 = k.text(k.feld("Nr"));
    werte.Im[ImTit] = t("Tit");
    werte.Im[ImBauVorh] = t("BauVorh");
    werte.L4 = BauvorhabenName(werte.Im[ImBauVorh]);
    werte.Im[ImZei] = t("Zei");
    werte.Im[ImAOrt] = t("AOrt");
    werte.Im[ImDat] = B::Datum(k.i32(k.feld("Dat")));
    werte.Cmb1[CmbStat] = i16("Stat");
    z_->statusBeimLaden = werte.Cmb1[CmbStat];
    werte.Im[ImKdNr] = t("KdNr");
    werte.Im[ImUIDNr] = t("UIDNr");
    werte.Im[ImAdr1] = t("Adr1");
    werte.Im[ImAdr2] = t("Adr2");
    werte.Im[ImAdr3] = t("Adr3");
    werte.Im[ImAdr4] = t("Adr4");
    werte.Im[ImStr] = t("Str");
    werte.Im[ImPlz] = t("Plz");
    werte.Im[ImOrt1] = t("Ort1");
    werte.Im[ImOrt2] = t("Ort2");
    werte.Im[ImLandID] = t("LandID");
    werte.L15 = LaenderName(werte.Im[ImLandID]);
    werte.Im[ImZuLo] = InputMaskRules::FormatZahl(f64("ZuLo"), B::kProzentFormat);
    werte.Im[ImZuSo] = InputMaskRules::FormatZahl(f64("ZuSo"), B::kProzentFormat);
    werte.Im[ImMwst] = InputMaskRules::FormatZahl(f64("Mwst"), B::kProzentFormat);
    werte.L22 = zk::currentProject().gProjWaehrung;
    werte.Im[ImFremdWaeh] = t("FWaeh");
    werte.Im[ImFaktor] = InputMaskRules::FormatZahl(f64("FWaehF"), B::kFaktorFormat);
    werte.Cmb1[CmbPa] = i16("pa");
    const qint16 rund = i16("Rund");
    werte.Cmb1[CmbRund] = rund >= 0 && rund < B::kRundungen ? rund : 0;
    werte.Chk[0] = i16("RabJN") != 0 ? 1 : 0;
    werte.Chk[1] = i16("RabShow") != 0 && werte.Chk[0] == 1 ? 1 : 0;

    // The texts, each through the block list the save reuses.
    for (int i = 0; i < 2; ++i) {
        const D::TextKette& kette = D::kTextKetten[i];
        z_->bloecke[i] = B::Bloecke(k.i32(k.feld(kette.feld)));
        if (!B::KetteLesen(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f, z_->bloecke[i],
                           werte.Txt[i])) {
            // A damaged chain (the storage layer said so) is not written over: new blocks at the save.
            BIBModul01::Trace2(D::kModul, QStringLiteral("Text {1} von {2} nicht gelesen"),
                               QString::fromLatin1(kette.buchstabe), z_->nummer, 2);
            z_->bloecke[i] = B::Bloecke();
        }
    }
    return Geladen::Ja;
}

AuftragsKopfLogik::Gespeichert AuftragsKopfLogik::KopfSchreiben(const AuftragsKopfWerte& werte,
                                                                const std::array<bool, 2>& geaendert,
                                                                Anlass anlass) {
    namespace D = AuftragsKopfLogikDetail;
    namespace B = KopfBausteine;
    if (!z_->kopf || !offen()) return Gespeichert::Fehler;
    if (z_->nurLesen) return Gespeichert::NurLesen;
    const modZk4_01::DokumentArtInfo& art = *z_->art;
    const qint16 kanal = z_->dateien.kopf.kanal;

    if (!SpeichernJN) {
        // Cancel: only the user's own lock goes; texts and fields stay as stored.
        switch (KopfNachNummer::EigeneSperreEntfernen(art, kanal, pCurrSaNr, z_->nummer)) {
            case KopfNachNummer::Ergebnis::Ok:
            case KopfNachNummer::Ergebnis::Gesperrt: {
                QString sperre = z_->kopf->text(D::R::Sperre);
                modZk4_01::EigeneSperreLoeschen(sperre);
                z_->kopf->setText(D::R::Sperre, sperre);
                return Gespeichert::NurSperre;
            }
            case KopfNachNummer::Ergebnis::Fehlt:
                B::FehltMelden(D::kArt, z_->nummer);
                return Gespeichert::Fehlt;
            case KopfNachNummer::Ergebnis::Fehler: break;
        }
        return Gespeichert::Fehler;
    }

    // The order must still be in the file before a chain is written: the
    // blocks of a deleted order may belong to another document by now.
    {
        std::optional<modZk4_01::DokumentKopf> aufDisk;
        const KopfNachNummer::Ergebnis e = KopfNachNummer::Lesen(art, kanal, pCurrSaNr, z_->nummer, aufDisk);
        if (e == KopfNachNummer::Ergebnis::Fehlt) {
            B::FehltMelden(D::kArt, z_->nummer);
            return Gespeichert::Fehlt;
        }
        if (e != KopfNachNummer::Ergebnis::Ok) return Gespeichert::Fehler;
    }

    modZk4_01::DokumentKopf neu = *z_->kopf;
    const auto text = [&neu, &werte](const char* feld, int im) { neu.setText(neu.feld(feld), werte.Im[im]); };
    const auto zahl = [&neu, &werte](const char* feld, int im) {
        neu.setF64(neu.feld(feld), B::Zahl(werte.Im[im]));
    };
    const auto i16 = [&neu](const char* feld, int wert) { neu.setI16(neu.feld(feld), qint16(wert)); };
    text("Tit", ImTit);
    text("BauVorh", ImBauVorh);
    text("Zei", ImZei);
    text("AOrt", ImAOrt);
    neu.setI32(neu.feld("Dat"), B::Tag(werte.Im[ImDat]));
    i16("Stat", werte.Cmb1[CmbStat]);
    text("KdNr", ImKdNr);
    text("UIDNr", ImUIDNr);
    text("Adr1", ImAdr1);
    text("Adr2", ImAdr2);
    text("Adr3", ImAdr3);
    text("Adr4", ImAdr4);
    text("Str", ImStr);
    text("Plz", ImPlz);
    text("Ort1", ImOrt1);
    text("Ort2", ImOrt2);
    text("LandID", ImLandID);
    zahl("ZuLo", ImZuLo);
    zahl("ZuSo", ImZuSo);
    zahl("Mwst", ImMwst);
    text("FWaeh", ImFremdWaeh);
    zahl("FWaehF", ImFaktor);
    i16("pa", werte.Cmb1[CmbPa]);
    i16("Rund", werte.Cmb1[CmbRund]);
    i16("RabJN", -werte.Chk[0]);
    i16("RabShow", -werte.Chk[1]);

    // The texts whose flag is set, each through its block list; a text the
    // chain writer refuses keeps its old chain (the storage layer said why).
    std::array<QList<qint32>, 2> bloecke = z_->bloecke;
    for (int i = 0; i < 2; ++i) {
        if (!geaendert[i]) continue;
        const D::TextKette& kette = D::kTextKetten[i];
        const GLTyp::FieldInfo* feld = neu.feld(kette.feld);
        const QString t = D::Gespeichert(werte.Txt[i]);
        if (t.trimmed().isEmpty()) {
            neu.setI32(feld, 0);
            continue;
        }
        if (B::KetteSchreiben(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f, bloecke[i],
                              t))
            neu.setI32(feld, bloecke[i].value(1));
    }

    const bool schliessen = anlass == Anlass::Schliessen;
    switch (KopfBausteine::KopfAblegen(art, kanal, pCurrSaNr, D::kNamen, z_->nummer, neu, schliessen)) {
        case KopfBausteine::Abgelegt::Ja: break;
        case KopfBausteine::Abgelegt::Fehlt: return Gespeichert::Fehlt;
        case KopfBausteine::Abgelegt::Gesperrt: return Gespeichert::Gesperrt;
        case KopfBausteine::Abgelegt::Fehler: return Gespeichert::Fehler;
    }
    z_->kopf = std::move(neu);
    z_->bloecke = std::move(bloecke);
    return Gespeichert::Ja;
}

bool AuftragsKopfLogik::AdresseUebernehmen(qint32 satzNr, AuftragsKopfWerte& werte) {
    ADRV3Cls& a = z_->adressen;
    if (!a.OpenADRLesend()) return false;
    a.GetADR(satzNr);
    const auto r = [](const QString& s) { return KopfBausteine::Rechts(s); };
    werte.Im[ImKdNr] = r(a.Nr());
    werte.Im[ImUIDNr] = r(a.UIDNr());
    werte.Im[ImAdr1] = r(a.Nam1());
    werte.Im[ImAdr2] = r(a.Nam2());
    werte.Im[ImAdr3] = r(a.Nam3());
    werte.Im[ImStr] = r(a.Str());
    werte.Im[ImPlz] = r(a.PLZ());
    werte.Im[ImOrt1] = r(a.Ort());
    werte.Im[ImLandID] = r(a.LndKen());
    werte.L15 = LaenderName(werte.Im[ImLandID]);
    a.CloseADR();
    return true;
}

QString AuftragsKopfLogik::LaenderName(const QString& code) const {
    if (code.trimmed().isEmpty()) return {};
    QString anderer;
    return z_->adressen.GetLänderCodeName(1, code, anderer);
}

QString AuftragsKopfLogik::BauvorhabenName(const QString& match) {
    if (match.trimmed().isEmpty()) return {};
    return KopfBausteine::Rechts(modZk4_01::KundenName(match));
}

QString AuftragsKopfLogik::UidNrAdresseEingebaut() {
    return QStringLiteral("https://ec.europa.eu/taxation_customs/vies/?locale=de");
}

QString AuftragsKopfLogik::UidNrAdresse() { return UidNrPruefung::Adresse(UidNrAdresseEingebaut()); }
