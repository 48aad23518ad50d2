// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program, waits for its menu and a quiet moment, clicks a game button and prints
// the milliseconds from the click to the first drawing in the game window; then leaves the
// game with Alt+X and does it again, so the first window of a run and a later one are timed
// alike. A drawing is what the X server reports through its damage extension, so nothing in
// the program itself is needed to measure it.
// Usage: first_paint X Y COMMAND [ARGS...]   (X, Y: the button's centre in the menu, pixels)
// Prints: FIRST_MS LATER_MS
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void pause_ms(long ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

static Display* display;
static int damage_event;

// Waits for the next top-level window to be mapped and returns it.
static Window wait_mapped(void) {
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
      return event.xmap.window;
    }
  }
}

// Clicks at (x, y) in `menu` and returns the milliseconds until a window created by that click
// is first drawn into, or -1 when none is within ten seconds; `game` receives that window.
static double time_click(Window menu, int x, int y, Window* game) {
  int rx, ry;
  Window child;
  XTranslateCoordinates(display, menu, DefaultRootWindow(display), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(display, -1, rx, ry, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  const double clicked = now_ms();
  Window created[16];
  int count = 0;
  while (now_ms() - clicked < 10000) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display) &&
        count < 16) {
      created[count++] = event.xcreatewindow.window;
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == damage_event + XDamageNotify) {
      const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
      for (int i = 0; i < count; ++i) {
        if (created[i] == damage->drawable) {
          *game = damage->drawable;
          return now_ms() - clicked;
        }
      }
    }
  }
  return -1;
}

static void key_alt(KeySym key) {
  const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
  const KeyCode code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, alt, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XTestFakeKeyEvent(display, alt, False, CurrentTime);
  XFlush(display);
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: first_paint X Y COMMAND [ARGS...]\n");
    return 2;
  }
  const int x = atoi(argv[1]);
  const int y = atoi(argv[2]);
  display = XOpenDisplay(NULL);
  int error_base, dummy;
  if (display == NULL || !XDamageQueryExtension(display, &damage_event, &error_base) ||
      !XTestQueryExtension(display, &dummy, &dummy, &dummy, &dummy)) {
    fprintf(stderr, "first_paint: no display with the damage and test extensions\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  double times[2] = {-1, -1};
  Window menu = wait_mapped();
  for (int round = 0; round < 2; ++round) {
    // A quiet machine: the user reads the menu before clicking.
    pause_ms(1500);
    XSync(display, True);
    Window game = None;
    times[round] = time_click(menu, x, y, &game);
    if (times[round] < 0) break;
    pause_ms(500);
    XSetInputFocus(display, game, RevertToParent, CurrentTime);
    key_alt(XK_x);
    menu = wait_mapped();
  }
  printf("%.1f %.1f\n", times[0], times[1]);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  XCloseDisplay(display);
  return times[0] < 0 || times[1] < 0;
}
