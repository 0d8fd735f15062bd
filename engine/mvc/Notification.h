#pragma once

#include "engine/mvc/Body.h"

#include <string>

namespace engine::mvc {

// A named message with an optional body and an optional type text, handed to every observer of
// the name.
class Notification {
 public:
  explicit Notification(std::string name, Body body = {}, std::string type = {});

  const std::string& GetName() const { return name_; }
  const Body& GetBody() const { return body_; }
  const std::string& GetType() const { return type_; }

  // Shorthands for the body's readers; a wrong kind answers the default.
  bool BodyBool(bool fallback = false) const { return body_.AsBool(fallback); }
  int BodyInt(int fallback = 0) const { return body_.AsInt(fallback); }
  float BodyFloat(float fallback = 0.0f) const { return body_.AsFloat(fallback); }
  std::string BodyString(const std::string& fallback = "") const { return body_.AsString(fallback); }
  Body::Action BodyAction() const { return body_.AsAction(); }
  template <class T>
  const T* BodyRecord() const {
    return body_.AsRecord<T>();
  }

 private:
  std::string name_;
  Body body_;
  std::string type_;
};

}  // namespace engine::mvc
