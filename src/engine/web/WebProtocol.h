#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the game and `pimlo-webview` say to each other. Messages cross a socket; pictures lie in shared memory.
namespace WebProtocol {

/// The descriptors that the browser inherits.
constexpr int kSocketFd = 3;
constexpr int kPixelsFd = 4;

/// A picture is RGBA, top row first, without padding. The shared memory fits the largest; unused pages cost nothing.
constexpr int kMaxSide = 4096;
constexpr size_t kBytesPerPixel = 4;
constexpr size_t kPixelsSize = kBytesPerPixel * kMaxSide * kMaxSide;

/// Points are pixels from the top left of the page's view.
enum class Kind : int32_t {
    // From the game.
    Open,        // replaces the page with a blank one that has nothing stored; X keeps it to loopback addresses
    Close,       // ends the page
    Resize,      // X by Y pixels
    Background,  // X is the colour as 0xRRGGBBAA
    Load,        // Text is the address
    Back,        // one step in its history
    Stop,        // stops loading
    ClearCache,  // forgets what it has fetched
    RunScript,   // Text is the script, X names its answer
    Click,       // at X, Y
    Scroll,      // what lies under X, Y, by Z pixels towards the page's end
    Type,        // Text is typed
    Press,       // X is a Key, Y whether shift is held
    FrameTaken,  // the shared memory may be written again

    // From the browser.
    Frame,             // a picture of X by Y pixels is in the shared memory
    AddressChanged,    // Text is the address
    Started,           // Text is the address
    Finished,          // Text is the address, X the HTTP status
    Failed,            // Text says why, X is the error's code
    Abandoned,         // the load was stopped or replaced, and the page stays as it was
    Progress,          // X is a percentage
    PageMessage,       // Text is what the page posted
    CloseRequested,    // the page has closed its window
    DownloadStarted,   // Text is the address
    DownloadFinished,  // Text is the address
    ScriptResult,      // X as in RunScript; Y is 0 and Text the value, or Y is an error code and Text says why
};

enum class Key : int32_t { Backspace, Delete, Enter, Tab, Left, Right, Up, Down, Home, End };

struct Message {
    Kind Type = Kind::Open;
    /// Tells the pages apart, so that late news of a closed page is never taken for news of the next.
    int32_t Page = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
    std::string Text;
};

}  // namespace WebProtocol
