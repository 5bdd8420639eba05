#include "engine/Runtime.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Heap.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

Runtime::Runtime(std::unique_ptr<Host> host, std::unique_ptr<Clock> clock, std::unique_ptr<LogSink> log) {
    Heap::ShareOneHeap();
    if (log) Services::Install(std::move(log));
    Services::Install(std::move(clock));
    Services::Install(std::move(host));
    Services::Install(std::make_unique<Scene>());
    Time::SkipGap();
}

Runtime::~Runtime() {
    Scene::Instance().Clear();
    // Drops the routines that died with the scene while the services that they hold on to are still there.
    Routines::Step(RoutinePhase::EndOfFrame);
}

void Runtime::Update() {
    Scene& scene = Scene::Instance();
    Time::BeginFrame();
    EventSystem::Instance().Update();
    scene.StartPending();
    RunFixedSteps();
    scene.Update();
    Resources::Poll();
    WebClient::Instance().Poll();
    Routines::Step(RoutinePhase::AfterUpdates);
    Tweens::Update();
    Animator::UpdateAll();
    // What this frame has shown must not be drawn before it has set itself up.
    scene.StartPending();
}

void Runtime::EndFrame() {
    Routines::Step(RoutinePhase::EndOfFrame);
    Scene::Instance().DestroyDoomed();
    AudioSystem::Instance().Update();
    // A run can last minutes without a change of screen, while the graphics driver churns the heap each frame; its
    // holes would stay resident and creep up. The frame's work is done by now, so this costs only its spare time.
    if (Time::Real() >= _nextGiveBack) {
        Heap::GiveBackFreePages();
        _nextGiveBack = Time::Real() + kSecondsBetweenGiveBacks;
    }
}

void Runtime::SetInBackground(bool inBackground) {
    if (inBackground == _inBackground) return;
    _inBackground = inBackground;
    Time::SkipGap();
    AudioSystem::Instance().SetInBackground(inBackground);
    Scene::Instance().NotifyInBackground(inBackground);
}

void Runtime::RunFixedSteps() {
    for (; _nextFixedStep <= Time::Now(); _nextFixedStep += Time::kFixedStep) Scene::Instance().FixedUpdate();
}
