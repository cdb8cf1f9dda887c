// The lock-and-save course of a header window with an edit lock.
#include "documents/ui/KopfSpeicherGang.h"

#include <QObject>
#include <QWidget>

#include "documents/ui/KopfFelder.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfTexte.h"

void KopfSpeicherGang::anlegen(const zk::KopfLogikBasis& logik, int kundenFeld, Regeln regeln) {
    logik_ = &logik;
    kundenFeld_ = kundenFeld;
    regeln_ = regeln;
}

bool KopfSpeicherGang::weiter(Gespeichert g) { return KopfFensterBefehle::NachSpeichernWeiter(g); }

bool KopfSpeicherGang::positionen(QWidget& fenster, Gespeichert g, KopfTexte& texte, qint32 satzNr) const {
    if (!logik_ || !weiter(g)) return false;
    if (regeln_.texteGeschrieben) texte.unveraendert();
    bool* neuLaden = regeln_.neuLadenPositionen;
    KopfFensterBefehle::PositionenOeffnen(fenster, regeln_.art, satzNr, logik_->nummer(), [neuLaden] {
        if (neuLaden) *neuLaden = true;
    });
    return true;
}

bool KopfSpeicherGang::adressen(std::unique_ptr<QObject>& editor, Gespeichert g, const KopfFelder& felder,
                                KopfTexte& texte) const {
    if (!logik_ || !weiter(g)) return false;
    if (regeln_.texteGeschrieben && g == Gespeichert::Ja) texte.unveraendert();
    bool* neuLaden = regeln_.neuLadenAdressen;
    KopfFensterBefehle::AdressenOeffnen(editor, felder.text(kundenFeld_), [neuLaden] {
        if (neuLaden) *neuLaden = true;
    });
    return true;
}
