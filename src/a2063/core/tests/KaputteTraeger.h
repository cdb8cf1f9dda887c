// The damaged forms of a sound A 2063 carrier that every import must refuse
// before it touches the project: an A 2063 version the program does not
// know, the file cut short, and the entity bomb under the carrier's root.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include "testsupport/DamagedFiles.h"

namespace A2063Test {

struct KaputterTraeger {
    const char* name;
    QByteArray datei;
};

// `heil` the sound carrier's bytes, `wurzel` its root element ("ONLV", ...).
inline QList<KaputterTraeger> KaputteTraeger(const QByteArray& heil, const QByteArray& wurzel) {
    const QByteArray version = QString::fromUtf8(heil)
                                   .replace(QRegularExpression(QStringLiteral("A2063Version=\"\\d+\"")),
                                            QStringLiteral("A2063Version=\"2012\""))
                                   .toUtf8();
    return {
        {"wrong version", version},
        {"cut", zk::test::Damaged::Abgeschnitten(heil)},
        {"entity bomb", zk::test::Damaged::EntityBomb(wurzel)},
    };
}

}  // namespace A2063Test
