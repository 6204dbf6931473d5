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
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Generous bounds for a loaded machine; they only end a wait that would
// otherwise never end, they time nothing.
constexpr int kStartLimitMs = 120000;
constexpr int kPollMs = 20;

// The tiny window manager: it gives a new window no focus and hands the
// focus on to no window when one goes, so whatever the program does not do
// itself is not done. Managers that focus each new window and the one below
// a closed one hide a box that neither takes nor gives back the keyboard.
const char* const kManager = "twm";

// Runs the program with DISPLAY set (when display is given). The child goes
// when this process does, however it ends, so no server outlives a test
// program that was killed.
pid_t spawn(const QByteArrayList& arguments, const QByteArray& display) {
  std::vector<char*> argv;
  for (const QByteArray& argument : arguments) argv.push_back(const_cast<char*>(argument.data()));
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  if (!display.isEmpty()) setenv("DISPLAY", display.constData(), 1);
  // The window manager's fonts are the server's own, which carry no
  // fontsets for other locales.
  setenv("LC_ALL", "C", 1);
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

  // New windows are placed without asking anyone, and undecorated.
  char rc[] = "/tmp/pivora-twmrc-XXXXXX";
  const int rcFile = mkstemp(rc);
  if (rcFile < 0) return false;
  const char rules[] =
      "RandomPlacement\nNoTitle\nTitleFont \"fixed\"\nResizeFont \"fixed\"\n"
      "MenuFont \"fixed\"\nIconFont \"fixed\"\nIconManagerFont \"fixed\"\n";
  const bool written = write(rcFile, rules, sizeof rules - 1) == ssize_t(sizeof rules - 1);
  close(rcFile);
  managerRc = rc;
  if (written) manager = spawn({kManager, "-f", managerRc}, displayName);
  if (manager < 0) {
    std::fprintf(stderr, "%s could not be started\n", kManager);
    return false;
  }
  QElapsedTimer waited;
  waited.start();
  bool owned = false;
  bool gone = false;
  while (!(owned = managerOwnsRoot()) && !(gone = exited(manager)) &&
         waited.elapsed() < kStartLimitMs)
    QThread::msleep(kPollMs);
  if (!owned) {
    if (gone)
      manager = -1;
    else
      end(manager);
    std::fprintf(stderr, "%s did not take the display\n", kManager);
    return false;
  }
  return true;
}

void RealDisplay::stop() {
  if (client) xcb_disconnect(client);
  client = nullptr;
  end(manager);
  end(server);
  if (!managerRc.isEmpty()) unlink(managerRc.constData());
  managerRc.clear();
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
