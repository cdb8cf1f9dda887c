// The internal accounting file of the invoice list.
#include "statistics/core/FibuExport.h"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <cmath>

#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/ChannelIo.h"
#include "grid/core/TabText.h"

namespace zk::statistics {

// Checks the typed export range, reads the revenue accounts from the machine-wide configuration
// and turns invoice records into the rows of the internal accounting file. The input check comes
// first and reports the first problem it meets, together with its field. The accounts must then be
// complete before FibuInternZeilen runs, since it uses them without testing. Invoice numbers are
// compared as text throughout, and the rows are only returned, not written. FibuWert and the range
// and date helpers also serve the export by product code.
FibuEingabeBefund FibuEingabePruefen(const FibuBereich& b) {
    const QString von = b.von.trimmed(), bis = b.bis.trimmed(), tag = b.buchDat.trimmed();
    if (bis.isEmpty())
        return {1, QStringLiteral("Bitte geben Sie die Rechnungsnummer an, bis zu der exportiert wird.")};
    // Text order applies: "9" to "10" is refused because "9" sorts after "1". An empty lower bound
    // passes, as it sorts before everything.
    if (von > bis)
        return {0, QStringLiteral("Die Rechnungsnummer „%1“ unter „von“ liegt nach „%2“ unter „bis“: so "
                                  "würde keine Rechnung exportiert.")
                       .arg(von, bis)};
    // Eight digits are established first because the next message cuts day, month and year out by
    // position.
    const bool ziffern =
        tag.size() == 8 && std::all_of(tag.cbegin(), tag.cend(), [](QChar c) { return c.isDigit(); });
    if (!ziffern)
        return {2, QStringLiteral("Das Buchungsdatum „%1“ ist kein Datum: es besteht aus acht Ziffern, Jahr, "
                                  "Monat und Tag (JJJJMMTT, etwa 20261231).")
                       .arg(tag)};
    // Catches digits that form no calendar day: "20250230" passes the digit test, fails here and
    // is shown as 30.02.2025.
    if (!QDate::fromString(tag, QStringLiteral("yyyyMMdd")).isValid())
        return {2,
                QStringLiteral("Das Buchungsdatum „%1“ ist kein gültiges Datum: den %2.%3.%4 gibt es nicht.")
                    .arg(tag, tag.mid(6, 2), tag.mid(4, 2), tag.left(4))};
    return {};
}

bool ImBereich(const QString& nr, const FibuBereich& b) {
    const QString t = nr.trimmed();
    // Both ends belong to the range. Numbers of different length follow text order, so "15" lies
    // between "1000" and "1999".
    return b.von <= t && t <= b.bis;
}

// Trimming makes a value of blanks look the same as a missing one, so callers need only test for
// empty.
QString FibuWert(const QString& name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey, name,
                                    QString())
        .toString()
        .trimmed();
}

// Names are appended and the whole list is then tested, so `fehlt` must come in empty; an old
// entry would refuse a complete configuration.
std::optional<FibuInternKonten> FibuInternKontenLesen(QStringList& fehlt) {
    FibuInternKonten k{FibuWert(QString::fromLatin1(kWertInland)), FibuWert(QString::fromLatin1(kWertDeCz)),
                       FibuWert(QString::fromLatin1(kWertSonst))};
    if (k.inland.isEmpty()) fehlt << QString::fromLatin1(kWertInland);
    if (k.deCz.isEmpty()) fehlt << QString::fromLatin1(kWertDeCz);
    if (k.sonst.isEmpty()) fehlt << QString::fromLatin1(kWertSonst);
    if (!fehlt.isEmpty()) return std::nullopt;
    return k;
}

QString BelegDatum(qint32 tag) {
    const QString d = BIBModul01::NumToDate(tag);
    if (d.trimmed().isEmpty()) return {};
    // Reorders the text by position: "05.03.2024" becomes "20240305".
    return d.mid(6, 4) + d.mid(3, 2) + d.mid(0, 2);
}

QList<QStringList> FibuInternZeilen(qint16 kanal, qint32 letzter, const FibuBereich& bereich,
                                    const FibuInternKonten& konten, const DebitorSuche& debitor) {
    QList<QStringList> z{{QStringLiteral("Konto"), QStringLiteral("Gkto"), QStringLiteral("Belegnr"),
                          QStringLiteral("Symbol"), QStringLiteral("Buchdat"), QStringLiteral("Belegdat"),
                          QStringLiteral("Bucode"), QStringLiteral("Betrag"), QStringLiteral("Steuercode"),
                          QStringLiteral("Mwst"), QStringLiteral("Steuer"), QStringLiteral("Text")}};
    for (qint32 n = 6; n <= letzter; ++n) {
        QByteArray b;
        // An unreadable record is passed over and the run goes on with the next one.
        if (!zk::storage::GetRecord(kanal, n, b).ok()) continue;
        const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
        if (!ImBereich(k.Nr, bereich)) continue;
        QString konto, code;
        double netto = k.RBet, steuer = 0;
        // The rate is tested before the country, so an invoice to "DE" at 20 percent goes to the
        // home account. Only this case splits the amount: 120 gives 100 net and 20 tax. The other
        // two keep the full amount as net, with tax 0.
        if (k.Mwst == 20.0) {
            konto = konten.inland, code = QStringLiteral("3");
            netto = k.RBet / (20.0 / 100.0 + 1.0);
            steuer = k.RBet - netto;
        } else if (k.RLndCode == QLatin1String("DE") || k.RLndCode == QLatin1String("CZ")) {
            konto = konten.deCz, code = QStringLiteral("7");
        } else {
            konto = konten.sonst, code = QStringLiteral("0");
        }
        const QString kd = k.KdNr.trimmed();
        QString nr = k.Nr;
        while (nr.endsWith(u' ')) nr.chop(1);
        // Net and tax are written with reversed sign, so 120 at 20 percent yields -100 and -20.
        // The number is cut to 10 characters and the text to 18, of which "Wartung " takes 8 and
        // leaves 10 for the match code. Without a lookup function the debtor column stays empty.
        z << QStringList{konto,
                         debitor ? debitor(kd) : QString(),
                         nr.left(10),
                         QStringLiteral("AR"),
                         bereich.buchDat,
                         BelegDatum(k.Dat),
                         QStringLiteral("2"),
                         zk::grid::TabTextZahl(-netto),
                         code,
                         QString::number(std::round(k.Mwst), 'f', 0),
                         zk::grid::TabTextZahl(-steuer),
                         (QStringLiteral("Wartung ") + kd).left(18)};
    }
    return z;
}

QString FibuMeldung(const QString& datei) {
    return QStringLiteral("Die FIBU-Schnittstellendatei wurde unter \n") + QDir::toNativeSeparators(datei) +
           QStringLiteral(" erstellt!");
}

}  // namespace zk::statistics
