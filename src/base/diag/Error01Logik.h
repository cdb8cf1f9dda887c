// The widget-free part of the storage error dialog Error01Frm.
//
// Keeps what the caller tells the dialog (the error, where it arose, which
// buttons it allows) and the user's answer, traces each value as it is set,
// and derives what the window shows and what its error protocol prints.
#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

namespace zk {

// One entry of the storage layer's channel table, as the error protocol lists it.
struct Error01Channel {
    int kanal = 0;         // channel number 1..50
    int accessMode = 0;    // access mode of the open; 0 when the entry is free
    QString fileName;      // path as stored in the table (may be blank-padded)
    int recordLength = 0;  // record length in force for the channel
    int firstRecord = 0;   // first data record
    qint64 fileSize = 0;   // size of the file in bytes
};

// One line of the error protocol.
struct Error01ProtocolLine {
    QString text;          // may hold tab characters
    bool heading = false;  // the heading (12 pt bold underlined); else 10 pt regular
};

}  // namespace zk

class Error01Logik {
public:
    // The buttons of the control array Cmd1, in mask order.
    enum Button : int { Cancel = 0, Retry = 1, Ignore = 2, Print = 3 };
    static constexpr int ButtonCount = 4;
    static constexpr int LabelCount = 8;  // L1(0)..L1(3) captions, L1(4)..L1(7) values

    // Layout of the printed protocol, in twips.
    static constexpr int ProtocolLeftTwips = 1000;  // every line starts here
    static constexpr int ProtocolTopTwips = 500;    // the heading's top (also on a further page)
    static constexpr int ProtocolTabTwips = 720;    // tab stops, counted from the line start

    // The property setters; each traces its value (class 2, module "Error01Frm").
    void setErrObj(qint32 number, const QString& description);
    void setErrInProc(const QString& text);  // every "|" becomes a line break
    void setIntErrMld(const QString& text);
    void setIntErrNr(qint16 number);
    void setErrInModul(const QString& text);
    void setButtons(const QString& mask);  // padded with blanks or cut to 4 characters

    bool hasErrObj() const { return hasErrObj_; }
    qint32 errNumber() const { return errNumber_; }
    const QString& errDescription() const { return errDescription_; }
    const QString& ErrInProc() const { return errInProc_; }
    const QString& IntErrMld() const { return intErrMld_; }
    qint16 IntErrNr() const { return intErrNr_; }
    const QString& ErrInModul() const { return errInModul_; }
    const QString& Buttons() const { return buttons_; }
    // The answer: 0 cancel, 1 retry, 2 ignore. Stays 0 (cancel) when the
    // window is closed without one of these buttons.
    qint16 ErrAntw() const { return errAntw_; }

    // The window caption: text 1110, with the error number, or with IntErrNr
    // when it is 1 or more.
    QString windowCaption() const;
    // The texts of L1(0)..L1(7): the four captions, then the four values.
    std::array<QString, LabelCount> labelTexts() const;
    // The captions of Cmd1(0)..Cmd1(3).
    static std::array<QString, ButtonCount> buttonTexts();
    // Whether the mask enables Cmd1(index).
    bool buttonEnabled(int index) const;

    // Logs the user action of loading the window.
    void logLoad() const;
    // A click on Cmd1(index): logs it and, for cancel, retry and ignore, sets
    // the answer. Returns true when the window is to close (not for print).
    bool click(int index);

    // The lines of the error protocol; `channels` is the channel table
    // (entries with access mode 0 are left out).
    std::vector<zk::Error01ProtocolLine> protocolLines(const std::vector<zk::Error01Channel>& channels) const;

private:
    bool hasErrObj_ = false;
    qint32 errNumber_ = 0;
    QString errDescription_;
    QString errInProc_;
    QString intErrMld_;
    qint16 intErrNr_ = 0;
    QString errInModul_;
    QString buttons_ = QStringLiteral("    ");
    qint16 errAntw_ = 0;
};
