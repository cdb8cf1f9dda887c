#include "pricelist/core/DateipaarErsetzen.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace zk::pricelist {

namespace DateipaarErsetzenDetail {

const std::array<QString, 2> kEndungen{QStringLiteral(".ZMP"), QStringLiteral(".ZMF")};
const QString kAlt = QStringLiteral(".alt");  // a target set aside while the new file moves in

QString Name(const QString& pfad) { return QFileInfo(pfad).fileName(); }

QString NichtUmbenannt(const QString& von, const QString& nach) {
    return QStringLiteral("´") + Name(von) + QStringLiteral("´ konnte nicht in ´") + Name(nach) +
           QStringLiteral("´ umbenannt werden");
}

}  // namespace DateipaarErsetzenDetail

bool SystemUmbenennen(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

PaarErsetzt DateipaarErsetzen(const QString& ziel, const std::array<QString, 2>& neu,
                              const Umbenenner& umbenennen, QString& grund) {
    namespace D = DateipaarErsetzenDetail;
    QStringList beiseite;  // the endings of the old files set aside
    QStringList eingesetzt;
    auto zurueck = [&] {
        bool alle = true;
        for (const QString& e : eingesetzt) alle = QFile::remove(ziel + e) && alle;
        for (const QString& e : beiseite) alle = umbenennen(ziel + e + D::kAlt, ziel + e) && alle;
        return alle;
    };
    for (const QString& e : D::kEndungen) {
        if (!QFileInfo::exists(ziel + e)) continue;
        if (!umbenennen(ziel + e, ziel + e + D::kAlt)) {
            grund = D::NichtUmbenannt(ziel + e, ziel + e + D::kAlt);
            return zurueck() ? PaarErsetzt::Fehler : PaarErsetzt::Gemischt;
        }
        beiseite.append(e);
    }
    for (size_t i = 0; i < D::kEndungen.size(); ++i) {
        const QString& e = D::kEndungen[i];
        if (!umbenennen(neu[i], ziel + e)) {
            grund = D::NichtUmbenannt(neu[i], ziel + e);
            if (zurueck()) return PaarErsetzt::Fehler;
            for (const QString& b : beiseite)
                if (QFileInfo::exists(ziel + b + D::kAlt))
                    grund += QStringLiteral("; die bisherige Datei liegt unter ´") +
                             D::Name(ziel + b + D::kAlt) + QStringLiteral("´");
            return PaarErsetzt::Gemischt;
        }
        eingesetzt.append(e);
    }
    for (const QString& e : beiseite) QFile::remove(ziel + e + D::kAlt);
    return PaarErsetzt::Ersetzt;
}

}  // namespace zk::pricelist
