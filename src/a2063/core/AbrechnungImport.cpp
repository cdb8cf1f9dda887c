// The billing import's search-table entries and sheets.
#include "a2063/core/AbrechnungImport.h"

#include "a2063/core/FormelHilfen.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/ONFormelWerte.h"
#include "a2063/library/AbfComObj.h"
#include "a2063/records/ARAmblZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTables.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelRechnen.h"
#include "printengine/core/PrintEngine.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace zk::a2063 {

namespace AbrechnungImportDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr qint16 kBlattSchluessel = 10;
constexpr qint16 kSuchSchluessel = 90;
// A line's value is rounded to 3 decimals: the factor 10^3.
constexpr double kWertFaktor = 1000.0;

qint16 MengenNk() {
    const qint16 nk = numberSettings().gLVPosNk;
    return nk == 2 || nk == 3 ? nk : 2;
}

void Rechnen(qint16 aktion, QString& text, double& wert, qint16 nk) {
    qint16 code = 0;
    FreieFormel::FormelRechnen(aktion, text, wert, nk, code);
}

[[noreturn]] void Fehler(const QString& was, const QString& wo) {
    throw FillFehler{kFehlerSchreiben, was, wo};
}

GLTyp::PSTSatz Lesen(qint16 kanal, qint32 satz, const QString& pfad) {
    GLTyp::PSTSatz e;
    if (!SuchTabDatei::Lesen(kanal, satz, e)) Fehler(pfad, QStringLiteral("Satz %1").arg(satz));
    return e;
}

// A BTC code as the search tables hold it: a number gets at least four
// digits ("7" is entry "0007"), any other text stays as it is.
QString BTCSchluessel(const QString& code) {
    bool zahl = false;
    const int n = code.toInt(&zahl);
    return zahl ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : code;
}

}  // namespace AbrechnungImportDetail

AbrechnungImport::AbrechnungImport(AbrechnungImportKanaele& k, const AbfComPhase& phase,
                                   zk::print::PrintEngine* protokoll)
    : k_(k), phase_(phase), protokoll_(protokoll) {
    if (phase.Header)
        for (const auto& lz : phase.Header->LZListe)
            if (lz && !lz->Nummer.trimmed().isEmpty()) lzMonate_.insert(lz->Nummer.trimmed(), lz->JahrMonat);
    blattStart();
}

void AbrechnungImport::Periode(const QString& jahrMonat) {
    namespace D = AbrechnungImportDetail;
    zeilenPeriode_.reset();
    if (jahrMonat.trimmed().isEmpty()) return;
    if (const auto bekannt = periodenNummern_.constFind(jahrMonat); bekannt != periodenNummern_.cend()) {
        periode_ = *bekannt;
        return;
    }
    const QString pfad = k_.projekt + QStringLiteral(".PST");
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(QStringLiteral("L"), k_.pst, k_.pstLetzter, von, bis);
    qint32 hoechste = 0;
    if (von > 0 && bis > 0) {
        for (qint32 r = von; r <= bis; ++r) {
            const GLTyp::PSTSatz e = D::Lesen(k_.pst, r, pfad);
            bool zahl = false;
            const qint32 n = e.Nr.trimmed().toInt(&zahl);
            if (zahl && (n < -32768 || n > 32767)) D::Fehler(QStringLiteral("L") + e.Nr.trimmed(), pfad);
            if (zahl && n > hoechste) hoechste = n;
            if (SuchTabDatei::DatumText(e).leftJustified(6, u' ') == jahrMonat) {
                periode_ = e.Nr;
                periodenNummern_.insert(jahrMonat, periode_);
                return;
            }
        }
    }
    QString key = QStringLiteral("L") + QStringLiteral("%1").arg(hoechste + 1, 3, 10, QLatin1Char('0'));
    qint32 satz = 0;
    bool neu = false;
    if (!zk::ShowMessages(
            BIBModul01::DB_InsertKey(pfad, key, D::kSuchSchluessel, k_.pst, k_.pstLetzter, satz, neu)) ||
        !neu)
        D::Fehler(pfad, key);
    GLTyp::PSTSatz e = D::Lesen(k_.pst, satz, pfad);
    SuchTabDatei::DatumSetzen(e, jahrMonat);
    e.Bez = jahrMonat;
    periode_ = e.Nr;
    if (!SuchTabDatei::Schreiben(k_.pst, satz, e)) D::Fehler(pfad, key);
    periodenNummern_.insert(jahrMonat, periode_);
}

void AbrechnungImport::btcEintrag(const AbfComAZ& btc) {
    namespace D = AbrechnungImportDetail;
    const QString pfad = k_.projekt + QStringLiteral(".PST");
    const QString code = D::BTCSchluessel(btc.Code);
    if (code.isEmpty()) return;
    BTCZusFelderCls felder;
    qint32 satz = 0;
    if (code.size() > 4) {
        qint32 von = 0, bis = 0;
        BIBModul01::SuchTabBereich(QStringLiteral("C"), k_.pst, k_.pstLetzter, von, bis);
        QString letzte = QStringLiteral("0000");
        if (von >= 1 && bis >= 1) {
            for (qint32 r = von; r <= bis; ++r) {
                const GLTyp::PSTSatz e = D::Lesen(k_.pst, r, pfad);
                qint32 ptr = e.ZusFelderBlock;
                if (!felder.ReadBTCZuatzFelder(ptr, e.Nr.leftJustified(SuchTabDatei::kZusatzSchluessel),
                                               k_.plt, k_.pltHoechster))
                    D::Fehler(k_.projekt + QStringLiteral(".PLT"), QStringLiteral("C") + e.Nr.trimmed());
                if (felder.A2063_Nummer() == code) return;
                letzte = e.Nr.trimmed();
            }
        }
        QString key = QStringLiteral("C") + zk::Sequence(letzte);
        bool neu = false;
        if (!zk::ShowMessages(
                BIBModul01::DB_InsertKey(pfad, key, D::kSuchSchluessel, k_.pst, k_.pstLetzter, satz, neu)) ||
            !neu)
            D::Fehler(pfad, key);
    } else {
        QString key = QStringLiteral("C") + code;
        qint32 letzter = k_.pstLetzter;
        bool gefunden = false;
        if (!BIBModul01::DB_Seek(key, letzter, D::kSuchSchluessel, k_.pst, satz, gefunden))
            D::Fehler(pfad, key);
        bool neu = false;
        if (!gefunden && (!zk::ShowMessages(BIBModul01::DB_InsertKey(pfad, key, D::kSuchSchluessel, k_.pst,
                                                                     k_.pstLetzter, satz, neu)) ||
                          !neu))
            D::Fehler(pfad, key);
    }
    GLTyp::PSTSatz e = D::Lesen(k_.pst, satz, pfad);
    e.Bez = btc.Bezeichnung;
    e.Reserve51 = 0;
    e.Reserve55 = 0;
    e.Reserve59 = QByteArray(34, '\0');
    felder.A2063_Nummer(btc.Code);
    felder.A2063_Bezeichnung(btc.Bezeichnung);
    qint32 ptr = 0;
    if (!felder.WriteBTCZuatzFelder(e.Nr.leftJustified(SuchTabDatei::kZusatzSchluessel), ptr, k_.plt,
                                    k_.pltHoechster))
        D::Fehler(k_.projekt + QStringLiteral(".PLT"), QStringLiteral("C") + e.Nr.trimmed());
    e.ZusFelderBlock = ptr;
    if (!SuchTabDatei::Schreiben(k_.pst, satz, e)) D::Fehler(pfad, QStringLiteral("C") + e.Nr.trimmed());
}

void AbrechnungImport::BTCCodes() {
    if (!phase_.Header) return;
    // The LV phase fill gives the header's BTC codes as its AKZ list.
    const AbfComHeader& kopf = *phase_.Header;
    for (const auto& btc : kopf.BTCListe.Count() > 0 ? kopf.BTCListe : kopf.AKZListe)
        if (btc) btcEintrag(*btc);
}

void AbrechnungImport::Blatt(const AbfComAufmassblatt& blatt) {
    satz_.Nr = blatt.Nummer.leftJustified(8, u' ', true);
    satz_.Bez = blatt.Bezeichnung.left(30);
    blattPeriode_.clear();
    blattBTC_.clear();
    for (const auto& z : blatt.Zeilen)
        if (z) zeile(*z);
    blattEnde(blatt);
}

void AbrechnungImport::blattStart() {
    // Line 0 stays unused; each row appends its line.
    zeilen_.resize(1);
    anzahl_ = 0;
    GLTyp::PAVSatzLeeren(satz_);
    QString leer;
    double wert = 0;
    AbrechnungImportDetail::Rechnen(FreieFormel::FormelAktion::Leeren, leer, wert,
                                    AbrechnungImportDetail::MengenNk());
    AbrechnungImportDetail::Rechnen(FreieFormel::FormelAktion::StillAn, leer, wert,
                                    AbrechnungImportDetail::MengenNk());
}

qint32 AbrechnungImport::oeKette(const QString& text) {
    QString t = text;
    QList<qint32> bloecke(int(t.size() / 109) + 3, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, 109, QStringLiteral("Ö"), QString(8, u' '), k_.paf,
                                                   k_.pafHoechster, bloecke, t, 0)))
        AbrechnungImportDetail::Fehler(k_.projekt + QStringLiteral(".PAF"), QStringLiteral("Ö"));
    return bloecke[1];
}

void AbrechnungImport::zeile(const AbfComBerechnungszeile& z) {
    namespace D = AbrechnungImportDetail;
    if (anzahl_ >= kZeilen)
        throw FillFehler{kFehlerArgument,
                         AppHelper::FillPlaceholders(Txt(86700), {satz_.Nr.trimmed(), kZeilen}),
                         QStringLiteral("ARImport")};
    static const GLTyp::FolgeZeile kLeereZeile = [] {
        GLTyp::FolgeZeile leer;
        GLTyp::FolgeZeileLeeren(leer);
        return leer;
    }();
    zeilen_.append(kLeereZeile);
    GLTyp::FolgeZeile& l = zeilen_[++anzahl_];
    static const AbfComFormel kLeer;
    const AbfComFormel& c = z.Inhalt ? *z.Inhalt : kLeer;
    const qint16 nk = D::MengenNk();
    // Each row's value is its own: one that evaluates nothing gives 0.
    wert_ = 0;
    QString text;
    if (!c.Variable.isEmpty()) {
        l.Nummer = QStringLiteral("#");
    } else {
        l.Nummer = z.PosNr;
        // A row of the period of the row before leaves the period as it is.
        if (!zeilenPeriode_ || zeilenPeriode_->lz != z.LZ) {
            Periode(lzMonate_.value(z.LZ.trimmed(), z.LZ));
            const QString nr = periode_.trimmed();
            zeilenPeriode_ = ZeilenPeriode{z.LZ, !nr.isEmpty(), qint16(nr.toInt())};
        }
        if (zeilenPeriode_->gesetzt) {
            l.Flagnummer2 = zeilenPeriode_->zahl;
            blattPeriode_ = periode_;
        }
        auto bekannt = btcNummern_.constFind(z.AKZ);
        if (bekannt == btcNummern_.cend()) {
            // A row's short number is looked up in the form its header entry
            // was stored in; a longer code by its A 2063 number as it stands.
            const QString schluessel = D::BTCSchluessel(z.AKZ);
            QString code = schluessel.size() <= 4 ? schluessel : z.AKZ;
            const QString nr =
                BTCSuchTabNummer(code, k_.pst, k_.pstLetzter, k_.plt, k_.pltHoechster).trimmed();
            bekannt = btcNummern_.insert(z.AKZ, {nr, BIBModul01::PadRight(nr, 4)});
        }
        l.Text4 = bekannt->feld;
        if (!bekannt->nummer.isEmpty()) blattBTC_ = bekannt->nummer;
    }
    const auto langeFormel = [&](QString f, const QString& name) {
        f.replace(u';', u',');
        double egal = 0;
        if (!f.isEmpty()) D::Rechnen(FreieFormel::FormelAktion::Einsetzen, f, egal, 3);
        f.replace(QStringLiteral("^"), QStringLiteral("**"));
        l.Lang1 = oeKette(f);
        QString t = zk::QPTrim(f);
        D::Rechnen(FreieFormel::FormelAktion::Auswerten, t, wert_, nk);
        l.Ganzzahl = 900;
        l.Kennbuchstabe = QStringLiteral("1");
        text = (name.isEmpty() ? QString() : name + u'=') + QStringLiteral("@900 ") + Txt(44780);
        const double r = BIBModul01::RundenFaktor(wert_, D::kWertFaktor);
        if (!name.isEmpty()) {
            QString s = name + u'=' + FreieFormel::ZahlAlsText(r);
            D::Rechnen(FreieFormel::FormelAktion::Zuweisen, s, wert_, nk);
        }
    };
    if (c.ONFormel) {
        const auto block = ONFormelWerteSerialisieren(*c.ONFormel);
        if (!block) D::Fehler(QStringLiteral("ONFormel %1").arg(c.ONFormel->Nummer), satz_.Nr.trimmed());
        l.Lang1 = oeKette(zk::FromAnsi(*block));
        // The formulas' own calculation is not part of this program: the
        // value is the carrier's result.
        wert_ = c.Ergebnis;
        l.Ganzzahl = qint16(c.ONFormel->Nummer);
        l.Kennbuchstabe = QStringLiteral("1");
        if (!c.Variable.isEmpty()) {
            QString t = c.Variable.trimmed() + u'=' + FreieFormel::ZahlAlsText(wert_);
            double w = wert_;
            D::Rechnen(FreieFormel::FormelAktion::Zuweisen, t, w, nk);
            text = c.Variable.trimmed() + QStringLiteral("=@");
        } else {
            text = QStringLiteral("@");
        }
    } else if (!c.Variable.isEmpty()) {
        const QString formel = c.FreieFormel.trimmed();
        const QString zuweisung = c.Variable + QStringLiteral(" = ") +
                                  (formel.isEmpty() ? FreieFormel::ZahlAlsText(c.Ergebnis) : formel);
        if (zuweisung.trimmed().size() <= 52) {
            text = zuweisung.leftJustified(52, u' ');
            D::Rechnen(FreieFormel::FormelAktion::Zuweisen, text, wert_, nk);
        } else {
            langeFormel(formel, c.Variable);
        }
    } else if (c.FreieFormel.trimmed().size() <= 52) {
        text = c.FreieFormel.trimmed().replace(u';', u',');
        D::Rechnen(FreieFormel::FormelAktion::Auswerten, text, wert_, nk);
    } else {
        langeFormel(c.FreieFormel, QString());
    }
    l.Zahl = BIBModul01::RundenFaktor(wert_, D::kWertFaktor);
    const QString kommentar = c.Kommentar.trimmed();
    if (!kommentar.isEmpty()) {
        if (text.trimmed().isEmpty()) {
            text = kommentar;
            l.Nummer.clear();
        } else {
            text = text.trimmed() + QStringLiteral(" ;") + kommentar;
        }
    }
    l.Text = text.left(52);
}

void AbrechnungImport::blattEnde(const AbfComAufmassblatt& blatt) {
    namespace D = AbrechnungImportDetail;
    const QString pfad = k_.projekt + QStringLiteral(".PAV");
    QString nr = satz_.Nr.leftJustified(8, u' ', true);
    for (;;) {
        QString key = nr;
        qint32 letzter = k_.pavLetzter, satz = 0;
        bool gefunden = false;
        if (!BIBModul01::DB_Seek(key, letzter, D::kBlattSchluessel, k_.pav, satz, gefunden))
            D::Fehler(pfad, nr);
        if (!gefunden) break;
        nr = zk::Sequence(nr).leftJustified(8, u' ', true);
    }
    if (protokoll_) {
        zk::print::PrintEngine& pp = *protokoll_;
        const double breite = pp.GetPageWidth() - 600;
        pp.PrintText(0, nr.trimmed(), 1, false);
        pp.PrintText(600, pp.FitText(blatt.Nummer, breite), 1, true);
        pp.PrintText(0, pp.FitText(satz_.Bez, 550), 1, false);
        pp.PrintText(600, pp.FitText(blatt.Bezeichnung, breite), 1, true);
        pp.MoveDown(15);
    }
    BIBModul01::Trace2(D::kModul, QStringLiteral("AMBL Nr original:'{1}' -> importiert als:'{2}'"),
                       blatt.Nummer, nr.trimmed(), 4);
    QString key = nr;
    qint32 satz = 0;
    bool neu = false;
    if (!zk::ShowMessages(
            BIBModul01::DB_InsertKey(pfad, key, D::kBlattSchluessel, k_.pav, k_.pavLetzter, satz, neu)) ||
        !neu)
        D::Fehler(pfad, nr);
    eingefuegt_ << key.trimmed();
    original_ << blatt.Nummer;
    QByteArray puffer(GLTyp::PAVSatz::kSize, '\0');
    if (!zk::storage::GetRecord(k_.pav, satz, puffer)) D::Fehler(pfad, nr);
    const GLTyp::PAVSatz neuer = GLTyp::PAVSatz::fromBytes(puffer);
    // The letter and the user code of a new sheet stay as the insert gives them.
    satz_.Kenn = neuer.Kenn;
    satz_.Anleger = neuer.Anleger;
    satz_.Nr = neuer.Nr;
    const QDate datum = phase_.Datentraeger && phase_.Datentraeger->Datum.isValid()
                            ? phase_.Datentraeger->Datum
                            : Clock::current().now().date();
    satz_.Datum = qint16(zk::EDate2Num(datum.toString(QStringLiteral("dd.MM.yyyy"))));
    QList<qint32> bloecke(anzahl_ + 2, 0);
    qint16 anzahl = qint16(anzahl_);
    QString flags;
    qint16 markiert = 0;
    if (!zk::ShowMessages(BIBModul01::DB_FolgedatenZeilenTabelle(
            2, QStringLiteral("F"), key.leftJustified(8, u' ', true), k_.paf, k_.pafHoechster, zeilen_,
            bloecke, anzahl, flags, markiert)))
        D::Fehler(k_.projekt + QStringLiteral(".PAF"), nr);
    satz_.Feld59 = anzahl_ > 0 ? bloecke[1] : 0;
    ARAmblZusFelderCls felder;
    felder.setA2063_AMBLNr(blatt.Nummer);
    felder.setA2063_AMBLTitel(blatt.Bezeichnung);
    felder.WriteAMBLHeaderFelder(key.leftJustified(8, u' ', true), satz_.Feld121, k_.paf, k_.pafHoechster);
    // A sheet whose rows never set a period keeps 0 there.
    satz_.Feld43 = qint16(blattPeriode_.trimmed().toInt());
    satz_.Feld39 = blattBTC_;
    if (!zk::storage::PutRecord(k_.pav, satz, satz_.toBytes())) D::Fehler(pfad, nr);
    BIBModul01::Trace1(D::kModul, QStringLiteral("Write AMBL {1}"), nr.trimmed(), 4);
    blattStart();
}

}  // namespace zk::a2063
