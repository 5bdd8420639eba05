/*
 * Lists enabled lights in order of enabling, on which Camera::AddLight relies.
 */
#include "engine/render/Light.h"

#include "engine/render/Stage.h"

void Light::OnEnable() { Stage::Instance().Lights.push_back(this); }

void Light::OnDisable() { std::erase(Stage::Instance().Lights, this); }
