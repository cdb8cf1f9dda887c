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
#include "documents/core/KopfBoxen.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Sperren.h"
#include "quotes/core/AnbotAuftragBoxen.h"

namespace AnbotsKopfLogikDetail {

const KopfBausteine::KopfNamen kNamen{QStringLiteral("AnbotsKopfLogik"), QStringLiteral("Anbot"),
                                      QStringLiteral("Das Anbot"), 28662, 28661};
using KopfBausteine::Rechts;

// The chains of the head text and the notes.
constexpr zk::KopfLogikBasis::TextKette kTextKetten[2] = {{"a", "PtrTxA"}, {"n", "PtrNotiz"}};

}  // namespace AnbotsKopfLogikDetail

AnbotsKopfLogik::AnbotsKopfLogik()
    : KopfLogikBasis(modZk4_01::DokumentArt::Anbot, AnbotsKopfLogikDetail::kNamen) {}

AnbotsKopfFreigaben AnbotsKopfLogik::freigaben() const {
    AnbotsKopfFreigaben f;
    f.nurLesen = nurLesen();
    f.Chk1 = kopf() && !nurLesen() && kopf()->i16(kopf()->feld("RabJN")) != 0;
    return f;
}

AnbotsKopfLogik::Geladen AnbotsKopfLogik::aktivieren(AnbotsKopfWerte& werte) {
    if (!ladenFaellig_) return Geladen::Unveraendert;
    return KopfLesen(werte);
}

AnbotsKopfLogik::Geladen AnbotsKopfLogik::KopfLesen(AnbotsKopfWerte& werte) {
    namespace D = AnbotsKopfLogikDetail;
    // The first load takes the record it was opened for; every later one the
    // record that holds that quote's number now.
    return KopfLesenIn(werte, [&](const modZk4_01::DokumentKopf& k, const KopfBausteine::Felder& kf) {
        ladenFaellig_ = false;
        werte.L2 = k.text(k.feld("Nr"));
        KopfBoxen::Lesen(k, AnbotsKopfFelder::kBoxen, werte.Im);
        werte.L18 = BauvorhabenName(werte.Im[ImBauVorh]);
        werte.L21 = LaenderName(werte.Im[ImLandID]);
        werte.L22 = zk::currentProject().gProjWaehrung;
        werte.Cmb1[CmbStat] = kf.i16("Stat");
        werte.Cmb1[CmbPa] = kf.i16("pa");
        werte.Cmb1[CmbRund] = KopfBoxen::Rundung(kf.i16("Rund"));
        werte.Chk = kf.i16("RabJN") != 0 ? 1 : 0;
        werte.Chk1 = kf.i16("RabShow") != 0 ? 1 : 0;
        // Showing a discount needs calculating it.
        if (werte.Chk != 1) werte.Chk1 = 0;
    });
}

AnbotsKopfLogik::Gespeichert AnbotsKopfLogik::KopfSchreiben(const AnbotsKopfWerte& werte, Anlass anlass) {
    namespace D = AnbotsKopfLogikDetail;
    if (!kopf() || !offen()) return Gespeichert::Fehler;
    if (nurLesen()) return Gespeichert::NurLesen;
    if (!SpeichernJN) {
        // Cancel: the stored quote keeps its content, only the user's own
        // lock goes; the texts the user changed are dropped.
        texte_ = {};
        return SperreEntfernen();
    }
    if (const Gespeichert da = NochDa(); da != Gespeichert::Ja) return da;

    modZk4_01::DokumentKopf neu = *kopf();
    KopfBoxen::Schreiben(neu, AnbotsKopfFelder::kBoxen, werte.Im);
    const auto i16 = [&neu](const char* feld, int wert) { neu.setI16(neu.feld(feld), qint16(wert)); };
    i16("Stat", werte.Cmb1[CmbStat]);
    i16("pa", werte.Cmb1[CmbPa]);
    i16("Rund", werte.Cmb1[CmbRund]);
    i16("RabJN", -werte.Chk);
    i16("RabShow", -werte.Chk1);

    // The texts the user changed, each written over its old chain; a text the
    // chain writer refuses keeps its old chain (the storage layer said why).
    for (int k = 0; k < 2; ++k) {
        if (!texte_[k]) continue;
        const zk::KopfLogikBasis::TextKette& kette = D::kTextKetten[k];
        QList<qint32> bloecke = KopfBausteine::Bloecke(neu.i32(neu.feld(kette.feld)));
        QString alt;
        // A damaged old chain is not written over: the text gets new blocks.
        if (!texte_[k]->trimmed().isEmpty() &&
            !KopfBausteine::KetteLesen(QString::fromLatin1(kette.buchstabe), nummer(), z5f(), bloecke, alt))
            bloecke = KopfBausteine::Bloecke();
        TextKetteSchreiben(kette, neu, bloecke, *texte_[k]);
    }

    const bool schliessen = anlass == Anlass::Schliessen;
    if (const Gespeichert g = Ablegen(std::move(neu), schliessen); g != Gespeichert::Ja) return g;
    texte_ = {};
    // A window that stays open reads the header again at its next activation.
    if (!schliessen) ladenFaellig_ = true;
    KontaktEintragen();
    return Gespeichert::Ja;
}

QString AnbotsKopfLogik::TextLesen(Text k) {
    namespace D = AnbotsKopfLogikDetail;
    if (texte_[k]) return *texte_[k];
    if (!kopf() || !offen()) return {};
    QList<qint32> bloecke = KopfBausteine::Bloecke(kopf()->i32(kopf()->feld(D::kTextKetten[k].feld)));
    QString text;
    // A damaged chain is reported by the storage layer; what was read is shown.
    TextKetteLesen(D::kTextKetten[k], bloecke, text);
    return text;
}

void AnbotsKopfLogik::TextMerken(Text k, const QString& text, bool geaendert) {
    if (text.trimmed().isEmpty())
        texte_[k] = QString();
    else if (geaendert)
        texte_[k] = text;
}

bool AnbotsKopfLogik::TextGemerkt(Text k) const { return texte_[k].has_value(); }

void AnbotsKopfLogik::StatusGewaehlt(int index) { statusVersandt_ = index == kStatusVersandt; }

AnbotsKopfLogik::Kontakt AnbotsKopfLogik::KontaktEintragen() {
    namespace D = AnbotsKopfLogikDetail;
    ADRV3Cls& a = adressen();
    if (!statusVersandt_ || !a.IntLizVW() || !kopf()) return Kontakt::Keiner;
    const modZk4_01::DokumentKopf& k = *kopf();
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
    Adresse a;
    if (!AdresseLesen(satzNr, a)) return false;
    AnbotAuftragBoxen::AdresseIn<AnbotsKopfLogik>(a, werte);
    // The third name line goes into the quote's fourth box; its third stays empty.
    werte.Im[ImNam3] = a.nam3;
    werte.Im[ImAdr3].clear();
    werte.L21 = LaenderName(werte.Im[ImLandID]);
    return true;
}

bool AnbotsKopfLogik::KundeVerlassen(const QString& vorher, AnbotsKopfWerte& werte) {
    const QString match = werte.Im[ImKdNr];
    if (match.trimmed().isEmpty() || match == vorher) return false;
    const qint32 satzNr = modZk4_01::AdresseVorhanden(match);
    return satzNr > 0 && AdresseUebernehmen(satzNr, werte);
}
