#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine::mvc {

// The optional payload of a notification. Readers never fail: a body read as a kind it does not
// hold answers the reader's default. There is no conversion between kinds (an int body read as
// a float gives the float default), so a handler that reads the wrong kind sees it at once.
class Body {
 public:
  enum class Kind { None, Bool, Int, Float, Text, Action, Record };
  using Action = std::function<void()>;

  Body() = default;
  Body(bool value);
  Body(int value);
  Body(float value);
  // Double literals ("0.5") are kept as float, the game's precision.
  Body(double value);
  // Without this overload a string literal would decay to a pointer and become a bool.
  Body(const char* text);
  Body(std::string text);
  // Any callable taking no argument, e.g. the action to run once a dialogue ends.
  template <class F>
  requires std::is_invocable_v<F&> Body(F action) : value_(Action(std::move(action))) {}

  // A copyable value of the game's own type, read back with AsRecord<T>().
  template <class T>
  static Body Record(T record) {
    static_assert(std::is_copy_constructible_v<T>, "a record body must be copyable");
    Body body;
    body.value_ = std::make_shared<const std::any>(std::in_place_type<T>, std::move(record));
    return body;
  }

  Kind GetKind() const;
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0.0f) const;
  std::string AsString(const std::string& fallback = "") const;
  // An empty function when the body is no action.
  Action AsAction() const;
  // Null when the body is no record of exactly this type.
  template <class T>
  const T* AsRecord() const {
    const auto* record = std::get_if<RecordPtr>(&value_);
    return record && *record ? std::any_cast<T>(record->get()) : nullptr;
  }

 private:
  // Shared so that copying a notification never copies a large record.
  using RecordPtr = std::shared_ptr<const std::any>;
  std::variant<std::monostate, bool, int, float, std::string, Action, RecordPtr> value_;
};

}  // namespace engine::mvc
