#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What a player could see and do at one moment.
struct DriverState {
    struct Button {
        std::string Name;
        /// Of its centre, as fractions of the screen from the top left.
        float X = 0, Y = 0;
        bool Enabled = true;

        static void Fields(auto& self, auto& field) {
            field("name", self.Name);
            field("x", self.X);
            field("y", self.Y);
            field("enabled", self.Enabled);
        }
    };

    struct Text {
        std::string Name;
        std::string Value;
        bool Fits = true;

        static void Fields(auto& self, auto& field) {
            field("name", self.Name);
            field("text", self.Value);
            field("fits", self.Fits);
        }
    };

    struct RunState {
        int64_t Score = 0;
        int Segment = 0;
        /// Of the segment that the hero is on.
        int Scenery = 0;
        bool Dead = false, Paused = false, Tutorial = false;

        static void Fields(auto& self, auto& field) {
            field("score", self.Score);
            field("segment", self.Segment);
            field("scenery", self.Scenery);
            field("dead", self.Dead);
            field("paused", self.Paused);
            field("tutorial", self.Tutorial);
        }
    };

    /// Reads the running game, and leaves the addresses and errors empty.
    static DriverState Observe();

    /// The topmost of that name, or null.
    const Button* FindButton(std::string_view name) const;
    const Text* FindText(std::string_view name) const;
    bool ShowsText(std::string_view value) const;
    bool ShowsPanel(std::string_view name) const;

    /// During a move between two screens, the one that is leaving.
    std::string Screen;
    /// The class names of the popups and panels on top of it.
    std::vector<std::string> Panels;
    int64_t Coins = 0;
    RunState Run;
    std::vector<Button> Buttons;
    std::vector<Text> Texts;
    std::vector<std::string> Urls;
    std::vector<std::string> Errors;

    static void Fields(auto& self, auto& field) {
        field("screen", self.Screen);
        field("panels", self.Panels);
        field("coins", self.Coins);
        field("run", self.Run);
        field("buttons", self.Buttons);
        field("texts", self.Texts);
        field("urls", self.Urls);
        field("errors", self.Errors);
    }
};
