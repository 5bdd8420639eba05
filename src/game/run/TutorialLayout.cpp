#include "game/run/TutorialLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/run/GamePlayScript.h"

namespace {

/// Below the score and the coins.
constexpr float kHighest = 186;
constexpr float kPlateGap = 18;
/// What the eye needs around a thing to see it whole.
constexpr float kMargin = 30;
constexpr float kStep = 12;
/// Covering the hero, the boulder or the danger weighs this much more than covering the track.
constexpr float kKeptWeight = 1e4f;
/// Of the messages' plates, when the full size finds no room.
constexpr float kPlateScales[] = {1, 0.8f, 0.65f};
/// As much as covering about two places of the track, for a plate shrunk to nothing.
constexpr float kShrinkCost = 4e5f;
/// How quickly a placement moves to a better one, per second.
constexpr float kEase = 12;

// Of the things drawn, in track units.
constexpr float kHeroHalfWidth = 1.1f;
constexpr float kHeroHeight = 3.4f;
constexpr float kBoulderHalfSize = 2;
/// Spikes stand above their place.
constexpr float kDangerHeight = 1.5f;

float Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Width() * both.Height();
}

bool CoversKept(const Rect& area, const TutorialLayout::Sight& sight) {
    return std::ranges::any_of(sight.Kept, [&](const Rect& kept) { return Overlap(area, kept) > 0; });
}

float Covered(const Rect& area, const TutorialLayout::Sight& sight) {
    float score = 0;
    for (const Rect& kept : sight.Kept) score += kKeptWeight * Overlap(area, kept);
    for (const Rect& place : sight.Track) score += Overlap(area, place);
    return score;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

std::vector<Vec3> Box(Vec3 low, Vec3 high) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
    }
    return corners;
}

std::vector<Vec3> PlaceBox(Vec3 top, float height) {
    const Vec3 half(kBlockLength / 2, 0, kBlockLength / 2);
    return Box(top - half - kAxisY * 0.3f, top + half + kAxisY * height);
}

float Approach(float from, float to, float blend) { return from + (to - from) * blend; }

}  // namespace

Rect TutorialLayout::OnPanel(const std::vector<Vec3>& corners) const {
    const Mat4 toWorld = Run->Owner().LocalToWorld();
    const Vec2 size = RectTransform::Of(Owner()).Size();
    Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec3& corner : corners) {
        const Vec2 point = (Vec2(Run->Cam->WorldToViewport(Vec3(toWorld * Vec4(corner, 1)))) - 0.5f) * size;
        seen = {glm::min(seen.Min, point), glm::max(seen.Max, point)};
    }
    return seen;
}

Rect TutorialLayout::DangerFrom(const LevelSegment& row, int from) const {
    // The first unsafe run of places from there on, or else the corner where the hero must turn.
    int first = std::clamp(from, 0, row.Length());
    while (first < row.Length() && row.IsSafelyWalkable(first, false)) ++first;
    int last = first;
    while (last + 1 < row.Length() && !row.IsSafelyWalkable(last + 1, false)) ++last;
    Rect danger{};
    for (int place = first; place <= last; ++place) {
        danger = Union(danger, OnPanel(PlaceBox(row.PlacePosition(place), kDangerHeight)));
    }
    return danger;
}

TutorialLayout::Sight TutorialLayout::WhatMustShow() const {
    Sight sight;
    const Vec3 hero = Run->MainCharacter->LocalPosition();
    const Rect heroRect = OnPanel(
        Box(hero - Vec3(kHeroHalfWidth, 0, kHeroHalfWidth), hero + Vec3(kHeroHalfWidth, kHeroHeight, kHeroHalfWidth)));
    sight.Kept.push_back(heroRect);
    if (Run->BoulderTransform->IsActive()) {
        const Vec3 boulder =
            Vec3(glm::inverse(Run->Owner().LocalToWorld()) * Vec4(Run->BoulderTransform->WorldPosition(), 1));
        sight.Kept.push_back(OnPanel(Box(boulder - kBoulderHalfSize, boulder + kBoulderHalfSize)));
    }
    const int index = Run->HeroSegmentIndex();
    Rect danger{};
    if (Run->IsSegmentInBound(index)) {
        const LevelSegment& row = *Run->LevelSegments[index];
        const float along = glm::dot(hero - row.StartPosition, Forward(row.GoingRight)) / kBlockLength;
        danger = DangerFrom(row, static_cast<int>(std::floor(along)));
    }
    // And the one that the hero meets after the turn.
    if (Run->IsSegmentInBound(index + 1)) {
        if (const Rect next = DangerFrom(*Run->LevelSegments[index + 1], 1); !next.IsEmpty()) {
            sight.Kept.push_back(next);
        }
    }
    // All the track in view, the better to find the sky between its rows.
    for (int near = index - 1; near <= index + 2; ++near) {
        if (!Run->IsSegmentInBound(near)) continue;
        const LevelSegment& row = *Run->LevelSegments[near];
        for (int place = 0; place < row.Length(); ++place) {
            sight.Track.push_back(OnPanel(PlaceBox(row.PlacePosition(place), 0)));
        }
    }
    if (!danger.IsEmpty()) sight.Kept.push_back(danger);
    sight.Taught = Union(heroRect, danger);
    return sight;
}

void TutorialLayout::OnUpdate() {
    if (!Run || !Run->Cam) return;
    const Sight sight = WhatMustShow();
    const float blend = 1 - std::exp(-kEase * Time::UnscaledDelta());
    PlacePlates(sight, blend);
    PlaceHands(sight, blend);
    OpenShade(sight);
}

void TutorialLayout::PlacePlates(const Sight& sight, float blend) {
    std::vector<Node*> shown;
    for (const Handle<Node>& plate : Plates) {
        if (plate->Parent()->Parent()->IsActiveSelf()) shown.push_back(plate.Get());
    }
    // While none shows, one follows the best place for a single plate, ready to be shown there.
    const bool hidden = shown.empty();
    if (hidden) shown.push_back(Plates.front().Get());

    const Vec2 panel = RectTransform::Of(Owner()).Size();
    const Vec2 plate = RectTransform::Of(*shown.front()).Size();
    const float stack = static_cast<float>(shown.size()) * (plate.y + kPlateGap) - kPlateGap;
    const float lowest = panel.y - RectTransform::Of(*Zone).Size().y - kMargin;
    const auto area = [&](const Spot& spot) {
        const Vec2 size = Vec2(plate.x, stack) * spot.Scale;
        const Vec2 topCentre(spot.X, panel.y / 2 - spot.Top);
        return Rect{topCentre - Vec2(size.x / 2, size.y), topCentre + Vec2(size.x / 2, 0)}.Grown(kMargin);
    };
    // A smaller plate only where a full one would cover more than a little of the track.
    const auto score = [&](const Spot& spot) { return Covered(area(spot), sight) + (1 - spot.Scale) * kShrinkCost; };
    // Highest first, since the track behind the hero is what the top of the screen shows.
    Spot best{1, 0, kHighest};
    float bestScore = INFINITY;
    for (const float scale : kPlateScales) {
        const float side = (panel.x - plate.x * scale) / 2 - kMargin;
        for (const float x : {0.f, -side, side}) {
            for (float top = kHighest; top + stack * scale <= lowest; top += kStep) {
                const Spot spot{scale, x, top};
                if (const float value = score(spot); value < bestScore) bestScore = value, best = spot;
            }
        }
    }
    // Stays put while that is as good, so that it does not wander with the track.
    if (!hidden && score(_plates) <= bestScore) best = _plates;
    // Glides to a better place, but leaves at once what it has come to cover.
    _plates = hidden || CoversKept(area(_plates), sight)
                  ? best
                  : Spot{Approach(_plates.Scale, best.Scale, blend), Approach(_plates.X, best.X, blend),
                         Approach(_plates.Top, best.Top, blend)};

    // Each plate's holder fills the panel, and scales about its centre.
    float top = _plates.Top;
    for (Node* each : shown) {
        each->Parent()->SetLocalScale(Vec3(_plates.Scale, _plates.Scale, 1));
        const Vec2 centre(_plates.X, panel.y / 2 - top - plate.y * _plates.Scale / 2);
        RectTransform::Of(*each).SetPositionInParent(centre / _plates.Scale);
        top += (plate.y + kPlateGap) * _plates.Scale;
    }
}

void TutorialLayout::PlaceHands(const Sight& sight, float blend) {
    // While none shows, they follow the best place, ready to be shown there.
    const auto shown = std::ranges::find_if(Hands, [](const Handle<Node>& hand) { return hand->IsActive(); });
    const bool hidden = shown == Hands.end();
    const RectTransform& zone = RectTransform::Of(*Zone);
    const Vec2 centre = zone.PositionInParent();
    const float width = zone.Size().x;
    Node& hand = hidden ? *Hands.front() : **shown;
    const Vec2 icon = RectTransform::Of(hand.Child(0)).Size();
    const float y = RectTransform::Of(hand).PositionInParent().y;
    // Its tap moves it down and to the right.
    const auto area = [&](float x) {
        const Vec2 at = centre + Vec2(x, y);
        return Rect{at - icon / 2.f - Vec2(0, icon.y / 4), at + icon / 2.f + Vec2(icon.x / 8, 0)}.Grown(kMargin);
    };
    const float side = width / 2 - icon.x / 2 - kMargin * 2;
    const Vec2 taught = sight.Taught.IsEmpty() ? Vec2(0) : sight.Taught.Centre();
    float best = 0, bestScore = INFINITY, bestDistance = 0;
    for (const float x : {-side, side, -side / 2, side / 2, 0.f}) {
        const float score = Covered(area(x), sight);
        const float distance = std::abs(centre.x + x - taught.x);
        if (score < bestScore || (score == bestScore && distance > bestDistance)) {
            best = x, bestScore = score, bestDistance = distance;
        }
    }
    if (!hidden && Covered(area(_handX), sight) <= bestScore) best = _handX;
    _handX = hidden || CoversKept(area(_handX), sight) ? best : Approach(_handX, best, blend);
    for (const Handle<Node>& each : Hands) {
        RectTransform& place = RectTransform::Of(*each);
        place.SetPositionInParent({_handX, place.PositionInParent().y});
    }
}

void TutorialLayout::OpenShade(const Sight& sight) {
    const RectTransform& zoneRect = RectTransform::Of(*Zone);
    const Rect zone = zoneRect.LocalRect();
    // What must show and reaches into the zone, from the panel's units into the zone's.
    std::vector<Rect> inZone;
    for (const Rect& kept : sight.Kept) {
        const Vec2 offset = zoneRect.PositionInParent();
        const Rect part = Rect{kept.Min - offset, kept.Max - offset}.Grown(kMargin).Intersection(zone);
        if (!part.IsEmpty()) inZone.push_back(part);
    }

    // The shade has one opening, around all of it.
    Rect hole{};
    for (const Rect& part : inZone) hole = Union(hole, part);
    if (hole.IsEmpty()) hole = {Vec2(zone.Min.x, zone.Max.y), Vec2(zone.Min.x, zone.Max.y)};
    const Rect pieces[] = {
        {zone.Min, {zone.Max.x, hole.Min.y}},
        {{zone.Min.x, hole.Max.y}, zone.Max},
        {{zone.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
        {{hole.Max.x, hole.Min.y}, {zone.Max.x, hole.Max.y}},
    };
    for (size_t i = 0; i < Shade.size() && i < std::size(pieces); ++i) {
        RectTransform::Of(*Shade[i]).SetOffsets(pieces[i].Min, glm::max(pieces[i].Min, pieces[i].Max));
    }
}
