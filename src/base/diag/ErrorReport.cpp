// The common error report, the user-action log and the keyboard-hook release.
#include "base/diag/ErrorReport.h"

#include <QHash>

#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace ErrorReportDetail {

const QHash<long, QString>& ActionNames() {
    static const QHash<long, QString> names{
        {1, QStringLiteral("Projekt wird geöffnet")},
        {2, QStringLiteral("Projekt wird geschlossen")},
        {3, QStringLiteral("Projekt wurde gelöscht")},
        {4, QStringLiteral("Projekt wurde umbenannt")},
        {101, QStringLiteral("Einstieg LV")},
        {102, QStringLiteral("LV verlassen")},
        {103, QStringLiteral("LV-EP Schutz ein/aus")},
        {104, QStringLiteral("Nummer, Text, EH Schutz ein/aus")},
        {105, QStringLiteral("LV-Mengenschutz ein/aus")},
        {106, QStringLiteral("K7-Blätterschreibschutz ein/aus")},
        {107, QStringLiteral("LV wurde sortiert")},
        {201, QStringLiteral("Einstieg KA")},
        {202, QStringLiteral("KA verlassen")},
        {203, QStringLiteral("KA durchrechnen")},
        {204, QStringLiteral("Umlagepreise ins LV schreiben")},
        {301, QStringLiteral("Einstieg AR")},
        {302, QStringLiteral("AR verlassen")},
        {303, QStringLiteral("Einstieg AR Korrekturmodus")},
        {304, QStringLiteral("AR verlassen Korrekturmodus")},
        {305, QStringLiteral("AR durchrechnen")},
        {306, QStringLiteral("AR Mengenimport")},
        {401, QStringLiteral("Einstieg Bauzeitplan")},
        {402, QStringLiteral("Bauzeitplan verlassen")},
        {501, QStringLiteral("Terminalserverprüfung")},
        {502, QStringLiteral("Commandline")},
        {503, QStringLiteral("Startform anzeigen")},
        {504, QStringLiteral("Druckeranzahl bestimmen")},
        {505, QStringLiteral("MDI anzeigen")},
        {506, QStringLiteral("MDI-Load Listimage")},
        {507, QStringLiteral("MDI-Load G_Init")},
        {508, QStringLiteral("MDI-Load Sprachtabellen")},
        {510, QStringLiteral("MDI-Load Quickmenü")},
        {511, QStringLiteral("MDI-Load Projekt öffnen")},
        {512, QStringLiteral("MDI-Load fertig")},
        {513, QStringLiteral("P R O G R A M M S T A R T")},
        {701, QStringLiteral("Datenträger wurde importiert")},
        {702, QStringLiteral("Datenträger B2063 wurde erstellt")},
        {703, QStringLiteral("E-Mail wurde verschickt.")},
        {704, QStringLiteral("Projekt wurde neu angelegt.")},
        {705, QStringLiteral("Einstieg Error-Form")},
        {706, QStringLiteral("Error-Form-Button´s + Fehlernummer")},
        {707, QStringLiteral("Datenträger A2063 wurde erstellt")},
        {801, QStringLiteral("Benutzeranmeldung erfolgreich.")},
        {802, QStringLiteral("Benutzer ist in dieser Firma nicht angelegt.")},
        {901, QStringLiteral("Zk Rechnung wurde gelöscht.")},
        {902, QStringLiteral("Zk Rechnung wurde angelegt.")},
    };
    return names;
}

}  // namespace ErrorReportDetail

namespace BIBModul01 {

void GlobalErrorMessage(long number, const QString& description, const QString& place) {
    const QString numberText = QString::number(number);
    Trace3(QStringLiteral("BIBModul01"),
           QStringLiteral("GlobalErrorMessage: ErrorNumber={1}; ErrorDescription={2}; Module={3}"),
           numberText, description, place, 2);
    const QString crlf = QStringLiteral("\r\n");
    const QString message = zk::Txt(17205) + u':' + crlf + crlf + description + crlf + crlf + zk::Txt(17200) +
                            QStringLiteral(": ") + numberText + crlf + zk::Txt(16775) + QStringLiteral(": ") +
                            place;
    // The title is the same in every interface language.
    zk::Interaction::current().messageBox(
        {message, QStringLiteral("Error"), zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly});
}

QString LogEventName(long number) { return ErrorReportDetail::ActionNames().value(number); }

bool LogEvent(long number, const QString& source, const QString& extraData, bool /*flag*/) {
    Trace2(source, QStringLiteral("LogEvent: {1}; ExtraData: {2}"), LogEventName(number), extraData, 4);
    return false;
}

// The program installs no keyboard hook, so there is never one to release.
void TastaturHookEntfernen() {}

}  // namespace BIBModul01
