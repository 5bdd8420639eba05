#pragma once

#include "cash/ChildPath.h"
#include "engine/input/BackKeyCatcher.h"
#include "engine/ui/Button.h"

/// What the deposit screen, the card form and the web checkout share. Each finds its parts by path and hides itself.
class PaymentPanel : public Component {
public:
    /// Any of the three is on the screen.
    static bool AnyOpen() { return OpenCount() > 0; }

protected:
    /// Hides the panel until it is first shown. From then on it keeps the back key from all that lies beneath it.
    void Stow() {
        Owner().SetActive(false);
        Owner().Add<BackKeyCatcher>();
    }

    /// Makes `action` the one thing that the button at `path` does.
    Button& Bind(const Node& root, std::string_view path, std::function<void()> action) {
        Button& button = ChildAt<Button>(root, path);
        button.OnClick.Clear();
        button.OnClick.Subscribe(*this, std::move(action));
        return button;
    }

    /// Changes each time the panel closes, so that a late reply can tell whether the player has left since its request.
    unsigned Visit() const { return _closings; }
    /// Open all along since `Visit` gave `visit`.
    bool OpenSince(unsigned visit) const { return IsLive() && _closings == visit; }

    void OnEnable() override { ++OpenCount(); }
    void OnDisable() override {
        --OpenCount();
        ++_closings;
    }

private:
    struct Shared {
        int OpenCount = 0;
    };

    static int& OpenCount() { return Services::Get<Shared>().OpenCount; }

    unsigned _closings = 0;
};
