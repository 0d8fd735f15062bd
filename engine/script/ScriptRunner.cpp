/*
 * Plays checked script commands against a running world, one after another. Run passes each to
 * Execute, where an empty string means success and any other text stops the script as an error
 * with that command's line. Pointer commands hand an event to the world's input and then advance
 * the host by a frame, so press, move and release fall in separate frames. finger_ carries the
 * last position from `down` through `move` to `up`.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>

namespace engine {

ScriptRunner::ScriptRunner(World& world, const KeyValueStore& store, ScriptHost& host, std::ostream& out)
    : world_(world), store_(store), host_(host), out_(out) {}

std::optional<ScriptError> ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& command : commands) {
    // Tested before each command, so `quit` or a finished host ends the run without an error.
    if (quit_ || host_.Finished()) break;
    if (std::string error = Execute(command); !error.empty()) return ScriptError{command.line, error};
  }
  return std::nullopt;
}

// Strings come back without JSON quotes and other values as their JSON text, so a stored 5 and a
// stored "5" both read as 5.
std::optional<std::string> ScriptRunner::StoredText(const KeyValueStore& store, const std::string& key) {
  if (!store.HasKey(key)) return std::nullopt;
  const nlohmann::json dump = store.DumpJson();
  const auto& value = dump.at(key);
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Scales from the reference resolution and turns y over, as scripts count from the top and the
// screen from the bottom. On a 540 x 960 screen, 270, 480 becomes 135, 720.
Vec2 ScriptRunner::ToScreen(double x, double y) const {
  const Screen& screen = world_.screen();
  return {static_cast<float>(x / Screen::kReferenceWidth * screen.width),
          static_cast<float>((1.0 - y / Screen::kReferenceHeight) * screen.height)};
}

void ScriptRunner::Frame() { host_.Advance(Time::kFixedStep); }

// Takes the first match in root order; each object is tried by its own name, then as the start of
// a path. Only objects with a RectTransform count, and one reached by path must also be active in
// the hierarchy. The callback returns false once there is a match.
GameObject* ScriptRunner::FindWidget(const std::string& nameOrPath) const {
  GameObject* found = nullptr;
  for (const auto& root : world_.roots()) {
    root->VisitSubtree(false, [&](const GameObject& object) {
      if (object.name() == nameOrPath && object.GetComponent<RectTransform>()) {
        found = const_cast<GameObject*>(&object);
      } else if (Transform* child = const_cast<GameObject&>(object).transform().Find(nameOrPath);
                 child && child->gameObject().activeInHierarchy() &&
                 child->gameObject().GetComponent<RectTransform>()) {
        found = &child->gameObject();
      }
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

std::string ScriptRunner::Tap(const std::string& nameOrPath) {
  GameObject* widget = FindWidget(nameOrPath);
  if (!widget) return "no active widget named '" + nameOrPath + "'";
  const auto* rect = widget->GetComponent<RectTransform>();
  const auto corners = rect->GetWorldCorners();
  const Vec3 center = (corners[0] + corners[2]) * 0.5f;
  const Vec2 point = rect->WorldToScreenPoint(center);
  // Leaves finger_ alone, so a later `move` still starts from the last touch, down or move
  // position.
  world_.input().PressFinger(point);
  Frame();
  world_.input().ReleaseFinger(point);
  Frame();
  return {};
}

std::string ScriptRunner::ShownText(const std::string& nameOrPath, std::string& text) const {
  GameObject* widget = FindWidget(nameOrPath);
  if (!widget) return "no active widget named '" + nameOrPath + "'";
  const Text* shown = widget->GetComponent<Text>();
  if (!shown) shown = widget->GetComponentInChildren<Text>();
  if (!shown) return "the widget '" + nameOrPath + "' shows no text";
  text = shown->text();
  return {};
}

// Relies on ParseScript for the argument counts, as args are indexed unchecked. A name with no
// branch here does nothing and counts as success, so a new command needs a branch as well as a
// rule.
std::string ScriptRunner::Execute(const ScriptCommand& c) {
  const std::string& name = c.name;
  if (name == "wait") {
    host_.Advance(c.Number(0));
  } else if (name == "touch" || name == "down") {
    finger_ = ToScreen(c.Number(0), c.Number(1));
    world_.input().PressFinger(finger_);
    Frame();
    if (name == "touch") {
      world_.input().ReleaseFinger(finger_);
      Frame();
    }
  } else if (name == "move") {
    const Vec2 from = finger_, to = ToScreen(c.Number(0), c.Number(1));
    // One frame per fixed step, at least one: without a duration the finger jumps to the target in
    // a single frame.
    const int frames = std::max(1, static_cast<int>(std::lround(c.Number(2) / Time::kFixedStep)));
    for (int i = 1; i <= frames; ++i) {
      finger_ = Vec2::Lerp(from, to, static_cast<float>(i) / frames);
      world_.input().MoveFinger(finger_);
      Frame();
    }
  } else if (name == "up") {
    world_.input().ReleaseFinger(finger_);
    Frame();
  } else if (name == "tap") {
    return Tap(c.args[0]);
  } else if (name == "type") {
    // Into the input field a tap focused.
    world_.input().TypeText(c.args[0]);
    Frame();
  } else if (name == "screenshot") {
    return host_.Screenshot(c.args[0]);
  } else if (name == "store") {
    out_ << c.args[0] << " = " << StoredText(store_, c.args[0]).value_or("(not stored)") << "\n";
  } else if (name == "expect") {
    const auto stored = StoredText(store_, c.args[0]);
    // A key that is not stored gives an empty optional, which equals no string, so the check
    // fails.
    if (stored != c.args[1]) {
      return "expected " + c.args[0] + " = " + c.args[1] + ", stored " + stored.value_or("(not stored)");
    }
  } else if (name == "text" || name == "expect-text") {
    std::string text;
    if (std::string error = ShownText(c.args[0], text); !error.empty()) return error;
    if (name == "text") {
      out_ << c.args[0] << " shows \"" << text << "\"\n";
      log::Info("{} shows \"{}\"", c.args[0], text);
    } else if (text != c.args[1]) {
      return "expected " + c.args[0] + " to show \"" + c.args[1] + "\", it shows \"" + text + "\"";
    }
  } else if (name == "lang") {
    return host_.SetLanguage(c.args[0]);
  } else if (name == "clock") {
    return host_.SetClock(c.args[0]);
  } else if (name == "ads") {
    return host_.SetAds(c.args[0]);
  } else if (name == "bridge") {
    return host_.SetBridgeReply(c.args[0], c.args[1]);
  } else if (name == "log") {
    // Opening truncates, so a second `log` to the same file replaces the first.
    std::ofstream file(c.args[0]);
    if (!file) return "cannot write " + c.args[0];
    for (const std::string& line : log_.Lines()) file << line << "\n";
  } else if (name == "quit") {
    quit_ = true;
  }
  return {};
}

}  // namespace engine
