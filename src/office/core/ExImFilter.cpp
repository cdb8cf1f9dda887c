// The selection filter of an export: the chosen addresses, or the from- and
// to-limits of the fields by their type codes.
#include <QStringList>

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WordSearch.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImZahlen.h"
#include "office/core/ExcelMappe.h"

namespace zk::office {

namespace ExImFilterDetail {

constexpr int kGruppenGroesse = 10;  // the branch numbers of an address

QString Grenze(const std::vector<QVariant>& werte, int i) {
    return i >= 0 && static_cast<size_t>(i) < werte.size() ? werte[static_cast<size_t>(i)].toString()
                                                           : QString();
}

bool ImBereich(const QString& v, const QString& von, const QString& bis) {
    return !(v < von.trimmed()) && !(v > bis);
}

// A group member's value against a pattern of "?" for any one character.
bool PasstMuster(const QString& v, const QString& muster) {
    if (v.size() < muster.size()) return InCount(v.leftJustified(muster.size()), muster) == 1;
    return InCount(v, UpperTbl(muster).leftJustified(v.size())) == 1;
}

}  // namespace ExImFilterDetail

bool ExImContrLogik::RecordSelected() {
    namespace D = ExImFilterDetail;
    if (ExImArt == kArtAdressen) {
        if (!AdrStamm) return false;
        // The codes between the bars of AdrAuswahl, split once for the whole
        // export: a text that shares its data with the one split is that one.
        if (AdrAuswahl.constData() != auswahlQuelle_.constData() ||
            AdrAuswahl.size() != auswahlQuelle_.size()) {
            auswahlQuelle_ = AdrAuswahl;
            auswahlCodes_.clear();
            const QStringList teile = AdrAuswahl.split(QLatin1Char('|'));
            for (qsizetype i = 1; i + 1 < teile.size(); ++i) auswahlCodes_.insert(teile.at(i));
        }
        QString nr = AdrStamm->Nr();
        while (nr.endsWith(QLatin1Char(' '))) nr.chop(1);
        return auswahlCodes_.contains(nr);
    }
    bool ergebnis = true;
    const QString gruppe = Txt(5885).left(6);
    int ersteGruppe = -1;
    int leere = 0;
    bool gruppeGetroffen = false;
    UebernahmeOptionen keine;
    for (int i = 0; i < FeldNamen.size(); ++i) {
        QString leer;
        QVariant wert;
        if (!TransferRecord(1, FeldNamen.at(i), keine, leer, wert)) break;
        const QString v = wert.typeId() == QMetaType::QString ? wert.toString() : modExpImp::ZellText(wert);
        const bool imGruppe = !gruppe.isEmpty() && FeldNamen.at(i).left(6) == gruppe;
        if (imGruppe && ersteGruppe < 0) ersteGruppe = i;
        const int g = imGruppe ? ersteGruppe : i;
        QString von = D::Grenze(VonWerte, g);
        QString bis = D::Grenze(BisWerte, g);
        const QString typ = FeldTypen.value(i);
        if (typ.startsWith(QLatin1Char('M'))) {
            if (bis.isEmpty()) bis = QString(typ.mid(1).toInt(), QChar(0xFF));
            if (von > bis) std::swap(von, bis);
            if (!imGruppe) {
                if (!D::ImBereich(v, von, bis)) return false;
                continue;
            }
            bool treffer = false;
            if (von.contains(QLatin1Char('?')))
                treffer = D::PasstMuster(v, von);
            else if (!v.isEmpty())
                treffer = D::ImBereich(v, von, bis);
            if (v.isEmpty() && ++leere == D::kGruppenGroesse) treffer = treffer || D::ImBereich(v, von, bis);
            if (treffer) gruppeGetroffen = true;
            ergebnis = gruppeGetroffen;
        } else if (typ == QStringLiteral("a")) {
            if (von.isEmpty()) continue;
            QStringList worte;
            int anzahl = 0;
            BIBModul01::WorteZerlegen(von, worte, anzahl);
            const QString gross = v.toUpper();
            for (const QString& wort : worte)
                if (!wort.isEmpty() && QInstr2(1, gross, wort.toUpper()) == 0) return false;
        } else if (typ.contains(QLatin1Char('0')) || typ.contains(QLatin1Char('#'))) {
            // An empty limit, and one that is no number, is no bound.
            std::optional<double> unten = ZahlAusText(von);
            std::optional<double> oben = ZahlAusText(bis);
            if (!unten && !oben) continue;
            if (unten && oben && *oben < *unten) std::swap(unten, oben);
            const std::optional<double> zahl = v.trimmed().isEmpty() ? 0.0 : ZahlAusText(v);
            if (!zahl) return false;  // a value that is no number fails the field it is limited by
            if ((unten && *zahl < *unten) || (oben && *zahl > *oben)) return false;
        } else if (typ == QStringLiteral("J") && von == QStringLiteral("X")) {
            if (ExImArt == 100 ? v.isEmpty() : v != QStringLiteral("J")) return false;
        }
    }
    return ergebnis;
}

}  // namespace zk::office
