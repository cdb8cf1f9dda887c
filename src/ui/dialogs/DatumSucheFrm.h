// The date picker: a month calendar that opens next to a date field (or
// centred) and answers with the chosen date as dd.mm.yyyy, or with the start
// date when cancelled.
//
// Opened only through Call02Bas::DatumSuchen. The logic lives in
// DatumSucheLogik.
#pragma once

#include <array>

#include <QDialog>

#include "ui/core/DatumSucheLogik.h"

class QCalendarWidget;
class QPushButton;

class DatumSucheFrm : public QDialog {
    Q_OBJECT
public:
    explicit DatumSucheFrm(QWidget* parent = nullptr);

    // The values of the picker (see DatumSucheLogik), set before it loads.
    DatumSucheLogik& werte() { return logic_; }
    QString Datum() const { return logic_.Datum; }
    // The window the point of WindowKoordX/Y refers to (the main window); none: the active window.
    void setHauptfenster(QWidget* main) { main_ = main; }

    void Form_Load();

    QCalendarWidget* MonthView = nullptr;
    std::array<QPushButton*, 2> Cmd{};  // 0 cancel, 1 OK

public slots:
    void reject() override;  // Escape: cancel

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Beenden(int aktion);  // 0 cancel, 1 take

    DatumSucheLogik logic_;
    QWidget* main_ = nullptr;
    bool calendarHadFocus_ = false;
    bool loaded_ = false;
    bool ended_ = false;
};

namespace Call02Bas {

// The date picker for a date field. `controlWindow` is the field (none: no
// placement), `positionKind` the corner rule (1 top-left, 2 top-right,
// 3 bottom-left, 4 bottom-right of the picker on the point), x and y the
// point in the field's coordinates in twips; with a field and a corner rule
// they are moved down by two caption heights and converted to the main
// window's coordinates, and hold the converted point on return. Returns the
// answer text.
QString DatumSuchen(const QString& date, QWidget* controlWindow, qint32 positionKind, qint32& x, qint32& y);

}  // namespace Call02Bas
