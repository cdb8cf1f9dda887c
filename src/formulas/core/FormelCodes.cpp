/*
 * Turns an outcome code of the formula service into its message by picking a number in the text
 * catalogue, so the wording itself lives outside this code and is looked up on each call.
 */
#include "formulas/core/FormelCodes.h"

#include "base/core/TextCatalogue.h"

namespace FreieFormel {

QString FormelCodeText(qint16 code) {
    using zk::Txt;
    switch (code) {
        case FormelCode::NameUnzulaessig: return Txt(14415);
        case FormelCode::NameUnbekannt: return Txt(14420);
        case FormelCode::ZeichenVerboten: return Txt(14425);
        case FormelCode::GleichUnzulaessig: return Txt(14430);
        case FormelCode::NameVorhanden: return Txt(14435);
        case FormelCode::OperatorPaar: return Txt(14445);
        case FormelCode::Klammern: return Txt(14450);
        case FormelCode::LogarithmusBereich: return Txt(14455);
        case FormelCode::WurzelBereich: return Txt(14460);
        case FormelCode::OperatorAmAnfang: return Txt(14465);
        case FormelCode::DivisionNull: return Txt(14470);
        case FormelCode::OperatorFehlt: return Txt(14475);
        case FormelCode::KommentarOffen: return Txt(14480);
        case FormelCode::WinkelBereich: return Txt(14485);
        case FormelCode::OperatorAmEnde: return Txt(14490);
        case FormelCode::ZweiPunkte: return Txt(14495);
        case FormelCode::PunktOhneZiffern: return Txt(14500);
        case FormelCode::FunktionOhneKlammer: return Txt(14502);
        case FormelCode::Ueberlauf: return Txt(14520);
        case FormelCode::TextZuLang: return Txt(14525);
        case FormelCode::KlammernZuTief: return Txt(14530);
        case FormelCode::ZuVieleAbschnitte: return Txt(14535);
        case FormelCode::VariablenVoll: return Txt(14540);
        // Ok, Eingesetzt, Gespeichert, SammelnEnde and unlisted values end here with an empty
        // text, so a new error code needs its own case above or its message stays blank.
        default: return {};
    }
}

}  // namespace FreieFormel
