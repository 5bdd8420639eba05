/*
 * Holds the cost of single frames and the report made from them. The Fields functions pair each
 * figure with its name, so ToJson can walk a report and the spreads inside it.
 */
#pragma once

#include <string>
#include <vector>

/// What one timed frame cost.
struct FrameCost {
    double FrameMs = 0;
    double UpdateMs = 0;
    int DrawCalls = 0;
    int Triangles = 0;
    long Allocations = 0;
};

/// The benchmark's figures.
struct Report {
    struct Spread {
        double P50 = 0, P99 = 0;

        // With auto&, one function serves both const and mutable objects.
        static void Fields(auto& self, auto& field) {
            field("p50", self.P50);
            field("p99", self.P99);
        }
    };

    /// Reads the peak memory of the process too.
    Report(const std::vector<FrameCost>& frames, double firstFrameMs);

    std::string ToTable() const;

    Spread FrameMs, UpdateMs;
    int DrawCallsMax, TrianglesMax, AllocationsP50;
    double FirstFrameMs, PeakRssMb;

    // These names are the keys in the JSON output, so renaming one affects whoever reads it.
    static void Fields(auto& self, auto& field) {
        field("frame_ms", self.FrameMs);
        field("update_ms", self.UpdateMs);
        field("draw_calls_max", self.DrawCallsMax);
        field("triangles_max", self.TrianglesMax);
        field("allocations_p50", self.AllocationsP50);
        field("first_frame_ms", self.FirstFrameMs);
        field("peak_rss_mb", self.PeakRssMb);
    }
};
