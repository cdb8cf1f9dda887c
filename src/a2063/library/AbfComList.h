// The lists of the exchange library's object model: items held by shared
// pointer, counted and reached from index 0; a missing item is a null
// pointer (Nothing). Lists of objects with a key (a position's `PosNr`, a
// structure-plan entry's `Code`, a cost type's `Nr`) are also reached by
// their key, compared trimmed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QString>

namespace zk::a2063 {

namespace AbfComListDetail {

template <class T>
concept HatPosNr = requires(const T& t) {
    t.PosNr;
};
template <class T>
concept HatCode = requires(const T& t) {
    t.Code;
};
template <class T>
concept HatNr = requires(const T& t) {
    t.Nr;
};

// The key of an item: its position number, else its code, else its number.
template <class T>
concept HatSchluessel = HatPosNr<T> || HatCode<T> || HatNr<T>;

template <HatSchluessel T>
const QString& Schluessel(const T& t) {
    if constexpr (HatPosNr<T>)
        return t.PosNr;
    else if constexpr (HatCode<T>)
        return t.Code;
    else
        return t.Nr;
}

}  // namespace AbfComListDetail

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

    // The first item whose key equals `schluessel`, both trimmed, or Nothing.
    Ptr Item(const QString& schluessel) const requires AbfComListDetail::HatSchluessel<T> {
        const QString gesucht = schluessel.trimmed();
        for (const Ptr& item : items_)
            if (item && AbfComListDetail::Schluessel(*item).trimmed() == gesucht) return item;
        return nullptr;
    }
    Ptr GetItemByPosNr(const QString& nummer) const requires AbfComListDetail::HatPosNr<T> {
        return Item(nummer);
    }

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
    // Removes the first item of the key `schluessel`; false when there is none.
    bool Remove(const QString& schluessel) requires AbfComListDetail::HatSchluessel<T> {
        const QString gesucht = schluessel.trimmed();
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it && AbfComListDetail::Schluessel(**it).trimmed() == gesucht) {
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
