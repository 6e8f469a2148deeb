#pragma once
// A console reporter that, after the usual table, prints each benchmark's CPU time per iteration
// as a multiple of a baseline benchmark measured in the same run (a plain memcpy of the same
// bytes), with the goal each one has. A benchmark with a counter "frames" is taken per frame:
// its time per iteration is divided by the frames it drew in one iteration.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // `goals`: benchmark name -> the largest ratio to the baseline it should reach (0: none).
  RatioReporter(std::string baseline, std::map<std::string, double> goals)
      : baseline_(std::move(baseline)), goals_(std::move(goals)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
        double per_iteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        auto frames = run.counters.find("frames");
        if (frames != run.counters.end() && frames->second.value > 0) per_iteration /= frames->second.value;
        times_[run.benchmark_name()] = per_iteration;
      }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto base = times_.find(baseline_);
    if (base == times_.end() || base->second <= 0) return;
    std::printf("\nCPU time per iteration (per frame where frames are counted), as a multiple of %s (%.1f us):\n", baseline_.c_str(),
                base->second * 1e6);
    for (const auto& [name, seconds] : times_) {
      if (name == baseline_) continue;
      const double ratio = seconds / base->second;
      auto goal = goals_.find(name);
      if (goal != goals_.end() && goal->second > 0)
        std::printf("  %-28s %7.2fx  (goal <= %.0fx: %s)\n", name.c_str(), ratio, goal->second,
                    ratio <= goal->second ? "met" : "NOT met");
      else
        std::printf("  %-28s %7.2fx\n", name.c_str(), ratio);
    }
  }

 private:
  std::string baseline_;
  std::map<std::string, double> goals_;
  std::map<std::string, double> times_;
};

// Runs the registered benchmarks with a RatioReporter.
inline int RunWithRatios(int argc, char** argv, const std::string& baseline,
                         std::map<std::string, double> goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(baseline, std::move(goals));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
