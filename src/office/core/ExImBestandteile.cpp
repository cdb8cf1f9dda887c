// The component lines of a price element on export: one row of a workbook
// or one line of a text file for every component of the element's chain.
#include <array>

#include <QIODevice>
#include <QList>

#include "base/core/NumberSettings.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTables.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "office/core/ExImTextDatei.h"
#include "ui/core/InputMaskRules.h"

namespace zk::office {

namespace ExImBestandteileDetail {

constexpr int kHoechstens = 500;  // components of one element
const QString kModul = QStringLiteral("ExImContrFrm");

// The components of the chain at `anfang`, items 1 to `anzahl`.
bool Lesen(ElementDatei& kette, qint32 anfang, QList<BIBModul01::FolgedatenSatz>& saetze, qint16& anzahl) {
    saetze = QList<BIBModul01::FolgedatenSatz>(kHoechstens + 1);
    QList<qint32> bloecke(kHoechstens + 2, 0);
    bloecke[1] = anfang;
    return zk::ShowMessages(BIBModul01::DB_FolgedatenSatzTabelle(1, QStringLiteral("K"),
                                                                 QString(15, QLatin1Char(' ')), kette.kanal,
                                                                 kette.letzter, saetze, bloecke, anzahl));
}

}  // namespace ExImBestandteileDetail

bool ExImContrLogik::ExportComponentLines(qint32 satzNr, qint16 mappe, QIODevice* datei, qint32& zeile,
                                          modExpImp::ExcelMappe* blatt, qint16 modus, qint16 ersteSpalte) {
    namespace D = ExImBestandteileDetail;
    (void)satzNr;  // the components belong to the element loaded last
    if (!IstElementArt(ExImArt) || !Elemente) return true;
    const qint32 anfang = Elemente->BestandteilAnfang(*this);
    if (anfang == 0) return true;
    ElementDatei* kette = Elemente->Bestandteile();
    QList<BIBModul01::FolgedatenSatz> saetze;
    qint16 anzahl = 0;
    if (!kette || !D::Lesen(*kette, anfang, saetze, anzahl)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("components not read: {1}"), AktSchluessel, 2);
        return false;
    }
    const QString key = AktSchluessel.trimmed();
    const NumberSettings& zahlen = numberSettings();
    for (int i = 1; i <= anzahl && i < saetze.size(); ++i) {
        const BIBModul01::FolgedatenSatz& f = saetze.at(i);
        // An item without a number is left out; the running numbers of the
        // items after it stay as they are.
        if (f.Nummer.trimmed().isEmpty()) continue;
        Bestandteil b;
        b.nummer = f.Nummer;
        b.ansatz = f.Text;
        b.ergebnis = f.Zahl1;
        b.stunden = f.Zahl2;
        Elemente->BestandteilErgaenzen(*this, b);
        const QString zeilenKey =
            key + QStringLiteral(".#") + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        if (mappe == -1) {
            if (!blatt) return false;
            ++zeile;
            const std::array<QVariant, 8> werte = {b.nummer,  b.bezeichnung, b.ansatz, b.ergebnis,
                                                   b.einheit, b.stunden,     b.kosten, b.preis};
            modExpImp::ExcelSetValue(*blatt, zeile, 1, zeilenKey, modus);
            for (int k = 0; k < 8; ++k)
                modExpImp::ExcelSetValue(*blatt, zeile, ersteSpalte + k, werte[static_cast<size_t>(k)],
                                         modus);
            continue;
        }
        const QStringList werte = {zeilenKey,
                                   b.nummer,
                                   b.bezeichnung,
                                   b.ansatz,
                                   InputMaskRules::FormatZahl(b.ergebnis, zahlen.gFmtLVRechenLeer),
                                   b.einheit,
                                   InputMaskRules::FormatZahl(b.stunden, QStringLiteral("#,0.0000;;\\ \\")),
                                   InputMaskRules::FormatZahl(b.kosten, zahlen.gFmtLVBetragLeer),
                                   InputMaskRules::FormatZahl(b.preis, zahlen.gFmtLVBetragLeer)};
        if (!datei || datei->write(ExportZeile(werte)) < 0) return false;
    }
    return true;
}

}  // namespace zk::office
