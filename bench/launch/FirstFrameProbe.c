// Preloaded into the game (LD_PRELOAD) to time a launch from outside: at the first frame the
// game presents, it writes how long that took since FIRST_FRAME_T0 (nanoseconds of
// CLOCK_REALTIME, e.g. `date +%s%N`) and, with FIRST_FRAME_EXIT=1, ends the process at once, so
// that the whole-process time of the run is the time to the first frame.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*present)(SDL_Renderer*);
  static int shown;
  if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  if (shown++) return;
  const char* start = getenv("FIRST_FRAME_T0");
  if (start) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - atoll(start);
    fprintf(stderr, "first frame after %.1f ms\n", (double)ns / 1e6);
  }
  const char* leave = getenv("FIRST_FRAME_EXIT");
  if (leave && *leave == '1') _exit(0);
}
