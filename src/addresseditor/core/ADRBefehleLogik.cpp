/*
 * Stateless rules that turn the state of the window into plain values: a text, a list, a target or
 * a record number. The caller passes in what a rule needs, including the time and the user, and
 * carries out the result itself. The two rules for a record after deleting or navigating share one
 * clamp, SatzImBereich. The registry table and the check address depend on no window at all.
 */
#include "addresseditor/core/ADRBefehleLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/UidNrPruefung.h"
#include "grid/core/GridModel.h"

namespace ADRBefehleLogik {

QString ZwischenablageText(const AdressMaske& m, const QString& laenderkennung) {
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    // An empty field still adds its CR LF, so the postcode line is the seventh line whatever is
    // filled in.
    for (int i : {2, 3, 4, 5, 6, 7}) text += m.Im[static_cast<std::size_t>(i)].trimmed() + crlf;
    text += m.Im[8].trimmed() + u' ' + m.Im[9].trimmed();
    const QString land = m.Im[15].trimmed();
    // Both codes are compared trimmed but case-sensitively: "A " equals "A", while "a" differs and
    // adds the country line.
    if (land != laenderkennung.trimmed()) text += crlf + m.L11.trimmed().toUpper();
    return text;
}

QStringList EtikettAnsprechpersonen(const zk::grid::GridModel& ansp) {
    int n = 0;
    // Searching upwards finds the last used row and keeps gaps: "Huber", "", "Maier", "" gives n =
    // 3 and a list of three with an empty middle entry, so list index i stays grid row i + 1.
    for (int row = ansp.maxRows(); row >= 1; --row) {
        if (!ansp.text(1, row).trimmed().isEmpty()) {
            n = row;
            break;
        }
    }
    QStringList namen;
    for (int row = 1; row <= n; ++row) namen << ansp.text(1, row).trimmed();
    return namen;
}

Suche SucheZiel(int tab, const QString& feld) {
    if (tab == 0 && feld == u"Im(15)") return Suche::Laenderliste;
    if (tab == 1 && feld == u"Im1(10)") return Suche::Kundenkategorie;
    if (tab == 1 && feld == u"Im1(11)") return Suche::Rechnungsempfaenger;
    if (tab == 2 && (feld == u"It" || feld == u"Im2(5)" || feld == u"Im2(7)")) return Suche::FeldF2;
    if (tab == 3 && feld == u"Im3(5)") return Suche::FeldF2;
    if (tab == 4 && feld == u"It4") return Suche::FeldTaste;
    // The prefix test catches the fields of Im5 only. Im5(1) ends in Nichts, while any other name
    // on this tab, also an empty one, falls through to Dialog.
    if (tab == 5 && feld.startsWith(QLatin1String("Im5("))) {
        for (const char* f : {"Im5(0)", "Im5(3)", "Im5(4)", "Im5(5)", "Im5(7)"})
            if (feld == QLatin1String(f)) return Suche::FeldF2;
        return Suche::Nichts;
    }
    return Suche::Dialog;
}

QList<std::pair<int, QString>> KontaktKopie(int feld, const QDateTime& jetzt, const QString& usr,
                                            const QString& person) {
    switch (feld) {
        // Fields 0 and 1 both fill the pair, so date and time come from the same moment.
        case 0:
        case 1:
            return {{0, jetzt.toString(QStringLiteral("dd.MM.yyyy"))},
                    {1, jetzt.toString(QStringLiteral("hh:mm"))}};
        case 4: return {{4, usr}};
        case 7: return {{7, person}};
        default: return {};
    }
}

qint32 SatzNachher(Nachher regel, qint32 aktSatzNr) {
    return regel == Nachher::Erstes ? ADRV3Cls::FirstSatz() : aktSatzNr;
}

qint32 SatzNachLoeschen(qint32 aktSatzNr, qint32 ind) {
    // This test must come before the clamp, which would answer FirstSatz() even for an empty
    // store.
    if (ind < ADRV3Cls::FirstSatz()) return 0;
    return SatzImBereich(aktSatzNr, ind);
}

qint32 SatzImBereich(qint32 ziel, qint32 ind) {
    // The upper limit is applied first, so the lower one wins if they cross. After deleting record
    // 12 of 12, ind is 11 and record 11 is shown.
    if (ziel > ind) ziel = ind;
    if (ziel < ADRV3Cls::FirstSatz()) ziel = ADRV3Cls::FirstSatz();
    return ziel;
}

const QList<RegistryEintrag>& RegistryEintraege() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<RegistryEintrag> eintraege = [] {
        const char* const paare[][2] = {
            {"menB(10)", "SuchTab3Frm"},
            {"menB(12)", "Zk4CRMFrm"},
            {"menDruck(0)", "ADRDruckenFrm"},
            {"ID_Print", "ADRDruckenFrm"},
            {"ID_StammBlPrint", "ADRDruckenFrm"},
            {"menDruck(1)", "TXVorlManagerFrm"},
            {"menDruck(3)", "ADRSBDruckenFrm"},
            {"menEtDruck(0)", "ADEtDrFrm"},
            {"ID_PrintET", "ADEtDrFrm"},
            {"menEtDruck(1)", "ADRSBDruckenFrm"},
            {"menEtDruck(3)", "ADEtOptFrm"},
            {"menDruck(7)", "ADRBranchenDruckFrm"},
            {"menDruck(9)", "ADRKontakeDruckFrm"},
            {"menAbfr(1)", "ADRBrPartAktFrm"},
            {"menXMLExportImport(0)", "ADRXMLImportFrm"},
            {"menXMLExportImport(1)", "ADRDruckenFrm"},
            {"menVoskFin", "ADRVoskFinExcelExportFrm"},
            {"F8", "LizVerwFrm"},
        };
        QList<RegistryEintrag> l;
        for (const auto& p : paare) l.push_back({QString::fromLatin1(p[0]), QString::fromLatin1(p[1])});
        return l;
    }();
    return eintraege;
}

QString UidNrAdresseEingebaut() {
    return QStringLiteral("https://ec.europa.eu/taxation_customs/vies/vieshome.do?locale=de");
}

QString UidNrAdresse() { return UidNrPruefung::Adresse(UidNrAdresseEingebaut()); }

}  // namespace ADRBefehleLogik
