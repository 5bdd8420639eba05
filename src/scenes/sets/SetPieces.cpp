/*
 * Supplies the pieces from which the 3D sets are put together: camera, sun, models, flat sprites
 * and a turning sunburst. Each function adds a child to the given parent and returns it or its
 * component for further changes.
 */
#include "scenes/sets/SetPieces.h"

#include "engine/render/Model.h"
#include "engine/ui/Sprite.h"
#include "scenes/kit/Motions.h"
#include "scenes/run/Props.h"

namespace SetPieces {

Camera& AddCamera(Node& parent, Vec3 focus, float pitchDegrees, float size, const Color& sky) {
    Node& node = parent.AddChild("Camera");
    // The node stands on the focus itself. The view is orthographic, so distance does not alter
    // the size of things; only OrthographicSize does.
    node.SetLocalPose(focus, Euler({pitchDegrees, 0, 0}));
    auto& camera = node.Add<Camera>();
    camera.OrthographicSize = size;
    camera.Background = sky;
    return camera;
}

Light& AddSun(Node& parent, const Color& colour) {
    Node& node = parent.AddChild("Sun");
    node.SetLocalRotation(Euler({36, 4, 0}));
    auto& sun = node.Add<Light>();
    sun.Color = colour;
    return sun;
}

Node& AddModel(Node& parent, std::string_view model, Vec3 position, Quat rotation, float haze) {
    Node& node = Model::AddTo(parent.AddChild(std::string(model)), "Models/" + std::string(model));
    node.SetLocalPose(position, rotation);
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>()) {
        // The run shares the model's material, and has a haze of its own for it.
        for (MaterialPtr& material : renderer->Materials) {
            // Each renderer gets its own copy, or the haze set here would show wherever else the
            // material is used.
            material = std::make_shared<Material>(*material);
            material->Haze = haze;
        }
    }
    for (Node* part : node.Children()) {
        if (part->Name.starts_with("Flame")) AddFire(*part);
    }
    return node;
}

MeshRenderer& AddSprite(Node& parent, std::string_view name, Vec3 position, float width, const Color& tint) {
    Node& node = parent.AddChild(std::string(name));
    node.SetLocalPosition(position);
    const SpritePtr sprite = Sprite::Named(name);
    // An unknown sprite still gives the caller a renderer, only an empty one.
    if (!sprite) return node.Add<MeshRenderer>();

    MeshData quad = Mesh::Quad()->Data();
    // Scales both sides by one factor, keeping the proportions: a 200 x 100 sprite at width 4
    // becomes 4 x 2.
    for (Vec3& corner : quad.Positions) corner *= Vec3(sprite->Size() * (width / sprite->Size().x), 1);
    // Maps the quad's corners into the sprite's area, then from pixels to fractions of the
    // texture.
    for (Vec2& uv : quad.Uvs) uv = sprite->Area.PointAt(uv) / sprite->Texture->Size();
    const Material material{
        .Color = tint, .MainTexture = sprite->Texture, .Lit = false, .Misted = false, .Blend = BlendMode::Alpha};
    return node.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(quad)), std::make_shared<Material>(material));
}

Node& AddSunburst(Node& parent, const Camera& camera, Vec3 position, float width, const Color& tint) {
    constexpr float kSecondsPerTurn = 24;
    Node& plane = parent.AddChild("Sunburst");
    // Copies a local rotation, so the plane faces the camera only if their parents are turned
    // alike.
    plane.SetLocalPose(position, camera.Owner().LocalRotation());
    MeshRenderer& rays = AddSprite(plane, "rays", Vec3(0), width, tint);
    for (const MaterialPtr& material : rays.Materials) material->Blend = BlendMode::Additive;
    Kit::Spin(rays.Owner(), kSecondsPerTurn);
    return plane;
}

}  // namespace SetPieces
