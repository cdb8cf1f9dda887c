// The report choice ReportAuswahlFrm ("Berichtvorlage auswählen"): the
// report folder of the kind the caller sets (ReportArt, before showing it),
// a folder button, the list of its report files, OK and cancel. BerichtFile
// holds the chosen file afterwards, empty when cancelled. OK stays disabled
// while the list is empty.
#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class ReportAuswahlFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ReportArt READ reportArt WRITE setReportArt)
    Q_PROPERTY(QString BerichtFile READ berichtFile)
public:
    explicit ReportAuswahlFrm(QWidget* parent = nullptr);

    int reportArt() const { return art_; }
    void setReportArt(int art);
    QString berichtFile() const { return datei_.trimmed(); }
    QString Ordner() const { return ordner_; }

    std::array<QLabel*, 3> Label{};
    QPushButton* cmdPfadAuswahl = nullptr;
    QComboBox* cmbBerichte = nullptr;
    std::array<QPushButton*, 2> cmdBeenden{};  // cancel, OK

private:
    void BerichteLaden();
    void ordnerWaehlen();

    int art_ = 3;
    QString ordner_;
    QStringList liste_;
    QString datei_;
};
