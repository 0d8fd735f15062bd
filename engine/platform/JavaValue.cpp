/*
 * Makes the fallback result for each kind of Java return and turns call arguments into text for
 * logs and records. Both go by the alternatives of the variants in the header.
 */
#include "engine/platform/JavaValue.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace engine {
namespace {

// Merges several lambdas into one callable, so that std::visit picks the one whose parameter fits
// the held alternative.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

JavaValue EmptyJavaValue(JavaReturn::Kind kind) {
  switch (kind) {
    case JavaReturn::Kind::Void:
      return std::monostate{};
    case JavaReturn::Kind::Bool:
      return false;
    case JavaReturn::Kind::Float:
      return 0.f;
    case JavaReturn::Kind::String:
      return std::string{};
    case JavaReturn::Kind::StringArray:
      return std::vector<std::string>{};
    case JavaReturn::Kind::Object:
      return JavaObject{};
  }
  // Reached only by a value outside the enumerators; those each return above.
  return std::monostate{};
}

// The lambdas must all return std::string, as std::visit wants one result type; hence the wrapped
// bool text. An alternative with no fitting lambda does not compile.
std::string DescribeJavaArg(const JavaArg& arg) {
  return std::visit(Overloaded{
                        [](const std::string& text) { return fmt::format("\"{}\"", text); },
                        [](const std::vector<std::string>& texts) { return fmt::format("{}", texts); },
                        [](const std::vector<int64_t>& numbers) { return fmt::format("{}", numbers); },
                        [](int32_t number) { return fmt::format("{}", number); },
                        [](float number) { return fmt::format("{}", number); },
                        [](bool flag) { return std::string(flag ? "true" : "false"); },
                        [](const JavaObject& object) { return object.Describe(); },
                    },
                    arg);
}

std::string DescribeJavaArgs(const JavaArgs& args) {
  std::string text;
  for (const JavaArg& arg : args) {
    // An empty string argument still adds its two quotes, so the separator follows it: {"", 3}
    // gives "", 3.
    if (!text.empty()) text += ", ";
    text += DescribeJavaArg(arg);
  }
  return text;
}

}  // namespace engine
