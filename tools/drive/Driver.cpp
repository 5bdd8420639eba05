/*
 * Runs the game in-process and steers it frame by frame. The constructor launches it on a
 * hand-driven clock, with a host and a log sink that write into the driver's own lists. Input goes
 * through Send, which posts one event and runs a frame, so its effect can be observed on return.
 * Wait runs many frames and lets the autoplayer post its taps before each. State and TakeLog drain
 * what has gathered since the last call; errors and log lines share one mutex, the addresses have
 * none.
 */
#include "drive/Driver.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/host/DesktopHost.h"
#include "engine/input/Input.h"
#include "engine/net/WebClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebView.h"

namespace {

// The cast holds because the constructor gives the launch a ManualClock.
ManualClock& VirtualClock() { return static_cast<ManualClock&>(Services::Get<Clock>()); }

}  // namespace

/// Touches nothing outside its data folder.
class Driver::RecordingHost final : public DesktopHost {
public:
    RecordingHost(const DriverOptions& options, std::vector<std::string>& urls)
        : DesktopHost(options.DataFolder, options.Device), _urls(urls) {}

    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }

private:
    void HandOver(const std::string& url) override { _urls.push_back(url); }

    std::vector<std::string>& _urls;
    std::string _clipboard;
};

// Writes into the driver's lists, which are declared before the game and so outlive it, even while
// it shuts down.
class Driver::RecordingLog final : public LogSink {
public:
    RecordingLog(Driver& driver, bool prints, bool keeps) : _driver(driver), _prints(prints), _keeps(keeps) {}

    void Write(LogLevel level, std::string_view text) override {
        if (_prints) Logger::Print(level, text);
        const std::scoped_lock lock(_driver._errorsMutex);
        if (_keeps) _driver._log.emplace_back(text);
        // Lines below Error go only to the full log; an exception is marked, as in "exception: bad
        // index".
        if (level < LogLevel::Error) return;
        _driver._errors.push_back((level == LogLevel::Exception ? "exception: " : "") + std::string(text));
    }

private:
    Driver& _driver;
    bool _prints;
    bool _keeps;
};

Driver::Driver(const DriverOptions& options) : _frameSeconds(options.FrameSeconds) {
    // Runs inside the launch, before the scene is built. The caller's hook comes last, so it can
    // override the screen size, the seed or the loopback rule.
    const auto prepare = [&] {
        Screen::Instance() = {options.Width, options.Height};
        Random::Seed(options.Seed);
        WebClient::Instance().SetLoopbackOnly(true);
        if (options.Prepare) options.Prepare();
    };
    _game.emplace(Launch{.Host = std::make_unique<RecordingHost>(options, _urls),
                         .Clock = std::make_unique<ManualClock>(options.UnixSeconds),
                         .Log = std::make_unique<RecordingLog>(*this, options.PrintsLog, options.KeepsLog),
                         .SettingsFile = options.SettingsFile,
                         .Prepare = prepare});
    RunFrame();
}

std::vector<std::string> Driver::TakeLog() {
    const std::scoped_lock lock(_errorsMutex);
    return std::exchange(_log, {});
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s at 1/60 gives 30, while 0.005 s gives 0.3 and so none.
    for (long frames = std::lround(seconds / _frameSeconds); frames > 0; --frames) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(_frameSeconds);
        if (_autoplay && !_game->IsInBackground()) _autoplay->Play();
        RunFrame();
        // Virtual time would otherwise run far ahead of a reply that takes real time to arrive.
        if (IsWaitingOnOutside()) std::this_thread::sleep_until(due);
    }
}

void Driver::SetAutoplay(bool on) {
    if (!on) return _autoplay.reset();
    if (!_autoplay) _autoplay.emplace();
}

bool Driver::IsWaitingOnOutside() const {
    return !_game->IsInBackground() && (WebClient::Instance().InFlight() > 0 || WebView::AnyOpen());
}

void Driver::SetDrawing(bool on) {
    if (!on) return _screen.reset();
    if (!_screen) _screen.emplace(Screen::Instance().Width, Screen::Instance().Height);
}

void Driver::RunFrame() {
    // Comes before the background check, so time passes for a game that is away though it does not
    // update.
    VirtualClock().Advance(_frameSeconds);
    if (_game->IsInBackground()) return;
    _game->Update();
    _game->EndFrame();
    if (_screen) Renderer::Instance().DrawScreenTo(*_screen);
}

void Driver::Send(InputEvent event) {
    if (_game->IsInBackground()) throw std::runtime_error("the game is in the background");
    Input::Instance().Post(std::move(event));
    RunFrame();
}

void Driver::SendPointer(InputEvent::Type kind, Vec2 point) {
    _pointer = point;
    // Input counts y from the bottom: (0.5, 0.25) on 540 by 960 becomes (270, 720).
    Send({kind, Vec2(point.x, 1 - point.y) * Screen::Instance().Size()});
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Down(Vec2 point) { SendPointer(InputEvent::Type::PointerDown, point); }

void Driver::Move(Vec2 point) { SendPointer(InputEvent::Type::PointerMove, point); }

// Releases at the point of the last Down or Move.
void Driver::Up() { SendPointer(InputEvent::Type::PointerUp, _pointer); }

// Observes afresh and taps the centre of the topmost match. A disabled button is tapped too, since
// only reach is tested.
void Driver::Click(std::string_view buttonName) {
    const DriverState state = DriverState::Observe();
    const DriverState::Button* button = state.FindButton(buttonName);
    if (!button) throw std::runtime_error(fmt::format("no tap can reach \"{}\"", buttonName));
    Tap({button->X, button->Y});
}

void Driver::Type(std::string_view text) {
    if (!EventSystem::Instance().Focus()) throw std::runtime_error("no field has the focus");
    Send({.Kind = InputEvent::Type::Text, .Text = std::string(text)});
}

void Driver::Press(Key key) {
    Send({.Kind = InputEvent::Type::KeyDown, .Key = key});
    Send({.Kind = InputEvent::Type::KeyUp, .Key = key});
}

void Driver::SetInBackground(bool inBackground) {
    // Send refuses events in the background, so a press still held could not be released there.
    if (inBackground) EventSystem::Instance().CancelPress();
    _game->SetInBackground(inBackground);
}

void Driver::ShiftCalendar(double seconds) { VirtualClock().ShiftCalendar(seconds); }

std::int64_t Driver::UnixSeconds() const { return VirtualClock().UnixMicroseconds() / 1'000'000; }

Bitmap Driver::Screenshot() { return Renderer::Instance().Screenshot(); }

void Driver::SaveScreenshot(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // The flush sits inside the test, so a failed write shows here and not unnoticed when the file
    // closes.
    if (!(file << Screenshot().EncodePng() << std::flush)) throw std::runtime_error("cannot write " + path);
}

void Driver::Listen(const std::string& path, double seconds) {
    AudioSystem::Instance().StartRecording();
    Wait(seconds);
    AudioClip mix = AudioSystem::Instance().StopRecording();
    if (_game->IsInBackground()) {
        // No frame has run, so nothing was mixed.
        const long frames = std::lround(seconds * mix.SampleRate());
        // Silence of the asked length: 2 s of stereo at 48000 gives 96000 frames and 192000 zero
        // samples.
        mix = AudioClip(std::vector<int16_t>(frames * mix.Channels()), mix.Channels(), mix.SampleRate());
    }
    mix.SaveWav(path);
}

DriverState Driver::State() {
    DriverState state = DriverState::Observe();
    state.Urls = std::exchange(_urls, {});
    const std::scoped_lock lock(_errorsMutex);
    state.Errors = std::exchange(_errors, {});
    return state;
}

bool Driver::HasQuit() const { return Host::Instance().QuitRequested; }
