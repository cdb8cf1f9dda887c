// The quick-menu model: the user's quick-menu settings, the three groups with
// their 32 items, each item's availability, visibility and position, and the
// hand-over to the HTML menu in the tree style.
//
// Every user makes a short-lived instance: creating it reads the settings,
// destroying it writes them back (the instance destroyed last wins).
#pragma once

#include <QObject>
#include <QString>

#include "quickmenu/core/QuickMenuTables.h"

namespace zk {

// The two styles of the menu.
inline const QString kQMStilBaum = QStringLiteral("Velmar Tavolin.6");  // HTML tree in browser panes
inline const QString kQMStilKlassisch = QStringLiteral("Velmar Tavolin V 2005");  // the panel's own groups

}  // namespace zk

class QuickMenueCls : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool QMShow READ QMShow WRITE setQMShow)
    Q_PROPERTY(bool QMOnTop READ QMOnTop WRITE setQMOnTop)
    Q_PROPERTY(bool QMLProj READ QMLProj WRITE setQMLProj)
    Q_PROPERTY(QString QMHinterGrundPic READ QMHinterGrundPic WRITE setQMHinterGrundPic)
    Q_PROPERTY(int QMAnsicht READ QMAnsicht WRITE setQMAnsicht)
    Q_PROPERTY(QString QMStyle READ QMStyle WRITE setQMStyle)
public:
    explicit QuickMenueCls(QObject* parent = nullptr);
    ~QuickMenueCls() override;  // stores the settings

    bool QMShow() const { return qmShow_; }
    void setQMShow(bool v) { qmShow_ = v; }
    bool QMOnTop() const { return qmOnTop_; }
    void setQMOnTop(bool v) { qmOnTop_ = v; }
    bool QMLProj() const { return qmLProj_; }
    void setQMLProj(bool v) { qmLProj_ = v; }
    QString QMHinterGrundPic() const { return qmHinterGrundPic_; }
    void setQMHinterGrundPic(const QString& v) { qmHinterGrundPic_ = v; }
    int QMAnsicht() const { return qmAnsicht_; }
    void setQMAnsicht(int v) { qmAnsicht_ = v; }
    QString QMStyle() const { return qmStyle_; }
    void setQMStyle(const QString& v) { qmStyle_ = v; }

    // Fills the tables anew, reads the positions and sorts; with
    // `bWriteHTMLFiles` also writes the HTML menu's scripts (tree style only).
    void CreateArrays(bool bWriteHTMLFiles);
    qint16 GetQMParentCounter() const;
    // Row 1..3; false (out-parameters unchanged) for another row.
    bool GetQMParentArray(int row, QString& key, QString& caption, bool& available) const;
    // The item count of the group of exactly that key, else 0.
    qint16 GetQMChildCounter(const QString& groupKey) const;
    // Row 1..n of the group; false (out-parameters unchanged) otherwise.
    bool GetQMChildArray(int row, const QString& groupKey, QString& key, QString& caption, QString& imageKey,
                         bool& available, bool& visible) const;
    // Stores the switch `name`: true only when `value` is the yes word.
    void PutRegValues(const QString& name, const QString& value);
    void CreateDHTMLMenuCode();
    void GetQMItemIndexFromRegistry();

    const std::vector<zk::QMGruppe>& gruppen() const { return gruppen_; }
    // The item table of group row 0..2.
    const zk::QMEintraege& eintraege(int gruppe) const { return eintraege_[gruppe]; }
    // The key below the program key that holds the settings.
    static QString RegistryKey();

private:
    bool GetQMItemVisible(const QString& name, qint16 defaultFlag) const;
    const zk::QMEintraege* tabelleVon(const QString& groupKey) const;

    bool qmShow_ = true;
    bool qmOnTop_ = true;
    bool qmLProj_ = true;
    QString qmHinterGrundPic_;
    int qmAnsicht_ = 0;
    QString qmStyle_;
    QString key_;
    std::vector<zk::QMGruppe> gruppen_;
    zk::QMEintraege eintraege_[3];
};

using QuickMenüCls = QuickMenueCls;

namespace zk {

// True when the style text names the classic style (blanks removed, letter
// case ignored, empty and "0" included): the panel's rule for showing it.
bool IstKlassischerStil(const QString& stil);

}  // namespace zk
