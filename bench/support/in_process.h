#pragma once
// What the benchmarks that run the engine in their own process share: the percentile of a run's
// samples, and the program itself, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <vector>

namespace bench {

// The sample at quantile q (0.5: the median, 0.99: the 99th percentile); 0 without samples.
inline double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// The whole main() of such a benchmark: Qt offscreen, then every benchmark the program registers.
inline int runOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.reset();
    return 0;
}

}  // namespace bench
