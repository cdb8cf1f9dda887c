/*
 * Adresse reads the registry value afresh on each call and returns it only when WebAdresse accepts
 * it; otherwise the caller gets its own address back.
 */
#include "addresses/core/UidNrPruefung.h"

#include <QUrl>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"

namespace UidNrPruefung {

bool WebAdresse(const QString& adresse) {
    // Strict mode refuses a malformed address instead of repairing it. A different scheme such as
    // ftp or a missing host also gives false.
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString Adresse(const QString& eingebaut) {
    const QString wert =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                 QString::fromLatin1(kWertName), QString())
            .toString()
            .trimmed();
    return WebAdresse(wert) ? wert : eingebaut;
}

}  // namespace UidNrPruefung
