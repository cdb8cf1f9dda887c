#include "invoices/core/RechnungsKopfLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/RechnungKundenDaten.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/Sperren.h"
#include "documents/core/UidNummer.h"
#include "ui/core/InputMaskRules.h"

namespace RechnungsKopfLogikDetail {

namespace B = KopfBausteine;
using L = RechnungsKopfLogik;

const QString kModul = QStringLiteral("RechnungsKopfLogik");
const QString kArt = QStringLiteral("Die Rechnung");
const KopfBausteine::KopfNamen kNamen{kModul, QStringLiteral("Rechnung"), kArt, 28881, 28880};

// The chains of the four texts: letter and header field.
struct TextKette {
    const char* buchstabe;
    const char* feld;
};
constexpr TextKette kTextKetten[RechnungsKopfWerte::kTexte] = {
    {"f", "PtrTxF"}, {"l", "PtrTxL"}, {"v", "PtrTxV"}, {"r", "PtrTxR"}};

// The text boxes and their fields (the dates, numbers, the VAT number and
// the customer data are taken apart).
struct TextFeld {
    int im;
    const char* feld;
};
constexpr TextFeld kTextFelder[] = {
    {L::ImTit, "Tit"},         {L::ImZei, "Zei"},           {L::ImOrt, "Ort"},
    {L::ImBauVorh, "BauVorh"}, {L::ImBasAnb, "BasAnb"},     {L::ImNrVerweis, "NrVerweis"},
    {L::ImKstNr, "KstNr"},     {L::ImKdNr, "KdNr"},         {L::ImRAdr1, "RAdr1"},
    {L::ImRAdr2, "RAdr2"},     {L::ImRAdr3, "RAdr3"},       {L::ImRAdr4, "RAdr4"},
    {L::ImRStr, "RStr"},       {L::ImRPlz, "RPlz"},         {L::ImROrt1, "ROrt1"},
    {L::ImROrt2, "ROrt2"},     {L::ImRLndCode, "RLndCode"}, {L::ImLKdNr, "LKdNr"},
    {L::ImLAdr1, "lADR1"},     {L::ImLAdr2, "lADR2"},       {L::ImLAdr3, "lADR3"},
    {L::ImLStr, "LStr"},       {L::ImLPlz, "LPlz"},         {L::ImLOrt1, "LOrt1"},
    {L::ImLOrt2, "LOrt2"},     {L::ImLLndCode, "LLndCode"}, {L::ImFWaeh, "FWaeh"},
};
struct ZahlFeld {
    int im;
    const char* feld;
    const QString* format;
};
const ZahlFeld kZahlFelder[] = {{L::ImZuLo, "ZuLo", &B::kProzentFormat},
                                {L::ImZuSo, "ZuSo", &B::kProzentFormat},
                                {L::ImMwst, "Mwst", &B::kProzentFormat},
                                {L::ImFWaehF, "FWaehF", &B::kFaktorFormat}};

// The stage of an opportunity won (the invoice's status 1).

QString Gespeichert(const QString& text) { return text == QStringLiteral("\n") ? QString() : text; }

// The VAT number of header `k` (both parts joined).
QString Uid(const modZk4_01::DokumentKopf& k) {
    return modZk4_01::GetReUID(GLTyp::RechnungKopf::fromBytes(k.bytes()));
}

// Sets the VAT number of `k` to `uid`, changing only its two fields.
void UidSetzen(modZk4_01::DokumentKopf& k, const QString& uid) {
    GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(k.bytes());
    modZk4_01::SetReUID(r, uid);
    const modZk4_01::DokumentKopf neu(k.art(), r.toBytes());
    for (const char* f : {"UIDNr", "UIDNr2"}) k.setRoh(k.feld(f), neu.roh(neu.feld(f)));
}

// The customer data as the window shows them.
struct KundenDaten {
    QString intern, kategorie, seit;
    bool operator==(const KundenDaten&) const = default;
};

}  // namespace RechnungsKopfLogikDetail

struct RechnungsKopfLogik::Zustand {
    const modZk4_01::DokumentArtInfo* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
    KopfBausteine::Dateien dateien;
    ADRV3Cls adressen;
    std::optional<modZk4_01::DokumentKopf> kopf;
    QString nummer;
    bool geladen = false;
    bool nurLesen = false;
    bool gesetz = false;
    bool versandtGesperrt = false;
    bool versandtBeimLaden = false;
    bool neuVersandt = false;
    QString uidBeimLaden;
    RechnungsKopfLogikDetail::KundenDaten kundenBeimLaden;
    std::array<QList<qint32>, RechnungsKopfWerte::kTexte> bloecke{};
    QList<qint32> kundenBloecke = KopfBausteine::Bloecke();
};

RechnungsKopfLogik::RechnungsKopfLogik() : z_(std::make_unique<Zustand>()) {}

RechnungsKopfLogik::~RechnungsKopfLogik() { schliessen(); }

bool RechnungsKopfLogik::oeffnen() { return z_->dateien.oeffnen(QStringLiteral(".Z5R")); }

void RechnungsKopfLogik::schliessen() { z_->dateien.schliessen(); }

bool RechnungsKopfLogik::offen() const { return z_->dateien.offen(); }

ADRV3Cls& RechnungsKopfLogik::adressen() { return z_->adressen; }

bool RechnungsKopfLogik::geladen() const { return z_->geladen; }

bool RechnungsKopfLogik::nurLesen() const { return z_->nurLesen; }

bool RechnungsKopfLogik::versandtGesperrt() const { return z_->versandtGesperrt; }

bool RechnungsKopfLogik::gesetzEin() const { return z_->gesetz; }

bool RechnungsKopfLogik::stornoFest() const { return z_->gesetz; }

bool RechnungsKopfLogik::neuVersandt() const { return z_->neuVersandt; }

const modZk4_01::DokumentKopf* RechnungsKopfLogik::kopf() const { return z_->kopf ? &*z_->kopf : nullptr; }

QString RechnungsKopfLogik::nummer() const { return z_->nummer; }

RechnungsKopfLogik::Geladen RechnungsKopfLogik::aktivieren(RechnungsKopfWerte& werte) {
    if (z_->geladen && !KopfNeuLaden) return Geladen::Unveraendert;
    const Geladen g = KopfLesen(werte);
    KopfNeuLaden = false;
    return g;
}

RechnungsKopfLogik::Geladen RechnungsKopfLogik::KopfLesen(RechnungsKopfWerte& werte) {
    namespace D = RechnungsKopfLogikDetail;
    namespace B = KopfBausteine;
    if (!offen()) return Geladen::Fehler;
    const B::Holen h = B::KopfHolen(*z_->art, z_->dateien.kopf.kanal, pCurrSaNr, D::kNamen, z_->nummer,
                                    z_->kopf, z_->nurLesen);
    if (h == B::Holen::Fehler) return Geladen::Fehler;
    if (h == B::Holen::Fehlt) return Geladen::Fehlt;
    z_->geladen = true;

    const modZk4_01::DokumentKopf& k = *z_->kopf;
    const auto t = [&k](const char* feld) { return B::Rechts(k.text(k.feld(feld))); };
    const auto i16 = [&k](const char* feld) { return k.i16(k.feld(feld)); };
    werte = RechnungsKopfWerte{};
    werte.Nr = k.text(k.feld("Nr"));
    for (const D::TextFeld& f : D::kTextFelder) werte.Im[size_t(f.im)] = t(f.feld);
    for (const D::ZahlFeld& f : D::kZahlFelder)
        werte.Im[size_t(f.im)] = InputMaskRules::FormatZahl(k.f64(k.feld(f.feld)), *f.format);
    werte.Im[ImDat] = B::Datum(k.i32(k.feld("Dat")));
    werte.Im[ImUID] = D::Uid(k);
    z_->uidBeimLaden = werte.Im[ImUID];
    werte.BauVorhName = BauvorhabenName(werte.Im[ImBauVorh]);
    werte.RLandName = LaenderName(werte.Im[ImRLndCode]);
    werte.LLandName = LaenderName(werte.Im[ImLLndCode]);
    werte.pa = i16("pa");
    const qint16 rund = i16("Rund");
    werte.Rund = rund >= 0 && rund < B::kRundungen ? rund : 0;
    werte.RabJN = i16("RabJN") != 0;
    werte.RabShow = i16("RabShow") != 0;
    werte.VersFlag = i16("VersFlag") != 0;
    werte.ManMa = i16("ManMa") != 0;
    werte.ManStuf = QString::number(i16("ManStuf"));
    werte.ManDat = B::Datum(i16("ManDat"));
    werte.zahlung = RechnungsZahlung::Von(k);
    z_->versandtBeimLaden = werte.VersFlag;
    z_->neuVersandt = false;

    // The law as the file holds it now: another copy may have switched it.
    z_->gesetz = modZk4_01::RechnungslegungsgesetzEin(z_->dateien.kopf.kanal);
    z_->versandtGesperrt = z_->gesetz && werte.VersFlag;

    for (int i = 0; i < RechnungsKopfWerte::kTexte; ++i) {
        const D::TextKette& kette = D::kTextKetten[i];
        z_->bloecke[size_t(i)] = B::Bloecke(k.i32(k.feld(kette.feld)));
        if (!B::KetteLesen(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f,
                           z_->bloecke[size_t(i)], werte.Txt[size_t(i)])) {
            BIBModul01::Trace2(D::kModul, QStringLiteral("Text {1} von {2} nicht gelesen"),
                               QString::fromLatin1(kette.buchstabe), z_->nummer, 2);
            z_->bloecke[size_t(i)] = B::Bloecke();
        }
    }

    // The customer data.
    modZk4_01::KundenDatenWerte kd;
    qint32 start = k.i32(k.feld("PtrKd"));
    z_->kundenBloecke = B::Bloecke();
    if (start != 0 &&
        !modZk4_01::RechnungKundenDaten(modZk4_01::KundenDatenModus::Lesen, start, z_->dateien.z5f.kanal,
                                        z_->dateien.z5f.letzter, z_->kundenBloecke, kd)) {
        BIBModul01::Trace2(D::kModul, QStringLiteral("Kundendaten von {1} nicht gelesen"), z_->nummer,
                           QString(), 2);
        z_->kundenBloecke = B::Bloecke();
    }
    const int intern = kd[0].isValid() ? kd[0].toInt() : 0;
    werte.Im[ImKdIntern] = intern == 0 ? QString() : QString::number(intern);
    werte.KdKategorie = B::Rechts(kd[1].toString());
    werte.KdSeit = kd[2].toString();
    z_->kundenBeimLaden = {werte.Im[ImKdIntern], werte.KdKategorie, werte.KdSeit};
    return Geladen::Ja;
}

RechnungsKopfLogik::Gespeichert RechnungsKopfLogik::KopfSchreiben(const RechnungsKopfWerte& werte,
                                                                  const std::array<bool, 4>& geaendert,
                                                                  Anlass anlass) {
    namespace D = RechnungsKopfLogikDetail;
    namespace B = KopfBausteine;
    if (!z_->kopf || !offen()) return Gespeichert::Fehler;
    if (z_->nurLesen) return Gespeichert::NurLesen;
    const modZk4_01::DokumentArtInfo& art = *z_->art;
    const qint16 kanal = z_->dateien.kopf.kanal;

    if (!SpeichernJN) {
        switch (KopfNachNummer::EigeneSperreEntfernen(art, kanal, pCurrSaNr, z_->nummer)) {
            case KopfNachNummer::Ergebnis::Ok:
            case KopfNachNummer::Ergebnis::Gesperrt: {
                QString sperre = z_->kopf->text(modZk4_01::KopfRolle::Sperre);
                modZk4_01::EigeneSperreLoeschen(sperre);
                z_->kopf->setText(modZk4_01::KopfRolle::Sperre, sperre);
                return Gespeichert::NurSperre;
            }
            case KopfNachNummer::Ergebnis::Fehlt:
                B::FehltMelden(D::kArt, z_->nummer);
                return Gespeichert::Fehlt;
            case KopfNachNummer::Ergebnis::Fehler: break;
        }
        return Gespeichert::Fehler;
    }

    // The invoice must still be in the file before a chain is written; what
    // it holds now decides, with the law as it stands now, what may change.
    std::optional<modZk4_01::DokumentKopf> aufDisk;
    {
        const KopfNachNummer::Ergebnis e = KopfNachNummer::Lesen(art, kanal, pCurrSaNr, z_->nummer, aufDisk);
        if (e == KopfNachNummer::Ergebnis::Fehlt) {
            B::FehltMelden(D::kArt, z_->nummer);
            return Gespeichert::Fehlt;
        }
        if (e != KopfNachNummer::Ergebnis::Ok) return Gespeichert::Fehler;
    }
    const bool gesetz = modZk4_01::RechnungslegungsgesetzEin(kanal);
    const bool warVersandt = aufDisk->i16(aufDisk->feld("VersFlag")) != 0;
    const bool nurZahlungen = gesetz && warVersandt;

    modZk4_01::DokumentKopf neu = *z_->kopf;
    std::array<QList<qint32>, RechnungsKopfWerte::kTexte> bloecke = z_->bloecke;
    QList<qint32> kundenBloecke = z_->kundenBloecke;
    const auto i16 = [&neu](const char* feld, int wert) { neu.setI16(neu.feld(feld), qint16(wert)); };

    // Always: the payments and the dunning mark.
    RechnungsZahlung zahlung = werte.zahlung;
    if (gesetz && RechnungsZahlung::Von(*aufDisk).storniert()) zahlung.setStorniert(true);
    zahlung.In(neu);
    i16("ManMa", werte.ManMa ? -1 : 0);

    if (nurZahlungen) {
        // A sent invoice under the law: everything else stays as loaded.
        i16("VersFlag", aufDisk->i16(aufDisk->feld("VersFlag")));
    } else {
        for (const D::TextFeld& f : D::kTextFelder) neu.setText(neu.feld(f.feld), werte.Im[size_t(f.im)]);
        for (const D::ZahlFeld& f : D::kZahlFelder)
            neu.setF64(neu.feld(f.feld), B::Zahl(werte.Im[size_t(f.im)]));
        neu.setI32(neu.feld("Dat"), B::Tag(werte.Im[ImDat]));
        if (werte.Im[ImUID] != z_->uidBeimLaden) D::UidSetzen(neu, werte.Im[ImUID]);
        i16("pa", werte.pa);
        i16("Rund", werte.Rund);
        i16("RabJN", werte.RabJN ? -1 : 0);
        i16("RabShow", werte.RabShow ? -1 : 0);
        // Under the law a sent mark is not taken back.
        i16("VersFlag", werte.VersFlag || (gesetz && warVersandt) ? -1 : 0);

        for (int i = 0; i < RechnungsKopfWerte::kTexte; ++i) {
            if (!geaendert[size_t(i)]) continue;
            const D::TextKette& kette = D::kTextKetten[i];
            const GLTyp::FieldInfo* feld = neu.feld(kette.feld);
            const QString t = D::Gespeichert(werte.Txt[size_t(i)]);
            if (t.trimmed().isEmpty()) {
                neu.setI32(feld, 0);
                continue;
            }
            if (B::KetteSchreiben(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f,
                                  bloecke[size_t(i)], t))
                neu.setI32(feld, bloecke[size_t(i)].value(1));
        }

        const D::KundenDaten kunde{werte.Im[ImKdIntern], werte.KdKategorie, werte.KdSeit};
        if (!(kunde == z_->kundenBeimLaden)) {
            modZk4_01::KundenDatenWerte kd{QVariant(kunde.intern), QVariant(kunde.kategorie),
                                           QVariant(kunde.seit)};
            qint32 start = neu.i32(neu.feld("PtrKd"));
            if (modZk4_01::RechnungKundenDaten(modZk4_01::KundenDatenModus::Schreiben, start,
                                               z_->dateien.z5f.kanal, z_->dateien.z5f.letzter, kundenBloecke,
                                               kd))
                neu.setI32(neu.feld("PtrKd"), start);
            else
                kundenBloecke = z_->kundenBloecke;
        }
    }

    switch (B::KopfAblegen(art, kanal, pCurrSaNr, D::kNamen, z_->nummer, neu, anlass == Anlass::Schliessen)) {
        case B::Abgelegt::Ja: break;
        case B::Abgelegt::Fehlt: return Gespeichert::Fehlt;
        case B::Abgelegt::Gesperrt: return Gespeichert::Gesperrt;
        case B::Abgelegt::Fehler: return Gespeichert::Fehler;
    }
    z_->neuVersandt = z_->neuVersandt || (!warVersandt && neu.i16(neu.feld("VersFlag")) != 0);
    z_->kopf = std::move(neu);
    z_->bloecke = std::move(bloecke);
    z_->kundenBloecke = std::move(kundenBloecke);
    z_->uidBeimLaden = D::Uid(*z_->kopf);
    z_->kundenBeimLaden = {werte.Im[ImKdIntern], werte.KdKategorie, werte.KdSeit};
    return Gespeichert::Ja;
}

bool RechnungsKopfLogik::AdresseUebernehmen(qint32 satzNr, bool lieferadresse, RechnungsKopfWerte& werte) {
    ADRV3Cls& a = z_->adressen;
    if (!a.OpenADRLesend()) return false;
    a.GetADR(satzNr);
    const auto r = [](const QString& s) { return KopfBausteine::Rechts(s); };
    const auto setze = [&werte](int im, const QString& s) { werte.Im[size_t(im)] = s; };
    if (lieferadresse) {
        setze(ImLKdNr, r(a.Nr()));
        setze(ImLAdr1, r(a.Nam1()));
        setze(ImLAdr2, r(a.Nam2()));
        setze(ImLAdr3, r(a.Nam3()));
        setze(ImLStr, r(a.Str()));
        setze(ImLPlz, r(a.PLZ()));
        setze(ImLOrt1, r(a.Ort()));
        setze(ImLLndCode, r(a.LndKen()));
        werte.LLandName = LaenderName(werte.Im[ImLLndCode]);
    } else {
        setze(ImKdNr, r(a.Nr()));
        setze(ImUID, r(a.UIDNr()));
        setze(ImRAdr1, r(a.Nam1()));
        setze(ImRAdr2, r(a.Nam2()));
        setze(ImRAdr3, r(a.Nam3()));
        setze(ImRStr, r(a.Str()));
        setze(ImRPlz, r(a.PLZ()));
        setze(ImROrt1, r(a.Ort()));
        setze(ImRLndCode, r(a.LndKen()));
        werte.RLandName = LaenderName(werte.Im[ImRLndCode]);
        werte.KdKategorie = r(a.KuKa());
        werte.KdSeit = r(a.KdSeit());
    }
    a.CloseADR();
    return true;
}

QString RechnungsKopfLogik::LaenderName(const QString& code) const {
    if (code.trimmed().isEmpty()) return {};
    QString anderer;
    return z_->adressen.GetLänderCodeName(1, code, anderer);
}

QString RechnungsKopfLogik::BauvorhabenName(const QString& match) {
    if (match.trimmed().isEmpty()) return {};
    return KopfBausteine::Rechts(modZk4_01::KundenName(match));
}

QList<RechnungsKopfLogik::Anbot> RechnungsKopfLogik::Anbote() {
    QList<Anbot> liste;
    KopfBausteine::Datei z5a;
    if (!z5a.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5A"), 100)) return liste;
    const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    for (qint32 satz = modZk4_01::kErsterDokumentSatz; satz <= z5a.letzter; ++satz) {
        QByteArray b(art->satzLaenge, '\0');
        if (!zk::storage::GetRecord(z5a.kanal, satz, b).ok()) break;
        const modZk4_01::DokumentKopf k(*art, b);
        const auto t = [&k](const char* feld) { return KopfBausteine::Rechts(k.text(k.feld(feld))); };
        if (t("Nr").isEmpty()) continue;
        liste.push_back({t("Nr"), t("KdNr"), t("Tit")});
    }
    z5a.schliessen();
    return liste;
}
