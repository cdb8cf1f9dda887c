// Fuzz target of the formula service.
//
// The input is Windows-1252 text; NUL splits it into up to eight lines. On a
// fresh state with the silent switch on, each line runs through the check,
// evaluation (0 and 2 decimals), assignment, store, delete, name test, both
// substitutions, the comment split and the usage test; then all lines once
// more while collecting, with a box that answers by itself. Every answer
// must keep the service's promises (finite results, known codes, an ordered
// table of unique names, a bounded buffer, over-long texts refused), and the
// same input on a fresh state must give the same answers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/platform/Interaction.h"
#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelEinsetzen.h"
#include "formulas/core/FormelRechnen.h"
#include "formulas/core/FormelZustand.h"

namespace FormulaFuzzDetail {

using namespace FreieFormel;

[[noreturn]] void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "formula_fuzz: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

bool BekannterCode(qint16 code) {
    return (code >= -2 && code <= 5) || (code >= 10 && code <= 27) || code == FormelCode::SammelnEnde;
}

// Checks one answer of the service and records it.
void Pruefe(QStringList& protokoll, qint16 aktion, const QString& zeile, const QString& text, double ergebnis,
            qint16 code) {
    if (!BekannterCode(code)) Fail("unknown code", QString::number(code) + u' ' + zeile);
    if ((aktion == 1 || aktion == 11) && (code == 0 || code == -1) && !std::isfinite(ergebnis))
        Fail("a result without error is not finite", zeile);
    if (zeile.size() > kMaxTextLaenge && aktion != 10 && code != FormelCode::TextZuLang)
        Fail("an over-long text is not refused", QString::number(aktion));
    protokoll << QStringLiteral("%1|%2|%3|%4").arg(aktion).arg(code).arg(ergebnis, 0, 'g', 17).arg(text);
}

void PruefeZustand(const FormelZustand& z) {
    QSet<QString> namen;
    for (std::size_t i = 0; i < z.variablen().size(); ++i) {
        const QString& n = z.variablen()[i].name;
        if (namen.contains(n)) Fail("a name is stored twice", n);
        namen.insert(n);
        if (i > 0 && n.size() > z.variablen()[i - 1].name.size())
            Fail("the table is not ordered by length", n);
    }
    // 500 characters and one entry (the working text, grown by substitution, and its message).
    if (z.meldungen.size() > 500 + 8 * kMaxTextLaenge + 400)
        Fail("the message buffer grows without bound", {});
}

QStringList Durchlauf(const QStringList& zeilen) {
    FormelZustandScope zustand;
    zk::InteractionSlot::Scope<zk::NoUserInteraction> antworten;
    QStringList protokoll;
    double ergebnis = 0;
    qint16 code = 0;
    QString leer;
    FormelRechnen(FormelAktion::StillAn, leer, ergebnis, 2, code);
    for (const QString& zeile : zeilen) {
        QString t = zeile;
        code = 0;
        FormelPruefen(t, code);
        Pruefe(protokoll, 0, zeile, t, 0, code);
        for (const qint16 nk : {qint16(0), qint16(2)}) {
            t = zeile;
            FormelRechnen(FormelAktion::Auswerten, t, ergebnis, nk, code);
            Pruefe(protokoll, FormelAktion::Auswerten, zeile, t, ergebnis, code);
        }
        for (const qint16 aktion :
             {FormelAktion::Zuweisen, FormelAktion::Speichern, FormelAktion::NameVorhanden,
              FormelAktion::Einsetzen, FormelAktion::EinsetzenMitWortlaut, FormelAktion::Loeschen,
              FormelAktion::Zuweisen}) {
            t = zeile;
            ergebnis = 1.5;
            code = 0;
            FormelRechnen(aktion, t, ergebnis, 2, code);
            Pruefe(protokoll, aktion, zeile, t, ergebnis, code);
            PruefeZustand(*zustand);
        }
        QString formel, rest;
        KommentarAbtrennen(zeile, formel, rest);
        protokoll << formel << rest;
        QString name, praefix;
        qint16 laenge = 0;
        t = zeile;
        protokoll << QString::number(VariableVerwendet(1, t, name, praefix, laenge)) << name << praefix;
        for (const QString& andere : zeilen) {
            t = andere;
            protokoll << QString::number(VariableVerwendet(2, t, name, praefix, laenge));
        }
    }
    // Collecting with a box that answers by itself.
    FormelRechnen(FormelAktion::StillAus, leer, ergebnis, 2, code);
    FormelRechnen(FormelAktion::SammelnAn, leer, ergebnis, 2, code);
    for (const QString& zeile : zeilen) {
        QString t = zeile;
        FormelRechnen(FormelAktion::Auswerten, t, ergebnis, 2, code);
        Pruefe(protokoll, FormelAktion::Auswerten, zeile, t, ergebnis, code);
        PruefeZustand(*zustand);
    }
    code = FormelCode::SammelnEnde;
    FormelRechnen(FormelAktion::SammelnAus, leer, ergebnis, 2, code);
    if (!zustand->meldungen.isEmpty()) Fail("the collected messages were not shown", zustand->meldungen);
    return protokoll;
}

}  // namespace FormulaFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList zeilen;
    for (const QByteArray& teil : input.split('\0')) {
        zeilen << zk::FromAnsi(teil);
        if (zeilen.size() == 8) break;
    }
    const QStringList erster = FormulaFuzzDetail::Durchlauf(zeilen);
    if (FormulaFuzzDetail::Durchlauf(zeilen) != erster)
        FormulaFuzzDetail::Fail("the same input gives other answers", zeilen.join(u'|'));
    return 0;
}
