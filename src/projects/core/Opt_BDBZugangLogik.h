// The access data of the outside price-database service: customer number,
// password and the service's address.
//
// Customer number and address are settings under the common key; the
// password lives in the secret store under the value name Tq42ADB_PW and is
// never written to the settings.
#pragma once

#include <QString>

class Opt_BDBZugangLogik {
public:
    // The service's address when none is stored.
    static QString StandardAdresse() { return QStringLiteral("https://bdb.velmar.example/"); }

    QString kundennummer;  // Text1(0)
    QString passwort;      // Text1(1)
    QString adresse;       // carried from reading to writing

    void LoadAccessData();
    // Stores the three values (trimmed; an empty one is removed) and tells the user.
    void SaveAccessData();
    // "&Übernehmen" with the field texts: refused (message) when either is empty.
    bool Speichern(const QString& kundeFeld, const QString& passwortFeld);
    // "alle &Löschen": asks, then removes all three. True when removed.
    bool AllesLoeschen();
};
