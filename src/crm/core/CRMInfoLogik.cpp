/*
 * Turns CRM records into the texts the window shows and builds and hands over the notice to a new
 * owner. The text functions only compute from their arguments, apart from the user's decimal
 * separator. For a notice, the recipient is checked first, then subject and body are put together,
 * and the caller's function does the sending.
 */
#include "crm/core/CRMInfoLogik.h"

#include "base/core/AppHelper.h"
#include "base/core/NumberSettings.h"
#include "crm/core/CrmKontoSeite.h"

namespace zk::crm {

std::optional<QString> BenutzerText(const QList<CRMUserEntry>& alle, const QString& id) {
    const std::optional<CRMUserEntry> u = FindById(alle, id);
    if (!u) return std::nullopt;
    return zk::AppHelper::FillPlaceholders(QStringLiteral("{1} {2}"), {u->FirstName, u->LastName});
}

std::optional<QString> AenderungText(const QList<CRMUserEntry>& alle, const QString& id,
                                     const QDateTime& wann) {
    const std::optional<CRMUserEntry> u = FindById(alle, id);
    if (!u) return std::nullopt;
    // An invalid time leaves the date and time parts empty; it does not make the result nullopt.
    return zk::AppHelper::FillPlaceholders(
        QStringLiteral("{1} {2} - {3} {4}"),
        {u->FirstName, u->LastName, wann.date().toString(QStringLiteral("dd.MM.yyyy")),
         wann.time().toString(QStringLiteral("hh:mm"))});
}

QString ZahlText(double wert) {
    // QString::number writes "." in any locale, so the replacement hits the decimal point alone:
    // 1234.50 becomes "1234,5" with a comma as separator. Fifteen significant digits hide binary
    // rounding, so 0.1 + 0.2 shows as 0.3.
    return QString::number(wert, 'g', 15).replace(u'.', zk::numberSettings().gDezimalTrenner);
}

bool EmpfaengerZulaessig(const QString& adresse) {
    const QString a = adresse.trimmed();
    // An address with blanks around it is refused, not trimmed, because the caller goes on to use
    // its own string.
    if (a.isEmpty() || a != adresse) return false;
    for (const QChar c : a)
        if (c == u'\r' || c == u'\n' || c == u',' || c == u';' || c == u'<' || c == u'>' || c.isSpace() ||
            c.unicode() < 0x20)
            return false;
    const qsizetype at = a.indexOf(u'@');
    // Exactly one "@" with something on either side: "a@b" passes, "@b", "a@" and "a@b@c" do not.
    return at > 0 && at == a.lastIndexOf(u'@') && at < a.size() - 1;
}

BesitzerMitteilung BesitzerMitteilungVon(const QString& art, const QString& id, const QString& name) {
    BesitzerMitteilung m;
    m.betreff = art + QStringLiteral(" an Sie übertragen");
    QString text = zk::AppHelper::FillPlaceholders(
        QStringLiteral(
            "{1} {2} wurde Ihnen zugeordnet. Klicken Sie auf den Link unten, um den Datensatz anzuzeigen."),
        {art, name});
    const QUrl link = KontoSeite(id);
    // Without a link the notice still goes out, just without its last paragraph.
    if (!link.isEmpty()) text += QStringLiteral("\r\n\r\n") + link.toString(QUrl::FullyEncoded);
    m.text = text;
    return m;
}

MitteilungErgebnis BesitzerMitteilen(
    const QString& art, const QString& id, const QString& name, const QString& empfaenger,
    const std::function<bool(const QString& empfaenger, const QString& betreff, QString& text)>& senden) {
    // Checked before anything is built, so `senden` is not called for a refused recipient.
    if (!EmpfaengerZulaessig(empfaenger)) return MitteilungErgebnis::EmpfaengerUngueltig;
    BesitzerMitteilung m = BesitzerMitteilungVon(art, id, name);
    return senden(empfaenger, m.betreff, m.text) ? MitteilungErgebnis::Uebergeben
                                                 : MitteilungErgebnis::NichtUebergeben;
}

}  // namespace zk::crm
