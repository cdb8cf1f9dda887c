// The single address label ADEtDrFrm: the current address of the address
// editor as label lines in an editable rich-text view whose page leaves
// exactly the label's area free, printed on the label printer (ADEtDrLogik).
// The caller sets the address properties and shows the window modally.
#pragma once

#include <QDialog>

#include <array>

#include "addressprint/core/ADEtDrLogik.h"
#include "addressprint/core/EtikettEinstellungen.h"

class QPushButton;

namespace zk::richtext {
class RichTextButtonBar;
class RichTextControl;
class RichTextRuler;
}  // namespace zk::richtext

class ADEtDrFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Ansprechperson READ ansprechperson WRITE setAnsprechperson)
    Q_PROPERTY(QString AdrAnrede READ anrede WRITE setAdrAnrede)
    Q_PROPERTY(QString AdrName1 READ name1 WRITE setAdrName1)
    Q_PROPERTY(QString AdrName2 READ name2 WRITE setAdrName2)
    Q_PROPERTY(QString AdrStr READ str WRITE setAdrStr)
    Q_PROPERTY(QString AdrPf READ pf WRITE setAdrPf)
    Q_PROPERTY(QString AdrPlz READ plz WRITE setAdrPlz)
    Q_PROPERTY(QString AdrOrt READ ort WRITE setAdrOrt)
    Q_PROPERTY(QString AdrLand READ land WRITE setAdrLand)
public:
    explicit ADEtDrFrm(QWidget* parent = nullptr);

    QString ansprechperson() const { return a_.Ansprechperson; }
    QString anrede() const { return a_.AdrAnrede; }
    QString name1() const { return a_.AdrName1; }
    QString name2() const { return a_.AdrName2; }
    QString str() const { return a_.AdrStr; }
    QString pf() const { return a_.AdrPf; }
    QString plz() const { return a_.AdrPlz; }
    QString ort() const { return a_.AdrOrt; }
    QString land() const { return a_.AdrLand; }
    void setAnsprechperson(const QString& v) { setze(a_.Ansprechperson, v); }
    void setAdrAnrede(const QString& v) { setze(a_.AdrAnrede, v); }
    void setAdrName1(const QString& v) { setze(a_.AdrName1, v); }
    void setAdrName2(const QString& v) { setze(a_.AdrName2, v); }
    void setAdrStr(const QString& v) { setze(a_.AdrStr, v); }
    void setAdrPf(const QString& v) { setze(a_.AdrPf, v); }
    void setAdrPlz(const QString& v) { setze(a_.AdrPlz, v); }
    void setAdrOrt(const QString& v) { setze(a_.AdrOrt, v); }
    void setAdrLand(const QString& v) { setze(a_.AdrLand, v); }

    const ADEtDrLogik::Seite& seite() const { return seite_; }
    // Prints the view's page 1 and closes the window (the print button).
    void Drucken();

    zk::richtext::RichTextControl* Txt = nullptr;
    zk::richtext::RichTextButtonBar* Leiste = nullptr;
    zk::richtext::RichTextRuler* Lineal = nullptr;
    std::array<QPushButton*, 2> Cmd{};  // print, cancel

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setze(QString& feld, const QString& wert);
    void textLaden();

    ADEtDrLogik::Adresse a_;
    zk::adressdruck::EtikettEinstellungen e_;
    ADEtDrLogik::Seite seite_;
    bool geladen_ = false;
};
