// Process-wide objects with one default instance that tests can replace.
//
// The program keeps a few objects for the whole run (session values, text
// catalogue, clock, interaction layer, ...). Each is reached through
// ProcessWide<Interface>::get(); a test installs a fresh instance with
// ProcessWide<Interface>::Scope and gets the previous one back when the scope ends.
#pragma once

#include <memory>
#include <utility>

namespace zk {

template <class Interface, class Default = Interface>
class ProcessWide {
public:
    static Interface& get() { return *slot(); }

    // Installs `instance` (not owned) until the returned scope ends.
    class Borrow {
    public:
        explicit Borrow(Interface& instance) : previous_(slot()) { slot() = &instance; }
        ~Borrow() { slot() = previous_; }
        Borrow(const Borrow&) = delete;
        Borrow& operator=(const Borrow&) = delete;

    private:
        Interface* previous_;
    };

    // Installs a fresh instance owned by the scope.
    template <class Concrete = Default>
    class Scope {
    public:
        template <class... Args>
        explicit Scope(Args&&... args)
            : own_(std::make_unique<Concrete>(std::forward<Args>(args)...)), borrow_(*own_) {}
        Concrete& operator*() { return *own_; }
        Concrete* operator->() { return own_.get(); }

    private:
        std::unique_ptr<Concrete> own_;
        Borrow borrow_;
    };

private:
    static Interface*& slot() {
        static Default defaultInstance;
        static Interface* current = &defaultInstance;
        return current;
    }
};

}  // namespace zk
