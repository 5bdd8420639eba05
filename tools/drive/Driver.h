#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "app/Application.h"
#include "drive/DriverState.h"
#include "drive/autoplay/Autoplay.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTexture.h"

struct DriverOptions {
    std::string DataFolder;
    std::string SettingsFile;
    std::uint64_t Seed = 1;
    int Width = 540;
    int Height = 960;
    double FrameSeconds = 1.0 / 60;
    DeviceInfo Device{.Model = "Driver", .Name = "Driver", .OperatingSystem = "Linux"};
    std::int64_t UnixSeconds = ManualClock::kDefaultDate;
    /// Whether the log also goes to standard error.
    bool PrintsLog = true;
    /// Whether every line of the log is kept for `TakeLog`.
    bool KeepsLog = false;
    /// Runs just before the scene is built.
    std::function<void()> Prepare;
};

/// Plays the whole game from outside, on a virtual clock and with no window. Points are fractions of the screen from
/// its top left. What can't be done throws.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Launches the game and runs its first frame.
    explicit Driver(const DriverOptions& options);

    /// As fast as it can, but at real pace while the game waits on the outside.
    void Wait(double seconds);
    void RunFrame();
    /// While it is on, `Wait` plays the run.
    void SetAutoplay(bool on);
    /// While it is on, each frame is drawn, as in a window, so that a session costs what it costs a player.
    void SetDrawing(bool on);

    void Tap(Vec2 point);
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Click(std::string_view buttonName);
    void Type(std::string_view text);
    void Press(Key key);
    void Back() { Press(Key::Escape); }

    void SetInBackground(bool inBackground);
    void ShiftCalendar(double seconds);
    std::int64_t UnixSeconds() const;

    Bitmap Screenshot();
    void SaveScreenshot(const std::string& path);
    /// As `Wait`, with the mix saved as a WAV file.
    void Listen(const std::string& path, double seconds);
    /// The addresses and errors are those since the last call.
    DriverState State();
    bool HasQuit() const;
    /// The lines since the last call, when the options keep them.
    std::vector<std::string> TakeLog();

private:
    class RecordingHost;
    class RecordingLog;

    void Send(InputEvent event);
    void SendPointer(InputEvent::Type kind, Vec2 point);
    bool IsWaitingOnOutside() const;

    std::vector<std::string> _urls;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _log;
    Vec2 _pointer{};
    double _frameSeconds;
    std::optional<Autoplay> _autoplay;
    std::optional<Application> _game;
    /// What each frame is drawn into while drawing is on. It goes before the game, whose context it lives in.
    std::optional<RenderTexture> _screen;
};
