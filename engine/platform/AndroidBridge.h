#pragma once

#include "engine/platform/JavaListener.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <typename R>
struct JavaResultKind;
template <>
struct JavaResultKind<void> {
  static constexpr JavaReturn::Kind kind = JavaReturn::Kind::Void;
};
template <>
struct JavaResultKind<bool> {
  static constexpr JavaReturn::Kind kind = JavaReturn::Kind::Bool;
};
template <>
struct JavaResultKind<float> {
  static constexpr JavaReturn::Kind kind = JavaReturn::Kind::Float;
};
template <>
struct JavaResultKind<std::string> {
  static constexpr JavaReturn::Kind kind = JavaReturn::Kind::String;
};
template <>
struct JavaResultKind<std::vector<std::string>> {
  static constexpr JavaReturn::Kind kind = JavaReturn::Kind::StringArray;
};

// The game's way to the Java side of the app: calls of Java classes and objects by class and method
// name, Java listener interfaces implemented by native objects, static fields. Class names are
// written with dots ("com.common.core.CommonCoreUtil"). A method is found by its name with the Java
// types of the arguments and the result. Nothing throws: a missing class or method or a Java
// exception is logged and answers the result's empty value (false, 0, "", no texts, null).
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  virtual JavaValue InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                 const JavaReturn& returns) = 0;
  virtual JavaValue Invoke(const JavaObject& target, std::string_view method, const JavaArgs& args,
                           const JavaReturn& returns) = 0;
  // A new object from the constructor taking `args`; its declared type is the class.
  virtual JavaObject New(std::string_view className, const JavaArgs& args) = 0;
  // An object-valued static field; `fieldType` is its declared type.
  virtual JavaObject GetStaticObject(std::string_view className, std::string_view field,
                                     std::string_view fieldType) = 0;
  // The field's type follows from the value's alternative (a bool writes a boolean field).
  virtual void SetStaticField(std::string_view className, std::string_view field, const JavaArg& value) = 0;
  // A Java object implementing `interfaceName` whose calls reach `listener` on the Java side's
  // thread. The bridge holds the listener weakly: keep it alive for as long as calls should arrive;
  // calls after it is gone are logged and dropped.
  virtual JavaObject Implement(std::string_view interfaceName, const std::shared_ptr<JavaListener>& listener) = 0;
  // The app's activity, fetched anew on every call (the Java side may replace it).
  virtual JavaObject CurrentActivity() = 0;
  // A text (a key, a secret) that a bridge which logs its calls must never write in clear.
  virtual void KeepOutOfLog(std::string secret) { (void)secret; }

  // Typed forms: R is void, bool, float, std::string or std::vector<std::string>.
  template <typename R = void>
  R CallStatic(std::string_view className, std::string_view method, const JavaArgs& args = {}) {
    return Unpack<R>(InvokeStatic(className, method, args, JavaReturn{JavaResultKind<R>::kind, {}}));
  }
  template <typename R = void>
  R Call(const JavaObject& target, std::string_view method, const JavaArgs& args = {}) {
    return Unpack<R>(Invoke(target, method, args, JavaReturn{JavaResultKind<R>::kind, {}}));
  }
  JavaObject CallStaticObject(std::string_view className, std::string_view method, const JavaArgs& args,
                              std::string returnClass) {
    return Unpack<JavaObject>(
        InvokeStatic(className, method, args, JavaReturn{JavaReturn::Kind::Object, std::move(returnClass)}));
  }
  JavaObject CallObject(const JavaObject& target, std::string_view method, const JavaArgs& args,
                        std::string returnClass) {
    return Unpack<JavaObject>(
        Invoke(target, method, args, JavaReturn{JavaReturn::Kind::Object, std::move(returnClass)}));
  }

 private:
  template <typename R>
  static R Unpack(JavaValue value) {
    if constexpr (!std::is_void_v<R>) {
      if (R* held = std::get_if<R>(&value)) return std::move(*held);
      return R{};
    }
  }
};

}  // namespace engine
