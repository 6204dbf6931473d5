#include "tests/app/xserver/RealDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xtest.h>

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Generous bounds for a loaded machine; they only end a wait that would
// otherwise never end, they time nothing.
constexpr int kStartLimitMs = 120000;
constexpr int kPollMs = 20;

// The tiny window manager twm gives a new window no focus and hands the
// focus on to no window when one goes, so whatever the program does not do
// itself is not done. Managers that focus each new window and the one below
// a closed one hide a box that neither takes nor gives back the keyboard;
// openbox is one, and it honours activation requests, which twm ignores.
const char* managerProgram(RealDisplay::Manager manager) {
  return manager == RealDisplay::Openbox ? "openbox" : "twm";
}

// The managers draw with the server's own fonts, which carry no fontsets
// for other locales; our own programs keep the test's locale.
enum class Locale { Kept, Plain };

// Runs the program with DISPLAY set (when display is given). The child goes
// when this process does, however it ends, so no server outlives a test
// program that was killed.
pid_t spawn(const QByteArrayList& arguments, const QByteArray& display,
            Locale locale = Locale::Plain) {
  std::vector<char*> argv;
  for (const QByteArray& argument : arguments) argv.push_back(const_cast<char*>(argument.data()));
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  if (!display.isEmpty()) setenv("DISPLAY", display.constData(), 1);
  if (locale == Locale::Plain) setenv("LC_ALL", "C", 1);
  execvp(argv[0], argv.data());
  _exit(127);
}

bool exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

void end(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  pid = -1;
}

}  // namespace

RealDisplay*& RealDisplay::current() {
  static RealDisplay* display = nullptr;
  return display;
}

bool RealDisplay::start() {
  const char* const managerName = managerProgram(managerKind);
  for (const char* program : {"Xvfb", managerName}) {
    if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
      std::fprintf(stderr, "%s is not found: scripts/setup.sh installs it\n", program);
      return false;
    }
  }
  // The server writes the number of the display it found free, once it
  // accepts clients, into the pipe.
  int ready[2];
  if (pipe(ready) != 0) return false;
  fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  server = spawn({"Xvfb", "-displayfd", QByteArray::number(ready[1]), "-screen", "0",
                  "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                 QByteArray());
  close(ready[1]);
  if (server < 0) {
    std::fprintf(stderr, "Xvfb could not be started\n");
    close(ready[0]);
    return false;
  }
  QByteArray number;
  pollfd wait{ready[0], POLLIN, 0};
  while (!number.endsWith('\n') && poll(&wait, 1, kStartLimitMs) > 0) {
    char c = 0;
    if (read(ready[0], &c, 1) != 1) break;
    number += c;
  }
  close(ready[0]);
  if (!number.endsWith('\n')) {
    std::fprintf(stderr, "Xvfb gave no display number\n");
    return false;
  }
  displayName = ':' + number.trimmed();
  client = xcb_connect(displayName.constData(), nullptr);
  if (xcb_connection_has_error(client)) {
    std::fprintf(stderr, "no connection to the display %s\n", displayName.constData());
    return false;
  }
  root = xcb_setup_roots_iterator(xcb_get_setup(client)).data->root;

  QByteArrayList managerCommand{managerName};
  if (managerKind == Twm) {
    // New windows are placed without asking anyone, and undecorated. The
    // rules go with the test's private folder, whatever ends the test.
    const QString rc = folder + QStringLiteral("/twmrc");
    QFile rules(rc);
    const bool written =
        rules.open(QIODevice::WriteOnly) &&
        rules.write(
            "RandomPlacement\nNoTitle\nTitleFont \"fixed\"\nResizeFont \"fixed\"\n"
            "MenuFont \"fixed\"\nIconFont \"fixed\"\nIconManagerFont \"fixed\"\n") >= 0 &&
        rules.flush();
    rules.close();
    if (!written) {
      std::fprintf(stderr, "the rules of twm could not be written to %s\n", qPrintable(rc));
      return false;
    }
    managerCommand << "-f" << QFile::encodeName(rc);
  } else {
    // No session manager to register with; the rules are the package's own.
    managerCommand << "--sm-disable";
  }
  manager = spawn(managerCommand, displayName);
  if (manager < 0) {
    std::fprintf(stderr, "%s could not be started\n", managerName);
    return false;
  }
  QElapsedTimer waited;
  waited.start();
  bool owned = false;
  bool gone = false;
  while (!(owned = managerOwnsRoot() && managerHonoursActivation()) && !(gone = exited(manager)) &&
         waited.elapsed() < kStartLimitMs)
    QThread::msleep(kPollMs);
  if (!owned) {
    if (gone)
      manager = -1;
    else
      end(manager);
    std::fprintf(stderr, "%s did not take the display\n", managerName);
    return false;
  }
  return true;
}

void RealDisplay::stop() {
  if (client) xcb_disconnect(client);
  client = nullptr;
  end(manager);
  end(server);
  focused.clear();
}

// A window manager is the one client that redirects the root's structure
// requests; once that is so, it sees every window mapped from then on.
bool RealDisplay::managerOwnsRoot() {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(client, xcb_get_window_attributes(client, root), nullptr);
  if (!attributes) return false;
  const bool owned = attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
  std::free(attributes);
  return owned;
}

// Clients ask openbox for activation once it says it takes such requests;
// a client that asked earlier would set the focus itself for ever after.
bool RealDisplay::managerHonoursActivation() {
  if (managerKind == Twm) return true;
  xcb_get_property_reply_t* supported = xcb_get_property_reply(
      client, xcb_get_property(client, 0, root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
      nullptr);
  if (!supported) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported));
  const int count = xcb_get_property_value_length(supported) / int(sizeof(xcb_atom_t));
  const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
  const bool honours = std::find(atoms, atoms + count, active) != atoms + count;
  std::free(supported);
  return honours;
}

xcb_atom_t RealDisplay::atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      client, xcb_intern_atom(client, 0, uint16_t(std::strlen(name)), name), nullptr);
  if (!reply) return XCB_NONE;
  const xcb_atom_t found = reply->atom;
  std::free(reply);
  return found;
}

xcb_window_t RealDisplay::inputFocus() {
  xcb_get_input_focus_reply_t* focus =
      xcb_get_input_focus_reply(client, xcb_get_input_focus(client), nullptr);
  if (!focus) return XCB_NONE;
  const xcb_window_t window = focus->focus;
  std::free(focus);
  return window;
}

xcb_keycode_t RealDisplay::keycodeOf(xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(client);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      client, xcb_get_keyboard_mapping(client, setup->min_keycode, uint8_t(count)), nullptr);
  if (!mapping) return 0;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
  xcb_keycode_t found = 0;
  for (int code = 0; code < count && !found; ++code) {
    for (int column = 0; column < mapping->keysyms_per_keycode; ++column) {
      if (symbols[code * mapping->keysyms_per_keycode + column] == keysym) {
        found = xcb_keycode_t(setup->min_keycode + code);
        break;
      }
    }
  }
  std::free(mapping);
  return found;
}

void RealDisplay::type(xcb_keysym_t keysym) {
  const xcb_keycode_t code = keycodeOf(keysym);
  if (!code) return;
  xcb_test_fake_input(client, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(client, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(client);
}

pid_t RealDisplay::launch(const QByteArrayList& arguments) {
  return spawn(arguments, displayName, Locale::Kept);
}

pid_t RealDisplay::ownerOf(xcb_window_t window) {
  if (window == XCB_NONE) return 0;
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      client, xcb_get_property(client, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
      nullptr);
  if (!property) return 0;
  pid_t pid = 0;
  if (xcb_get_property_value_length(property) == sizeof(uint32_t))
    pid = pid_t(*static_cast<const uint32_t*>(xcb_get_property_value(property)));
  std::free(property);
  return pid;
}

xcb_window_t RealDisplay::openOtherWindow() {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(client)).data;
  const xcb_window_t window = xcb_generate_id(client);
  xcb_create_window(client, XCB_COPY_FROM_PARENT, window, root, 0, 0, 640, 480, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  xcb_map_window(client, window);
  if (managerKind == Openbox) {
    // As a pager asks, which openbox grants whatever the window's times.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom("_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 2;
    xcb_send_event(client, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
  }
  xcb_flush(client);
  QElapsedTimer waited;
  waited.start();
  while (inputFocus() != window && waited.elapsed() < kStartLimitMs) {
    if (managerKind == Twm)
      xcb_set_input_focus(client, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    QThread::msleep(kPollMs);
  }
  return inputFocus() == window ? window : XCB_NONE;
}

void RealDisplay::watchFocus(xcb_window_t window) {
  const uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
  xcb_change_window_attributes(client, window, XCB_CW_EVENT_MASK, &mask);
  // The round trip puts the selection in force before the caller goes on.
  inputFocus();
}

bool RealDisplay::focusCameTo(xcb_window_t window) {
  readEvents();
  return std::find(focused.begin(), focused.end(), window) != focused.end();
}

bool RealDisplay::stacksAbove(xcb_window_t window, xcb_window_t other) {
  xcb_get_property_reply_t* stacking =
      xcb_get_property_reply(client,
                             xcb_get_property(client, 0, root, atom("_NET_CLIENT_LIST_STACKING"),
                                              XCB_ATOM_WINDOW, 0, 4096),
                             nullptr);
  if (!stacking) return false;
  // Bottom to top.
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(stacking));
  const auto* end = windows + xcb_get_property_value_length(stacking) / int(sizeof(xcb_window_t));
  const auto* found = std::find(windows, end, window);
  const bool above = found != end && std::find(windows, found, other) != found;
  std::free(stacking);
  return above;
}

// The focus events arrive in the server's order, all of them before the
// reply to any later request.
void RealDisplay::readEvents() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(client)) {
    if ((event->response_type & 0x7f) == XCB_FOCUS_IN) {
      const auto* in = reinterpret_cast<const xcb_focus_in_event_t*>(event);
      // A grab's focus changes and the pointer's own are no window's gain.
      if ((in->mode == XCB_NOTIFY_MODE_NORMAL || in->mode == XCB_NOTIFY_MODE_WHILE_GRABBED) &&
          in->detail != XCB_NOTIFY_DETAIL_POINTER && in->detail != XCB_NOTIFY_DETAIL_INFERIOR)
        focused.push_back(in->event);
    }
    std::free(event);
  }
}
