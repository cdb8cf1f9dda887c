// The lists of the exchange library's object model: items held by shared
// pointer, counted and reached from index 0; a missing item is a null
// pointer (Nothing). Lists of objects with a `PosNr` are also reached by
// their number, compared trimmed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QString>

namespace zk::a2063 {

template <class T>
class AbfComList {
public:
    using Ptr = std::shared_ptr<T>;

    int Count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // The item at `index` (from 0), or Nothing outside the list.
    Ptr GetItem(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return items_[static_cast<size_t>(index)];
    }

    // The first item whose number equals `nummer`, both trimmed, or Nothing.
    Ptr GetItemByPosNr(const QString& nummer) const requires requires(const T& t) { t.PosNr; }
    {
        const QString gesucht = nummer.trimmed();
        for (const Ptr& item : items_)
            if (item && item->PosNr.trimmed() == gesucht) return item;
        return nullptr;
    }
    Ptr Item(const QString& nummer) const requires requires(const T& t) { t.PosNr; }
    { return GetItemByPosNr(nummer); }

    // Appends `item` (a new blank one when none is given) and returns it.
    Ptr Add(Ptr item = nullptr) {
        if (!item) item = std::make_shared<T>();
        items_.push_back(item);
        return item;
    }

    // Removes the item at `index`; false outside the list.
    bool RemoveAt(int index) {
        if (index < 0 || index >= Count()) return false;
        items_.erase(items_.begin() + index);
        return true;
    }
    // Removes the first item of the number `nummer`; false when there is none.
    bool Remove(const QString& nummer) requires requires(const T& t) { t.PosNr; }
    {
        const QString gesucht = nummer.trimmed();
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it && (*it)->PosNr.trimmed() == gesucht) {
                items_.erase(it);
                return true;
            }
        return false;
    }

    void Clear() { items_.clear(); }
    void reserve(int n) { items_.reserve(static_cast<size_t>(n)); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ptr> items_;
};

}  // namespace zk::a2063
