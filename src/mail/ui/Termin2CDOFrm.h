// The calendar item window of the quote header's "&Export Outlook": on three
// tabs the quote's follow-up date becomes an appointment, a task or a note,
// handed to the desktop's calendar program. The caller sets the sixteen
// CDO_* properties and shows the window modally; OK creates the item of the
// selected tab and reports it, Cancel and Esc create nothing. A date or time
// that does not read is named in a message and the window stays open.
#pragma once

#include <array>

#include <QDialog>

#include "mail/core/Termin2CDOLogik.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace zk {
class MaskedLineEdit;
}
namespace zk::richtext {
class RichTextControl;
}

class Termin2CDOFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString CDO_Subject READ subject WRITE setSubject)
    Q_PROPERTY(QString CDO_Lokation READ lokation WRITE setLokation)
    Q_PROPERTY(QDateTime CDO_StartDate READ startDate WRITE setStartDate)
    Q_PROPERTY(QDateTime CDO_EndDate READ endDate WRITE setEndDate)
    Q_PROPERTY(bool CDO_WholeDay READ wholeDay WRITE setWholeDay)
    Q_PROPERTY(bool CDO_Reminder READ reminder WRITE setReminder)
    Q_PROPERTY(QDateTime CDO_ReminderDate READ reminderDate WRITE setReminderDate)
    Q_PROPERTY(QString CDO_RemindMinBefore READ remindMinBefore WRITE setRemindMinBefore)
    Q_PROPERTY(int CDO_BusyStatus READ busyStatus WRITE setBusyStatus)
    Q_PROPERTY(QString CDO_Text READ text WRITE setText)
    Q_PROPERTY(QDateTime CDO_TaskDate READ taskDate WRITE setTaskDate)
    Q_PROPERTY(int CDO_State READ state WRITE setState)
    Q_PROPERTY(int CDO_Priority READ priority WRITE setPriority)
    Q_PROPERTY(int CDO_PerCentDone READ perCentDone WRITE setPerCentDone)
    Q_PROPERTY(QString CDO_UsageAll READ usageAll WRITE setUsageAll)
    Q_PROPERTY(QString CDO_UsageReal READ usageReal WRITE setUsageReal)

public:
    explicit Termin2CDOFrm(QWidget* parent = nullptr);
    ~Termin2CDOFrm() override;

    const zk::mail::TerminWerte& werte() const { return w_; }
    // Fills every tab from the values (an unset start becomes now, an unset
    // end the start) / takes tab `tab` back (the message when refused).
    void WerteToMaske();
    QString MaskeToWerte(int tab);

    QString subject() const { return w_.subject; }
    void setSubject(const QString& v) { w_.subject = v, anzeigen(); }
    QString lokation() const { return w_.lokation; }
    void setLokation(const QString& v) { w_.lokation = v, anzeigen(); }
    QDateTime startDate() const { return w_.startDate; }
    void setStartDate(const QDateTime& v) { w_.startDate = v, anzeigen(); }
    QDateTime endDate() const { return w_.endDate; }
    void setEndDate(const QDateTime& v) { w_.endDate = v, anzeigen(); }
    bool wholeDay() const { return w_.wholeDay; }
    void setWholeDay(bool v) { w_.wholeDay = v, anzeigen(); }
    bool reminder() const { return w_.reminder; }
    void setReminder(bool v) { w_.reminder = v, anzeigen(); }
    QDateTime reminderDate() const { return w_.reminderDate; }
    void setReminderDate(const QDateTime& v) { w_.reminderDate = v, anzeigen(); }
    QString remindMinBefore() const { return w_.remindMinBefore; }
    void setRemindMinBefore(const QString& v) { w_.remindMinBefore = v, anzeigen(); }
    int busyStatus() const { return w_.busyStatus; }
    void setBusyStatus(int v) { w_.busyStatus = v, anzeigen(); }
    QString text() const { return w_.text; }
    void setText(const QString& v) { w_.text = v, anzeigen(); }
    QDateTime taskDate() const { return w_.taskDate; }
    void setTaskDate(const QDateTime& v) { w_.taskDate = v, anzeigen(); }
    int state() const { return w_.state; }
    void setState(int v) { w_.state = v, anzeigen(); }
    int priority() const { return w_.priority; }
    void setPriority(int v) { w_.priority = v, anzeigen(); }
    int perCentDone() const { return w_.perCentDone; }
    void setPerCentDone(int v) { w_.perCentDone = v, anzeigen(); }
    QString usageAll() const { return w_.usageAll; }
    void setUsageAll(const QString& v) { w_.usageAll = v, anzeigen(); }
    QString usageReal() const { return w_.usageReal; }
    void setUsageReal(const QString& v) { w_.usageReal = v, anzeigen(); }

    QTabWidget* TabStrip1 = nullptr;
    // Per tab: subject and text.
    std::array<zk::MaskedLineEdit*, 3> ImBetreff{};
    std::array<zk::richtext::RichTextControl*, 3> TxText{};
    // Tab 1.
    zk::MaskedLineEdit* ImOrt = nullptr;
    zk::MaskedLineEdit *ImStartDatum1 = nullptr, *ImStartZeit1 = nullptr, *ImEndDatum1 = nullptr,
                       *ImEndZeit1 = nullptr;
    QCheckBox *ChkGanztaegig = nullptr, *ChkErinnerung1 = nullptr;
    QComboBox *CmbBelegt = nullptr, *CmbVorlauf = nullptr;
    // Tab 2.
    zk::MaskedLineEdit *ImFaelligDatum = nullptr, *ImFaelligZeit = nullptr, *ImStartDatum2 = nullptr,
                       *ImStartZeit2 = nullptr, *ImErledigtDatum = nullptr, *ImErledigtZeit = nullptr,
                       *ImErinnerungDatum = nullptr, *ImErinnerungZeit = nullptr, *ImProzent = nullptr;
    QCheckBox* ChkErinnerung2 = nullptr;
    QComboBox *CmbStatus = nullptr, *CmbPrioritaet = nullptr, *CmbGesamt = nullptr, *CmbIst = nullptr;
    QPushButton* Cmd[2] = {};

    // The item made, for tests: the text number of the last message (0: none).
    int letzteMeldung() const { return meldung_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Shows the values as set so far; the defaults reach the values when the
    // window is shown.
    void anzeigen();
    void fuellen(zk::mail::TerminWerte& w);
    QWidget* terminTab();
    QWidget* aufgabeTab();
    QWidget* notizTab();
    zk::MaskedLineEdit* feld(QWidget* parent, const char* name, const QString& tag,
                             const QString& muster = {});
    void feldTaste(zk::MaskedLineEdit* box, qint16& keyCode, qint16& shift);
    void tabWechsel(int neu);
    void checkAbhaengigkeiten();
    void ok();
    zk::mail::TerminMaske maske() const;

    zk::mail::TerminWerte w_;
    int tab_ = 0;
    int meldung_ = 0;
    bool fuellen_ = false;
};
