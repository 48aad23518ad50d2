// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a command and prints the milliseconds from its start to the mapping of its first
// top-level window (the X server's MapNotify), then the resident memory (kB) of the command
// and every process it started, 0.5, 1 and 3 s after that, and their peak resident memory
// (kB) by then; and ends it.
// Usage: map_time COMMAND [ARGS...]
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A field of a process's status in kB ("VmRSS:", "VmHWM:").
static long status_kb(pid_t pid, const char* field) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  long kb = 0;
  if (f == NULL) return 0;
  while (fgets(line, sizeof line, f) != NULL) {
    if (strncmp(line, field, strlen(field)) == 0) kb = strtol(line + strlen(field), NULL, 10);
  }
  fclose(f);
  return kb;
}

// The parent of a process, or -1.
static pid_t parent_of(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE* f = fopen(path, "r");
  if (f == NULL) return -1;
  char buf[512];
  const size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = '\0';
  // The parent follows the command name, which ends at the last parenthesis.
  const char* close = strrchr(buf, ')');
  int ppid = -1;
  if (close == NULL || sscanf(close + 1, " %*c %d", &ppid) != 1) return -1;
  return ppid;
}

// A status field of `root` and of every process descended from it, added up, in kB.
static long tree_kb(pid_t root, const char* field) {
  long kb = 0;
  DIR* proc = opendir("/proc");
  if (proc == NULL) return -1;
  struct dirent* entry;
  while ((entry = readdir(proc)) != NULL) {
    const pid_t pid = (pid_t)strtol(entry->d_name, NULL, 10);
    if (pid <= 0) continue;
    for (pid_t p = pid; p > 1; p = parent_of(p)) {
      if (p == root) {
        kb += status_kb(pid, field);
        break;
      }
    }
  }
  closedir(proc);
  return kb;
}

static void sleep_until(double ms) {
  const double left = ms - now_ms();
  if (left <= 0) return;
  struct timespec t = {(time_t)(left / 1000), (long)((left - (time_t)(left / 1000) * 1000) * 1e6)};
  nanosleep(&t, NULL);
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: map_time COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "map_time: no display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double mapped = -1;
  while (mapped < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) mapped = now_ms();
  }
  printf("%.1f", mapped - start);
  for (int i = 0; i < 3; ++i) {
    static const double after[] = {500, 1000, 3000};
    sleep_until(mapped + after[i]);
    printf(" %ld", tree_kb(pid, "VmRSS:"));
  }
  printf(" %ld\n", tree_kb(pid, "VmHWM:"));
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  XCloseDisplay(display);
  return 0;
}
