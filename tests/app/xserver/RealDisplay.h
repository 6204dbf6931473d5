// A real X display for the few tests that need the window system's own
// focus handling, which the offscreen platform replaces by doing whatever it
// is asked: a virtual frame buffer server on a display number it picks
// itself, a small window manager over it, and a client of our own that reads
// the input focus and types keys through the server as a keyboard would.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <vector>

class RealDisplay {
 public:
  // twm leaves the keyboard where the program puts it and ignores the
  // activation requests of clients; openbox honours them, as the desktops'
  // managers do, and gives each new window the keyboard.
  enum Manager { Twm, Openbox };

  // folder: a private folder of the test that outlives the display; twm's
  // rules are written there.
  RealDisplay(Manager manager, const QString& folder) : managerKind(manager), folder(folder) {}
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

  // Starts a program on this display; it ends when this process does.
  pid_t launch(const QByteArrayList& arguments);
  // The process that says it made the window (_NET_WM_PID), or 0.
  pid_t ownerOf(xcb_window_t window);
  // A plain window of another client, mapped and given the keyboard as the
  // manager gives it on a click; 0 when it never gets it.
  xcb_window_t openOtherWindow();
  // From now on the window's gains of the input focus are counted.
  void watchFocus(xcb_window_t window);
  // Whether the window has gained the input focus since it was watched.
  bool focusCameTo(xcb_window_t window);
  // Whether the manager stacks the window above the other one (by the
  // stacking list it keeps of the windows it manages).
  bool stacksAbove(xcb_window_t window, xcb_window_t other);

 private:
  bool managerOwnsRoot();
  bool managerHonoursActivation();
  xcb_atom_t atom(const char* name);
  xcb_keycode_t keycodeOf(xcb_keysym_t keysym);
  void readEvents();

  Manager managerKind;
  QString folder;
  pid_t server = -1;
  pid_t manager = -1;
  QByteArray displayName;
  xcb_connection_t* client = nullptr;
  xcb_window_t root = 0;
  std::vector<xcb_window_t> focused;
};
