/*
 * Lists enabled catchers in `Input`, newest last; disabling removes one from anywhere.
 */
#include "engine/input/BackKeyCatcher.h"

#include "engine/input/Input.h"

void BackKeyCatcher::OnEnable() { Input::Instance()._backCatchers.push_back(this); }

void BackKeyCatcher::OnDisable() { std::erase(Input::Instance()._backCatchers, this); }
