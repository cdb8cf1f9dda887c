// The default steps of the exchange engine.
#include "a2063/core/EngineSteps.h"

#include <QFileInfo>

#include "a2063/core/MengenVersionen.h"
#include "a2063/core/NeuePosition.h"
#include "base/core/CurrentProject.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

// Supplies the default steps of the exchange engine, which standard() gathers into one table.
// LVOeffnen opens the current project's ".PLV" and reports failure by channel -1. LVKurztext and
// LVKurztextSchreiben are counterparts: a short text is split between the position record and a
// chain in the ".PLT", and both rely on the same line width and owner key.
LVKanal LVOeffnen(qint16 modus) {
    LVKanal lv;
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.trimmed().isEmpty()) return lv;
    QString pfad = projekt + QStringLiteral(".PLV");
    // DB_Open would create a missing file with its header.
    if (!QFileInfo(pfad.trimmed()).isFile()) return lv;
    qint16 kanal = 0;
    if (!BIBModul01::DB_Open(pfad, modus, kanal, lv.letzterSatz, lv.warOffen) || kanal < 1) {
        // DB_Open was given these two members directly, so they are reset to make a failed result
        // equal a fresh LVKanal.
        lv.letzterSatz = 0;
        lv.warOffen = false;
        return lv;
    }
    lv.kanal = kanal;
    return lv;
}

QString LVKurztext(const GLTyp::LVPosSatz& satz, qint16 pltKanal, qint32& hoechster) {
    QString text = satz.Kurztext;
    // A head of 0 or 1 means that the record holds the whole text.
    if (satz.Feld217 > 1) {
        // A short text of a position is a few lines; 100 is ample room.
        QList<qint32> bloecke(102, 0);
        bloecke[1] = satz.Feld217;
        QString rest;
        if (zk::ShowMessages(BIBModul01::DB_TextLines(1, kKurztextZeile, QStringLiteral("K"), satz.PosNr,
                                                      pltKanal, hoechster, bloecke, rest, 32)))
            text += rest;
        else
            BIBModul01::Trace1(QStringLiteral("ABFComCls"), QStringLiteral("Kurztext {1}: chain not read"),
                               satz.PosNr, 1);
    }
    while (!text.isEmpty() && text.back() == u' ') text.chop(1);
    return text;
}

bool LVKurztextSchreiben(GLTyp::LVPosSatz& satz, const QString& kurztext, qint16 pltKanal,
                         qint32& hoechster) {
    QString rest = kurztext.mid(kKurztextImSatz);
    while (!rest.isEmpty() && rest.back() == u' ') rest.chop(1);
    // Slot 0 is spare and the division rounds down, which the extra 4 covers: a text of 250
    // characters leaves 207, needing 3 lines, and gets 207 / 103 + 4 = 6 slots.
    QList<qint32> bloecke(qsizetype(rest.size() / kKurztextZeile + 4), 0);
    bloecke[1] = satz.Feld217;
    // An empty rest writes nothing and gives head 0; an old chain's blocks
    // are reused in line order by the storage layer.
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kKurztextZeile, QStringLiteral("K"), satz.PosNr,
                                                   pltKanal, hoechster, bloecke, rest, 32)))
        return false;
    // The record is changed only after the chain was written, so a failure leaves its text and
    // head as they were. Shorter texts are padded to 43 characters.
    satz.Kurztext = kurztext.left(kKurztextImSatz).leftJustified(kKurztextImSatz, u' ');
    satz.Feld217 = rest.isEmpty() ? 0 : bloecke[1];
    return true;
}

bool ZusatzangeboteRegister(qint16 modus, const QString& projekt, std::vector<Zusatzangebot>& zeilen,
                            qint32& kopf) {
    if (modus == 1) return ZusatzangeboteLesen(projekt, kopf, zeilen);
    if (modus == 2) return ZusatzangeboteSchreiben(projekt, zeilen, kopf);
    return false;
}

// bieterWerte is left empty, and calling an empty std::function throws, so a caller must test it
// first.
EngineSteps EngineSteps::standard() {
    EngineSteps s;
    s.lvOeffnen = &LVOeffnen;
    s.kurztext = &LVKurztext;
    s.kurztextSchreiben = &LVKurztextSchreiben;
    s.mengenVersionenLesen = &MengenVersionenLesen;
    s.mengenVersionenSchreiben = &MengenVersionenSchreiben;
    s.zusatzangebote = &ZusatzangeboteRegister;
    s.neuePosition = &LVNeuePosition;
    return s;
}

}  // namespace zk::a2063
