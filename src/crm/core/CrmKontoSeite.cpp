/*
 * Builds the page address of an account, answering every refusal with an empty QUrl. The form that
 * takes only an id reads the base from the registry and hands over to the other, so both apply the
 * same checks.
 */
#include "crm/core/CrmKontoSeite.h"

#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"

namespace zk::crm {

bool KontoIdZulaessig(const QString& id) {
    if (id.isEmpty()) return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        // The ranges are spelled out because Qt's own letter test would also accept umlauts and
        // other scripts.
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                        u == u'-' || u == u'_';
        if (!ok) return false;
    }
    return true;
}

QUrl KontoSeite(const QString& basis, const QString& id) {
    const QString kontoId = id.trimmed();
    QUrl url(basis.trimmed(), QUrl::StrictMode);
    // The id is appended to the path, so a base that already carries a query or fragment is
    // refused, as is one with user data.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) {
        BIBModul01::Trace1(QStringLiteral("CrmKontoSeite"), QStringLiteral("base address refused: {1}"),
                           basis, 1);
        return {};
    }
    if (!KontoIdZulaessig(kontoId)) {
        BIBModul01::Trace1(QStringLiteral("CrmKontoSeite"), QStringLiteral("account id refused: {1}"), id, 1);
        return {};
    }
    QString pfad = url.path(QUrl::FullyEncoded);
    // The added slash keeps the id a segment of its own: "/konto" and "/konto/" both give
    // "/konto/001A".
    if (!pfad.endsWith(u'/')) pfad += u'/';
    url.setPath(pfad + QString::fromLatin1(QUrl::toPercentEncoding(kontoId)), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return {};
    return url;
}

QUrl KontoSeite(const QString& id) {
    const QString basis =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                 QString::fromLatin1(kKontoSeiteBasisName), QString())
            .toString();
    return KontoSeite(basis, id);
}

}  // namespace zk::crm
