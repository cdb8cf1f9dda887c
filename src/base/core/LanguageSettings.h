// The interface language, the language the input characters were built for,
// the yes/no words, the country code and the help language.
//
// One instance for the run: languageSettings(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct LanguageSettings {
    QString gTextJa = QStringLiteral("Ja");
    QString gTextNein = QStringLiteral("Nein");
    QString gSpracheZeichen =
        QStringLiteral("Deutschland");             // interface language the character sets were built for
    QString gSprache;                              // interface language ("Austria", ...)
    QString Länderkennung = QStringLiteral("AT");  // country code
    qint16 glHelpLanguage = 0;                     // 0 German, 1 English

    static LanguageSettings& current() { return ProcessWide<LanguageSettings>::get(); }
};

inline LanguageSettings& languageSettings() { return LanguageSettings::current(); }

}  // namespace zk
