/*
 * Builds a square canvas under the scene root and drives it with pointer events and screenshots.
 * Every event that is sent also runs frames, so a test can check its effect on the next line.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "support/Pictures.h"

/// Adds a canvas and a finger to a fixture. A canvas unit is one pixel, and points count from the screen's centre.
template <class Fixture>
class ScreenTest : public Fixture {
protected:
    static constexpr int kSide = 400;

    ScreenTest() {
        // The screen and the canvas's reference size must agree, or a unit would no longer be one
        // pixel.
        Screen::Instance() = {kSide, kSide};
        Canvas::AddTo(Root).ReferenceSize = Vec2(kSide);
    }

    static Node& AddRect(Node& parent, Vec2 position, Vec2 size, std::string name = "Rect") {
        Node& node = parent.AddChild(std::move(name));
        RectTransform::Of(node).SizeDelta = size;
        node.SetLocalPosition({position, 0});
        return node;
    }

    template <class T>
    T& Add(Vec2 position = {}, Vec2 size = Vec2(100)) {
        return AddRect(Root, position, size).template Add<T>();
    }

    void Send(InputEvent event) {
        Input::Instance().Post(std::move(event));
        this->RunFrames();
    }
    // Events count from the screen's corner, so the centre (0, 0) is posted as (200, 200).
    void Down(Vec2 point) { Send({InputEvent::Type::PointerDown, point + kSide / 2.f}); }
    void Move(Vec2 point) { Send({InputEvent::Type::PointerMove, point + kSide / 2.f}); }
    void Up(Vec2 point) { Send({InputEvent::Type::PointerUp, point + kSide / 2.f}); }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    static Bitmap Shoot() { return Renderer::Instance().Screenshot(); }
    // Picture rows run downwards while y runs up: (0, 0) reads column 200, row 199, and y = 199
    // reads row 0.
    static Color32 At(const Bitmap& picture, int x, int y) { return picture.At(kSide / 2 + x, kSide / 2 - 1 - y); }

    Node& Root = Scene::Root().AddChild("Canvas");
};
