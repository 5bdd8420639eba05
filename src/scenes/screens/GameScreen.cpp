/*
 * Builds the overlay of a running game: pause button, frame-rate label, tutorial panel, countdown,
 * score and three popups, and wires them to one GameViewScript. The helpers create hidden nodes
 * whose buttons call straight into their popup component, and hand back what the view must keep.
 * Creation order is also stacking order, so the shared dim sheet comes after the play controls,
 * before the countdown and popups, and the score comes last. Two animators set up at the end tie
 * this together: one on the screen moves the score on named triggers, the other on the dim sheet
 * watches whether a popup is active.
 */
#include "engine/animation/Animator.h"
#include "game/GameManager.h"
#include "game/GameViewScript.h"
#include "game/MenuTransitionsController.h"
#include "game/TransitionToResumeController.h"
#include "game/run/GamePlayScript.h"
#include "game/run/TutorialHandler.h"
#include "game/run/TutorialLayout.h"
#include "scenes/SoundScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/TutorialPanel.h"
#include "ui/screens/ContinueCancelledPopup.h"
#include "ui/screens/ContinuePopup.h"
#include "ui/screens/PausePopup.h"

using namespace Kit;

namespace {

// The full-size clear sheet lies beneath the frame and does no darkening itself; that is left to
// the dim sheet shared with the continue popup.
Node& AddPausePopup(Node& screen) {
    Node& node = Hidden(screen, "PausePopup");
    auto& popup = node.Add<PausePopup>();
    Sheet(node, "Blocker", Palette::kClear);
    const auto [frame, title] = Popup(node, {792, 612});
    popup.Tile = title;
    popup.ResumeButton = PushButton(frame, "Resume", At::Top(0, 156, 636, 192),
                                    {Hue::Green, "icon_play", "pause_resume_button"}, [&popup] { popup.ResumeGame(); })
                             .Button;
    popup.StopButton =
        PushButton(frame, "Stop", At::Bottom(0, 78, 636, 150), {Hue::Red, "icon_close", "pause_stop_button"}, [&popup] {
            popup.StopGame();
        }).Button;
    return node;
}

// It sits above the lower part of the screen, where the player was tapping a moment ago. The free continue carries a
// gift, since a play sign would promise a video.
ContinuePopup& AddContinuePopup(Node& screen) {
    Node& node = Hidden(screen, "ContinuePopup");
    auto& popup = node.Add<ContinuePopup>();
    Sheet(node, "Blocker", Palette::kClear);
    // The zero-size group lifts only the frame, by 96 units. The blocker hangs on the popup's own
    // node, so it still covers the whole screen.
    Node& frame = Popup(Group(node, "Raised", At::Centre(0, 96, 0, 0)), {840, 960}, "continue_popup_title").Frame;
    Pulse(Icon(frame, "icon_heart", At::Top(0, 126, 168, 168), 10).Owner(), 0.15f, 0.7f);

    const auto free =
        PushButton(frame, "ContinueFree", At::Top(0, 318, 684, 192), {Hue::Green, "icon_gift", "continue_free_button"},
                   [&popup] { popup.ContinueWithAd(); });
    // The button is built in its free look, green with a gift. The popup gets both pairs of
    // sprites, green for free and purple for video, so that it can change the look without
    // building another button.
    popup.ContinueWAd = free.Button;
    popup.FreeSprt = ButtonSprite(Hue::Green);
    popup.FreeSprtPressed = PressedSprite(Hue::Green);
    popup.VideoSprt = ButtonSprite(Hue::Purple);
    popup.VideoSprtPressed = PressedSprite(Hue::Purple);

    const auto paid = PushButton(frame, "ContinueCoins", At::Top(0, 534, 684, 162), {Hue::Orange},
                                 [&popup] { popup.ContinueWithCoins(); });
    popup.ContinueWCoins = paid.Button;
    popup.coinsCost = Digits(paid.Face, "Cost", At::Fill());
    popup.coinsCost->EndingSprite = Sprite::Named("icon_coin");

    PushButton(frame, "Decline", At::Bottom(0, 78, 684, 144), {.Hue = Hue::Red, .Key = "continue_decline_button"},
               [&popup] { popup.CancelContinue(); });
    return popup;
}

// It brings a dim sheet of its own, because the shared one follows only the pause and continue
// popups.
ContinueCancelledPopup& AddCancelledPopup(Node& screen) {
    Node& node = Hidden(screen, "ContinueCancelledPopup");
    auto& popup = node.Add<ContinueCancelledPopup>();
    Dim(node);
    Node& frame = Popup(node, {936, 660}, "continue_popup_title").Frame;
    popup.Message = Label(frame, "Message", "", At::Fill(72, 252, 72, 132));
    popup.Button_Text =
        PushButton(frame, "OK", At::Bottom(0, 72, 420, 156), {}, [&popup] { popup.ClosePopup(); }).Label;
    return popup;
}

TransitionToResumeController& AddCountDown(Node& screen) {
    // Three beats of half a second make a countdown of 1.5 seconds. The clip length, the pop and
    // the beat times all derive from these two values.
    constexpr int kCounts = 3;
    constexpr float kBeat = 0.5f;
    // Over the track that is behind the hero, where the player must see what comes next, on a badge of its own and
    // clear of the score, which stands swollen above it until play resumes.
    Node& node = Group(screen, "CountDown", At::Top(0, 420, 240, 240));
    auto& controller = node.Add<TransitionToResumeController>();
    Node& shown = Group(node, "Shown", At::Fill());
    Picture(shown, "Badge", "panel", At::Fill(-24));
    BitmapDigitDisplay& number = Digits(shown, "Number", At::Fill(24), 16);
    // Only this child is hidden and shown. The Animator sits on the parent, which stays active and
    // can take the trigger while nothing is visible.
    shown.SetActive(false);
    AudioSource& tick = AddSoundEffect(node, "countdown");
    AudioSource& go = AddSoundEffect(node, "countdown_go");

    Clip counting(kCounts * kBeat);
    // Each number lands at 1.6 times its size, settles to 1 within the first 0.25 seconds of its
    // beat and then holds. The remainder of the time by the beat restarts the curve: at 0.6
    // seconds it is read at 0.1.
    const Curve<Vec3> pop{{0, Vec3(1.6f)}, {kBeat / 2, Vec3(1), Ease::OutBack}};
    counting.Drive([&shown, pop](float time) { shown.SetLocalScale(pop.Evaluate(std::fmod(time, kBeat))); });
    for (int beat = 0; beat < kCounts; ++beat) {
        // Beats 0, 1 and 2 fire at 0, 0.5 and 1 second and show 3, 2 and 1.
        counting.At(static_cast<float>(beat) * kBeat, [&number, &tick, beat] {
            number.SetValue(kCounts - beat);
            // The first beat has the resume sound.
            if (beat > 0) tick.Play();
        });
    }
    // The badge goes away at the same moment as the final sound and the call that tells the
    // controller the count is over. Without that call the controller would get no word from this
    // clip that it has ended.
    counting.Show(0, shown).Hide(counting.Length(), shown).At(counting.Length(), [&controller, &go] {
        go.Play();
        controller.EndOfCountDown();
    });

    auto& animator = node.Add<Animator>();
    animator.AddState("Idle", Clip()).On("CountDown", "Counting");
    // Going back to Idle lets a later pause start the count again.
    animator.AddState("Counting", counting).Then("Idle");
    return controller;
}

/// The popups close at once, but the dim screen that they share lingers, so that no bright frame precedes the score
/// card.
void AddDimStates(Node& dim, const Node& pausePopup, const Node& continuePopup) {
    constexpr float kSeconds = 0.3f;
    // The animator calls this long after the function has returned, so it refers to the popup
    // nodes themselves, which must live as long as the dim sheet.
    const auto isNeeded = [&](const Animator&) { return pausePopup.IsActiveSelf() || continuePopup.IsActiveSelf(); };
    // Makes a clip that drives the alpha of the whole dim node. Equal ends, as in "Clear", simply
    // hold the value, which keeps the sheet invisible before the first popup.
    const auto fade = [&group = GroupOf(dim)](float from, float to, Ease ease) {
        return Clip(kSeconds).Animate(Curve<float>{{0, from}, {kSeconds, to, ease}},
                                      [&group](float alpha) { group.Alpha = alpha; });
    };
    auto& animator = dim.Add<Animator>();
    animator.AddState("Clear", fade(0, 0, Ease::Linear)).When(isNeeded, "Dimming");
    animator.AddState("Dimming", fade(0, 1, Ease::OutQuad)).When(std::not_fn(isNeeded), "Clearing");
    animator.AddState("Clearing", fade(1, 0, Ease::InQuad)).When(isNeeded, "Dimming");
}

/// The score stands above the popups' dim screen, and steps down and swells while the continue is on offer.
void AddOverlayStates(Node& screen, GameViewScript& view) {
    constexpr float kSeconds = 0.35f, kSettleSeconds = 0.25f;
    Node& score = *view.ScoreDisplayer;
    // Starts from wherever the score is now, not from a fixed key, so it suits a swollen score, a
    // half-finished swell and one already at rest. Each step scales what is left of the offset: a
    // step with a share of 0.25 takes -126 to -94.5. At the end the share is 1, which lands
    // exactly on position 0 and scale 1 whatever the frame rate.
    const Clip playing = Clip(kSettleSeconds).Drive([&score](float time) {
        const float share = Eased(Ease::InQuad, time / kSettleSeconds);
        score.SetLocalPosition(score.LocalPosition() * (1 - share));
        score.SetLocalScale(glm::mix(score.LocalScale(), Vec3(1), share));
    });
    // Unlike the way back, this has fixed start keys and so expects the score to be at rest when
    // the offer appears.
    const Clip swelling = Clip(kSeconds)
                              .Move(score, {{0, Vec3(0)}, {kSeconds, kAxisY * -126.f, Ease::OutBack}})
                              .Scale(score, {{0, Vec3(1)}, {kSeconds, Vec3(1.5f), Ease::OutBack}});
    const std::pair<const char*, Clip> states[] = {
        {"PlayMode", playing},
        {"AnimToPlayMode", playing},
        {"AnimPausePopup", Clip(kSeconds).At(kSeconds, [&view] { view.AllowPausePopupClose(); })},
        {"AnimContinuePopup", swelling},
        {"EndGame", playing},
    };

    // Each state is named after the trigger that leads to it from any other.
    auto& animator = screen.Add<Animator>();
    // Every state gets a transition for every trigger in the table, its own included, so the view
    // can ask for any state without knowing the current one. A new row is reachable at once from
    // all the others.
    for (const auto& [name, clip] : states) {
        AnimatorState& state = animator.AddState(name, clip);
        for (const auto& other : states) state.On(other.first, other.first);
    }
}

}  // namespace

void BuildGameScreen(Node& screen, GameManager& game) {
    // The menu controller and its Gameplay must already exist, since both are dereferenced here.
    GamePlayScript& run = *game.MenuController->Gameplay;
    auto& view = screen.Add<GameViewScript>();
    game.GameView = game.MenuController->GameView = run.GameView = view;
    view.GamePlay = run;
    // The same sound as the countdown's ticks, which is why the first beat can stay silent without
    // a gap in the rhythm.
    view.ResumeSound = AddSoundEffect(screen, "countdown");

    view._pauseButton = PushButton(screen, "Pause", At::TopLeft(30, 24, 132, 132), {Hue::Blue, "icon_pause"}, [&view] {
                            view.Pause();
                        }).Node;
    view._pauseButton->SetActive(false);
    // The run holds the text and the view holds the node of the same label, so one can write it
    // while the other shows or hides it.
    run.fpsText = Label(screen, "FPS", "", At::BottomLeft(30, 18, 420, 60), kLight.Sized(48).Left());
    view.FPSDisplay = run.fpsText->Owner();
    view.FPSDisplay->SetActive(false);

    view.TutorialHandler = AddTutorialPanel(screen);
    view.TutorialHandler->Run = run;
    view.TutorialHandler->Owner().Require<TutorialLayout>().Run = run;
    Image& dim = Sheet(screen, "Dim", Palette::kDim);
    // The sheet stays in place even while transparent, so it must let taps through to the pause
    // button and tutorial below it. The popups' blockers stop taps instead.
    dim.AcceptsHits = false;
    view.transitionToResumeControl = AddCountDown(screen);
    view._pausePopup = AddPausePopup(screen);
    view.Continuepopup = AddContinuePopup(screen);
    view.CancelContinuePopup = AddCancelledPopup(screen);

    // The outer node carries the place on the screen, so the score itself rests at local position
    // 0 and scale 1. The overlay clips rely on that.
    run.ScoreText = Digits(Group(screen, "ScorePlace", At::Top(0, 24, 396, 132)), "Score", At::Fill(), 8);
    view.ScoreDisplayer = run.ScoreText->Owner();
    // Must follow the assignment of ScoreDisplayer, which it dereferences.
    AddOverlayStates(screen, view);
    AddDimStates(dim.Owner(), *view._pausePopup, view.Continuepopup->Owner());
}
