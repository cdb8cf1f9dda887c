// Deep copy and comparison of the object model's values, generated from the
// types' field lists: two objects are equal when every member is, children
// and list items compared by value (Nothing equals only Nothing).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

namespace AbfComFieldOpsDetail {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<AbfComList<T>> : std::true_type {};
template <class T>
struct IsPtr : std::false_type {};
template <class T>
struct IsPtr<std::shared_ptr<T>> : std::true_type {};

}  // namespace AbfComFieldOpsDetail

template <class T>
bool GleicheWerte(const T& a, const T& b);
template <class T>
T TiefeKopie(const T& quelle);

template <class M>
bool GleicherWert(const M& a, const M& b) {
    if constexpr (AbfComFieldOpsDetail::IsPtr<M>::value) {
        if (!a || !b) return !a && !b;
        return GleicheWerte(*a, *b);
    } else if constexpr (AbfComFieldOpsDetail::IsList<M>::value) {
        if (a.Count() != b.Count()) return false;
        for (int i = 0; i < a.Count(); ++i)
            if (!GleicherWert(a.GetItem(i), b.GetItem(i))) return false;
        return true;
    } else {
        return a == b;
    }
}

// True when every member of `a` equals that of `b`.
template <class T>
bool GleicheWerte(const T& a, const T& b) {
    bool gleich = true;
    // Visits the members of `a` in order and those of `b` in step.
    int i = 0;
    a.forEachField([&](const char*, const auto& ma) {
        int j = 0;
        b.forEachField([&](const char*, const auto& mb) {
            if constexpr (std::is_same_v<std::decay_t<decltype(ma)>, std::decay_t<decltype(mb)>>)
                if (i == j && gleich && !GleicherWert(ma, mb)) gleich = false;
            ++j;
        });
        ++i;
    });
    return gleich;
}

template <class M>
M TiefeKopieWert(const M& quelle) {
    if constexpr (AbfComFieldOpsDetail::IsPtr<M>::value) {
        if (!quelle) return nullptr;
        using T = typename M::element_type;
        return std::make_shared<T>(TiefeKopie(*quelle));
    } else if constexpr (AbfComFieldOpsDetail::IsList<M>::value) {
        M kopie;
        kopie.reserve(quelle.Count());
        for (const auto& item : quelle) kopie.Add(item ? TiefeKopieWert(item) : nullptr);
        return kopie;
    } else {
        return quelle;
    }
}

// A copy of `quelle` that shares no child object with it.
template <class T>
T TiefeKopie(const T& quelle) {
    T kopie;
    int i = 0;
    kopie.forEachField([&](const char*, auto& ziel) {
        int j = 0;
        quelle.forEachField([&](const char*, const auto& q) {
            if constexpr (std::is_same_v<std::decay_t<decltype(ziel)>, std::decay_t<decltype(q)>>)
                if (i == j) ziel = TiefeKopieWert(q);
            ++j;
        });
        ++i;
    });
    return kopie;
}

}  // namespace zk::a2063
