// Starts a program and times, from outside, how long it takes until a window
// with a given title is mapped on the X server, and until its first frame is
// on screen; then lets it settle, ends it and reports its peak memory.
// Watching the server's map events instead of polling keeps the map accurate
// to well under a millisecond. The first frame is the first moment a few
// pixels of the window hold what they hold once the program has settled; they
// are read back from the server every tenth of a millisecond.
//
//   window_map_timer TITLE SETTLE_MS PROGRAM [ARGS...]
//
// Prints one line: "map_ms=<ms> paint_ms=<ms> maxrss_kb=<kB>". Exits 1 on a
// timeout.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for a program under callgrind.
constexpr auto kTimeout = std::chrono::seconds(120);

std::string WindowTitle(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && type == utf8) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) {
    XFree(data);
  }
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

// Points spread over the window where a frame has something to show.
constexpr int kSamplePoints[][2] = {{20, 20}, {125, 150}, {60, 250}, {200, 40}};

using Sample = std::vector<unsigned long>;

Sample ReadSample(Display* display, Window window) {
  Sample sample;
  for (const auto& point : kSamplePoints) {
    XImage* image = XGetImage(display, window, point[0], point[1], 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
      sample.push_back(~0UL);
      continue;
    }
    sample.push_back(XGetPixel(image, 0, 0));
    XDestroyImage(image);
  }
  return sample;
}

// Reads the window's sample points until they have kept still for quiet_ms
// (or settle_ms have passed) and returns when they first held their last
// values.
Clock::time_point FirstFrame(Display* display, Window window, int settleMs) {
  constexpr auto kQuiet = std::chrono::milliseconds(250);
  const auto until = Clock::now() + std::chrono::milliseconds(std::max(settleMs, 500));
  std::vector<std::pair<Clock::time_point, Sample>> changes;
  Sample last;
  while (Clock::now() < until) {
    const Sample sample = ReadSample(display, window);
    const auto now = Clock::now();
    if (sample != last) {
      changes.emplace_back(now, sample);
      last = sample;
    } else if (!changes.empty() && now - changes.back().first > kQuiet) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return changes.empty() ? Clock::now() : changes.back().first;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const std::string wanted = argv[1];
  const int settleMs = std::atoi(argv[2]);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  // Windows come and go while we look at them.
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  if (child < 0) {
    std::perror("fork");
    return 2;
  }

  const int fd = ConnectionNumber(display);
  bool found = false;
  auto mapped = start;
  Window mappedWindow = None;
  while (!found) {
    while (!found && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      Window window = None;
      if (event.type == MapNotify) {
        window = event.xmap.window;
        // The title might follow the map; hear about it if it does.
        XSelectInput(display, window, PropertyChangeMask);
      } else if (event.type == PropertyNotify && event.xproperty.state == PropertyNewValue) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xproperty.window, &attributes) != 0 &&
            attributes.map_state == IsViewable) {
          window = event.xproperty.window;
        }
      }
      if (window != None && WindowTitle(display, window) == wanted) {
        mapped = Clock::now();
        mappedWindow = window;
        found = true;
      }
    }
    if (found) {
      break;
    }
    const auto left = kTimeout - (Clock::now() - start);
    if (left <= Clock::duration::zero()) {
      break;
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait{};
    wait.tv_sec = 0;
    wait.tv_usec = 100000;
    select(fd + 1, &readable, nullptr, nullptr, &wait);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "the program ended before its window was mapped\n");
      return 1;
    }
  }

  auto painted = mapped;
  if (found) {
    painted = FirstFrame(display, mappedWindow, settleMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  }
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  XCloseDisplay(display);
  if (!found) {
    std::fprintf(stderr, "no window titled \"%s\" was mapped\n", wanted.c_str());
    return 1;
  }
  const auto ms = [start](Clock::time_point when) {
    return std::chrono::duration<double, std::milli>(when - start).count();
  };
  std::printf("map_ms=%.3f paint_ms=%.3f maxrss_kb=%ld\n", ms(mapped), ms(painted),
              usage.ru_maxrss);
  return 0;
}
