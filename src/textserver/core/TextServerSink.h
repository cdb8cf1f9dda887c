// The events of the text server. A sink is bound to a server and receives
// its events synchronously on the user-interface thread, also inside the
// server's own calls; every bound sink gets each event, in binding order,
// and an argument by reference is read back after the last sink ran.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zk::print {
class PrintEngine;
}

namespace zk::textserver {

class TextServerSink {
public:
    virtual ~TextServerSink() = default;

    // Inside LoadDocument, before any field of the text is resolved.
    virtual void BeforeLoadingText() {}
    // The user asks for another address: `NewMatch` and `bValid` are set by
    // the sink; on bValid the new match becomes the current address match.
    virtual void OnChangeAdrMatch(const QString& CurMatch, QString& NewMatch, bool& bValid) {
        Q_UNUSED(CurMatch)
        Q_UNUSED(NewMatch)
        Q_UNUSED(bValid)
    }
    // The user inserts a text module: the sink puts its RTF into `strRTFText`.
    virtual void OnInsertTextModule(QString& strRTFText) { Q_UNUSED(strRTFText) }
    // The value of the field `ID` (occurrence `nTXFieldID`), for every field
    // whose entry asks for updates, inside UpdateFields and each letter's merge.
    virtual void OnUpdateVarValue(qint16 ID, qint32 nTXFieldID, QString& value) {
        Q_UNUSED(ID)
        Q_UNUSED(nTXFieldID)
        Q_UNUSED(value)
    }
    virtual void OnDocumentSaved(const QString& FilePath) { Q_UNUSED(FilePath) }
    virtual void OnDocumentLoaded(const QString& FilePath) { Q_UNUSED(FilePath) }
    // The server's document was closed; the sink is unbound after this.
    virtual void OnClosed() {}
    // Before letter `letter` (from 1) of a serial run is laid out on `engine`
    // (null for runs that print nothing).
    virtual void BeforePrintingLetter(int letter, zk::print::PrintEngine* engine) {
        Q_UNUSED(letter)
        Q_UNUSED(engine)
    }
    // After letter `letter` was merged; `cancel` stops the run.
    virtual void AfterLetterPrinted(int letter, qint32& value, bool& cancel) {
        Q_UNUSED(letter)
        Q_UNUSED(value)
        Q_UNUSED(cancel)
    }
};

}  // namespace zk::textserver
