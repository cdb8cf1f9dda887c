#include "quotes/core/AnbotsKopfLogik.h"

#include <QList>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Sperren.h"
#include "ui/core/InputMaskRules.h"

namespace AnbotsKopfLogikDetail {

using R = modZk4_01::KopfRolle;
using L = AnbotsKopfLogik;

const QString kModul = QStringLiteral("AnbotsKopfLogik");
const KopfBausteine::KopfNamen kNamen{kModul, QStringLiteral("Anbot"), QStringLiteral("Das Anbot"), 28662,
                                      28661};
using KopfBausteine::Datum;
using KopfBausteine::kFaktorFormat;
using KopfBausteine::kProzentFormat;
using KopfBausteine::kRundungen;
using KopfBausteine::Rechts;
using KopfBausteine::Tag;
using KopfBausteine::Zahl;

// The chain of text `k`: its letter and the header field holding its first block.
struct TextKette {
    const char* buchstabe;
    const char* feld;
};
constexpr TextKette kTextKetten[2] = {{"a", "PtrTxA"}, {"n", "PtrNotiz"}};

void FehltMelden(const QString& nummer) { KopfBausteine::FehltMelden(QStringLiteral("Das Anbot"), nummer); }

}  // namespace AnbotsKopfLogikDetail

struct AnbotsKopfLogik::Zustand {
    const modZk4_01::DokumentArtInfo* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    KopfBausteine::Dateien dateien;
    ADRV3Cls adressen;
    std::optional<modZk4_01::DokumentKopf> kopf;
    QString nummer;            // the quote's number from the first load
    bool geladen = false;      // read at least once
    bool ladenFaellig = true;  // the next activation reads the header
    bool nurLesen = false;
    std::array<std::optional<QString>, 2> texte;  // kept for the next save; "" is no text
};

AnbotsKopfLogik::AnbotsKopfLogik() : z_(std::make_unique<Zustand>()) {}

AnbotsKopfLogik::~AnbotsKopfLogik() { schliessen(); }

bool AnbotsKopfLogik::oeffnen() { return z_->dateien.oeffnen(QStringLiteral(".Z5A")); }

void AnbotsKopfLogik::schliessen() { z_->dateien.schliessen(); }

bool AnbotsKopfLogik::offen() const { return z_->dateien.offen(); }

qint16 AnbotsKopfLogik::kopfKanal() const { return z_->dateien.kopf.kanal; }

ADRV3Cls& AnbotsKopfLogik::adressen() { return z_->adressen; }

bool AnbotsKopfLogik::geladen() const { return z_->geladen; }

bool AnbotsKopfLogik::nurLesen() const { return z_->nurLesen; }

const modZk4_01::DokumentKopf* AnbotsKopfLogik::kopf() const { return z_->kopf ? &*z_->kopf : nullptr; }

QString AnbotsKopfLogik::nummer() const { return z_->nummer; }

AnbotsKopfFreigaben AnbotsKopfLogik::freigaben() const {
    AnbotsKopfFreigaben f;
    f.nurLesen = z_->nurLesen;
    f.Chk1 = false;
    if (z_->kopf && !z_->nurLesen) f.Chk1 = z_->kopf->i16(z_->kopf->feld("RabJN")) != 0;
    return f;
}

AnbotsKopfLogik::Geladen AnbotsKopfLogik::aktivieren(AnbotsKopfWerte& werte) {
    if (!z_->ladenFaellig) return Geladen::Unveraendert;
    return KopfLesen(werte);
}

AnbotsKopfLogik::Geladen AnbotsKopfLogik::KopfLesen(AnbotsKopfWerte& werte) {
    namespace D = AnbotsKopfLogikDetail;
    if (!offen()) return Geladen::Fehler;
    // The first load takes the record it was opened for; every later one the
    // record that holds that quote's number now.
    const KopfBausteine::Holen h = KopfBausteine::KopfHolen(*z_->art, z_->dateien.kopf.kanal, pCurrSaNr,
                                                            D::kNamen, z_->nummer, z_->kopf, z_->nurLesen);
    if (h == KopfBausteine::Holen::Fehler) return Geladen::Fehler;
    if (h == KopfBausteine::Holen::Fehlt) return Geladen::Fehlt;
    z_->geladen = true;
    z_->ladenFaellig = false;

    const modZk4_01::DokumentKopf& k = *z_->kopf;
    const auto t = [&k](const char* feld) { return D::Rechts(k.text(k.feld(feld))); };
    const auto i16 = [&k](const char* feld) { return k.i16(k.feld(feld)); };
    const auto i32 = [&k](const char* feld) { return k.i32(k.feld(feld)); };
    const auto f64 = [&k](const char* feld) { return k.f64(k.feld(feld)); };
    werte = AnbotsKopfWerte{};
    werte.L2 = k.text(k.feld("Nr"));
    werte.Im[ImTit] = t("Tit");
    werte.Im[ImBauVorh] = t("BauVorh");
    werte.L18 = BauvorhabenName(werte.Im[ImBauVorh]);
    werte.Im[ImZei] = t("Zei");
    werte.Im[ImAOrt] = t("AOrt");
    werte.Im[ImDat] = D::Datum(i32("Dat"));
    werte.Cmb1[CmbStat] = i16("Stat");
    werte.Im[ImFreigVon] = t("ZusNr");
    werte.Im[ImFreigAm] = D::Datum(i32("ZusDat"));
    werte.Im[ImEriDat] = D::Datum(i32("EriDat"));
    werte.Im[ImKdNr] = t("KdNr");
    werte.Im[ImAdr1] = t("Adr1");
    werte.Im[ImAdr2] = t("Adr2");
    werte.Im[ImAdr3] = t("Adr3");
    werte.Im[ImNam3] = t("Adr4");
    werte.Im[ImStr] = t("Str");
    werte.Im[ImPlz] = t("Plz");
    werte.Im[ImOrt1] = t("Ort1");
    werte.Im[ImOrt2] = t("Ort2");
    werte.Im[ImLandID] = t("LandID");
    werte.L21 = LaenderName(werte.Im[ImLandID]);
    werte.Im[ImZuLo] = InputMaskRules::FormatZahl(f64("ZuLo"), D::kProzentFormat);
    werte.Im[ImZuSo] = InputMaskRules::FormatZahl(f64("ZuSo"), D::kProzentFormat);
    werte.Im[ImMwst] = InputMaskRules::FormatZahl(f64("Mwst"), D::kProzentFormat);
    werte.L22 = zk::currentProject().gProjWaehrung;
    werte.Im[ImFremdWaeh] = t("FWaeh");
    werte.Im[ImFaktor] = InputMaskRules::FormatZahl(f64("FWaehF"), D::kFaktorFormat);
    werte.Cmb1[CmbPa] = i16("pa");
    const qint16 rund = i16("Rund");
    werte.Cmb1[CmbRund] = rund >= 0 && rund < D::kRundungen ? rund : 0;
    werte.Chk = i16("RabJN") != 0 ? 1 : 0;
    werte.Chk1 = i16("RabShow") != 0 ? 1 : 0;
    // Showing a discount needs calculating it.
    if (werte.Chk != 1) werte.Chk1 = 0;
    return Geladen::Ja;
}

AnbotsKopfLogik::Gespeichert AnbotsKopfLogik::KopfSchreiben(const AnbotsKopfWerte& werte, Anlass anlass) {
    namespace D = AnbotsKopfLogikDetail;
    if (!z_->kopf || !offen()) return Gespeichert::Fehler;
    if (z_->nurLesen) return Gespeichert::NurLesen;
    const modZk4_01::DokumentArtInfo& art = *z_->art;
    const qint16 kanal = z_->dateien.kopf.kanal;

    if (!SpeichernJN) {
        // Cancel: the stored quote keeps its content, only the user's own
        // lock goes; the texts the user changed are dropped.
        z_->texte = {};
        switch (KopfNachNummer::EigeneSperreEntfernen(art, kanal, pCurrSaNr, z_->nummer)) {
            case KopfNachNummer::Ergebnis::Ok:
            case KopfNachNummer::Ergebnis::Gesperrt: {
                QString sperre = z_->kopf->text(D::R::Sperre);
                modZk4_01::EigeneSperreLoeschen(sperre);
                z_->kopf->setText(D::R::Sperre, sperre);
                return Gespeichert::NurSperre;
            }
            case KopfNachNummer::Ergebnis::Fehlt: D::FehltMelden(z_->nummer); return Gespeichert::Fehlt;
            case KopfNachNummer::Ergebnis::Fehler: break;
        }
        return Gespeichert::Fehler;
    }

    // The quote must still be in the file before its chains are written: the
    // blocks of a deleted quote may belong to another document by now.
    {
        std::optional<modZk4_01::DokumentKopf> aufDisk;
        const KopfNachNummer::Ergebnis e = KopfNachNummer::Lesen(art, kanal, pCurrSaNr, z_->nummer, aufDisk);
        if (e == KopfNachNummer::Ergebnis::Fehlt) {
            D::FehltMelden(z_->nummer);
            return Gespeichert::Fehlt;
        }
        if (e != KopfNachNummer::Ergebnis::Ok) return Gespeichert::Fehler;
    }

    modZk4_01::DokumentKopf neu = *z_->kopf;
    const auto text = [&neu, &werte](const char* feld, int im) { neu.setText(neu.feld(feld), werte.Im[im]); };
    const auto tag = [&neu, &werte](const char* feld, int im) {
        neu.setI32(neu.feld(feld), D::Tag(werte.Im[im]));
    };
    const auto zahl = [&neu, &werte](const char* feld, int im) {
        neu.setF64(neu.feld(feld), D::Zahl(werte.Im[im]));
    };
    const auto i16 = [&neu](const char* feld, int wert) { neu.setI16(neu.feld(feld), qint16(wert)); };
    text("Tit", ImTit);
    text("BauVorh", ImBauVorh);
    text("Zei", ImZei);
    text("AOrt", ImAOrt);
    tag("Dat", ImDat);
    i16("Stat", werte.Cmb1[CmbStat]);
    text("ZusNr", ImFreigVon);
    tag("ZusDat", ImFreigAm);
    tag("EriDat", ImEriDat);
    text("KdNr", ImKdNr);
    text("Adr1", ImAdr1);
    text("Adr2", ImAdr2);
    text("Adr3", ImAdr3);
    text("Adr4", ImNam3);
    text("Str", ImStr);
    text("Plz", ImPlz);
    text("Ort1", ImOrt1);
    text("LandID", ImLandID);
    text("Ort2", ImOrt2);
    zahl("ZuLo", ImZuLo);
    zahl("ZuSo", ImZuSo);
    zahl("Mwst", ImMwst);
    text("FWaeh", ImFremdWaeh);
    zahl("FWaehF", ImFaktor);
    i16("pa", werte.Cmb1[CmbPa]);
    i16("Rund", werte.Cmb1[CmbRund]);
    i16("RabJN", -werte.Chk);
    i16("RabShow", -werte.Chk1);

    // The texts the user changed, each written over its old chain; a text the
    // chain writer refuses keeps its old chain (the storage layer said why).
    for (int k = 0; k < 2; ++k) {
        if (!z_->texte[k]) continue;
        const D::TextKette& kette = D::kTextKetten[k];
        const GLTyp::FieldInfo* feld = neu.feld(kette.feld);
        QString t = *z_->texte[k];
        if (t.trimmed().isEmpty()) {
            neu.setI32(feld, 0);
            continue;
        }
        QList<qint32> bloecke = KopfBausteine::Bloecke(neu.i32(feld));
        const QString buchstabe = QString::fromLatin1(kette.buchstabe);
        QString alt;
        // A damaged old chain is not written over: the text gets new blocks.
        if (!KopfBausteine::KetteLesen(buchstabe, z_->nummer, z_->dateien.z5f, bloecke, alt))
            bloecke = KopfBausteine::Bloecke();
        if (KopfBausteine::KetteSchreiben(buchstabe, z_->nummer, z_->dateien.z5f, bloecke, t))
            neu.setI32(feld, bloecke.value(1));
    }

    const bool schliessen = anlass == Anlass::Schliessen;
    switch (KopfBausteine::KopfAblegen(art, kanal, pCurrSaNr, D::kNamen, z_->nummer, neu, schliessen)) {
        case KopfBausteine::Abgelegt::Ja: break;
        case KopfBausteine::Abgelegt::Fehlt: return Gespeichert::Fehlt;
        case KopfBausteine::Abgelegt::Gesperrt: return Gespeichert::Gesperrt;
        case KopfBausteine::Abgelegt::Fehler: return Gespeichert::Fehler;
    }
    z_->kopf = std::move(neu);
    z_->texte = {};
    // A window that stays open reads the header again at its next activation.
    if (!schliessen) z_->ladenFaellig = true;
    KontaktEintragen();
    return Gespeichert::Ja;
}

QString AnbotsKopfLogik::TextLesen(Text k) {
    namespace D = AnbotsKopfLogikDetail;
    if (z_->texte[k]) return *z_->texte[k];
    if (!z_->kopf || !offen()) return {};
    const D::TextKette& kette = D::kTextKetten[k];
    QList<qint32> bloecke = KopfBausteine::Bloecke(z_->kopf->i32(z_->kopf->feld(kette.feld)));
    QString text;
    // A damaged chain is reported by the storage layer; what was read is shown.
    if (!KopfBausteine::KetteLesen(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f, bloecke,
                                   text))
        BIBModul01::Trace2(D::kModul, QStringLiteral("Text {1} von {2} nicht gelesen"),
                           QString::fromLatin1(kette.buchstabe), z_->nummer, 2);
    return text;
}

void AnbotsKopfLogik::TextMerken(Text k, const QString& text, bool geaendert) {
    if (text.trimmed().isEmpty())
        z_->texte[k] = QString();
    else if (geaendert)
        z_->texte[k] = text;
}

bool AnbotsKopfLogik::TextGemerkt(Text k) const { return z_->texte[k].has_value(); }

void AnbotsKopfLogik::StatusGewaehlt(int index) { statusVersandt_ = index == kStatusVersandt; }

AnbotsKopfLogik::Kontakt AnbotsKopfLogik::KontaktEintragen() {
    namespace D = AnbotsKopfLogikDetail;
    ADRV3Cls& a = z_->adressen;
    if (!statusVersandt_ || !a.IntLizVW() || !z_->kopf) return Kontakt::Keiner;
    const modZk4_01::DokumentKopf& k = *z_->kopf;
    const QString kunde = k.text(k.feld("KdNr")).trimmed();
    if (kunde.isEmpty()) return Kontakt::Keiner;
    QString match = kunde;  // padded by the search
    if (!a.OpenADR(100)) return Kontakt::Fehler;
    Kontakt ergebnis = Kontakt::Fehler;
    qint32 satzNr = a.SucheADR(match);
    if (satzNr > 0) {
        a.GetADR(satzNr);
        qint16 anzahl = 0;
        a.GetKont(anzahl);
        if (anzahl >= ADRV3Cls::pAnzKont()) {
            zk::Interaction::current().messageBox({zk::Txt(28660).replace(QStringLiteral("{1}"), kunde),
                                                   QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
            ergebnis = Kontakt::Voll;
        } else {
            const int i = anzahl + 1;
            const QDateTime jetzt = zk::Clock::current().now();
            // The store keeps a day number and a time number: the texts it reads.
            a.koDat(i, jetzt.date().toString(QStringLiteral("dd.MM.yyyy")));
            a.koZeit(i, jetzt.time().toString(QStringLiteral("hh:mm")));
            a.koThem(i,
                     D::Rechts(k.text(k.feld("Tit"))) + QLatin1Char(' ') + D::Rechts(k.text(k.feld("Nr"))));
            a.koWer(i, D::Rechts(k.text(k.feld("Zei"))));
            if (a.PutKont() && a.PutADR()) ergebnis = Kontakt::Eingetragen;
        }
    }
    a.CloseADR();
    // One choice of "Versandt", one contact.
    if (ergebnis != Kontakt::Fehler) statusVersandt_ = false;
    return ergebnis;
}

bool AnbotsKopfLogik::AdresseUebernehmen(qint32 satzNr, AnbotsKopfWerte& werte) {
    ADRV3Cls& a = z_->adressen;
    if (!a.OpenADRLesend()) return false;
    a.GetADR(satzNr);
    const auto r = [](const QString& s) { return zk::QPRTrim(s); };
    werte.Im[ImKdNr] = r(a.Nr());
    werte.Im[ImAdr1] = r(a.Nam1());
    werte.Im[ImAdr2] = r(a.Nam2());
    werte.Im[ImNam3] = r(a.Nam3());
    werte.Im[ImAdr3].clear();
    werte.Im[ImStr] = r(a.Str());
    werte.Im[ImPlz] = r(a.PLZ());
    werte.Im[ImOrt1] = r(a.Ort());
    werte.Im[ImLandID] = r(a.LndKen());
    werte.L21 = LaenderName(werte.Im[ImLandID]);
    a.CloseADR();
    return true;
}

bool AnbotsKopfLogik::KundeVerlassen(const QString& vorher, AnbotsKopfWerte& werte) {
    const QString match = werte.Im[ImKdNr];
    if (match.trimmed().isEmpty() || match == vorher) return false;
    const qint32 satzNr = modZk4_01::AdresseVorhanden(match);
    return satzNr > 0 && AdresseUebernehmen(satzNr, werte);
}

QString AnbotsKopfLogik::LaenderName(const QString& code) const {
    if (code.trimmed().isEmpty()) return {};
    QString anderer;
    return z_->adressen.GetLänderCodeName(1, code, anderer);
}

QString AnbotsKopfLogik::BauvorhabenName(const QString& match) {
    if (match.trimmed().isEmpty()) return {};
    return zk::QPRTrim(modZk4_01::KundenName(match));
}
