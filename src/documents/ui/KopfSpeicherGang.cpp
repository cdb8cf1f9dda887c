// The lock-and-save course of a header window with an edit lock.
#include "documents/ui/KopfSpeicherGang.h"

#include <QObject>
#include <QWidget>

#include <utility>

#include "documents/ui/KopfFelder.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfTexte.h"

void KopfSpeicherGang::anlegen(const zk::KopfLogikBasis& logik, int kundenFeld, Regeln regeln) {
    logik_ = &logik;
    kundenFeld_ = kundenFeld;
    regeln_ = regeln;
}

bool KopfSpeicherGang::weiter(Gespeichert g) { return KopfFensterBefehle::NachSpeichernWeiter(g); }

bool KopfSpeicherGang::positionen(QWidget& fenster, Gespeichert g, KopfTexte& texte, qint32 satzNr) {
    if (!logik_ || !weiter(g)) return false;
    if (regeln_.texteGeschrieben) texte.unveraendert();
    KopfFensterBefehle::PositionenOeffnen(fenster, regeln_.art, satzNr, logik_->nummer(), [this] {
        if (regeln_.neuLesenNachPositionen) neuLesen_ = true;
    });
    return true;
}

bool KopfSpeicherGang::adressen(std::unique_ptr<QObject>& editor, Gespeichert g, const KopfFelder& felder,
                                KopfTexte& texte) {
    if (!logik_ || !weiter(g)) return false;
    if (regeln_.texteGeschrieben && g == Gespeichert::Ja) texte.unveraendert();
    KopfFensterBefehle::AdressenOeffnen(editor, felder.text(kundenFeld_), [this] {
        if (regeln_.neuLesenNachAdressen) neuLesen_ = true;
    });
    return true;
}

bool KopfSpeicherGang::neuLesen() { return std::exchange(neuLesen_, false); }
