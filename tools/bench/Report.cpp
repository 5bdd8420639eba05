/*
 * Condenses the costs of the timed frames into a few figures and prints them as a table. The
 * figures are computed once, in the constructor, and ToTable only formats them.
 */
#include "bench/Report.h"

#include <algorithm>

#include <fmt/core.h>
#include <sys/resource.h>

namespace {

template <class T>
T Percentile(std::vector<FrameCost> frames, T FrameCost::*figure, size_t percent) {
    // Sorts its own copy, so the caller's frames stay in order of time.
    std::ranges::sort(frames, {}, figure);
    // Of 1200 frames, 50 picks index 600 and 99 picks index 1188; 100 would pick 1200 and is
    // capped to 1199, the largest. With no frames at() throws.
    return frames.at(std::min(frames.size() * percent / 100, frames.size() - 1)).*figure;
}

Report::Spread SpreadOf(const std::vector<FrameCost>& frames, double FrameCost::*figure) {
    return {Percentile(frames, figure, 50), Percentile(frames, figure, 99)};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, counted since the process started.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Report::Report(const std::vector<FrameCost>& frames, double firstFrameMs)
    : FrameMs(SpreadOf(frames, &FrameCost::FrameMs)),
      UpdateMs(SpreadOf(frames, &FrameCost::UpdateMs)),
      DrawCallsMax(Percentile(frames, &FrameCost::DrawCalls, 100)),
      TrianglesMax(Percentile(frames, &FrameCost::Triangles, 100)),
      AllocationsP50(static_cast<int>(Percentile(frames, &FrameCost::Allocations, 50))),
      FirstFrameMs(firstFrameMs),
      PeakRssMb(PeakMegabytes()) {}

std::string Report::ToTable() const {
    return fmt::format(
        "frame, median and 99th percentile   {:8.3f} {:8.3f} ms\n"
        "update, median and 99th percentile  {:8.3f} {:8.3f} ms\n"
        "draw calls, at most                 {:8}\n"
        "triangles, at most                  {:8}\n"
        "allocations in the median frame     {:8}\n"
        "start to first frame                {:8.1f} ms\n"
        "peak memory                         {:8.1f} MB",
        FrameMs.P50, FrameMs.P99, UpdateMs.P50, UpdateMs.P99, DrawCallsMax, TrianglesMax, AllocationsP50, FirstFrameMs,
        PeakRssMb);
}
