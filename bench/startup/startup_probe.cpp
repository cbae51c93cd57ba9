// SPDX-License-Identifier: GPL-3.0-or-later
// startup_probe: starts desktop programs on an X server, one after the other in rounds, and
// measures for each start
//   - map:   the time from execve() to the program's main window being mapped,
//   - paint: the time from execve() to its first complete paint,
//   - rss:   the resident memory (VmRSS) once that paint is done,
// then prints the medians of every program and the paired ratios of the first program
// against each of the others.
//
// "First complete paint" is the last change of the window's pixels before they stay unchanged
// for a quiet interval (--quiet-ms). Changes are seen through the DAMAGE extension on the root
// window, which reports every drawing into any window on the screen; only the measured program
// runs on that X server, so every change inside its window's rectangle is its own.
//
// Usage: startup_probe [--runs N] [--warmup N] [--quiet-ms N] [--timeout-ms N] [--verbose]
//                      [--goal PEER:FIELD:MAX ...] NAME=COMMAND [NAME=COMMAND ...]
// COMMAND is split at blanks; the first NAME is the program measured against the others. A goal
// is a ratio of the first program to PEER that FIELD (map, paint, rss) should stay at or below,
// or for FIELD rss-above the MiB of resident memory the first program may have above PEER's (the
// median of the per-round differences); each is printed with the measured figure and whether it
// is met.

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Program {
  std::string name;
  std::vector<std::string> argv;
};

struct Sample {
  double map_ms = 0;
  double paint_ms = 0;
  double first_damage_ms = 0;
  long rss_kib = 0;
  long pss_kib = 0;
  int damage_events = 0;
};

struct Goal {
  std::string peer;
  std::string field;  // map, paint or rss
  double max_ratio = 0;
};

struct Options {
  int runs = 10;
  int warmup = 2;
  double quiet_ms = 250;
  double timeout_ms = 20000;
  bool verbose = false;
  std::vector<Goal> goals;
  std::vector<Program> programs;
};

// Reads "Key:   1234 kB" from a /proc file; 0 when the key is missing.
long ProcKib(const std::string& path, const std::string& key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) == 0) {
      return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
  }
  return 0;
}

class XServer {
 public:
  XServer() {
    conn_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn_)) {
      throw std::runtime_error("cannot connect to the X server named by DISPLAY");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
    if (!damage || !damage->present) {
      throw std::runtime_error("the X server has no DAMAGE extension");
    }
    damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    auto version = xcb_damage_query_version_reply(
        conn_, xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr);
    free(version);

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(conn_, xcb_generate_id(conn_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    pid_atom_ = InternAtom("_NET_WM_PID");
    xcb_flush(conn_);
  }
  ~XServer() { xcb_disconnect(conn_); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  xcb_connection_t* conn() const { return conn_; }
  int fd() const { return xcb_get_file_descriptor(conn_); }
  uint8_t damage_event() const { return damage_event_; }

  // The _NET_WM_PID of a window, or nullopt when it has none.
  std::optional<uint32_t> WindowPid(xcb_window_t window) const {
    auto reply = xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, window, pid_atom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<uint32_t> pid;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
      pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
    }
    free(reply);
    return pid;
  }

  bool Geometry(xcb_window_t window, xcb_rectangle_t& rect) const {
    auto reply = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, window), nullptr);
    if (!reply) {
      return false;
    }
    rect = {reply->x, reply->y, reply->width, reply->height};
    free(reply);
    return true;
  }

  // Throws away every queued event (those of the previous start).
  void Drain() {
    xcb_aux_sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(conn_)) {
      free(event);
    }
  }

 private:
  void xcb_aux_sync() {
    free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
  }

  xcb_atom_t InternAtom(const char* name) {
    auto reply = xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
  }

  xcb_connection_t* conn_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t pid_atom_ = XCB_ATOM_NONE;
  uint8_t damage_event_ = 0;
};

bool Intersects(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void StopChild(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      return;
    }
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Starts one program and follows it until its first paint is complete.
std::optional<Sample> MeasureOnce(XServer& x, const Program& program, const Options& options) {
  x.Drain();

  // The child writes the moment just before execve() here, so that fork() is not counted.
  auto* exec_time = static_cast<double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  std::vector<char*> argv;
  for (const std::string& arg : program.argv) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    *exec_time = NowMs();
    execvp(argv[0], argv.data());
    _exit(127);
  }
  const double t0_guess = NowMs();

  Sample sample;
  xcb_window_t main_window = XCB_WINDOW_NONE;
  xcb_rectangle_t main_rect{};
  double map_at = -1;
  double first_damage = -1;
  double last_damage = -1;
  bool failed = false;

  for (;;) {
    const double now = NowMs();
    if (now - t0_guess > options.timeout_ms) {
      std::fprintf(stderr, "%s: no complete paint within %.0f ms\n", program.name.c_str(),
                   options.timeout_ms);
      failed = true;
      break;
    }
    if (last_damage >= 0 && now - last_damage >= options.quiet_ms) {
      break;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "%s ended before its first paint (status %d)\n", program.name.c_str(),
                   status);
      munmap(exec_time, sizeof(double));
      return std::nullopt;
    }

    double wait_ms = 20;
    if (last_damage >= 0) {
      wait_ms = std::min(wait_ms, options.quiet_ms - (now - last_damage));
    }
    pollfd pfd{x.fd(), POLLIN, 0};
    poll(&pfd, 1, std::max(1, static_cast<int>(wait_ms + 0.999)));

    while (xcb_generic_event_t* event = xcb_poll_for_event(x.conn())) {
      const double at = NowMs();
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_MAP_NOTIFY && main_window == XCB_WINDOW_NONE) {
        auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        xcb_rectangle_t rect{};
        // Menus, tooltips and splash-free helper windows are override-redirect or tiny.
        if (!map->override_redirect && x.Geometry(map->window, rect) && rect.width >= 64 &&
            rect.height >= 64) {
          const auto owner = x.WindowPid(map->window);
          if (!owner || *owner == static_cast<uint32_t>(pid)) {
            main_window = map->window;
            main_rect = rect;
            map_at = at;
          }
        }
      } else if (type == x.damage_event() && main_window != XCB_WINDOW_NONE) {
        auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        if (Intersects(damage->area, main_rect)) {
          if (first_damage < 0) {
            first_damage = at;
          }
          last_damage = at;
          ++sample.damage_events;
        }
      } else if (type == XCB_CONFIGURE_NOTIFY) {
        auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        if (configure->window == main_window) {
          main_rect = {configure->x, configure->y, configure->width, configure->height};
        }
      }
      free(event);
    }
  }

  if (!failed) {
    const std::string proc = "/proc/" + std::to_string(pid);
    sample.rss_kib = ProcKib(proc + "/status", "VmRSS");
    sample.pss_kib = ProcKib(proc + "/smaps_rollup", "Pss");
    const double t0 = *exec_time;
    sample.map_ms = map_at - t0;
    sample.first_damage_ms = first_damage - t0;
    sample.paint_ms = last_damage - t0;
  }
  StopChild(pid);
  munmap(exec_time, sizeof(double));
  usleep(100000);  // lets the server finish tearing the window down
  if (failed) {
    return std::nullopt;
  }
  return sample;
}

double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> double {
      if (i + 1 >= argc) {
        throw std::runtime_error(arg + " needs a value");
      }
      return std::atof(argv[++i]);
    };
    if (arg == "--runs") {
      options.runs = static_cast<int>(value());
    } else if (arg == "--warmup") {
      options.warmup = static_cast<int>(value());
    } else if (arg == "--quiet-ms") {
      options.quiet_ms = value();
    } else if (arg == "--timeout-ms") {
      options.timeout_ms = value();
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--goal") {
      if (i + 1 >= argc) {
        throw std::runtime_error("--goal needs PEER:FIELD:MAX");
      }
      const std::string goal = argv[++i];
      const size_t first = goal.find(':');
      const size_t second = goal.find(':', first + 1);
      if (first == std::string::npos || second == std::string::npos) {
        throw std::runtime_error("--goal needs PEER:FIELD:MAX, not " + goal);
      }
      options.goals.push_back({goal.substr(0, first), goal.substr(first + 1, second - first - 1),
                               std::atof(goal.c_str() + second + 1)});
    } else if (const size_t eq = arg.find('='); eq != std::string::npos && eq > 0) {
      Program program{arg.substr(0, eq), {}};
      std::istringstream words(arg.substr(eq + 1));
      for (std::string word; words >> word;) {
        program.argv.push_back(word);
      }
      if (program.argv.empty()) {
        throw std::runtime_error("no command for " + program.name);
      }
      options.programs.push_back(program);
    } else {
      throw std::runtime_error("unknown argument " + arg);
    }
  }
  if (options.programs.empty() || options.runs < 1) {
    throw std::runtime_error(
        "usage: startup_probe [--runs N] [--warmup N] [--quiet-ms N] [--timeout-ms N] "
        "[--verbose] [--goal PEER:FIELD:MAX ...] NAME=COMMAND [NAME=COMMAND ...]");
  }
  return options;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five;
  in >> one >> five;
  return one + " " + five;
}

int Run(const Options& options) {
  XServer x;
  const std::string load_before = LoadAverage();
  const size_t n = options.programs.size();
  // samples[round][program]; a round counts only when every program in it succeeded, so that
  // every ratio compares starts made under the same conditions.
  std::vector<std::vector<Sample>> rounds;
  int failures = 0;

  for (int round = -options.warmup; round < options.runs; ++round) {
    std::vector<Sample> samples(n);
    bool complete = true;
    // Rotating the order cancels out any advantage of going first or last in a round.
    const size_t shift = static_cast<size_t>(round + options.warmup) % n;
    for (size_t k = 0; k < n; ++k) {
      const size_t p = (k + shift) % n;
      auto sample = MeasureOnce(x, options.programs[p], options);
      if (!sample) {
        complete = false;
        continue;
      }
      samples[p] = *sample;
      if (options.verbose) {
        std::printf(
            "%s %-12s map %7.1f ms  first damage %7.1f ms  paint %7.1f ms  "
            "(%3d damage events)  rss %6.1f MiB  pss %6.1f MiB\n",
            round < 0 ? "warm-up" : "run    ", options.programs[p].name.c_str(), sample->map_ms,
            sample->first_damage_ms, sample->paint_ms, sample->damage_events,
            sample->rss_kib / 1024.0, sample->pss_kib / 1024.0);
        std::fflush(stdout);
      }
    }
    if (round < 0) {
      continue;
    }
    if (complete) {
      rounds.push_back(samples);
    } else {
      ++failures;
    }
  }
  if (rounds.empty()) {
    std::fprintf(stderr, "no complete round\n");
    return 1;
  }

  std::printf("\nMedians of %zu paired rounds (warm-up %d, quiet interval %.0f ms)%s\n",
              rounds.size(), options.warmup, options.quiet_ms,
              failures ? " - some rounds failed and were left out" : "");
  std::printf("Load average (1 and 5 min) before: %s, after: %s\n", load_before.c_str(),
              LoadAverage().c_str());
  std::printf("%-14s %10s %10s %10s %10s\n", "program", "map ms", "paint ms", "RSS MiB", "PSS MiB");
  auto column = [&](size_t p, auto field) {
    std::vector<double> values;
    for (const auto& samples : rounds) {
      values.push_back(field(samples[p]));
    }
    return Median(values);
  };
  auto map = [](const Sample& s) { return s.map_ms; };
  auto paint = [](const Sample& s) { return s.paint_ms; };
  auto rss = [](const Sample& s) { return s.rss_kib / 1024.0; };
  auto pss = [](const Sample& s) { return s.pss_kib / 1024.0; };
  for (size_t p = 0; p < n; ++p) {
    std::printf("%-14s %10.1f %10.1f %10.1f %10.1f\n", options.programs[p].name.c_str(),
                column(p, map), column(p, paint), column(p, rss), column(p, pss));
  }

  // The median of the per-round ratios of the first program to program p.
  auto ratio = [&](size_t p, auto field) {
    std::vector<double> values;
    for (const auto& samples : rounds) {
      values.push_back(field(samples[0]) / field(samples[p]));
    }
    return Median(values);
  };
  if (n > 1) {
    std::printf("\nRatios %s / peer (median of the per-round ratios)\n",
                options.programs[0].name.c_str());
    std::printf("%-14s %10s %10s %10s %10s\n", "peer", "map", "paint", "RSS", "PSS");
    for (size_t p = 1; p < n; ++p) {
      std::printf("%-14s %10.2f %10.2f %10.2f %10.2f\n", options.programs[p].name.c_str(),
                  ratio(p, map), ratio(p, paint), ratio(p, rss), ratio(p, pss));
    }
  }
  if (!options.goals.empty()) {
    std::printf("\nGoals\n");
  }
  for (const Goal& goal : options.goals) {
    size_t p = 1;
    while (p < n && options.programs[p].name != goal.peer) {
      ++p;
    }
    if (goal.field == "rss-above" && p < n) {
      std::vector<double> above;
      for (const auto& samples : rounds) {
        above.push_back(rss(samples[0]) - rss(samples[p]));
      }
      const double measured = Median(above);
      std::printf("%s rss above %s: %.2f MiB, goal at most %.2f MiB: %s\n",
                  options.programs[0].name.c_str(), goal.peer.c_str(), measured, goal.max_ratio,
                  measured <= goal.max_ratio ? "met" : "not met");
      continue;
    }
    if (p == n || (goal.field != "map" && goal.field != "paint" && goal.field != "rss")) {
      std::printf("%s %s / %s: not measured in this run\n", options.programs[0].name.c_str(),
                  goal.field.c_str(), goal.peer.c_str());
      continue;
    }
    const double measured = goal.field == "map"     ? ratio(p, map)
                            : goal.field == "paint" ? ratio(p, paint)
                                                    : ratio(p, rss);
    std::printf("%s %s / %s: %.2f, goal at most %.2f: %s\n", options.programs[0].name.c_str(),
                goal.field.c_str(), goal.peer.c_str(), measured, goal.max_ratio,
                measured <= goal.max_ratio ? "met" : "not met");
  }
  return failures ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(ParseOptions(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_probe: %s\n", error.what());
    return 1;
  }
}
