// The free address list of the address print wizard: a template of the
// kind ".AdDrVo" (a text-server document with the free print variables),
// merged once per marked address and printed one block after the other in
// the flow of the list; portrait or landscape as the template's page is.
#pragma once

#include <QList>
#include <QString>

#include "addressprint/core/AdressAuswahl.h"
#include "addressprint/core/Adressblatt.h"

class ADRV3Cls;

namespace zk::print {
class PrintEngine;
}

namespace zk::adressdruck {

// How a free list ended.
enum class FreieListeErgebnis { Gedruckt, NichtGestartet, VorlageFehlt };

// Prints the marked rows through the template `vorlage`. A template that
// does not load prints nothing (VorlageFehlt; the caller names the file).
FreieListeErgebnis FreieListeDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                                     const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau,
                                     const QString& vorlage);

}  // namespace zk::adressdruck
