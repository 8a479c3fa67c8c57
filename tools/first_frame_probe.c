// Times a window program from its start to its first frames on screen, from outside the process:
// starts it, then reads the X screen every millisecond until the middle of the screen shows a
// picture (anything but black) and then colour (art, not a plain fill). Ends the program with
// SIGTERM, which it takes as the window being closed.
//
//   cc -O2 tools/first_frame_probe.c -o /tmp/first_frame_probe -lX11
//   Xvfb :99 -screen 0 1920x1080x24 -br &
//   DISPLAY=:99 SDL_AUDIODRIVER=dummy /tmp/first_frame_probe build/release/brindavo --data-dir /tmp/x
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: first_frame_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "first_frame_probe: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(d);
    const int w = 640, h = 360, x0 = DisplayWidth(d, 0) / 2 - w / 2, y0 = DisplayHeight(d, 0) / 2 - h / 2;
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double picture = -1, colour = -1;
    while (colour < 0 && now() - start < 5) {
        XImage* img = XGetImage(d, root, x0, y0, w, h, AllPlanes, ZPixmap);
        int lit = 0, coloured = 0;
        for (int y = 0; y < h; y += 8)
            for (int x = 0; x < w; x += 8) {
                const unsigned long p = XGetPixel(img, x, y);
                const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                const int hi = r > g ? (r > b ? r : b) : (g > b ? g : b);
                const int lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
                lit += hi > 20;
                coloured += hi - lo > 60;
            }
        XDestroyImage(img);
        // A tenth of the sampled points: a frame, not a cursor or a stray line.
        if (picture < 0 && lit > 360) picture = now() - start;
        if (coloured > 360) colour = now() - start;
        usleep(1000);
    }
    printf("first picture %.1f ms, first colour %.1f ms\n", picture * 1000, colour * 1000);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(d);
    return colour < 0;
}
