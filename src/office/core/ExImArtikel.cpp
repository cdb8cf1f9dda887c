// Article fields moved between a line of an exchange file and the current
// price list, one field per call, found by caption: numbers and dates in the
// program's locale, long texts and notes as plain text.
#include <cmath>
#include <optional>

#include <QDate>
#include <QList>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImZahlen.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/RabattGruppen.h"
#include "richtext/core/RtfPlainText.h"

namespace zk::office {

namespace ExImArtikelDetail {

enum Position {
    kNummer = 0,
    kText = 1,
    kEinheit = 2,
    kLohn = 3,
    kSonst = 4,
    kVerkauf = 5,
    kRabatt = 6,
    kRabattGruppe = 7,
    kWarenGruppe = 8,
    kKostenart = 9,
    kMwstGruppe = 10,
    kEinkauf = 11,
    kListenpreis = 12,
    kDatum = 13,
    kLangtext = 14,
    kNotiz = 15,
};

constexpr qint16 kTextBreite = 102;  // line width of the article chains
constexpr int kKettenZeilen = 1000;
constexpr qsizetype kKettenZeichen = qsizetype(kKettenZeilen) * kTextBreite;  // what a chain holds

std::optional<double> Zahl(const QString& text) { return ZahlAusText(text); }

QString AufBreite(const QString& text, int breite) {
    return text.leftJustified(breite, QLatin1Char(' '), true);
}

QString OhneFuellung(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ') --n;
    return text.left(n);
}

double* Preis(GLTyp::PLSatz& s, int n) {
    switch (n) {
        case kLohn: return &s.Lo;
        case kSonst: return &s.So;
        case kEinkauf: return &s.EKPreis;
        case kListenpreis: return &s.LiPrLief;
        default: return nullptr;
    }
}

qint16* Ganzzahl(GLTyp::PLSatz& s, int n) {
    switch (n) {
        case kRabattGruppe: return &s.RGr;
        case kWarenGruppe: return &s.WGr;
        case kKostenart: return &s.KoA;
        case kMwstGruppe: return &s.UstGr;
        default: return nullptr;
    }
}

}  // namespace ExImArtikelDetail

bool ExImContrLogik::ArtikelMehrzeilig(int n) {
    return n == ExImArtikelDetail::kLangtext || n == ExImArtikelDetail::kNotiz;
}

QString ExImContrLogik::NumericOrZero(QString& wert) {
    if (!ExImArtikelDetail::Zahl(wert)) wert = QStringLiteral("0");
    return wert;
}

bool ExImContrLogik::ImportArticleRecord(const QString& feld, const UebernahmeOptionen& optionen,
                                         QString& wert) {
    namespace D = ExImArtikelDetail;
    const int n = static_cast<int>(FeldNamen.indexOf(feld));
    if (n < 0) return true;
    GLTyp::PLSatz& s = ArtikelSatz;
    // A text cut to its field's width, noted in the summary.
    const auto text = [&](int breite) {
        ZeichensatzPruefen(feld, wert);
        if (wert.trimmed().size() > breite) Bilanz.gekuerzt(ImportZeile, feld, wert.trimmed().size(), breite);
        return D::AufBreite(wert, breite);
    };
    if (n == D::kNummer) {
        s.ArtNr = text(14);
        return true;
    }
    if (!FeldUebernehmen(optionen, n)) return true;
    const auto fehler = [&] {
        FeldFehler = Txt(6142).replace(QStringLiteral("%1"), feld).replace(QStringLiteral("%2"), wert);
        return false;
    };
    // A number that is none: 0, noted in the summary unless the cell was empty.
    const auto zahl = [&] {
        const std::optional<double> z = D::Zahl(wert);
        if (!z && !wert.trimmed().isEmpty())
            Bilanz.verworfen(ImportZeile, feld, wert, QStringLiteral("das Feld hält 0"));
        return z.value_or(0.0);
    };
    if (double* preis = D::Preis(s, n)) {
        *preis = zahl();
    } else if (qint16* ganz = D::Ganzzahl(s, n)) {
        const double gerundet = std::nearbyint(zahl());
        if (gerundet < -32768.0 || gerundet > 32767.0) return fehler();
        *ganz = static_cast<qint16>(gerundet);
    } else if (n == D::kText) {
        s.ArtBez = text(40);
    } else if (n == D::kEinheit) {
        s.EH = text(4);
    } else if (n == D::kDatum) {
        const int tag = EDate2Num(wert);
        if (tag == kNotADate) {
            if (!wert.trimmed().isEmpty())
                Bilanz.verworfen(ImportZeile, feld, wert, QStringLiteral("das Feld hält das heutige Datum"));
            s.Datum = static_cast<qint16>(Date2Num());
        } else {
            if (tag <= -32768 || tag > 32767) return fehler();
            s.Datum = static_cast<qint16>(tag);
        }
    } else if (n == D::kLangtext || n == D::kNotiz) {
        // A text longer than its chain holds would be refused by the save:
        // it is not taken, the stored one stays, and the summary says so.
        if (QStringView(wert).trimmed().size() > D::kKettenZeichen) {
            Bilanz.verworfen(ImportZeile, feld, wert,
                             AppHelper::FillPlaceholders(Txt(98073), {D::kKettenZeichen}));
            return true;
        }
        ZeichensatzPruefen(feld, wert);
        // Written by the save under the final key.
        (n == D::kLangtext ? NeuerLangtext : NeueNotiz) = wert;
    }
    return true;
}

QVariant ExImContrLogik::ExportArticleRecord(const QString& feld) {
    namespace D = ExImArtikelDetail;
    const int n = static_cast<int>(FeldNamen.indexOf(feld));
    if (n < 0) return {};
    GLTyp::PLSatz& s = ArtikelSatz;
    if (const double* preis = D::Preis(s, n)) return *preis;
    if (const qint16* ganz = D::Ganzzahl(s, n)) return QVariant::fromValue(*ganz);
    switch (n) {
        // The texts as they read, without the blanks that fill their fields
        // in the record: a cell or a column found by its text.
        case D::kNummer: return D::OhneFuellung(s.ArtNr);
        case D::kText: return D::OhneFuellung(s.ArtBez);
        case D::kEinheit: return D::OhneFuellung(s.EH);
        case D::kRabatt: return BIBModul01::RabattProzentSuchen(RabattGruppen, s.RGr);
        case D::kVerkauf:
            return BIBModul01::VKPreisBerechnen(s.Lo, s.So,
                                                BIBModul01::RabattProzentSuchen(RabattGruppen, s.RGr));
        // No price date (0) as nothing, a date as a date (a date cell in a workbook).
        case D::kDatum:
            return s.Datum == 0 ? QVariant(QString()) : QVariant(QDate(1980, 1, 1).addDays(s.Datum));
        case D::kLangtext:
        case D::kNotiz: {
            const qint32 kopf = n == D::kLangtext ? s.PtrTx : s.PtrAnm;
            if (kopf <= 0) return QString();
            QList<qint32> bloecke(D::kKettenZeilen + 2, 0);
            bloecke[1] = kopf;
            QString text;
            qint16 kanal = Preisliste.zmf;
            qint32 hoechster = Preisliste.zmfLetzter;
            if (!zk::ShowMessages(BIBModul01::DB_TextLines(
                    1, D::kTextBreite, n == D::kLangtext ? QStringLiteral("T") : QStringLiteral("A"),
                    pricelist::KettenSchluessel(s.ArtNr), kanal, hoechster, bloecke, text, 32)))
                return QString();
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            return rtf::ToPlainText(ToAnsi(text));
        }
        default: return {};
    }
}

}  // namespace zk::office
