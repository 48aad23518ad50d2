// SPDX-License-Identifier: GPL-3.0-or-later
// Click-to-sound time: moves the pointer onto a window, waits a lead time, clicks, and prints
// the milliseconds from the button press to the first sample above a threshold on the sound
// server's default source (the monitor of a null sink that the program plays into).
// Usage: sound_onset WINDOW X Y [LEAD_MS]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <pulse/simple.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kRate = 44100, kFrames = 32, kThreshold = 300 };

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// Reads one fragment; returns the index of the first loud sample in it, or -1.
static int readLoud(pa_simple* rec) {
  short buf[kFrames];
  if (pa_simple_read(rec, buf, sizeof buf, NULL) < 0) exit(2);
  for (int i = 0; i < kFrames; ++i) {
    if (buf[i] > kThreshold || buf[i] < -kThreshold) return i;
  }
  return -1;
}

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const Window window = strtoul(argv[1], NULL, 0);
  const int x = atoi(argv[2]), y = atoi(argv[3]);
  const double lead = argc > 4 ? atof(argv[4]) / 1000 : 0;
  Display* dpy = XOpenDisplay(NULL);
  if (dpy == NULL) return 2;
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);

  const pa_sample_spec spec = {PA_SAMPLE_S16NE, kRate, 1};
  const pa_buffer_attr attr = {(uint32_t)-1, (uint32_t)-1, (uint32_t)-1, (uint32_t)-1,
                               kFrames * sizeof(short)};
  pa_simple* rec =
      pa_simple_new(NULL, "sound_onset", PA_STREAM_RECORD, NULL, "onset", &spec, NULL, &attr, NULL);
  if (rec == NULL) return 2;
  // Let the stream settle; what it hears before the click must be silence.
  for (double until = now() + 0.2; now() < until;) readLoud(rec);

  XTestFakeMotionEvent(dpy, -1, rx, ry, CurrentTime);
  XFlush(dpy);
  for (double until = now() + lead; now() < until;) readLoud(rec);
  const double pressed = now();
  XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
  XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
  XFlush(dpy);
  for (;;) {
    const int at = readLoud(rec);
    const double t = now();
    if (at >= 0) {
      printf("%.1f\n", (t - (double)(kFrames - at) / kRate - pressed) * 1000);
      break;
    }
    if (t - pressed > 3) {
      printf("none\n");
      break;
    }
  }
  pa_simple_free(rec);
  XCloseDisplay(dpy);
  return 0;
}
