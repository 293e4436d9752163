#pragma once
// The handler guard. Every handler of a window, creation handlers included,
// runs through it: an exception (the run-time's IoError, the printer error,
// the floating-point error, or anything else) ends that action and shows the
// application's error box with the error's text. No exception ever reaches
// the Qt event loop.
//
//   ui::connectGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
//
//   Tbaza_f::Tbaza_f() {
//       ...build the controls...
//       ui::guarded([this] { FormCreate(); });   // a failing start-up stops
//   }                                            // there; the window still opens
#include <QObject>

#include <concepts>
#include <functional>
#include <utility>

namespace ui {

// Shows the error box for the exception being handled. Never throws.
void reportCurrentException() noexcept;

// Runs `handler`; returns true when it completed, false when it failed
// (after the error box was shown).
template <class Handler>
bool guarded(Handler&& handler) noexcept
{
    try {
        std::invoke(std::forward<Handler>(handler));
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

namespace detail {

// A signal handler wrapped in the guard. Its call operator accepts exactly the
// argument lists the handler accepts, so Qt passes only the leading signal
// arguments the handler takes.
template <class Handler>
struct GuardedHandler {
    Handler handler;

    template <class... Args>
        requires std::invocable<Handler&, Args...>
    void operator()(Args&&... args)
    {
        guarded([&] { std::invoke(handler, std::forward<Args>(args)...); });
    }
};

} // namespace detail

// QObject::connect through the guard. `handler` takes the signal's arguments,
// or only their leading ones, or none; the connection ends with `context`.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal,
                                       const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context,
                            detail::GuardedHandler<Handler>{std::move(handler)});
}

} // namespace ui
