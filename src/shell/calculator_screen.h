// A calculator window the main menu opens (the TIL screen, the Rule of 78s screen). The screen's
// engineer registers a factory in the program's main(); the main menu then shows the screen
// modeless, brings it to the front on later shows, and unloads it when the program ends.
//
//   menu.setTilScreen([&](FrmWelcome& menu) -> QWidget* {
//       return new FrmTILDataEntryNEW(menu, menu.settings());   // its constructor is its load
//   });
//
// The factory makes a new top-level window on each load (its constructor does the load handler's
// work: place itself over the main menu with TopTwips/LeftTwips of `menu`, 9600 x 7200 twips,
// colours from menu.settings()). The window unloads itself by closing (its File, Exit); the slot
// then loads a new one at the next show.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ravelle::shell {

class FrmWelcome;

// A screen that may hold the user's unsaved work answers before it is unloaded.
class UnloadGuard {
public:
    virtual ~UnloadGuard() = default;
    // Asks Save / Discard / Cancel when there are unsaved changes. False: the user keeps the
    // screen. True: it may go, and the close that follows asks nothing more.
    virtual bool QueryUnload() = 0;
};

class CalculatorScreen {
public:
    using Factory = std::function<QWidget*(FrmWelcome& menu)>;

    bool registered() const { return static_cast<bool>(factory_); }
    void setFactory(Factory factory) { factory_ = std::move(factory); }

    // Loads the screen when it is not loaded, then shows it modeless and brings it to the front.
    void show(FrmWelcome& menu);
    // Closes and destroys the screen when it is loaded, after its UnloadGuard (if it is one) has
    // asked about unsaved changes; a screen that refuses to close (a calculation running) is
    // left to close itself. False when the user chose to keep the screen: it stays loaded.
    bool unload();
    // The loaded screen, or none.
    QWidget* loaded() const { return window_; }

private:
    Factory factory_;
    QPointer<QWidget> window_;
};

} // namespace ravelle::shell
