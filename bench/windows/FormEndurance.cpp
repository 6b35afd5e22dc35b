// The program's window left open for a long time: Form1 built by the program's own code and
// resources, run by the application's message loop as WinMain runs it, its clock ticking
// every second. A timer of ours samples the process once a second and ends the loop after
// SECONDS; what the window layer holds must not grow meanwhile. Prints "key value" lines.
//
//   bench_form_endurance SECONDS      run in the folder the program should work in
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "forms/Application.h"
#include "forms/Handles.h"
#include "ui/Unit1.h"

namespace {

using forms::Application;

// Samples start once start-up, the first paint and the first ticks are over.
constexpr int kSettleTicks = 5;

struct Sample {
  double workingSetKiB = 0;
  double privateKiB = 0;
  int liveHandles = 0;
  DWORD gdiObjects = 0;
  DWORD userObjects = 0;
};

Sample Take() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return {static_cast<double>(counters.WorkingSetSize) / 1024,
          static_cast<double>(counters.PagefileUsage) / 1024, forms::LiveHandles(),
          ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS),
          ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS)};
}

int seconds = 0;
int ticks = 0;
int clockChanges = 0;
double peakWorkingSetKiB = 0;
std::string lastClock;
Sample first, last;

void CALLBACK OnSample(HWND, UINT, UINT_PTR, DWORD) {
  ++ticks;
  const Sample now = Take();
  const std::string clock = Form1->Edit1->Text();
  if (ticks == kSettleTicks) {
    first = now;
  } else if (ticks > kSettleTicks) {
    clockChanges += clock != lastClock;
    peakWorkingSetKiB = std::max(peakWorkingSetKiB, now.workingSetKiB);
  }
  lastClock = clock;
  if (ticks == kSettleTicks + seconds) {
    last = now;
    Application->Terminate();
  }
}

void Print(const char* key, const Sample& sample) {
  std::printf("form_ws_%s_kib %.0f\nform_private_%s_kib %.0f\nform_handles_%s %d\n"
              "form_gdi_%s %lu\nform_user_%s %lu\n",
              key, sample.workingSetKiB, key, sample.privateKiB, key, sample.liveHandles, key,
              sample.gdiObjects, key, sample.userObjects);
}

} // namespace

int main(int argc, char** argv) {
  seconds = argc > 1 ? std::max(1, std::stoi(argv[1])) : 600;
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    const UINT_PTR sampler = ::SetTimer(nullptr, 0, 1000, OnSample);
    Application->Run();
    ::KillTimer(nullptr, sampler);
  } catch (const rtl::Exception& error) {
    std::fprintf(stderr, "bench_form_endurance: %s\n", error.Message().c_str());
    return 1;
  }
  if (ticks < kSettleTicks + seconds) {
    std::fprintf(stderr, "bench_form_endurance: the loop ended after %d ticks\n", ticks);
    return 1;
  }
  std::printf("form_seconds %d\nform_clock_changes %d\nform_ws_max_kib %.0f\n", seconds,
              clockChanges, peakWorkingSetKiB);
  Print("start", first);
  Print("end", last);
  return 0;
}
