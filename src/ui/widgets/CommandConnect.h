// Wiring a control's signal to the command it starts, with the command
// guard: an exception the command throws is caught inside the slot, before
// it reaches any of Qt's frames (signal delivery, the button's mouse
// handling), traced and shown as the program's error report with the place
// "<window>.<control>" (RunCommand, base/diag/CommandGuard.h). The control
// keeps working: its button state, the mouse grab and Qt's own guards are
// cleaned up as after any click.
//
// Use it wherever a window hands a command over: toolbar items
// (zk::grid::ToolbarUI::itemClicked), buttons, menu actions. The slot may
// take the signal's arguments or none; a member function is called on the
// context object.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/diag/CommandGuard.h"

namespace CommandConnectDetail {

template <class F, class Tuple, std::size_t... I>
constexpr bool TakesFirst(std::index_sequence<I...>) {
    return std::is_invocable_v<const F&, std::tuple_element_t<I, Tuple>...>;
}

// Calls `f` with as many of the signal's first arguments as it takes (a
// private signal's last argument is Qt's own tag).
template <std::size_t N, class F, class Tuple>
void MitArgumenten(const F& f, Tuple& args) {
    if constexpr (TakesFirst<F, Tuple>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(args)...); }
        (std::make_index_sequence<N>{});
    } else if constexpr (N == 0) {
        static_assert(N != 0, "the command takes none of the signal's arguments");
    } else {
        MitArgumenten<N - 1>(f, args);
    }
}

}  // namespace CommandConnectDetail

namespace zk {

// The place of a command as the error report names it: the window's (the
// context's) object name, else its class name, and the control's.
QString BefehlsOrt(const QObject* context, const QObject* sender);

template <class Sender, class Signal, class Context, class Slot>
QMetaObject::Connection ConnectCommand(Sender* sender, Signal signal, Context* context, Slot slot) {
    // The command as a callable that says with which arguments it can be called.
    auto befehl = [&] {
        if constexpr (std::is_member_function_pointer_v<Slot>)
            return [context, slot](auto&&... a) -> decltype(std::invoke(slot, context, a...)) {
                return std::invoke(slot, context, a...);
            };
        else
            return
                [slot](auto&&... a) -> decltype(std::invoke(slot, a...)) { return std::invoke(slot, a...); };
    }();
    return QObject::connect(sender, signal, context, [sender, context, befehl](auto... args) -> void {
        (void)RunCommand(BefehlsOrt(context, sender), [&] {
            auto werte = std::forward_as_tuple(args...);
            CommandConnectDetail::MitArgumenten<sizeof...(args)>(befehl, werte);
        });
    });
}

}  // namespace zk
