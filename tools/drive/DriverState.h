#pragma once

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

    /// Reads the running game, and leaves the addresses and errors empty.
    static DriverState Observe();

    /// The topmost of that name, or null.
    const Button* FindButton(std::string_view name) const;
    const Text* FindText(std::string_view name) const;
    bool ShowsText(std::string_view value) const;

    std::vector<Button> Buttons;
    std::vector<Text> Texts;
    std::vector<std::string> Urls;
    std::vector<std::string> Errors;

    static void Fields(auto& self, auto& field) {
        field("buttons", self.Buttons);
        field("texts", self.Texts);
        field("urls", self.Urls);
        field("errors", self.Errors);
    }
};
