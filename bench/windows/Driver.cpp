// Measures ZedSetup.exe beside the minimal program. Each run starts its program as a process
// of its own in a fresh empty folder, the two programs take turns, and one unmeasured run of
// each comes first so that neither pays alone for the system's caches. Prints "key value"
// lines for scripts/bench on stdout; every run's figure goes to stderr as it is taken.
//
//   bench_driver startup RUNS ZED MINIMAL   process creation to the main window shown, in ms
//   bench_driver command RUNS ZED MINIMAL   "Create configuration file" clicked to the process
//                                           gone with both files written, in ms; and the peak
//                                           working set just before the click
//   bench_driver idle RUNS ZED MINIMAL      CPU time of each, open alone for four seconds;
//                                           "idle_ready" and "idle_done" mark each interval
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Child.h"
#include "WorkFolder.h"

namespace {

using bench::Child;
using bench::Now;
using bench::WorkFolder;

constexpr double kPatience = 30; // seconds for anything a program should do by itself
constexpr char kCreateButton[] = "Create configuration file";
constexpr double kIdleSeconds = 4; // four ticks of the clock

struct Subject {
  std::string key; // "zed" or "min" in the figures' names
  std::string exe;
};

void Figure(const std::string& key, double value) {
  std::printf("%s %.3f\n", key.c_str(), value);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

HWND MainWindow(const Child& child, const Subject& subject) {
  const HWND window = child.WaitForMainWindow(kPatience);
  if (!window)
    throw std::runtime_error(subject.exe + " showed no window");
  return window;
}

double StartupRun(const Subject& subject) {
  const WorkFolder folder;
  Child child(subject.exe, folder.Path());
  const HWND window = MainWindow(child, subject);
  const double shown = Now();
  RECT outer{};
  ::GetWindowRect(window, &outer);
  std::fprintf(stderr, "  window %ldx%ld\n", outer.right - outer.left, outer.bottom - outer.top);
  child.Close(window);
  return (shown - child.StartTime()) * 1000;
}

struct CommandFigures {
  double written; // ms until both files were in place
  double ended;   // ms until the process was gone
  double peakKiB;
};

CommandFigures CommandRun(const Subject& subject) {
  const WorkFolder folder;
  Child child(subject.exe, folder.Path());
  const HWND window = MainWindow(child, subject);
  // Past start-up and its first paint, as a user is when reaching for the button.
  ::Sleep(500);
  const HWND button = bench::FindButton(window, kCreateButton);
  if (!button)
    throw std::runtime_error(subject.exe + " has no button \"" + kCreateButton + "\"");
  const double peakKiB = static_cast<double>(child.PeakWorkingSet()) / 1024;
  const double clicked = Now();
  ::PostMessageA(button, BM_CLICK, 0, 0);
  // Where the time goes: both programs write usercfg.txt first, so Save Config.txt in place
  // means both are; what follows is closing down.
  double written = 0;
  while (!child.WaitForExit(1)) {
    if (!written && folder.SizeOf("Save Config.txt") == 60)
      written = Now();
    if (Now() - clicked > kPatience)
      throw std::runtime_error(subject.exe + " did not end after the click");
  }
  const double ended = Now();
  if (!written)
    written = ended;
  if (folder.SizeOf("usercfg.txt") != 200 || folder.SizeOf("Save Config.txt") != 60 ||
      folder.EntryCount() != 2)
    throw std::runtime_error(subject.exe + " left other files than usercfg.txt of 200 bytes and "
                                           "Save Config.txt of 60 bytes");
  return {(written - clicked) * 1000, (ended - clicked) * 1000, peakKiB};
}

// Runs `measure` on both subjects in turns, the first of each pair alternating.
template <typename Measure>
void Alternate(int runs, const std::vector<Subject>& subjects, const char* what, Measure measure) {
  for (const Subject& subject : subjects)
    measure(subject, -1);
  for (int run = 0; run < runs; ++run)
    for (std::size_t at = 0; at < subjects.size(); ++at) {
      const std::size_t index = run % 2 ? subjects.size() - 1 - at : at;
      std::fprintf(stderr, "%s run %d %s\n", what, run + 1, subjects[index].key.c_str());
      measure(subjects[index], run);
    }
}

void Startup(int runs, const std::vector<Subject>& subjects) {
  std::vector<std::vector<double>> times(subjects.size());
  Alternate(runs, subjects, "startup", [&](const Subject& subject, int run) {
    const double ms = StartupRun(subject);
    if (run >= 0) {
      times[static_cast<std::size_t>(&subject - subjects.data())].push_back(ms);
      std::fprintf(stderr, "  %.1f ms\n", ms);
    }
  });
  Figure("runs", runs);
  for (std::size_t at = 0; at < subjects.size(); ++at) {
    Figure("startup_" + subjects[at].key + "_ms", Median(times[at]));
    Figure("startup_" + subjects[at].key + "_min_ms",
           *std::min_element(times[at].begin(), times[at].end()));
  }
}

void Command(int runs, const std::vector<Subject>& subjects) {
  std::vector<std::vector<double>> written(subjects.size()), ended(subjects.size()),
      peaks(subjects.size());
  Alternate(runs, subjects, "command", [&](const Subject& subject, int run) {
    const CommandFigures figures = CommandRun(subject);
    if (run >= 0) {
      const auto at = static_cast<std::size_t>(&subject - subjects.data());
      written[at].push_back(figures.written);
      ended[at].push_back(figures.ended);
      peaks[at].push_back(figures.peakKiB);
      std::fprintf(stderr,
                   "  files in place after %.1f ms, ended after %.1f ms, peak working "
                   "set %.0f KiB\n",
                   figures.written, figures.ended, figures.peakKiB);
    }
  });
  Figure("runs", runs);
  for (std::size_t at = 0; at < subjects.size(); ++at) {
    Figure("command_" + subjects[at].key + "_ms", Median(ended[at]));
    Figure("command_" + subjects[at].key + "_written_ms", Median(written[at]));
    Figure("peak_ws_" + subjects[at].key + "_kib", Median(peaks[at]));
  }
}

// One program alone, as a user leaves it open: its CPU time over kIdleSeconds once start-up
// and the first paint are over. The interval lies half a second clear of the clock's ticks
// on either side, so that each run holds the same number of them. "idle_ready KEY RUN" and
// "idle_done KEY RUN" mark it for the caller, which takes figures of its own at each.
double IdleRun(const Subject& subject, int run) {
  const WorkFolder folder;
  Child child(subject.exe, folder.Path());
  const HWND window = MainWindow(child, subject);
  ::Sleep(1500);
  const double before = child.CpuTime();
  std::printf("idle_ready %s %d\n", subject.key.c_str(), run);
  std::fflush(stdout);
  ::Sleep(static_cast<DWORD>(kIdleSeconds * 1000));
  std::printf("idle_done %s %d\n", subject.key.c_str(), run);
  std::fflush(stdout);
  const double cpu = child.CpuTime() - before;
  if (run == 0) {
    Figure("idle_" + subject.key + "_ws_kib", static_cast<double>(child.WorkingSet()) / 1024);
    Figure("idle_" + subject.key + "_gdi_objects", child.GuiObjects(GR_GDIOBJECTS));
    Figure("idle_" + subject.key + "_user_objects", child.GuiObjects(GR_USEROBJECTS));
  }
  child.Close(window);
  return cpu;
}

void Idle(int runs, const std::vector<Subject>& subjects) {
  std::vector<std::vector<double>> times(subjects.size());
  Alternate(runs, subjects, "idle", [&](const Subject& subject, int run) {
    const double cpu = IdleRun(subject, run);
    if (run >= 0)
      times[static_cast<std::size_t>(&subject - subjects.data())].push_back(cpu * 1000);
  });
  Figure("idle_runs", runs);
  Figure("idle_seconds", kIdleSeconds);
  for (std::size_t at = 0; at < subjects.size(); ++at)
    Figure("idle_" + subjects[at].key + "_cpu_ms", Median(times[at]));
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: bench_driver startup|command|idle COUNT ZED.exe MINIMAL.exe\n");
    return 2;
  }
  const std::string mode = argv[1];
  const int count = std::stoi(argv[2]);
  const std::vector<Subject> subjects = {{"zed", argv[3]}, {"min", argv[4]}};
  // The pointer rests on the bare desktop, over no window of either program. Under wine, a
  // pointer over two overlapping windows makes the one below answer a steady stream of hit
  // tests, which would be counted against it.
  ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
  try {
    if (mode == "startup")
      Startup(count, subjects);
    else if (mode == "command")
      Command(count, subjects);
    else if (mode == "idle")
      Idle(count, subjects);
    else
      throw std::runtime_error("unknown mode " + mode);
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench_driver: %s\n", error.what());
    return 1;
  }
  return 0;
}
