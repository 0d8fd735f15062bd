#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>
#include <typeinfo>

namespace engine {

// Runs a component hook so that nothing it throws escapes the frame loop.
template <typename Fn>
void GuardedCall(Component& component, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error("{} of {} on '{}' threw: {}", hook, typeid(component).name(), component.gameObject().name(), e.what());
  } catch (...) {
    log::Error("{} of {} on '{}' threw", hook, typeid(component).name(), component.gameObject().name());
  }
}

}  // namespace engine
