// The window "Suchtabellen von Projekt übernehmen": the source file, the tree
// of groups and kinds to take over, the two options and Ok, which copies the
// entries into the current project's search tables and shows the log.
#pragma once

#include <QDialog>

#include "searchtables/core/SuchTabImportLogik.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class SuchTabImportFrm : public QDialog {
    Q_OBJECT
public:
    explicit SuchTabImportFrm(QWidget* parent = nullptr);

    SuchTabImportLogik& logik() { return logik_; }
    // The source chooser ("..."); a cancel keeps the earlier choice.
    void QuelleWaehlen();
    // Takes `pfad` as the source as a choice in the chooser would.
    bool QuelleUebernehmen(const QString& pfad);
    // Ok: the import, then the log in the viewer; the window stays open when
    // neither option is ticked.
    void Importieren();

    QGroupBox* TqFrame1 = nullptr;
    QLabel* TqLabel1 = nullptr;
    QLabel* TqLabel2 = nullptr;
    QPushButton* Command2 = nullptr;
    QTreeWidget* TreeView = nullptr;
    QCheckBox* Check1[2] = {};
    QPushButton* Command1[2] = {};

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Angehakt(QTreeWidgetItem* item);
    void HakenZeigen();

    SuchTabImportLogik logik_;
    bool zeigt_ = false;  // the tree is being set from the logic
};
