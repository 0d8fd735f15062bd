#pragma once

#include "engine/platform/JavaObject.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An argument of a Java call, also what a Java listener call hands over. Its alternative picks the
// Java parameter type: String, String[], long[], int, float, boolean, or the object's declared type.
using JavaArg =
    std::variant<std::string, std::vector<std::string>, std::vector<int64_t>, int32_t, float, bool, JavaObject>;
using JavaArgs = std::vector<JavaArg>;

// The result type of a Java method, which with the arguments' types picks the method.
struct JavaReturn {
  // In the order of JavaValue's alternatives.
  enum class Kind { Void, Bool, Float, String, StringArray, Object };
  Kind kind = Kind::Void;
  std::string className;  // the declared type of an Object result ("com.brenlo.ads.PelmoRewardedVideoAd")
};

// A Java call's result; std::monostate for void.
using JavaValue = std::variant<std::monostate, bool, float, std::string, std::vector<std::string>, JavaObject>;

// The value a failed call answers: nothing, false, 0, "", no texts, a null object.
JavaValue EmptyJavaValue(JavaReturn::Kind kind);

// For logs: "text" in quotes, arrays in brackets, objects by their description.
std::string DescribeJavaArg(const JavaArg& arg);
std::string DescribeJavaArgs(const JavaArgs& args);

}  // namespace engine
