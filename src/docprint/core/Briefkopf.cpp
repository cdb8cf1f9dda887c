#include "docprint/core/Briefkopf.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/WmfBild.h"

namespace BriefkopfDetail {

using zk::docprint::kTwipsJeZehntel;

constexpr double kSeiteHoeheTwips = 16837;
constexpr double kSeiteBreiteTwips = 11906;
constexpr double kFussZugabeTwips = 300;

struct Buchstaben {
    qint16 art;
    char buchstabe;
};
constexpr Buchstaben kArten[] = {{1, 'A'}, {2, 'R'}, {3, 'B'}, {4, 'L'}, {6, 'G'}};

void Trace(const QString& text, const QString& name);

// The letterhead folder: the setting, the program folder while none is set
// (the letterheads the program ships); a folder written without its closing
// separator still holds its files. Empty when neither is known: never the
// process's current folder.
QString Ordner() {
    const QString& ordner = zk::folderSettings().glZk4DrckKopfPfad;
    return BIBModul01::MitSlash(ordner.isEmpty() ? zk::folderSettings().glExePf : ordner);
}

// The logo's picture: the metafile, else (none there, or none drawable) the
// PNG, else the SVG of the same name; each file that fails is traced.
QImage LogoBild(const QString& ordner, const QString& name) {
    for (const char* endung : {".WMF", ".wmf", ".png", ".svg"}) {
        const QString pfad = ordner + name + QLatin1String(endung);
        if (!QFileInfo(pfad).isFile()) continue;
        QImage bild;
        QString fehler = QStringLiteral("Bild nicht lesbar");
        if (pfad.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive)) {
            zk::richtext::WmfBildErgebnis wmf = zk::richtext::WmfDateiZeichnen(pfad, 300);
            bild = std::move(wmf.bild);
            fehler = wmf.fehler;
        } else {
            bild = QImage(pfad);
        }
        if (!bild.isNull()) return bild;
        Trace(QStringLiteral("Logo {1}: ") + fehler, pfad);
    }
    return {};
}

void Trace(const QString& text, const QString& name) {
    BIBModul01::Trace1(QStringLiteral("Zk4DruckenCls"), text, name, 3);
}

}  // namespace BriefkopfDetail

namespace zk::docprint {

bool BriefkopfDateienVon(qint16 art, BriefkopfDateien& dateien) {
    for (const auto& a : BriefkopfDetail::kArten) {
        if (a.art != art) continue;
        const QString ordner = BriefkopfDetail::Ordner();
        dateien.logo = QStringLiteral("Zk4LOGO_") + QLatin1Char(a.buchstabe);
        if (ordner.isEmpty()) return true;  // no files: nothing drawn
        const QString b(QLatin1Char(a.buchstabe));
        dateien.kopf1 = ordner + QStringLiteral("Zk4_%1KOPF1.RTF").arg(b);
        dateien.fuss1 = ordner + QStringLiteral("Zk4_%1FUSS1.RTF").arg(b);
        dateien.kopf2 = ordner + QStringLiteral("Zk4_%1KOPF2.RTF").arg(b);
        dateien.fuss2 = ordner + QStringLiteral("Zk4_%1FUSS2.RTF").arg(b);
        return true;
    }
    return false;
}

BriefkopfLage BriefkopfLageVon(bool druckVorschau) {
    namespace D = BriefkopfDetail;
    BriefkopfLage lage;
    lage.links = druckVorschau ? 135 : 200;
    lage.rechts = D::kSeiteBreiteTwips / kTwipsJeZehntel - 200;
    lage.kopfOben = (druckVorschau ? 567 : 907) / kTwipsJeZehntel;
    lage.seitenUnten = D::kSeiteHoeheTwips / kTwipsJeZehntel;
    return lage;
}

double FussOben(bool druckVorschau, double fussHoehe, double unten) {
    return BriefkopfDetail::kSeiteHoeheTwips / kTwipsJeZehntel - fussHoehe - unten - 50 +
           (druckVorschau ? 0 : 20);
}

double FussUnten() {
    namespace D = BriefkopfDetail;
    return (D::kSeiteHoeheTwips + D::kFussZugabeTwips) / kTwipsJeZehntel;
}

double MessBreite() { return (11907 - 2 * 1134) / kTwipsJeZehntel; }

void PrintLogo(zk::print::PrintEngine& pp, const QString& name) {
    namespace D = BriefkopfDetail;
    const QStringList teile = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                                       zk::programIdentity().gProgramKey, name, QString())
                                  .toString()
                                  .split(QLatin1Char('|'));
    if (teile.size() != 4) return;
    double z[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        z[i] = teile.at(i).trimmed().toDouble(&ok);
        if (!ok) {
            D::Trace(QStringLiteral("Logo {1}: Lage ist keine Zahlenfolge x1|x2|y1|y2"), name);
            return;
        }
    }
    const QRectF box = QRectF(QPointF(z[0], z[2]), QPointF(z[1], z[3])).normalized();
    if (box.isEmpty()) return;
    const QString ordner = D::Ordner();
    if (ordner.isEmpty()) return;
    const QImage bild = D::LogoBild(ordner, name);
    if (bild.isNull()) return;
    QPainter* dc = pp.GetPageDC();
    if (!dc) return;
    const QSizeF groesse = QSizeF(bild.size()).scaled(box.size(), Qt::KeepAspectRatio);
    dc->save();
    dc->drawImage(QRectF(QPointF(box.left(), box.center().y() - groesse.height() / 2), groesse), bild);
    dc->restore();
}

}  // namespace zk::docprint
