#pragma once

/// The steps of the tutorial. The hero is held at those named "Tap".
namespace TutorialStep {
constexpr int kNoPrompt = -1;
constexpr int kStart = 0;
constexpr int kTapToTurn = 1;
constexpr int kAfterTurn = 2;
constexpr int kTapToJump = 3;
constexpr int kAfterJump = 4;
constexpr int kTapToDoubleJump1 = 5;
constexpr int kAfterDoubleJump1 = 6;
constexpr int kTapToDoubleJump2 = 7;
constexpr int kAfterDoubleJump2 = 8;
constexpr int kFinalPart = 9;
constexpr int kComplete = 10;
}  // namespace TutorialStep
