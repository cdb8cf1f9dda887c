#include "grid/ui/ToolbarBuilder.h"

#include <QLabel>
#include <cmath>

#include "grid/core/GridTypes.h"
#include "ui/widgets/CommandConnect.h"

namespace zk::grid {

ToolbarUI::ToolbarUI(QWidget* parent) : QToolBar(parent) { setObjectName(QStringLiteral("ToBa1")); }

ToolbarUI::Item* ToolbarUI::item(int i) {
    return i >= 1 && i <= count() ? &items_[static_cast<size_t>(i) - 1] : nullptr;
}

ToolbarUI::Item* ToolbarUI::itemByNumber(qint32 nummer) {
    // The item added last under that number (a second build adds the rows again).
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->nummer == nummer) return &*it;
    return nullptr;
}

ToolbarUI::Item* ToolbarUI::itemByKey(const QString& key) {
    for (Item& it : items_)
        if (!key.isEmpty() && it.key == key) return &it;
    return nullptr;
}

void ToolbarUI::addItem(qint32 nummer, const QString& key, const QString& caption, qint32 kind,
                        const QVariant& bild) {
    Item it;
    it.nummer = nummer;
    it.key = key;
    it.caption = caption;
    it.kind = kind;
    it.bild = bild;
    if (kind == 103 || kind == 104) {
        it.action = addSeparator();
    } else if (kind == 108) {
        auto* label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignCenter);
        it.action = addWidget(label);
    } else {
        QIcon icon;
        bool ok = false;
        const int nr = bild.toInt(&ok);
        if (ok && ToolbarPictureSourceSlot::get().picture) icon = ToolbarPictureSourceSlot::get().picture(nr);
        it.action = addAction(icon, caption);
        it.action->setCheckable(kind == 101);
        if (icon.isNull() && caption.isEmpty()) it.action->setText(key);
        zk::ConnectCommand(it.action, &QAction::triggered, this, [this, key] { emit itemClicked(key); });
    }
    it.action->setObjectName(key);
    items_.push_back(it);
}

void ToolbarUI::setToolTip(Item& item, const QString& text) {
    item.toolTip = text;
    if (item.action) item.action->setToolTip(text);
}

void ToolbarUI::setWidth(Item& item, double twips) {
    item.width = twips;
    if (item.kind == 108 && item.action)
        if (QWidget* w = widgetForAction(item.action))
            w->setFixedWidth(std::max(1, static_cast<int>(std::lround(twips / kTwipsPerPixel))));
}

void ToolbarUI::setWidthMode(Item& item, int mode) { item.widthMode = mode; }

void ToolbarUI::setEnabled(Item& item, bool on) {
    item.enabled = on;
    if (item.action) item.action->setEnabled(on);
}

void ToolbarUI::setVisible(Item& item, int visibility) {
    item.visible = visibility != 0;
    if (item.action) item.action->setVisible(item.visible);
}

void ToolbarUI::setCaption(Item& item, const QString& caption) {
    item.caption = caption;
    if (!item.action) return;
    if (item.kind == 108) {
        if (auto* label = qobject_cast<QLabel*>(widgetForAction(item.action))) label->setText(caption);
    } else {
        item.action->setText(caption);
    }
}

void ToolbarUI::setPicture(Item& item, const QIcon& icon) {
    if (!item.action) return;
    if (item.kind == 108) {
        auto* label = qobject_cast<QLabel*>(widgetForAction(item.action));
        if (!label) return;
        if (icon.isNull()) {
            label->setPixmap(QPixmap());
            label->setText(item.caption);
        } else {
            label->setPixmap(icon.pixmap(iconSize()));
        }
    } else if (item.kind != 103 && item.kind != 104) {
        item.action->setIcon(icon);
    }
}

bool ToolbarUI::checked(const QString& key) const {
    for (const Item& it : items_)
        if (it.key == key && it.action) return it.action->isChecked();
    return false;
}

ToolbarZeile ToolbarZeileVon(int nr, const QString& key, const QString& caption, int art, int bild,
                             const QString& tip, double breite) {
    ToolbarZeile z;
    z[1] = nr;
    z[2] = key;
    z[3] = caption;
    z[4] = art;
    z[5] = bild;
    z[6] = tip;
    z[8] = breite;
    return z;
}

}  // namespace zk::grid

namespace BIBModul01 {

void L_ToolbarAufbauen(qint16 modus, zk::grid::ToolbarUI& toolbar,
                       std::vector<zk::grid::ToolbarZeile>& tabelle, const QString& zustand) {
    if (modus == 1) {
        for (size_t r = 1; r < tabelle.size(); ++r) {
            zk::grid::ToolbarZeile& z = tabelle[r];
            qint32 art = z[4].toInt();
            if (art == 0)
                art = 100;
            else if (art == 3)
                art = 103;
            else if (art == 4)
                art = 108;
            else if (art == 1)
                art = 101;
            else if (art == 2)
                art = 102;
            z[4] = art;
            const qint32 nummer = z[1].toInt();
            toolbar.addItem(nummer, z[2].toString(), z[3].toString(), art, z[5]);
            zk::grid::ToolbarUI::Item* item = toolbar.itemByNumber(nummer);
            if (!item) continue;
            toolbar.setToolTip(*item, z[6].toString());
            const double breite = z[8].toDouble();
            if (breite > 0) {
                toolbar.setWidth(*item, static_cast<float>(breite));
                toolbar.setWidthMode(*item, 2);
            }
        }
        return;
    }
    if (modus != 2 && modus != 3) return;
    for (int i = 1; i <= zustand.size(); ++i) {
        zk::grid::ToolbarUI::Item* item = toolbar.item(i);
        if (!item) return;
        if (item->kind == 103 || item->kind == 104 || item->kind == 108) continue;
        const QChar c = zustand.at(i - 1);
        if (c != u'0' && c != u'1') continue;
        if (modus == 2)
            toolbar.setEnabled(*item, c == u'1');
        else
            toolbar.setVisible(*item, c == u'1' ? 1 : 0);
    }
}

}  // namespace BIBModul01
