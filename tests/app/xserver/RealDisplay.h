// A real X display for the few tests that need the window system's own
// focus handling, which the offscreen platform replaces by doing whatever it
// is asked: a virtual frame buffer server on a display number it picks
// itself, a small window manager over it, and a client of our own that reads
// the input focus and types keys through the server as a keyboard would.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <QByteArray>

class RealDisplay {
 public:
  RealDisplay() = default;
  RealDisplay(const RealDisplay&) = delete;
  RealDisplay& operator=(const RealDisplay&) = delete;
  ~RealDisplay() { stop(); }

  // Starts the server and the window manager and waits, without a time
  // bound it has to guess, until the manager has taken the root window.
  // On failure says why on standard error.
  bool start();
  void stop();

  // ":<number>", for DISPLAY.
  QByteArray name() const { return displayName; }

  // The process-wide display the tests talk to, set by the test main.
  static RealDisplay*& current();

  // The window holding the input focus, as the server sees it.
  xcb_window_t inputFocus();
  // A press and a release of the key with this key symbol, through the
  // server's test extension: it goes where the server sends a keyboard's
  // keys, not to a widget the test picks.
  void type(xcb_keysym_t keysym);

 private:
  bool managerOwnsRoot();
  xcb_keycode_t keycodeOf(xcb_keysym_t keysym);

  pid_t server = -1;
  pid_t manager = -1;
  QByteArray displayName;
  // The manager's rules, in a file of their own for as long as it runs.
  QByteArray managerRc;
  xcb_connection_t* client = nullptr;
  xcb_window_t root = 0;
};
