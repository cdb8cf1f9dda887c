// The template manager: lists the templates of the visible kinds with kind
// and last-saved date, sorts them by a column, and creates, opens, prints,
// previews, copies, renames and deletes them. Templates are edited in the
// text server's editor window; saving there re-reads this list.
#pragma once

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TXVorlManagerLogik.h"

class TXVorlManagerFrm : public QDialog, public zk::textserver::TXDokuVerwaltung {
    Q_OBJECT
    Q_PROPERTY(int VisibleDocTypes READ visibleDocTypes WRITE setVisibleDocTypes)
public:
    explicit TXVorlManagerFrm(QWidget* parent = nullptr);
    ~TXVorlManagerFrm() override;

    int visibleDocTypes() const { return visible_; }
    void setVisibleDocTypes(int mask);

    void OnTXSDocumentSaved(qint32& index, QString& filePath) override;

    // The window's operations, as its menus, toolbar and list run them.
    void NewVorlage(int visibleKind);
    void OpenVorlage();
    void PrintVorlage(bool preview);
    void CopyVorlage();
    void RenameVorlage();
    void DeleteVorlage();
    void ReadDeckblaetter();
    void SortByColumn(int column);

    const TXVorlManagerLogik& logik() const { return logik_; }
    // The servers of the templates opened from here (their editor windows).
    const std::vector<std::unique_ptr<TXAllgCls>>& DocHandlers() const { return handlers_; }

    QToolBar* Toolbar = nullptr;
    QTreeWidget* ListView = nullptr;
    QMenu* menuDatei = nullptr;
    QMenu* menDateiNeu = nullptr;
    QMenu* menuBearbeiten = nullptr;
    QMenu* menuPopup = nullptr;

public slots:
    // Closing (Esc, the close box) keeps the window's layout.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fillList();
    QString selectedKey() const;
    QString selectedText() const;
    void keep(std::unique_ptr<TXAllgCls> handler);
    void transfer(bool move);
    // Enables the entries that act on the selected template while one is.
    void updateActions();

    int visible_ = 0;
    bool layoutGeladen_ = false;
    TXVorlManagerLogik logik_;
    std::vector<std::unique_ptr<TXAllgCls>> handlers_;
    std::vector<QAction*> mitAuswahl_;  // owned by their menus and toolbar
};
