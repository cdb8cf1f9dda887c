// A stand-in for a window a header window opens through the dialog
// registry (the address editor, the address search): it keeps what the
// header window handed it and counts its openings and unloads; and one for
// the position editor (zk::PositionenEditor), installed for its life, that
// keeps what each opening was handed the same way. Shared by the
// header-window and list tests of every document kind; the meta-object is
// made once, in the test-support library beside this header.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include "documents/ui/PositionenEditor.h"

namespace KopfOeffnerAttrappe {

class Oeffner : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pAktion MEMBER pAktion)
    Q_PROPERTY(int pCurrSaNr MEMBER pCurrSaNr)
    Q_PROPERTY(QWidget* pBackForm MEMBER pBackForm)
    Q_PROPERTY(QString StartMatch MEMBER StartMatch)
public:
    struct Protokoll {
        int geoeffnet = 0;
        int entladen = 0;
        int pAktion = 0;
        int pCurrSaNr = 0;
        QString pNummer;
        QString StartMatch;
        QPointer<QWidget> pBackForm;
    };
    explicit Oeffner(Protokoll& p);
    Q_INVOKABLE void Form_Open();
    Q_INVOKABLE void Form_Unload();

    int pAktion = 0;
    int pCurrSaNr = 0;
    QWidget* pBackForm = nullptr;
    QString StartMatch;

private:
    Protokoll& p_;
};

// Installed as the position editor while it lives (make it after the
// shell's registrations, so that it goes first); each opening writes into
// `p` (the document kind as pAktion) and gives the window `fenster` makes
// (none without).
class PositionenEditor final : public zk::PositionenEditor {
public:
    explicit PositionenEditor(Oeffner::Protokoll& p, std::function<QWidget*()> fenster = {});
    bool da() const override { return true; }
    QWidget* oeffnen(qint16 art, const zk::DokumentAufruf& aufruf) override;

private:
    Oeffner::Protokoll& p_;
    std::function<QWidget*()> fenster_;
    zk::PositionenEditorSlot::Borrow borrow_;
};

}  // namespace KopfOeffnerAttrappe
